<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>Usunąć zaznaczone elementy?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; &amp;Książka tel.</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>&amp;Książka tel. &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>Numer faksu</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>Grupa</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>Wszystkie grupy</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>Bez grupy</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>Nowa grupa...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>Wpisz nazwę.</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>Wpisz numer faksu.</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>Wpisz nazwę grupy.</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>Ten odbiorca jest już na liście.</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>Nie można zapisać pliku ustawień. Ustawienia strony tytułowej nie zostaną zachowane.</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>Wszystkie dziesięć numerów grup jest zajętych. Usuń grupę, zanim utworzysz nową.</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>Zmień</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>Członkowie</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>Nazwa grupy</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>Grupa o tej nazwie już istnieje. Wybierz inną nazwę.</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>Wszystkie 200 numerów szybkiego wybierania jest zajętych. Pozostała część pliku nie została zaimportowana.</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>Wszystkie 200 numerów szybkiego wybierania jest zajętych. Usuń wpis, zanim dodasz nowy.</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>Usunąć zaznaczone grupy? Same wpisy pozostaną w książce telefonicznej.</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>Anulować to zadanie faksu i zamknąć okno?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>Najpierw zaznacz wpis.</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>Grupa może zawierać najwyżej 99 wpisów. Nie wszystkie wpisy zostały dodane do grupy.</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>Lista odbiorców jest pełna. Faks można wysłać do najwyżej 99 odbiorców.</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>Zaznacz wpisy, które mają zostać dodane jako odbiorcy.</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>Zaznacz odbiorców do usunięcia.</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>Tekst osiągnął maksymalną długość.</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>Nie można otworzyć ani utworzyć pliku.</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>Wpisy zostały zaimportowane. Aby je zachować, zapisz książkę telefoniczną w urządzeniu.</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>Książka telefoniczna została wyeksportowana.</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>Urządzenie nie potwierdziło zapisu. Może już zawierać nową książkę telefoniczną.</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>Urządzenie nie odpowiedziało na czas. Książka telefoniczna nie została odczytana w całości.</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>Książka telefoniczna została zapisana w urządzeniu.</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>Urządzenie nie mogło zapisać książki telefonicznej.</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>Książka telefoniczna została odczytana z urządzenia.</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>Urządzenie nie mogło wysłać książki telefonicznej.</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>Brak połączenia z urządzeniem. Sprawdź kabel lub połączenie sieciowe, a następnie odczytaj ponownie.</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>Brak połączenia z urządzeniem. Sprawdź kabel lub połączenie sieciowe, a następnie zapisz ponownie.</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>Odczytywanie książki telefonicznej z urządzenia...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>Zapisywanie książki telefonicznej w urządzeniu...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>Litery, cyfry, spacje oraz # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>Cyfry oraz # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>Tekst do wyszukania w nazwach i numerach faksu</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>Usuń zaznaczonych odbiorców</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>Dodaj do odbiorców</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>Odczytaj książkę telefoniczną z urządzenia</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>Zapisz książkę telefoniczną w urządzeniu</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>Dodaj do grupy</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>Nazwa,Numer faksu&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>Wybór</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>Z liniami</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>Bez uwag</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>W ramkach</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>Dodane wpisy (z nazwą i numerem faksu): %1&#xa;Pominięte rekordy (bez nazwy lub bez numeru faksu): %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>Do 128 znaków</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>Do 750 znaków</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>Najpierw zaznacz grupę.</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>Zapisać książkę telefoniczną w urządzeniu? Książka w urządzeniu zostanie zastąpiona.</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>Odczytać książkę telefoniczną z urządzenia? Niezapisane zmiany zostaną utracone.</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>Nie można uruchomić funkcji sieciowych. Program faksu nie może działać.</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>Dodaj wpis</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>Odczyt książki</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>Zapis książki</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>Usuń odbiorców</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>Najpierw odczytaj książkę telefoniczną z urządzenia.</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>Chiński tradycyjny</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>Francuski</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>Włoski</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>Hiszpański</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>Japoński</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>Hebrajski</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>Nic nie zaimportowano: żadna kolumna tego pliku nie zawiera numerów faksu.&#xa;Jego pierwszy wiersz to: %1&#xa;Import odczytuje kolumnę, której nagłówek wskazuje faks (np. Faks, Numer faksu, Faks służbowy lub Faks domowy, w dowolnym języku programu), albo dwie kolumny nazwa i numer faksu wyeksportowanej książki telefonicznej.</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>Książka telefoniczna nie zawiera wpisów: nie ma nic do wyeksportowania.</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>Plik %1 już istnieje.&#xa;Czy chcesz go zastąpić?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>Tych znaków nie można wysłać w stronie kodowej tego komputera: %1&#xa;Strona tytułowa, tak jak podgląd, pokazuje w ich miejscu znak zapytania. Zachować tekst bez zmian?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>Nie można przekazać faksu: nie udało się zapisać pliku %1 (%2). Nic nie zostało wysłane; okno pozostaje otwarte, aby można było wysłać ponownie.</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>Numer faksu %1 jest wpisany, ale nie ma go na liście odbiorców. Dodać go do odbiorców i wysłać faks? W przeciwnym razie nic jeszcze nie zostanie wysłane.</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>Podgląd strony tytułowej</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>Styl i język strony tytułowej</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>Teksty strony tytułowej</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>Powiększenie: %1%</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>nie można tu wyświetlić okna: potrzebna jest sesja pulpitu (X11 lub Wayland)</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Zmiany w książce telefonicznej nie zostały zapisane w urządzeniu. Zamknąć okno i je utracić? Wybierz Anuluj, aby dalej edytować.</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Urządzenie nie potwierdziło przyjęcia książki telefonicznej, więc zmian może w nim nie być. Zamknąć okno i je utracić? Wybierz Anuluj, aby dalej edytować.</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>Książka telefoniczna nie została zapisana: nie udało się najpierw zachować kopii zawartości urządzenia (%1). Nic nie zostało wysłane do urządzenia.</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>Usługa nazw nie zna nazwy hosta %1 (%2).</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>Usługa nazw nie znalazła na czas adresu %1.</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 odrzucił połączenie: na tym porcie nic nie przyjmuje połączeń.</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 nie odpowiedział na czas: sprawdź, czy urządzenie jest włączone i w tej sieci.</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>Urządzenie zamknęło połączenie przed końcem zadania.</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>Nie znaleziono drukarki USB %1: sprawdź, czy jest podłączona i włączona.</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>Nie masz dostępu do drukarki USB %1: zaloguj się na ekranie tego komputera (reguła udev daje temu użytkownikowi dostęp) lub poproś administratora o dodanie Cię do grupy lp.</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>Drukarka USB %1 jest używana przez inny program.</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>Połączenie z %1 nie powiodło się (%2).</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>Nie można wyszukać nazwy hosta %1: usługa nazw nie odpowiedziała (%2).</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>Książka telefoniczna faksu</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>Odbiorcy</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>Numer &amp;faksu:</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>Dodaj do &amp;listy</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>Zapisz &amp;jako wpis</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>Od&amp;biorcy faksu:</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>&amp;Strona tytułowa</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>Strona &amp;tytułowa...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>W&amp;yślij</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>&amp;Książka tel. &gt;&gt;</translation>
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
        <translation>Książka telefoniczna faksu w urządzeniu</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>&amp;Odczytaj z urządzenia</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>&amp;Zapisz w urządzeniu</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>&amp;Wszystkie wpisy</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>&amp;Grupa:</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>Szuk&amp;aj</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>Z&amp;mień...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>Usu&amp;ń</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>G&amp;rupy...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>&amp;Importuj...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>&amp;Eksportuj...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>Dodaj wpis</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>N&amp;umer:</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>&amp;Nazwa:</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>Numer &amp;faksu:</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>&amp;Grupa:</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>No&amp;wa grupa:</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>Grupy</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>&amp;Dodaj...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Zmień...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>Z&amp;amknij</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>&amp;Nazwa grupy:</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>&amp;Członkowie:</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>Dodaj do grupy</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>&amp;Grupy zaznaczonych wpisów:</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>Strona tytułowa</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>&amp;Styl:</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>&amp;Język:</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>&amp;Do:</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>&amp;Od:</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>&amp;Temat:</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>D&amp;ata:</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>&amp;Uwagi:</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>&amp;Zachowaj te ustawienia dla następnego faksu</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>A&amp;nuluj</translation>
    </message>
    <message id="DLG_135_CAPTION">
        <source>Fax</source>
        <translation>Faks</translation>
    </message>
    <message id="DLG_135_1062">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_135_1017">
        <source>&amp;Cancel</source>
        <translation>&amp;Anuluj</translation>
    </message>
</context>
</TS>
