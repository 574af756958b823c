<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="es_MX" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>¿Eliminar los elementos seleccionados?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; &amp;Directorio</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>&amp;Directorio &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>Núm.</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>Número de fax</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>Todos los grupos</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>Sin grupo</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>Nuevo grupo...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>Escriba un nombre.</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>Escriba un número de fax.</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>Escriba un nombre de grupo.</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>Este destinatario ya está en la lista.</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>No se pudo escribir el archivo de configuración. No se conservará la configuración de la portada.</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>Los diez números de grupo están en uso. Elimine un grupo antes de crear uno nuevo.</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>Miembros</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>Ya existe un grupo con este nombre. Elija otro nombre.</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>Los 200 números de marcación rápida están en uso. El resto del archivo no se importó.</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>Los 200 números de marcación rápida están en uso. Elimine una entrada antes de agregar una nueva.</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>¿Eliminar los grupos seleccionados? Las entradas permanecen en el directorio.</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>¿Cancelar este trabajo de fax y cerrar la ventana?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>Primero seleccione una entrada.</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>Un grupo puede tener como máximo 99 entradas. No se agregaron todas las entradas al grupo.</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>La lista de destinatarios está llena. Un fax puede enviarse como máximo a 99 destinatarios.</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>Seleccione las entradas que desea agregar como destinatarios.</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>Seleccione los destinatarios que desea quitar.</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>El texto alcanzó su longitud máxima.</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>No se pudo abrir ni crear el archivo.</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>Se importaron las entradas. Escriba el directorio en el equipo para conservarlas.</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>Se exportó el directorio.</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>El equipo no confirmó la escritura. Es posible que ya contenga el directorio nuevo.</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>El equipo no respondió a tiempo. El directorio no se leyó completo.</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>Se escribió el directorio en el equipo.</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>El equipo no pudo guardar el directorio.</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>Se leyó el directorio del equipo.</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>El equipo no pudo enviar el directorio.</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>No se puede conectar con el equipo. Revise el cable o la conexión de red y vuelva a leer.</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>No se puede conectar con el equipo. Revise el cable o la conexión de red y vuelva a escribir.</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>Leyendo el directorio del equipo...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>Escribiendo el directorio en el equipo...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>Núm.</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>Letras, dígitos, espacios y # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>Dígitos y # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>Texto que se buscará en nombres y números de fax</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>Quitar los destinatarios seleccionados</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>Agregar a destinatarios</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>Leer el directorio del equipo</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>Escribir el directorio en el equipo</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>Agregar al grupo</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>Nombre,Número de fax&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>Usar</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>Con líneas</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>Sin nota</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>Con recuadros</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>Entradas agregadas (con nombre y número de fax): %1&#xa;Registros omitidos (sin nombre o sin número de fax): %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>Hasta 128 caracteres</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>Hasta 750 caracteres</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>Primero seleccione un grupo.</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>¿Escribir el directorio en el equipo? Se reemplazará el directorio del equipo.</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>¿Leer el directorio del equipo? Se perderán los cambios que no se hayan escrito.</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>No se pudieron iniciar las funciones de red. El programa de fax no puede ejecutarse.</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>Agregar entrada</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>Leer directorio</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>Escribir directorio</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>Quitar destinatarios</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>Primero lea el directorio del equipo.</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>Chino tradicional</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>No se importó nada: ninguna columna de este archivo contiene números de fax.&#xa;Su primera línea dice: %1&#xa;La importación lee una columna cuyo encabezado nombra un fax (por ejemplo Fax, Número de fax, Fax del trabajo o Fax particular, en cualquier idioma del programa), o las dos columnas nombre y número de fax de un directorio exportado.</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>El directorio no contiene entradas: no hay nada que exportar.</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 ya existe.&#xa;¿Desea reemplazarlo?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>Estos caracteres no se pueden enviar con la página de códigos de este equipo: %1&#xa;La portada muestra un signo de interrogación en su lugar, como la vista previa. ¿Conservar el texto tal como está?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>No se puede entregar el fax: no se pudo escribir el archivo %1 (%2). No se envió nada; la ventana sigue abierta para que pueda volver a enviar.</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>El número de fax %1 está escrito pero no figura en la lista de destinatarios. ¿Agregarlo a los destinatarios y enviar el fax? De lo contrario, todavía no se envía nada.</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>Vista previa de la portada</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>Estilo e idioma de la portada</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>Textos de la portada</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>Ampliación: %1 %</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>no se puede mostrar ninguna ventana aquí: se necesita una sesión de escritorio (X11 o Wayland)</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>Los cambios de la agenda no se han escrito en el dispositivo. ¿Cerrar la ventana y perderlos? Elija Cancelar para seguir editando.</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>El dispositivo no confirmó que recibió la agenda, así que es posible que sus cambios no estén en él. ¿Cerrar la ventana y perderlos? Elija Cancelar para seguir editando.</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>No se escribió la agenda: no se pudo guardar antes una copia de lo que contiene el dispositivo (%1). No se envió nada al dispositivo.</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>El servicio de nombres no conoce el nombre de host %1 (%2).</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>El servicio de nombres no encontró a tiempo la dirección de %1.</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 rechazó la conexión: nada acepta conexiones en ese puerto.</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 no respondió a tiempo: revise que el equipo esté encendido y en esta red.</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>El equipo cerró la conexión antes de terminar el trabajo.</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>No se encontró la impresora USB %1: revise que esté conectada y encendida.</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>No tiene acceso a la impresora USB %1: inicie sesión en la pantalla de esta computadora (la regla de udev da acceso a ese usuario) o pida a un administrador que lo agregue al grupo lp.</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>Otro programa está usando la impresora USB %1.</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>Falló la conexión con %1 (%2).</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>No se pudo buscar el nombre de host %1: el servicio de nombres no respondió (%2).</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>Directorio de fax</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>Destinatarios</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>N&amp;úm. de fax:</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>&amp;Agregar a la lista</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>G&amp;uardar entrada</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>Destinatarios del &amp;fax:</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>&amp;Portada</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>&amp;Configurar portada...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>En&amp;viar</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>&amp;Directorio &gt;&gt;</translation>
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
        <translation>Directorio de fax del equipo</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>&amp;Leer del equipo</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>Escribir en el equipo(&amp;H)</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>&amp;Todas las entradas</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>Ag&amp;regar...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>Grup&amp;os...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>Agregar entrada</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>&amp;Número:</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>N&amp;ombre:</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>Núm. &amp;de fax:</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>&amp;Grupo:</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>N&amp;uevo grupo:</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>&amp;Agregar...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;Modificar...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>&amp;Miembros:</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>Agregar al grupo</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>&amp;Grupos de las entradas seleccionadas:</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>Portada</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>&amp;Estilo:</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>&amp;Para:</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>&amp;De:</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>A&amp;sunto:</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>C&amp;onservar esta configuración para el próximo fax</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message id="DLG_135_CAPTION">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="DLG_135_1062">
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message id="DLG_135_1017">
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
</TS>
