<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>Die ausgewählten Einträge löschen?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; &amp;Telefonbuch</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>&amp;Telefonbuch &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>Alle Gruppen</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>Keine Gruppe</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>Neue Gruppe...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>Bitte geben Sie einen Namen ein.</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>Bitte geben Sie eine Faxnummer ein.</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>Bitte geben Sie einen Gruppennamen ein.</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>Dieser Empfänger ist bereits in der Liste.</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>Die Einstellungsdatei konnte nicht geschrieben werden. Ihre Deckblatteinstellungen werden nicht gespeichert.</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>Alle zehn Gruppennummern sind belegt. Löschen Sie eine Gruppe, bevor Sie eine neue anlegen.</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>Eine Gruppe mit diesem Namen ist bereits vorhanden. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>Alle 200 Kurzwahlnummern sind belegt. Der Rest der Datei wurde nicht importiert.</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>Alle 200 Kurzwahlnummern sind belegt. Löschen Sie einen Eintrag, bevor Sie einen neuen hinzufügen.</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>Die ausgewählten Gruppen löschen? Die Einträge selbst bleiben im Telefonbuch.</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>Diesen Faxauftrag abbrechen und das Fenster schließen?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>Bitte wählen Sie zuerst einen Eintrag aus.</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>Eine Gruppe kann höchstens 99 Einträge enthalten. Nicht alle Einträge wurden der Gruppe hinzugefügt.</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>Die Empfängerliste ist voll. Ein Fax kann an höchstens 99 Empfänger gehen.</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>Bitte wählen Sie die Einträge aus, die als Empfänger hinzugefügt werden sollen.</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>Bitte wählen Sie die Empfänger aus, die entfernt werden sollen.</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>Der Text hat seine maximale Länge erreicht.</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>Die Datei konnte nicht geöffnet oder erstellt werden.</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>Die Einträge wurden importiert. Schreiben Sie das Telefonbuch in das Gerät, um sie zu behalten.</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>Das Telefonbuch wurde exportiert.</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>Das Gerät hat das Schreiben nicht bestätigt. Es enthält möglicherweise bereits das neue Telefonbuch.</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>Das Gerät hat nicht rechtzeitig geantwortet. Das Telefonbuch wurde nicht vollständig gelesen.</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>Das Telefonbuch wurde in das Gerät geschrieben.</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>Das Gerät konnte das Telefonbuch nicht speichern.</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>Das Telefonbuch wurde aus dem Gerät gelesen.</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>Das Gerät konnte das Telefonbuch nicht senden.</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>Das Gerät ist nicht erreichbar. Prüfen Sie das Kabel oder die Netzwerkverbindung und lesen Sie erneut.</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>Das Gerät ist nicht erreichbar. Prüfen Sie das Kabel oder die Netzwerkverbindung und schreiben Sie erneut.</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>Das Telefonbuch wird aus dem Gerät gelesen...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>Das Telefonbuch wird in das Gerät geschrieben...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>Buchstaben, Ziffern, Leerzeichen und # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>Ziffern und # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>Text, der in Namen und Faxnummern gesucht wird</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>Die ausgewählten Empfänger entfernen</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>Zu den Empfängern hinzufügen</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>Das Telefonbuch aus dem Gerät lesen</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>Das Telefonbuch in das Gerät schreiben</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>Zur Gruppe hinzufügen</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>Name,Faxnummer&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>Wahl</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>Liniert</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>Ohne Notiz</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>Umrahmt</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>Hinzugefügte Einträge (mit Name und Faxnummer): %1&#xa;Übersprungene Datensätze (ohne Name oder ohne Faxnummer): %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>Bis zu 128 Zeichen</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>Bis zu 750 Zeichen</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>Bitte wählen Sie zuerst eine Gruppe aus.</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>Das Telefonbuch in das Gerät schreiben? Das Telefonbuch im Gerät wird ersetzt.</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>Das Telefonbuch aus dem Gerät lesen? Nicht geschriebene Änderungen gehen verloren.</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>Die Netzwerkfunktionen konnten nicht gestartet werden. Das Faxprogramm kann nicht ausgeführt werden.</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>Telefonbuch lesen</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>Telefonbuch schreiben</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>Empfänger entfernen</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>Bitte lesen Sie zuerst das Telefonbuch aus dem Gerät.</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>Chinesisch (traditionell)</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>Es wurde nichts importiert: Keine Spalte dieser Datei enthält Faxnummern.&#xa;Ihre erste Zeile lautet: %1&#xa;Der Import liest eine Spalte, deren Überschrift ein Fax nennt (etwa Fax, Faxnummer, Fax geschäftlich oder Fax privat, in jeder Sprache des Programms), oder die zwei Spalten Name und Faxnummer eines exportierten Telefonbuchs.</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>Das Telefonbuch enthält keine Einträge: Es gibt nichts zu exportieren.</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 ist bereits vorhanden.&#xa;Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>Diese Zeichen können in der Codepage dieses Computers nicht gesendet werden: %1&#xa;Das Deckblatt zeigt an ihrer Stelle ein Fragezeichen, wie die Vorschau. Den Text so lassen?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>Das Fax kann nicht übergeben werden: Die Datei %1 konnte nicht geschrieben werden (%2). Es wurde nichts gesendet; das Fenster bleibt offen, damit Sie erneut senden können.</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>Die Faxnummer %1 ist eingegeben, steht aber nicht in der Empfängerliste. Zu den Empfängern hinzufügen und das Fax senden? Andernfalls wird noch nichts gesendet.</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>Vorschau des Deckblatts</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>Stil und Sprache des Deckblatts</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>Texte des Deckblatts</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>Vergrößerung: %1 %</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>Hier kann kein Fenster angezeigt werden: Eine Desktop-Sitzung (X11 oder Wayland) wird benötigt</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Die Änderungen am Telefonbuch wurden nicht auf das Gerät geschrieben. Fenster schließen und die Änderungen verwerfen? Wählen Sie „Abbrechen“, um weiter zu bearbeiten.</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Das Gerät hat nicht bestätigt, dass es das Telefonbuch übernommen hat; Ihre Änderungen sind dort vielleicht nicht angekommen. Fenster schließen und die Änderungen verwerfen? Wählen Sie „Abbrechen“, um weiter zu bearbeiten.</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>Das Telefonbuch wurde nicht geschrieben: Eine Kopie dessen, was das Gerät enthält, konnte vorher nicht aufbewahrt werden (%1). Es wurde nichts an das Gerät gesendet.</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>Der Hostname %1 ist dem Namensdienst nicht bekannt (%2).</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>Der Namensdienst hat die Adresse von %1 nicht rechtzeitig gefunden.</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 hat die Verbindung abgelehnt: An diesem Port nimmt nichts Verbindungen an.</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 hat nicht rechtzeitig geantwortet: Prüfen Sie, ob das Gerät eingeschaltet und in diesem Netzwerk ist.</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>Das Gerät hat die Verbindung beendet, bevor der Auftrag abgeschlossen war.</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>Der USB-Drucker %1 wurde nicht gefunden: Prüfen Sie, ob er angeschlossen und eingeschaltet ist.</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>Sie haben keinen Zugriff auf den USB-Drucker %1: Melden Sie sich am Bildschirm dieses Computers an (die udev-Regel gibt diesem Benutzer Zugriff) oder bitten Sie einen Administrator, Sie der Gruppe lp hinzuzufügen.</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>Der USB-Drucker %1 wird von einem anderen Programm verwendet.</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>Die Verbindung zu %1 ist fehlgeschlagen (%2).</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>Der Hostname %1 konnte nicht nachgeschlagen werden: Der Namensdienst hat nicht geantwortet (%2).</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>Fax-Telefonbuch</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>&amp;Faxnummer:</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>&amp;Zur Liste hinzufügen</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>Als Eint&amp;rag speichern</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>Fa&amp;xempfänger:</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>&amp;Deckblatt</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>Dec&amp;kblatt einrichten...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>&amp;Senden</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>&amp;Telefonbuch &gt;&gt;</translation>
    </message>
    <message id="DLG_102_1020">
        <source>&lt;&lt;</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message id="DLG_102_1044">
        <source>&gt;&gt;</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message id="DLG_102_2010">
        <source>Fax phonebook in the device</source>
        <translation>Fax-Telefonbuch im Gerät</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>A&amp;us Gerät lesen</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>&amp;In Gerät schreiben</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>&amp;Alle Einträge</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>Su&amp;chen</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>Hinzuf&amp;ügen...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Ändern...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>Gru&amp;ppen...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>I&amp;mportieren...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>Exp&amp;ortieren...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>N&amp;ummer:</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>&amp;Faxnummer:</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>&amp;Gruppe:</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>N&amp;eue Gruppe:</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>&amp;Gruppenname:</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>&amp;Mitglieder:</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>Zur Gruppe hinzufügen</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>&amp;Gruppen der ausgewählten Einträge:</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>Deckblatt</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>&amp;An:</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>&amp;Betreff:</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>&amp;Einstellungen für das nächste Fax behalten</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message id="DLG_135_CAPTION">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="DLG_135_1062">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_135_1017">
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
</TS>
