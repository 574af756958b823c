<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>要刪除選取的項目嗎？</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; 電話簿(&amp;K)</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>電話簿(&amp;K) &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>傳真號碼</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>群組</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>所有群組</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>無群組</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>新增群組...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>請輸入名稱。</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>請輸入傳真號碼。</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>請輸入群組名稱。</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>此收件者已在清單中。</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>無法寫入設定檔。您的封面頁設定將不會保留。</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>10 個群組編號皆已使用。請先刪除一個群組，再建立新群組。</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>成員</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>群組名稱</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>已有相同名稱的群組。請選擇其他名稱。</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>200 個快速撥號編號皆已使用。檔案的其餘部分未匯入。</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>200 個快速撥號編號皆已使用。請先刪除一個項目，再新增項目。</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>要刪除選取的群組嗎？項目本身仍會保留在電話簿中。</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>要取消此傳真工作並關閉視窗嗎？</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>請先選取一個項目。</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>一個群組最多可包含 99 個項目。部分項目未新增至群組。</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>收件者清單已滿。一份傳真最多可傳送給 99 位收件者。</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>請選取要新增為收件者的項目。</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>請選取要移除的收件者。</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>文字已達到長度上限。</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>無法開啟或建立檔案。</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>項目已匯入。請將電話簿寫入裝置以保留這些項目。</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>電話簿已匯出。</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>裝置未確認寫入。裝置中可能已儲存新的電話簿。</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>裝置未及時回應。電話簿未完整讀取。</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>電話簿已寫入裝置。</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>裝置無法儲存電話簿。</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>已從裝置讀取電話簿。</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>裝置無法傳送電話簿。</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>無法連線至裝置。請檢查纜線或網路連線，然後再讀取一次。</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>無法連線至裝置。請檢查纜線或網路連線，然後再寫入一次。</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>正在從裝置讀取電話簿...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>正在將電話簿寫入裝置...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>編號</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>字母、數字、空格及 # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>數字及 # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>要在名稱與傳真號碼中尋找的文字</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>移除選取的收件者</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>新增至收件者</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>從裝置讀取電話簿</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>將電話簿寫入裝置</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>新增至群組</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>名稱,傳真號碼&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>選取</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>橫線式</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>無備註</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>方框式</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>已新增的項目（有名稱和傳真號碼）：%1&#xa;已略過的記錄（無名稱或無傳真號碼）：%2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>最多 128 個字元</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>最多 750 個字元</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>傳真</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>請先選取一個群組。</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>要將電話簿寫入裝置嗎？裝置中的電話簿將被取代。</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>要從裝置讀取電話簿嗎？尚未寫入的變更將會遺失。</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>無法啟動網路功能。傳真程式無法執行。</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>新增項目</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>讀取電話簿</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>寫入電話簿</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>移除收件者</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>請先從裝置讀取電話簿。</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>德文</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>土耳其文</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>英文</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>俄文</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>法文</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>義大利文</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>西班牙文</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>日文</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>波蘭文</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>希伯來文</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>未匯入任何內容：此檔案中沒有包含傳真號碼的欄。&#xa;其第一行為：%1&#xa;匯入會讀取標題表示傳真的欄（例如 傳真、傳真號碼、商務傳真 或 住家傳真，可使用本程式的任何語言），或匯出的電話簿中的名稱和傳真號碼兩欄。</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>電話簿中沒有項目：沒有可匯出的內容。</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 已存在。&#xa;要取代它嗎？</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>下列字元無法以此電腦的字碼頁傳送：%1&#xa;封面頁會在其位置顯示問號，與預覽相同。是否保留文字不變？</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>無法提交傳真：無法寫入檔案 %1（%2）。未傳送任何內容；視窗保持開啟，以便您再次傳送。</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>已輸入傳真號碼 %1，但它不在收件者清單中。要將其新增至收件者並傳送傳真嗎？否則暫不傳送任何內容。</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>封面頁預覽</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>封面頁樣式和語言</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>封面頁文字</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>縮放：%1%</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>此處無法顯示視窗：需要桌面工作階段（X11 或 Wayland）</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>電話簿的變更尚未寫入裝置。要關閉視窗並放棄這些變更嗎？若要繼續編輯，請選擇「取消」。</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>裝置未確認已收到電話簿，您的變更可能不在裝置上。要關閉視窗並放棄這些變更嗎？若要繼續編輯，請選擇「取消」。</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>電話簿未寫入：無法先保存裝置目前內容的副本（%1）。未向裝置傳送任何內容。</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>名稱服務不認得主機名稱 %1（%2）。</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>名稱服務未能及時找到 %1 的位址。</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 拒絕了連線：該連接埠上沒有接受連線的服務。</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 未及時回應：請檢查裝置是否已開機並位於此網路中。</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>裝置在工作完成前關閉了連線。</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>找不到 USB 印表機 %1：請檢查它是否已連接並已開機。</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>您沒有 USB 印表機 %1 的存取權：請在這台電腦本身的螢幕上登入（udev 規則會授予該使用者存取權），或請管理員將您加入 lp 群組。</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>USB 印表機 %1 正由另一個程式使用中。</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>連線至 %1 失敗（%2）。</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>無法查詢主機名稱 %1：名稱服務沒有回應（%2）。</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>傳真電話簿</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>收件者</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>名稱(&amp;N):</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>傳真號碼(&amp;U):</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>新增至清單(&amp;T)</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>儲存為項目(&amp;Y)</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>傳真收件者(&amp;F):</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>移除(&amp;V)</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>封面頁(&amp;P)</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>封面頁設定(&amp;C)...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>傳送(&amp;E)</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>結束(&amp;X)</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>電話簿(&amp;K) &gt;&gt;</translation>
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
        <translation>裝置中的傳真電話簿</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>從裝置讀取(&amp;R)</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>寫入裝置(&amp;W)</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>所有項目(&amp;L)</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>依群組(&amp;B):</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>搜尋(&amp;S)</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>新增(&amp;A)...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>修改(&amp;M)...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>群組(&amp;G)...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>匯入(&amp;I)...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>匯出(&amp;O)...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>新增項目</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>編號(&amp;N):</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>名稱(&amp;A):</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>傳真號碼(&amp;F):</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>群組(&amp;G):</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>新群組(&amp;E):</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>群組</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>新增(&amp;A)...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>刪除(&amp;D)</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>修改(&amp;M)...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>關閉(&amp;C)</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>新增群組</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>群組名稱(&amp;G):</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>成員(&amp;M):</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>新增至群組</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>選取項目所屬的群組(&amp;G):</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>封面頁</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>樣式(&amp;S):</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>語言(&amp;L):</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>收件者(&amp;T):</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>寄件者(&amp;F):</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>主旨(&amp;U):</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>日期(&amp;D):</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>備註(&amp;N):</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>保留這些設定供下一份傳真使用(&amp;K)</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_135_CAPTION">
        <source>Fax</source>
        <translation>傳真</translation>
    </message>
    <message id="DLG_135_1062">
        <source>&amp;OK</source>
        <translation>確定(&amp;O)</translation>
    </message>
    <message id="DLG_135_1017">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
</TS>
