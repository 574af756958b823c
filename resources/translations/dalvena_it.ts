<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>Eliminare gli elementi selezionati?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; Ru&amp;brica</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>Ru&amp;brica &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>Numero di fax</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>Gruppo</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>Tutti i gruppi</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>Nessun gruppo</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>Immettere un nome.</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>Immettere un numero di fax.</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>Immettere un nome di gruppo.</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>Questo destinatario è già nell'elenco.</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>Impossibile scrivere il file delle impostazioni. Le impostazioni della copertina non verranno conservate.</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>Tutti e dieci i numeri di gruppo sono in uso. Eliminare un gruppo prima di crearne uno nuovo.</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>Membri</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>Nome gruppo</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>Esiste già un gruppo con questo nome. Scegliere un altro nome.</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>Tutti i 200 numeri di selezione rapida sono in uso. La parte restante del file non è stata importata.</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>Tutti i 200 numeri di selezione rapida sono in uso. Eliminare una voce prima di aggiungerne una nuova.</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>Eliminare i gruppi selezionati? Le voci restano comunque nella rubrica.</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>Annullare questo lavoro fax e chiudere la finestra?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>Selezionare prima una voce.</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>Un gruppo può contenere al massimo 99 voci. Non tutte le voci sono state aggiunte al gruppo.</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>L'elenco dei destinatari è pieno. Un fax può essere inviato al massimo a 99 destinatari.</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>Selezionare le voci da aggiungere come destinatari.</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>Selezionare i destinatari da rimuovere.</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>Il testo ha raggiunto la lunghezza massima.</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>Impossibile aprire o creare il file.</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>Le voci sono state importate. Scrivere la rubrica nel dispositivo per conservarle.</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>La rubrica è stata esportata.</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>Il dispositivo non ha confermato la scrittura. Potrebbe già contenere la nuova rubrica.</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>Il dispositivo non ha risposto in tempo. La rubrica non è stata letta completamente.</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>La rubrica è stata scritta nel dispositivo.</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>Il dispositivo non è riuscito a memorizzare la rubrica.</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>La rubrica è stata letta dal dispositivo.</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>Il dispositivo non è riuscito a inviare la rubrica.</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>Impossibile raggiungere il dispositivo. Controllare il cavo o la connessione di rete, quindi ripetere la lettura.</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>Impossibile raggiungere il dispositivo. Controllare il cavo o la connessione di rete, quindi ripetere la scrittura.</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>Lettura della rubrica dal dispositivo in corso...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>Scrittura della rubrica nel dispositivo in corso...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>Lettere, cifre, spazi e # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>Cifre e # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>Testo da cercare nei nomi e nei numeri di fax</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>Rimuovi i destinatari selezionati</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>Aggiungi ai destinatari</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>Leggi la rubrica dal dispositivo</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>Scrivi la rubrica nel dispositivo</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>Aggiungi al gruppo</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>Nome,Numero di fax&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>A righe</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>Senza nota</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>A riquadri</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>Voci aggiunte (con nome e numero di fax): %1&#xa;Record ignorati (senza nome o senza numero di fax): %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>Fino a 128 caratteri</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>Fino a 750 caratteri</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>Selezionare prima un gruppo.</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>Scrivere la rubrica nel dispositivo? La rubrica presente nel dispositivo verrà sostituita.</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>Leggere la rubrica dal dispositivo? Le modifiche non scritte andranno perse.</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>Impossibile avviare le funzioni di rete. Il programma fax non può essere eseguito.</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>Aggiungi voce</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>Leggi rubrica</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>Scrivi rubrica</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>Rimuovi destinatari</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>Leggere prima la rubrica dal dispositivo.</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>Cinese tradizionale</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>Non è stato importato nulla: nessuna colonna di questo file contiene numeri di fax.&#xa;La sua prima riga è: %1&#xa;L'importazione legge una colonna la cui intestazione indica un fax (ad esempio Fax, Numero di fax, Fax (ufficio) o Fax (abitazione), in qualsiasi lingua del programma), oppure le due colonne nome e numero di fax di una rubrica esportata.</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>La rubrica non contiene voci: non c'è nulla da esportare.</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 esiste già.&#xa;Sostituirlo?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>Questi caratteri non possono essere inviati con la tabella codici di questo computer: %1&#xa;La copertina mostra un punto interrogativo al loro posto, come l'anteprima. Mantenere il testo così com'è?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>Impossibile consegnare il fax: non è stato possibile scrivere il file %1 (%2). Non è stato inviato nulla; la finestra resta aperta per poter inviare di nuovo.</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>Il numero di fax %1 è stato digitato ma non è nell'elenco dei destinatari. Aggiungerlo ai destinatari e inviare il fax? Altrimenti per ora non viene inviato nulla.</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>Anteprima della copertina</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>Stile e lingua della copertina</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>Testi della copertina</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>Zoom: %1%</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>qui non è possibile mostrare alcuna finestra: serve una sessione desktop (X11 o Wayland)</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Le modifiche alla rubrica non sono state scritte nel dispositivo. Chiudere la finestra e perderle? Scegliere Annulla per continuare a modificare.</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Il dispositivo non ha confermato di aver ricevuto la rubrica, quindi le modifiche potrebbero non essere presenti. Chiudere la finestra e perderle? Scegliere Annulla per continuare a modificare.</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>La rubrica non è stata scritta: non è stato possibile conservare prima una copia di ciò che contiene il dispositivo (%1). Non è stato inviato nulla al dispositivo.</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>Il nome host %1 non è noto al servizio dei nomi (%2).</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>Il servizio dei nomi non ha trovato in tempo l'indirizzo di %1.</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 ha rifiutato la connessione: nessun servizio accetta connessioni su quella porta.</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 non ha risposto in tempo: controllare che il dispositivo sia acceso e su questa rete.</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>Il dispositivo ha chiuso la connessione prima della fine del lavoro.</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>Stampante USB %1 non trovata: controllare che sia collegata e accesa.</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>Nessun accesso alla stampante USB %1: accedere dallo schermo di questo computer (la regola udev dà l'accesso a quell'utente) o chiedere a un amministratore di essere aggiunti al gruppo lp.</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>La stampante USB %1 è in uso da un altro programma.</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>Connessione a %1 non riuscita (%2).</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>Impossibile cercare il nome host %1: il servizio dei nomi non ha risposto (%2).</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>Rubrica fax</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>Destinatari</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>Numero fa&amp;x:</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>&amp;Aggiungi all'elenco</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>&amp;Salva come voce</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>Destinatari del &amp;fax:</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>C&amp;opertina</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>&amp;Imposta copertina...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>In&amp;via</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>G&amp;uida</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>Ru&amp;brica &gt;&gt;</translation>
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
        <translation>Rubrica fax del dispositivo</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>&amp;Leggi dal dispositivo</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>Scrivi nel &amp;dispositivo</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>&amp;Tutte le voci</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>&amp;Gruppo:</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>Aggiungi(&amp;J)...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>Elimina(&amp;H)</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>Gruppi(&amp;K)...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>Im&amp;porta...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>Esporta(&amp;Q)...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>Aggiungi voce</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>&amp;Numero:</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>No&amp;me:</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>Numero &amp;fax:</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>&amp;Gruppo:</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>N&amp;uovo gruppo:</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>Gruppi</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>&amp;Aggiungi...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>&amp;Nome gruppo:</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>&amp;Membri:</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>Aggiungi al gruppo</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>&amp;Gruppi delle voci selezionate:</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>Copertina</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>&amp;Stile:</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>&amp;Lingua:</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>&amp;A:</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>&amp;Da:</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>O&amp;ggetto:</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>Da&amp;ta:</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>&amp;Note:</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>&amp;Mantieni queste impostazioni per il prossimo fax</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>Ann&amp;ulla</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
</context>
</TS>
