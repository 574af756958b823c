<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>Удалить выбранные элементы?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; Телефонная &amp;книга</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>Телефонная &amp;книга &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>Номер факса</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>Все группы</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>Без группы</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>Новая группа...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>Введите имя.</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>Введите номер факса.</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>Введите название группы.</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>Этот получатель уже есть в списке.</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>Не удалось записать файл настроек. Настройки титульной страницы не будут сохранены.</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>Все десять номеров групп заняты. Удалите группу, прежде чем создавать новую.</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>Участники</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>Название группы</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>Группа с таким названием уже существует. Выберите другое название.</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>Все 200 номеров быстрого набора заняты. Остальная часть файла не импортирована.</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>Все 200 номеров быстрого набора заняты. Удалите запись, прежде чем добавлять новую.</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>Удалить выбранные группы? Сами записи останутся в телефонной книге.</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>Отменить это задание факса и закрыть окно?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>Сначала выберите запись.</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>В группе может быть не более 99 записей. В группу добавлены не все записи.</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>Список получателей заполнен. Факс можно отправить не более чем 99 получателям.</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>Выберите записи, которые нужно добавить в получатели.</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>Выберите получателей, которых нужно удалить.</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>Текст достиг максимальной длины.</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>Не удалось открыть или создать файл.</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>Записи импортированы. Чтобы сохранить их, запишите телефонную книгу в устройство.</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>Телефонная книга экспортирована.</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>Устройство не подтвердило запись. Возможно, новая телефонная книга уже сохранена в нём.</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>Устройство не ответило вовремя. Телефонная книга прочитана не полностью.</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>Телефонная книга записана в устройство.</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>Устройству не удалось сохранить телефонную книгу.</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>Телефонная книга прочитана из устройства.</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>Устройству не удалось передать телефонную книгу.</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>Устройство недоступно. Проверьте кабель или сетевое подключение и повторите чтение.</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>Устройство недоступно. Проверьте кабель или сетевое подключение и повторите запись.</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>Чтение телефонной книги из устройства...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>Запись телефонной книги в устройство...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>Буквы, цифры, пробелы и # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>Цифры и # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>Текст для поиска в именах и номерах факса</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>Удалить выбранных получателей</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>Добавить в получатели</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>Прочитать телефонную книгу из устройства</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>Записать телефонную книгу в устройство</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>Добавить в группу</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>Имя,Номер факса&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>Выбор</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>С линиями</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>Без примечания</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>В рамках</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>Добавлено записей (с именем и номером факса): %1&#xa;Пропущено (нет имени или номера факса): %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>Не более 128 символов</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>Не более 750 символов</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>Сначала выберите группу.</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>Записать телефонную книгу в устройство? Телефонная книга в устройстве будет заменена.</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>Прочитать телефонную книгу из устройства? Незаписанные изменения будут потеряны.</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>Не удалось запустить сетевые функции. Программа факса не может работать.</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>Добавить запись</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>Чтение телефонной книги</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>Запись телефонной книги</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>Удаление получателей</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>Сначала прочитайте телефонную книгу из устройства.</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>Китайский (упрощенный)</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>Китайский (традиционный)</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>Ничего не импортировано: ни один столбец этого файла не содержит номеров факса.&#xa;Его первая строка: %1&#xa;Импорт читает столбец, заголовок которого называет факс (например, Факс, Номер факса, Рабочий факс или Домашний факс, на любом языке программы), или два столбца «имя» и «номер факса» экспортированной телефонной книги.</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>В телефонной книге нет записей: экспортировать нечего.</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 уже существует.&#xa;Заменить его?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>Эти символы нельзя отправить в кодовой странице этого компьютера: %1&#xa;На титульной странице вместо них стоит вопросительный знак, как и в предварительном просмотре. Оставить текст как есть?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>Не удалось передать факс: файл %1 не удалось записать (%2). Ничего не отправлено; окно остаётся открытым, чтобы можно было отправить снова.</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>Номер факса %1 введён, но его нет в списке получателей. Добавить его к получателям и отправить факс? Иначе пока ничего не будет отправлено.</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>Предварительный просмотр титульной страницы</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>Стиль и язык титульной страницы</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>Тексты титульной страницы</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>Масштаб: %1 %</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>здесь невозможно показать окно: нужен сеанс рабочего стола (X11 или Wayland)</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Изменения телефонной книги не записаны в устройство. Закрыть окно и потерять их? Выберите «Отмена», чтобы продолжить правку.</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Устройство не подтвердило, что приняло телефонную книгу, поэтому ваших изменений в нём может не быть. Закрыть окно и потерять их? Выберите «Отмена», чтобы продолжить правку.</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>Телефонная книга не записана: не удалось сначала сохранить копию того, что хранит устройство (%1). Ничего не отправлено на устройство.</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>Служба имён не знает имя узла %1 (%2).</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>Служба имён не нашла адрес %1 вовремя.</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 отклонил подключение: на этом порту ничто не принимает подключения.</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 не ответил вовремя: проверьте, что устройство включено и находится в этой сети.</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>Устройство закрыло соединение до завершения задания.</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>USB-принтер %1 не найден: проверьте, что он подключён и включён.</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>У вас нет доступа к USB-принтеру %1: войдите в систему на экране этого компьютера (правило udev даёт доступ этому пользователю) или попросите администратора добавить вас в группу lp.</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>USB-принтер %1 занят другой программой.</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>Не удалось подключиться к %1 (%2).</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>Не удалось найти имя узла %1: служба имён не ответила (%2).</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>Телефонная книга факса</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>Получатели</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>Им&amp;я:</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>Номер &amp;факса:</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>&amp;Добавить в список</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>Со&amp;хранить в книгу</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>По&amp;лучатели факса:</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>&amp;Титульная страница</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>&amp;Настройка...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>&amp;Отправить</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>Телефонная &amp;книга &gt;&gt;</translation>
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
        <translation>Телефонная книга факса в устройстве</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>&amp;Прочитать</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>&amp;Записать</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>&amp;Все записи</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>&amp;Группа:</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>На&amp;йти</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>До&amp;бавить...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>Уд&amp;алить</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>Г&amp;руппы...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>И&amp;мпорт...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>Добавить запись</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>&amp;Номер:</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>Номер &amp;факса:</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>&amp;Группа:</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>Но&amp;вая группа:</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>Группы</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Изменить...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>Новая группа</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>&amp;Название:</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>&amp;Участники:</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>Добавить в группу</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>&amp;Группы выбранных записей:</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>Титульная страница</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>&amp;Стиль:</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>&amp;Язык:</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>&amp;Кому:</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>От ко&amp;го:</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>&amp;Тема:</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>&amp;Дата:</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>&amp;Заметка:</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>Сохранить &amp;настройки для следующего факса</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>От&amp;мена</translation>
    </message>
    <message id="DLG_135_CAPTION">
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message id="DLG_135_1062">
        <source>&amp;OK</source>
        <translation>О&amp;К</translation>
    </message>
    <message id="DLG_135_1017">
        <source>&amp;Cancel</source>
        <translation>&amp;Отмена</translation>
    </message>
</context>
</TS>
