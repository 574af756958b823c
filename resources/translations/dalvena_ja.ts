<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>選択した項目を削除しますか?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; 電話帳(&amp;K)</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>電話帳(&amp;K) &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>ファクス番号</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>すべてのグループ</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>グループなし</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>新しいグループ...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>名前を入力してください。</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>ファクス番号を入力してください。</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>グループ名を入力してください。</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>この宛先はすでにリストにあります。</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>設定ファイルに書き込めませんでした。送付状の設定は保存されません。</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>10 個のグループ番号がすべて使用されています。新しいグループを作成する前に、グループを削除してください。</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>メンバー</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>グループ名</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>この名前のグループはすでにあります。別の名前を指定してください。</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>200 件の短縮ダイヤル番号がすべて使用されています。ファイルの残りはインポートされませんでした。</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>200 件の短縮ダイヤル番号がすべて使用されています。新しい項目を追加する前に、項目を削除してください。</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>選択したグループを削除しますか? 項目自体は電話帳に残ります。</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>このファクスジョブをキャンセルしてウィンドウを閉じますか?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>先に項目を選択してください。</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>1 つのグループに登録できる項目は 99 件までです。一部の項目はグループに追加されませんでした。</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>宛先リストがいっぱいです。1 件のファクスで送信できる宛先は 99 件までです。</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>宛先に追加する項目を選択してください。</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>削除する宛先を選択してください。</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>テキストが最大長に達しました。</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>ファイルを開くことも作成することもできませんでした。</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>項目をインポートしました。保存するには電話帳を本体に書き込んでください。</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>電話帳をエクスポートしました。</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>本体から書き込みの確認がありませんでした。新しい電話帳がすでに保存されている可能性があります。</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>本体が時間内に応答しませんでした。電話帳をすべて読み込めませんでした。</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>電話帳を本体に書き込みました。</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>本体が電話帳を保存できませんでした。</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>電話帳を本体から読み込みました。</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>本体が電話帳を送信できませんでした。</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>本体に接続できません。ケーブルまたはネットワーク接続を確認してから、もう一度読み込んでください。</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>本体に接続できません。ケーブルまたはネットワーク接続を確認してから、もう一度書き込んでください。</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>本体から電話帳を読み込んでいます...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>本体に電話帳を書き込んでいます...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>番号</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>文字、数字、スペース、および # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>数字および # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>名前とファクス番号から検索する文字列</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>選択した宛先を削除</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>宛先に追加</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>本体から電話帳を読み込む</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>本体に電話帳を書き込む</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>グループに追加</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>名前,ファクス番号&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>選択</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>罫線</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>備考なし</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>枠付き</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>追加したエントリ（名前とファクス番号あり）: %1&#xa;スキップしたレコード（名前またはファクス番号なし）: %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>128 文字まで</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>750 文字まで</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>ファクス</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>先にグループを選択してください。</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>電話帳を本体に書き込みますか? 本体の電話帳は置き換えられます。</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>電話帳を本体から読み込みますか? 書き込んでいない変更は失われます。</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>ネットワーク機能を開始できませんでした。ファクスプログラムを実行できません。</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>項目の追加</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>電話帳の読み込み</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>電話帳の書き込み</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>宛先の削除</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>先に本体から電話帳を読み込んでください。</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>中国語 (簡体字)</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>中国語 (繁体字)</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>ヘブライ語</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>インポートされたものはありません。このファイルにはファクス番号の列がありません。&#xa;最初の行: %1&#xa;インポートでは、見出しがファクスを示す列 (FAX、ファクス番号、勤務先 FAX、自宅 FAX など。プログラムのどの言語でも可)、またはエクスポートした電話帳の名前とファクス番号の 2 列を読み取ります。</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>電話帳にエントリがありません。エクスポートするものはありません。</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 は既に存在します。&#xa;置き換えますか?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>次の文字はこのコンピューターのコード ページでは送信できません: %1&#xa;送付状では、プレビューと同じく、これらの文字の代わりに疑問符が表示されます。テキストをこのままにしますか?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>ファクスを引き渡せません: ファイル %1 を書き込めませんでした (%2)。何も送信されていません。もう一度送信できるよう、ウィンドウは開いたままです。</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>ファクス番号 %1 が入力されていますが、受信者リストにありません。受信者に追加してファクスを送信しますか? 追加しない場合、まだ何も送信されません。</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>送付状のプレビュー</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>送付状のスタイルと言語</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>送付状のテキスト</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>拡大率: %1%</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>ここではウィンドウを表示できません: デスクトップ セッション (X11 または Wayland) が必要です</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>電話帳の変更はまだ機器に書き込まれていません。ウィンドウを閉じて変更を破棄しますか? 編集を続けるには [取消] を選んでください。</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>機器は電話帳を受け取ったことを確認していないため、変更が機器に反映されていない可能性があります。ウィンドウを閉じて変更を破棄しますか? 編集を続けるには [取消] を選んでください。</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>電話帳は書き込まれていません: 先にデバイスの内容のコピーを保存できませんでした (%1)。デバイスには何も送信されていません。</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>ホスト名 %1 がネーム サービスで見つかりません (%2)。</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>ネーム サービスが時間内に %1 のアドレスを見つけられませんでした。</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 が接続を拒否しました: そのポートで接続を受け付けるものがありません。</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 が時間内に応答しませんでした: 本体の電源が入っていて、このネットワークにあることを確認してください。</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>処理が終わる前に本体が接続を閉じました。</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>USB プリンター %1 が見つかりません: 接続されていて電源が入っていることを確認してください。</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>USB プリンター %1 へのアクセス権がありません: このコンピューターの画面でログインする (udev ルールがそのユーザーにアクセス権を与えます) か、管理者に lp グループへの追加を依頼してください。</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>USB プリンター %1 は別のプログラムが使用中です。</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>%1 への接続に失敗しました (%2)。</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>ホスト名 %1 を検索できませんでした: ネーム サービスが応答しませんでした (%2)。</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>ファクス電話帳</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>宛先</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>名前(&amp;N):</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>ファクス番号(&amp;U):</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>リストに追加(&amp;T)</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>電話帳に登録(&amp;Y)</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>ファクスの宛先(&amp;F):</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>削除(&amp;V)</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>送付状(&amp;P)</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>送付状の設定(&amp;C)...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>送信(&amp;E)</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>電話帳(&amp;K) &gt;&gt;</translation>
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
        <translation>本体のファクス電話帳</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>本体から読み込む(&amp;R)</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>本体に書き込む(&amp;W)</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>すべての項目(&amp;L)</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>グループ(&amp;B):</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>検索(&amp;S)</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>変更(&amp;M)...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>グループ(&amp;G)...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>エクスポート(&amp;O)...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>項目の追加</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>番号(&amp;N):</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>名前(&amp;A):</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>ファクス番号(&amp;F):</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>グループ(&amp;G):</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>新しいグループ(&amp;E):</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>グループ</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>追加(&amp;A)...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>変更(&amp;M)...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>新しいグループ</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>グループ名(&amp;G):</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>メンバー(&amp;M):</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>グループに追加</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>選択した項目のグループ(&amp;G):</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>送付状</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>スタイル(&amp;S):</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>言語(&amp;L):</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>宛先(&amp;T):</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>差出人(&amp;F):</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>件名(&amp;U):</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>日付(&amp;D):</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>備考(&amp;N):</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>この設定を次回のファクスにも使用する(&amp;K)</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message id="DLG_135_CAPTION">
        <source>Fax</source>
        <translation>ファクス</translation>
    </message>
    <message id="DLG_135_1062">
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message id="DLG_135_1017">
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
</context>
</TS>
