<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>Seçili öğeler silinsin mi?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; Reh&amp;ber</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>Reh&amp;ber &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>Faks numarası</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>Tüm gruplar</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>Grup yok</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>Yeni grup...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>Lütfen bir ad girin.</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>Lütfen bir faks numarası girin.</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>Lütfen bir grup adı girin.</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>Bu alıcı zaten listede.</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>Ayar dosyası yazılamadı. Kapak sayfası ayarlarınız saklanmayacak.</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>On grup numarasının tümü kullanımda. Yeni bir grup oluşturmadan önce bir grubu silin.</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>Değiştir</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>Üyeler</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>Grup adı</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>Bu adda bir grup zaten var. Lütfen başka bir ad seçin.</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>200 hızlı arama numarasının tümü kullanımda. Dosyanın geri kalanı içe aktarılmadı.</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>200 hızlı arama numarasının tümü kullanımda. Yeni bir kayıt eklemeden önce bir kaydı silin.</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>Seçili gruplar silinsin mi? Kayıtların kendisi rehberde kalır.</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>Bu faks işi iptal edilip pencere kapatılsın mı?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>Lütfen önce bir kayıt seçin.</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>Bir grupta en fazla 99 kayıt olabilir. Kayıtların tümü gruba eklenmedi.</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>Alıcı listesi dolu. Bir faks en fazla 99 alıcıya gönderilebilir.</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>Lütfen alıcı olarak eklenecek kayıtları seçin.</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>Lütfen kaldırılacak alıcıları seçin.</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>Metin en fazla uzunluğa ulaştı.</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>Dosya açılamadı veya oluşturulamadı.</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>Kayıtlar içe aktarıldı. Saklamak için rehberi cihaza yazın.</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>Rehber dışa aktarıldı.</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>Cihaz yazmayı onaylamadı. Yeni rehber cihaza zaten kaydedilmiş olabilir.</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>Cihaz zamanında yanıt vermedi. Rehber tamamen okunamadı.</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>Rehber cihaza yazıldı.</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>Cihaz rehberi kaydedemedi.</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>Rehber cihazdan okundu.</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>Cihaz rehberi gönderemedi.</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>Cihaza ulaşılamıyor. Kabloyu veya ağ bağlantısını denetleyip yeniden okuyun.</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>Cihaza ulaşılamıyor. Kabloyu veya ağ bağlantısını denetleyip yeniden yazın.</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>Rehber cihazdan okunuyor...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>Rehber cihaza yazılıyor...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>Harfler, rakamlar, boşluk ve # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>Rakamlar ve # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>Adlarda ve faks numaralarında aranacak metin</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>Seçili alıcıları kaldır</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>Alıcılara ekle</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>Rehberi cihazdan oku</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>Rehberi cihaza yaz</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>Gruba ekle</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>Ad,Faks numarası&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>Seç</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>Çizgili</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>Notsuz</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>Kutulu</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>Eklenen girişler (adı ve faks numarası olan): %1&#xa;Atlanan kayıtlar (adı veya faks numarası olmayan): %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>En fazla 128 karakter</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>En fazla 750 karakter</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>Lütfen önce bir grup seçin.</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>Rehber cihaza yazılsın mı? Cihazdaki rehberin yerini alacak.</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>Rehber cihazdan okunsun mu? Yazılmamış değişiklikler kaybolacak.</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>Ağ işlevleri başlatılamadı. Faks programı çalışamıyor.</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>Kayıt ekle</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>İçe aktar</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>Dışa aktar</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>Rehberi oku</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>Rehberi yaz</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>Alıcıları kaldır</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>Lütfen önce rehberi cihazdan okuyun.</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>Basitleştirilmiş Çince</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>Geleneksel Çince</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>Fransızca</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>İtalyanca</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>İspanyolca</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>Japonca</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>Lehçe</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>İbranice</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>Hiçbir şey içe aktarılmadı: bu dosyanın hiçbir sütununda faks numarası yok.&#xa;İlk satırı: %1&#xa;İçe aktarma, başlığı bir faksı belirten bir sütunu (örneğin Faks, Faks numarası, İş Faksı veya Ev Faksı; programın herhangi bir dilinde) ya da dışa aktarılmış bir rehberin ad ve faks numarası sütunlarını okur.</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>Rehberde giriş yok: dışa aktarılacak bir şey yok.</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 zaten var.&#xa;Değiştirmek istiyor musunuz?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>Bu karakterler bu bilgisayarın kod sayfasıyla gönderilemez: %1&#xa;Kapak sayfası, önizlemede olduğu gibi, bunların yerine soru işareti gösterir. Metin olduğu gibi kalsın mı?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>Faks teslim edilemiyor: %1 dosyası yazılamadı (%2). Hiçbir şey gönderilmedi; yeniden gönderebilmeniz için pencere açık kalıyor.</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>%1 faks numarası yazıldı ancak alıcı listesinde yok. Alıcılara eklenip faks gönderilsin mi? Aksi halde henüz hiçbir şey gönderilmez.</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>Kapak sayfası önizlemesi</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>Kapak sayfası stili ve dili</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>Kapak sayfası metinleri</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>Yakınlaştırma: %%1</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>burada pencere gösterilemiyor: bir masaüstü oturumu (X11 veya Wayland) gerekli</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Telefon rehberindeki değişiklikler cihaza yazılmadı. Pencere kapatılıp değişiklikler kaybedilsin mi? Düzenlemeye devam etmek için İptal'i seçin.</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Cihaz telefon rehberini aldığını doğrulamadı; değişiklikleriniz cihazda olmayabilir. Pencere kapatılıp değişiklikler kaybedilsin mi? Düzenlemeye devam etmek için İptal'i seçin.</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>Telefon rehberi yazılmadı: Önce cihazın içeriğinin bir kopyası saklanamadı (%1). Cihaza hiçbir şey gönderilmedi.</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>%1 ana bilgisayar adı ad hizmetince bilinmiyor (%2).</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>Ad hizmeti %1 adresini zamanında bulamadı.</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 bağlantıyı reddetti: bu bağlantı noktasında bağlantı kabul eden bir şey yok.</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 zamanında yanıt vermedi: cihazın açık ve bu ağda olduğunu denetleyin.</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>Cihaz, iş bitmeden bağlantıyı kapattı.</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>%1 USB yazıcısı bulunamadı: bağlı ve açık olduğunu denetleyin.</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>%1 USB yazıcısına erişiminiz yok: bu bilgisayarın kendi ekranında oturum açın (udev kuralı o kullanıcıya erişim verir) ya da bir yöneticiden sizi lp grubuna eklemesini isteyin.</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>%1 USB yazıcısı başka bir program tarafından kullanılıyor.</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>%1 ile bağlantı kurulamadı (%2).</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>%1 ana bilgisayar adı aranamadı: ad hizmeti yanıt vermedi (%2).</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>Faks Rehberi</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>Alıcılar</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>Faks &amp;no.:</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>&amp;Listeye ekle</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>Kayıt &amp;olarak sakla</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>&amp;Faks alıcıları:</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>Kald&amp;ır</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>&amp;Kapak sayfası</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>Ka&amp;pak ayarları...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>G&amp;önder</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>Reh&amp;ber &gt;&gt;</translation>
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
        <translation>Cihazdaki faks rehberi</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>&amp;Cihazdan oku</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>Ci&amp;haza yaz</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>Tü&amp;m kayıtlar</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>Gr&amp;up:</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>A&amp;ra</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>&amp;Ekle...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>Değiş&amp;tir...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>&amp;Gruplar...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>&amp;İçe aktar...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>&amp;Dışa aktar...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>Kayıt Ekle</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>&amp;Numara:</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>&amp;Ad:</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>&amp;Faks no.:</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>&amp;Grup:</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>&amp;Yeni grup:</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>Gruplar</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>&amp;Ekle...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Sil</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Değiştir...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>&amp;Kapat</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>Yeni Grup</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>&amp;Grup adı:</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>Ü&amp;yeler:</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>Gruba Ekle</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>&amp;Seçili kayıtların grupları:</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>Kapak Sayfası</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>&amp;Dil:</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>&amp;Kime:</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>K&amp;imden:</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>K&amp;onu:</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>&amp;Tarih:</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>&amp;Not:</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>&amp;Bu ayarları sonraki faks için sakla</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>T&amp;amam</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
    <message id="DLG_135_CAPTION">
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message id="DLG_135_1062">
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message id="DLG_135_1017">
        <source>&amp;Cancel</source>
        <translation>İ&amp;ptal</translation>
    </message>
</context>
</TS>
