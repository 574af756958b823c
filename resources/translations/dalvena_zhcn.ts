<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>删除所选项目吗？</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; 电话簿(&amp;K)</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>电话簿(&amp;K) &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>传真号码</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>组</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>所有组</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>无组</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>新建组...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>请输入姓名。</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>请输入传真号码。</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>请输入组名。</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>该收件人已在列表中。</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>无法写入设置文件。封面页设置将不会保留。</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>10 个组号均已使用。请先删除一个组，再新建组。</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>成员</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>组名</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>已存在同名的组。请选择其他名称。</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>200 个快速拨号号码均已使用。文件的其余部分未导入。</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>200 个快速拨号号码均已使用。请先删除一个条目，再添加新条目。</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>删除所选组吗？条目本身仍保留在电话簿中。</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>取消此传真作业并关闭窗口吗？</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>请先选择一个条目。</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>一个组最多可包含 99 个条目。部分条目未添加到组中。</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>收件人列表已满。一份传真最多可发送给 99 个收件人。</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>请选择要添加为收件人的条目。</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>请选择要移除的收件人。</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>文本已达到最大长度。</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>无法打开或创建该文件。</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>条目已导入。请将电话簿写入设备以保存这些条目。</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>电话簿已导出。</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>设备未确认写入。设备中可能已保存新的电话簿。</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>设备未及时响应。电话簿未完整读取。</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>电话簿已写入设备。</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>设备无法保存电话簿。</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>已从设备读取电话簿。</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>设备无法发送电话簿。</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>无法连接设备。请检查电缆或网络连接，然后重新读取。</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>无法连接设备。请检查电缆或网络连接，然后重新写入。</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>正在从设备读取电话簿...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>正在将电话簿写入设备...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>字母、数字、空格以及 # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>数字以及 # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>要在姓名和传真号码中查找的文字</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>移除所选收件人</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>添加到收件人</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>从设备读取电话簿</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>将电话簿写入设备</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>添加到组</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>姓名,传真号码&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>选择</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>横线式</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>无备注</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>方框式</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>已添加的条目（有姓名和传真号码）：%1&#xa;已跳过的记录（无姓名或无传真号码）：%2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>最多 128 个字符</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>最多 750 个字符</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>传真</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>请先选择一个组。</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>将电话簿写入设备吗？设备中的电话簿将被替换。</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>从设备读取电话簿吗？尚未写入的更改将会丢失。</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>无法启动网络功能。传真程序无法运行。</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>添加条目</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>读取电话簿</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>写入电话簿</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>移除收件人</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>请先从设备读取电话簿。</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>土耳其语</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>波兰语</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>希伯来语</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>未导入任何内容：此文件中没有包含传真号码的列。&#xa;其第一行为：%1&#xa;导入会读取标题表示传真的列（例如 传真、传真号码、商务传真 或 住宅传真，可使用本程序的任何语言），或导出的电话簿中的姓名和传真号码两列。</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>电话簿中没有条目：没有可导出的内容。</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 已存在。&#xa;要替换它吗？</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>以下字符无法使用此计算机的代码页发送：%1&#xa;封面页会在其位置显示问号，与预览相同。是否保留文本不变？</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>无法提交传真：无法写入文件 %1（%2）。未发送任何内容；窗口保持打开，以便您再次发送。</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>已输入传真号码 %1，但它不在收件人列表中。要将其添加到收件人并发送传真吗？否则暂不发送任何内容。</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>封面页预览</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>封面页样式和语言</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>封面页文字</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>缩放：%1%</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>此处无法显示窗口：需要桌面会话（X11 或 Wayland）</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>电话簿的更改尚未写入设备。关闭窗口并放弃这些更改吗？要继续编辑，请选择“取消”。</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>设备未确认已收到电话簿，您的更改可能不在设备上。关闭窗口并放弃这些更改吗？要继续编辑，请选择“取消”。</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>电话簿未写入：无法先保存设备当前内容的副本（%1）。未向设备发送任何内容。</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>名称服务不认识主机名 %1（%2）。</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>名称服务未能及时找到 %1 的地址。</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 拒绝了连接：该端口上没有接受连接的服务。</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 未及时应答：请检查设备是否已开机并位于此网络中。</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>设备在作业完成前关闭了连接。</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>未找到 USB 打印机 %1：请检查它是否已连接并已开机。</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>您无权访问 USB 打印机 %1：请在这台计算机自己的屏幕上登录（udev 规则会授予该用户访问权限），或请管理员将您加入 lp 组。</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>USB 打印机 %1 正被另一个程序使用。</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>连接 %1 失败（%2）。</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>无法查找主机名 %1：名称服务没有应答（%2）。</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>传真电话簿</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>收件人</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>姓名(&amp;N):</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>传真号码(&amp;U):</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>添加到列表(&amp;T)</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>保存为条目(&amp;Y)</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>传真收件人(&amp;F):</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>移除(&amp;V)</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>封面页(&amp;P)</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>封面页设置(&amp;C)...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>发送(&amp;E)</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>电话簿(&amp;K) &gt;&gt;</translation>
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
        <translation>设备中的传真电话簿</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>从设备读取(&amp;R)</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>写入设备(&amp;W)</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>所有条目(&amp;L)</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>按组(&amp;B):</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>修改(&amp;M)...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>组(&amp;G)...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>导入(&amp;I)...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>导出(&amp;O)...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>添加条目</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>编号(&amp;N):</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>姓名(&amp;A):</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>传真号码(&amp;F):</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>组(&amp;G):</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>新组(&amp;E):</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>组</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>修改(&amp;M)...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>新建组</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>组名(&amp;G):</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>成员(&amp;M):</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>添加到组</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>所选条目所属的组(&amp;G):</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>封面页</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>样式(&amp;S):</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>语言(&amp;L):</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>收件人(&amp;T):</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>发件人(&amp;F):</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>主题(&amp;U):</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>日期(&amp;D):</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>备注(&amp;N):</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>为下一份传真保留这些设置(&amp;K)</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_135_CAPTION">
        <source>Fax</source>
        <translation>传真</translation>
    </message>
    <message id="DLG_135_1062">
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message id="DLG_135_1017">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
</TS>
