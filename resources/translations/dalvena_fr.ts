<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>Supprimer les éléments sélectionnés ?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; R&amp;épertoire</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>R&amp;épertoire &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>Numéro de fax</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>Tous les groupes</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>Aucun groupe</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>Nouveau groupe...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>Veuillez saisir un nom.</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>Veuillez saisir un numéro de fax.</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>Veuillez saisir un nom de groupe.</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>Ce destinataire figure déjà dans la liste.</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>Impossible d'écrire le fichier de paramètres. Vos paramètres de page de garde ne seront pas conservés.</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>Les dix numéros de groupe sont tous utilisés. Supprimez un groupe avant d'en créer un nouveau.</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>Membres</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>Nom du groupe</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>Un groupe portant ce nom existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>Les 200 numéros abrégés sont tous utilisés. La suite du fichier n'a pas été importée.</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>Les 200 numéros abrégés sont tous utilisés. Supprimez une entrée avant d'en ajouter une nouvelle.</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>Supprimer les groupes sélectionnés ? Les entrées elles-mêmes restent dans le répertoire.</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>Annuler cette tâche de fax et fermer la fenêtre ?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>Veuillez d'abord sélectionner une entrée.</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>Un groupe peut contenir au maximum 99 entrées. Certaines entrées n'ont pas été ajoutées au groupe.</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>La liste des destinataires est pleine. Un fax peut être envoyé à 99 destinataires au maximum.</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>Veuillez sélectionner les entrées à ajouter comme destinataires.</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>Veuillez sélectionner les destinataires à retirer.</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>Le texte a atteint sa longueur maximale.</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>Impossible d'ouvrir ou de créer le fichier.</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>Les entrées ont été importées. Écrivez le répertoire dans l'appareil pour les conserver.</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>Le répertoire a été exporté.</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>L'appareil n'a pas confirmé l'écriture. Il contient peut-être déjà le nouveau répertoire.</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>L'appareil n'a pas répondu à temps. Le répertoire n'a pas été lu entièrement.</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>Le répertoire a été écrit dans l'appareil.</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>L'appareil n'a pas pu enregistrer le répertoire.</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>Le répertoire a été lu depuis l'appareil.</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>L'appareil n'a pas pu envoyer le répertoire.</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>L'appareil est injoignable. Vérifiez le câble ou la connexion réseau, puis relancez la lecture.</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>L'appareil est injoignable. Vérifiez le câble ou la connexion réseau, puis relancez l'écriture.</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>Lecture du répertoire depuis l'appareil...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>Écriture du répertoire dans l'appareil...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>Lettres, chiffres, espaces et # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>Chiffres et # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>Texte à rechercher dans les noms et les numéros de fax</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>Retirer les destinataires sélectionnés</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>Ajouter aux destinataires</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>Lire le répertoire depuis l'appareil</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>Écrire le répertoire dans l'appareil</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>Ajouter au groupe</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>Nom,Numéro de fax&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>Choix</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>Lignée</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>Sans note</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>Encadrée</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>Entrées ajoutées (avec un nom et un numéro de fax) : %1&#xa;Enregistrements ignorés (sans nom ou sans numéro de fax) : %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>128 caractères au maximum</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>750 caractères au maximum</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>Veuillez d'abord sélectionner un groupe.</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>Écrire le répertoire dans l'appareil ? Le répertoire de l'appareil sera remplacé.</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>Lire le répertoire depuis l'appareil ? Les modifications non écrites seront perdues.</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>Impossible de démarrer les fonctions réseau. Le programme de fax ne peut pas s'exécuter.</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>Lire le répertoire</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>Écrire le répertoire</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>Retirer des destinataires</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>Veuillez d'abord lire le répertoire depuis l'appareil.</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>Chinois traditionnel</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>Rien n'a été importé : aucune colonne de ce fichier ne contient de numéros de fax.&#xa;Sa première ligne est : %1&#xa;L'importation lit une colonne dont l'en-tête désigne un fax (par exemple Fax, Numéro de fax, Télécopie (bureau) ou Télécopie (domicile), dans toutes les langues du programme), ou les deux colonnes nom et numéro de fax d'un répertoire exporté.</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>Le répertoire ne contient aucune entrée : il n'y a rien à exporter.</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 existe déjà.&#xa;Voulez-vous le remplacer ?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>Ces caractères ne peuvent pas être envoyés dans la page de codes de cet ordinateur : %1&#xa;La page de garde affiche un point d'interrogation à leur place, comme l'aperçu. Conserver le texte tel quel ?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>Impossible de transmettre la télécopie : le fichier %1 n'a pas pu être écrit (%2). Rien n'a été envoyé ; la fenêtre reste ouverte pour que vous puissiez envoyer à nouveau.</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>Le numéro de fax %1 est saisi mais ne figure pas dans la liste des destinataires. L'ajouter aux destinataires et envoyer la télécopie ? Sinon, rien n'est encore envoyé.</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>Aperçu de la page de garde</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>Style et langue de la page de garde</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>Textes de la page de garde</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>Zoom : %1 %</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>aucune fenêtre ne peut être affichée ici : une session de bureau (X11 ou Wayland) est nécessaire</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Les modifications du répertoire n’ont pas été écrites dans l’appareil. Fermer la fenêtre et les perdre ? Choisissez Annuler pour continuer la modification.</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>L’appareil n’a pas confirmé avoir reçu le répertoire : vos modifications n’y sont peut-être pas. Fermer la fenêtre et les perdre ? Choisissez Annuler pour continuer la modification.</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>Le répertoire n'a pas été écrit : une copie de ce que contient l'appareil n'a pas pu être conservée auparavant (%1). Rien n'a été envoyé à l'appareil.</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>Le nom d'hôte %1 est inconnu du service de noms (%2).</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>Le service de noms n'a pas trouvé l'adresse de %1 à temps.</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 a refusé la connexion : rien n'accepte de connexion sur ce port.</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 n'a pas répondu à temps : vérifiez que l'appareil est allumé et sur ce réseau.</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>L'appareil a fermé la connexion avant la fin de la tâche.</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>L'imprimante USB %1 est introuvable : vérifiez qu'elle est branchée et allumée.</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>Vous n'avez pas accès à l'imprimante USB %1 : ouvrez une session sur l'écran de cet ordinateur (la règle udev donne l'accès à cet utilisateur) ou demandez à un administrateur de vous ajouter au groupe lp.</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>L'imprimante USB %1 est utilisée par un autre programme.</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>La connexion à %1 a échoué (%2).</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>Le nom d'hôte %1 n'a pas pu être résolu : le service de noms n'a pas répondu (%2).</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>Répertoire de fax</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>N° de &amp;fax :</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>Ajouter &amp;à la liste</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>Ajo&amp;uter au répertoire</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>Destinataires du fa&amp;x :</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>&amp;Page de garde</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>Page &amp;de garde...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>En&amp;voyer</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>R&amp;épertoire &gt;&gt;</translation>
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
        <translation>Répertoire de fax de l'appareil</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>&amp;Lire depuis l'appareil</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>É&amp;crire dans l'appareil</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>&amp;Toutes les entrées</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>&amp;Groupe :</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>C&amp;hercher</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>Gr&amp;oupes...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>&amp;Importer...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>N&amp;uméro :</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>No&amp;m :</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>N° &amp;de fax :</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>&amp;Groupe :</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>&amp;Nouveau groupe :</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>Groupes</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>&amp;Nom du groupe :</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>&amp;Membres :</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>Ajouter au groupe</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>&amp;Groupes des entrées sélectionnées :</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>Page de garde</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>&amp;Style :</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>&amp;À :</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>D&amp;e :</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>O&amp;bjet :</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>&amp;Note :</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>&amp;Conserver ces paramètres pour le prochain fax</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
</context>
</TS>
