<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>Delete the selected items?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; Phoneboo&amp;k</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>Phoneboo&amp;k &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>Fax number</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>Group</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>All groups</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>No group</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>New group...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>Please enter a name.</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>Please enter a fax number.</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>Please enter a group name.</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>This recipient is already in the list.</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>The settings file could not be written. Your cover page settings will not be kept.</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>All ten group numbers are in use. Delete a group before you create a new one.</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>Members</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>Group name</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>A group with this name already exists. Please choose another name.</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>All 200 speed-dial numbers are in use. The rest of the file was not imported.</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>Delete the selected groups? The entries themselves stay in the phonebook.</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>Cancel this fax job and close the window?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>Please select an entry first.</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>A group can hold at most 99 entries. Not all entries were added to the group.</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>The recipient list is full. A fax can go to at most 99 recipients.</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>Please select the entries to add as recipients.</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>Please select the recipients to remove.</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>The text has reached its maximum length.</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>The file could not be opened or created.</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>The entries were imported. Write the phonebook to the device to keep them.</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>The phonebook was exported.</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>The device did not confirm the write. It may already hold the new phonebook.</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>The device did not answer in time. The phonebook was not read completely.</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>The phonebook was written to the device.</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>The device could not store the phonebook.</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>The phonebook was read from the device.</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>The device could not send the phonebook.</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>The device cannot be reached. Check the cable or the network connection, then read again.</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>The device cannot be reached. Check the cable or the network connection, then write again.</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>Reading the phonebook from the device...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>Writing the phonebook to the device...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>Letters, digits, spaces and # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>Digits and # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>Text to find in names and fax numbers</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>Remove the selected recipients</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>Add to recipients</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>Read the phonebook from the device</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>Write the phonebook to the device</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>Add to group</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>Name,Fax number&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>Use</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>Lined</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>Without note</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>Boxed</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>Up to 128 characters</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>Up to 750 characters</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>Please select a group first.</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>Write the phonebook to the device? The phonebook in the device will be replaced.</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>Read the phonebook from the device? Changes that were not written will be lost.</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>The network functions could not be started. The fax program cannot run.</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>Add Entry</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>Read Phonebook</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>Write Phonebook</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>Remove Recipients</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>Please read the phonebook from the device first.</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>Simplified Chinese</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>Traditional Chinese</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>German</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>English</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>French</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>The phonebook holds no entries: there is nothing to export.</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 already exists.&#xa;Do you want to replace it?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>Cover page preview</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>Cover page style and language</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>Cover page texts</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>Zoom: %1 %</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>no window can be shown here: a desktop session (X11 or Wayland) is needed</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>The host name %1 is not known to the name service (%2).</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>The name service did not find the address of %1 in time.</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 refused the connection: nothing accepts connections on that port.</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 did not answer in time: check that the device is switched on and on this network.</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>The device closed the connection before the job was done.</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>The USB printer %1 was not found: check that it is connected and switched on.</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>The USB printer %1 is in use by another program.</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>The connection to %1 failed (%2).</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>The host name %1 could not be looked up: the name service did not answer (%2).</translation>
    </message>
</context>
</TS>
