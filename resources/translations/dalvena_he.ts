<?xml version="1.0" encoding="utf-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Dalvena developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!DOCTYPE TS>
<TS version="2.1" language="he_IL" sourcelanguage="en_US">
<context>
    <name>Dalvena</name>
    <message id="IDS_102">
        <source>Delete the selected items?</source>
        <translation>למחוק את הפריטים שנבחרו?</translation>
    </message>
    <message id="IDS_103">
        <source>&lt;&lt; Phoneboo&amp;k</source>
        <translation>&lt;&lt; ספר &amp;טלפונים</translation>
    </message>
    <message id="IDS_104">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>ספר &amp;טלפונים &gt;&gt;</translation>
    </message>
    <message id="IDS_105">
        <source>No.</source>
        <translation>מס'</translation>
    </message>
    <message id="IDS_106">
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message id="IDS_107">
        <source>Fax number</source>
        <translation>מספר פקס</translation>
    </message>
    <message id="IDS_108">
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message id="IDS_109">
        <source>All groups</source>
        <translation>כל הקבוצות</translation>
    </message>
    <message id="IDS_110">
        <source>No group</source>
        <translation>ללא קבוצה</translation>
    </message>
    <message id="IDS_111">
        <source>New group...</source>
        <translation>קבוצה חדשה...</translation>
    </message>
    <message id="IDS_112">
        <source>Please enter a name.</source>
        <translation>נא להזין שם.</translation>
    </message>
    <message id="IDS_113">
        <source>Please enter a fax number.</source>
        <translation>נא להזין מספר פקס.</translation>
    </message>
    <message id="IDS_114">
        <source>Please enter a group name.</source>
        <translation>נא להזין שם קבוצה.</translation>
    </message>
    <message id="IDS_115">
        <source>This recipient is already in the list.</source>
        <translation>נמען זה כבר נמצא ברשימה.</translation>
    </message>
    <message id="IDS_116">
        <source>The settings file could not be written. Your cover page settings will not be kept.</source>
        <translation>לא ניתן לכתוב את קובץ ההגדרות. הגדרות דף השער לא יישמרו.</translation>
    </message>
    <message id="IDS_117">
        <source>All ten group numbers are in use. Delete a group before you create a new one.</source>
        <translation>כל עשרת מספרי הקבוצות תפוסים. יש למחוק קבוצה לפני יצירת קבוצה חדשה.</translation>
    </message>
    <message id="IDS_118">
        <source>Modify</source>
        <translation>שינוי</translation>
    </message>
    <message id="IDS_119">
        <source>Members</source>
        <translation>חברים</translation>
    </message>
    <message id="IDS_120">
        <source>Group name</source>
        <translation>שם קבוצה</translation>
    </message>
    <message id="IDS_122">
        <source>A group with this name already exists. Please choose another name.</source>
        <translation>כבר קיימת קבוצה בשם זה. נא לבחור שם אחר.</translation>
    </message>
    <message id="IDS_123">
        <source>All 200 speed-dial numbers are in use. The rest of the file was not imported.</source>
        <translation>כל 200 מספרי החיוג המקוצר תפוסים. שאר הקובץ לא יובא.</translation>
    </message>
    <message id="IDS_124">
        <source>All 200 speed-dial numbers are in use. Delete an entry before you add a new one.</source>
        <translation>כל 200 מספרי החיוג המקוצר תפוסים. יש למחוק רשומה לפני הוספת רשומה חדשה.</translation>
    </message>
    <message id="IDS_125">
        <source>Delete the selected groups? The entries themselves stay in the phonebook.</source>
        <translation>למחוק את הקבוצות שנבחרו? הרשומות עצמן יישארו בספר הטלפונים.</translation>
    </message>
    <message id="IDS_126">
        <source>Cancel this fax job and close the window?</source>
        <translation>לבטל את עבודת הפקס הזו ולסגור את החלון?</translation>
    </message>
    <message id="IDS_127">
        <source>Please select an entry first.</source>
        <translation>נא לבחור רשומה תחילה.</translation>
    </message>
    <message id="IDS_128">
        <source>A group can hold at most 99 entries. Not all entries were added to the group.</source>
        <translation>קבוצה יכולה להכיל 99 רשומות לכל היותר. לא כל הרשומות נוספו לקבוצה.</translation>
    </message>
    <message id="IDS_129">
        <source>The recipient list is full. A fax can go to at most 99 recipients.</source>
        <translation>רשימת הנמענים מלאה. ניתן לשלוח פקס ל-99 נמענים לכל היותר.</translation>
    </message>
    <message id="IDS_130">
        <source>Please select the entries to add as recipients.</source>
        <translation>נא לבחור את הרשומות שיש להוסיף כנמענים.</translation>
    </message>
    <message id="IDS_131">
        <source>Please select the recipients to remove.</source>
        <translation>נא לבחור את הנמענים שיש להסיר.</translation>
    </message>
    <message id="IDS_132">
        <source>The text has reached its maximum length.</source>
        <translation>הטקסט הגיע לאורכו המרבי.</translation>
    </message>
    <message id="IDS_133">
        <source>The file could not be opened or created.</source>
        <translation>לא ניתן לפתוח או ליצור את הקובץ.</translation>
    </message>
    <message id="IDS_134">
        <source>The entries were imported. Write the phonebook to the device to keep them.</source>
        <translation>הרשומות יובאו. כדי לשמור אותן, יש לכתוב את ספר הטלפונים להתקן.</translation>
    </message>
    <message id="IDS_135">
        <source>The phonebook was exported.</source>
        <translation>ספר הטלפונים יוצא.</translation>
    </message>
    <message id="IDS_136">
        <source>The device did not confirm the write. It may already hold the new phonebook.</source>
        <translation>ההתקן לא אישר את הכתיבה. ייתכן שספר הטלפונים החדש כבר שמור בו.</translation>
    </message>
    <message id="IDS_137">
        <source>The device did not answer in time. The phonebook was not read completely.</source>
        <translation>ההתקן לא השיב בזמן. ספר הטלפונים לא נקרא במלואו.</translation>
    </message>
    <message id="IDS_138">
        <source>The phonebook was written to the device.</source>
        <translation>ספר הטלפונים נכתב להתקן.</translation>
    </message>
    <message id="IDS_139">
        <source>The device could not store the phonebook.</source>
        <translation>ההתקן לא הצליח לשמור את ספר הטלפונים.</translation>
    </message>
    <message id="IDS_140">
        <source>The phonebook was read from the device.</source>
        <translation>ספר הטלפונים נקרא מההתקן.</translation>
    </message>
    <message id="IDS_141">
        <source>The device could not send the phonebook.</source>
        <translation>ההתקן לא הצליח לשלוח את ספר הטלפונים.</translation>
    </message>
    <message id="IDS_142">
        <source>The device cannot be reached. Check the cable or the network connection, then read again.</source>
        <translation>אין גישה להתקן. יש לבדוק את הכבל או את חיבור הרשת ולקרוא שוב.</translation>
    </message>
    <message id="IDS_143">
        <source>The device cannot be reached. Check the cable or the network connection, then write again.</source>
        <translation>אין גישה להתקן. יש לבדוק את הכבל או את חיבור הרשת ולכתוב שוב.</translation>
    </message>
    <message id="IDS_144">
        <source>Reading the phonebook from the device...</source>
        <translation>קורא את ספר הטלפונים מההתקן...</translation>
    </message>
    <message id="IDS_145">
        <source>Writing the phonebook to the device...</source>
        <translation>כותב את ספר הטלפונים להתקן...</translation>
    </message>
    <message id="IDS_146">
        <source>No.</source>
        <translation>מס'</translation>
    </message>
    <message id="IDS_147">
        <source>Letters, digits, spaces and # &amp; ' * + , - . / @</source>
        <translation>אותיות, ספרות, רווחים ו- # &amp; ' * + , - . / @</translation>
    </message>
    <message id="IDS_148">
        <source>Digits and # * + -</source>
        <translation>ספרות ו- # * + -</translation>
    </message>
    <message id="IDS_149">
        <source>Text to find in names and fax numbers</source>
        <translation>טקסט לחיפוש בשמות ובמספרי פקס</translation>
    </message>
    <message id="IDS_150">
        <source>Remove the selected recipients</source>
        <translation>הסרת הנמענים שנבחרו</translation>
    </message>
    <message id="IDS_151">
        <source>Add to recipients</source>
        <translation>הוספה לנמענים</translation>
    </message>
    <message id="IDS_152">
        <source>Read the phonebook from the device</source>
        <translation>קריאת ספר הטלפונים מההתקן</translation>
    </message>
    <message id="IDS_153">
        <source>Write the phonebook to the device</source>
        <translation>כתיבת ספר הטלפונים להתקן</translation>
    </message>
    <message id="IDS_154">
        <source>Add to group</source>
        <translation>הוספה לקבוצה</translation>
    </message>
    <message id="IDS_155">
        <source>Name,Fax number&#xd;&#xa;</source>
        <translation>שם,מספר פקס&#xd;&#xa;</translation>
    </message>
    <message id="IDS_156">
        <source>Use</source>
        <translation>בחירה</translation>
    </message>
    <message id="IDS_157">
        <source>Lined</source>
        <translation>עם קווים</translation>
    </message>
    <message id="IDS_158">
        <source>Without note</source>
        <translation>ללא הערה</translation>
    </message>
    <message id="IDS_159">
        <source>Boxed</source>
        <translation>עם מסגרות</translation>
    </message>
    <message id="IDS_162">
        <source>Entries added (with a name and a fax number): %1&#xa;Records skipped (no name or no fax number): %2</source>
        <translation>ערכים שנוספו (עם שם ומספר פקס): %1&#xa;רשומות שדולגו (ללא שם או ללא מספר פקס): %2</translation>
    </message>
    <message id="IDS_163">
        <source>Up to 128 characters</source>
        <translation>עד 128 תווים</translation>
    </message>
    <message id="IDS_164">
        <source>Up to 750 characters</source>
        <translation>עד 750 תווים</translation>
    </message>
    <message id="IDS_165">
        <source>Fax</source>
        <translation>פקס</translation>
    </message>
    <message id="IDS_166">
        <source>Please select a group first.</source>
        <translation>נא לבחור קבוצה תחילה.</translation>
    </message>
    <message id="IDS_167">
        <source>Write the phonebook to the device? The phonebook in the device will be replaced.</source>
        <translation>לכתוב את ספר הטלפונים להתקן? ספר הטלפונים שבהתקן יוחלף.</translation>
    </message>
    <message id="IDS_168">
        <source>Read the phonebook from the device? Changes that were not written will be lost.</source>
        <translation>לקרוא את ספר הטלפונים מההתקן? שינויים שלא נכתבו יאבדו.</translation>
    </message>
    <message id="IDS_169">
        <source>The network functions could not be started. The fax program cannot run.</source>
        <translation>לא ניתן להפעיל את פונקציות הרשת. תוכנת הפקס אינה יכולה לפעול.</translation>
    </message>
    <message id="IDS_171">
        <source>Add Entry</source>
        <translation>הוספת רשומה</translation>
    </message>
    <message id="IDS_172">
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message id="IDS_173">
        <source>Import</source>
        <translation>ייבוא</translation>
    </message>
    <message id="IDS_174">
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message id="IDS_175">
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message id="IDS_176">
        <source>Read Phonebook</source>
        <translation>קריאת ספר טלפונים</translation>
    </message>
    <message id="IDS_177">
        <source>Write Phonebook</source>
        <translation>כתיבת ספר טלפונים</translation>
    </message>
    <message id="IDS_178">
        <source>Remove Recipients</source>
        <translation>הסרת נמענים</translation>
    </message>
    <message id="IDS_179">
        <source>Please read the phonebook from the device first.</source>
        <translation>נא לקרוא תחילה את ספר הטלפונים מההתקן.</translation>
    </message>
    <message id="IDS_180">
        <source>Simplified Chinese</source>
        <translation>סינית פשוטה</translation>
    </message>
    <message id="IDS_181">
        <source>Traditional Chinese</source>
        <translation>סינית מסורתית</translation>
    </message>
    <message id="IDS_182">
        <source>German</source>
        <translation>גרמנית</translation>
    </message>
    <message id="IDS_183">
        <source>Turkish</source>
        <translation>טורקית</translation>
    </message>
    <message id="IDS_184">
        <source>English</source>
        <translation>אנגלית</translation>
    </message>
    <message id="IDS_185">
        <source>Russian</source>
        <translation>רוסית</translation>
    </message>
    <message id="IDS_186">
        <source>French</source>
        <translation>צרפתית</translation>
    </message>
    <message id="IDS_187">
        <source>Italian</source>
        <translation>איטלקית</translation>
    </message>
    <message id="IDS_188">
        <source>Spanish</source>
        <translation>ספרדית</translation>
    </message>
    <message id="IDS_189">
        <source>Japanese</source>
        <translation>יפנית</translation>
    </message>
    <message id="IDS_190">
        <source>Polish</source>
        <translation>פולנית</translation>
    </message>
    <message id="IDS_191">
        <source>Hebrew</source>
        <translation>עברית</translation>
    </message>
    <message id="IDS_220">
        <source>Nothing was imported: no column of this file holds fax numbers.&#xa;Its first line reads: %1&#xa;The import takes a column whose heading names a fax (such as Fax, Fax number, Business Fax or Home Fax, in any of the program's languages), or the two columns name and fax number of an exported phonebook.</source>
        <translation>לא יובא דבר: אף עמודה בקובץ זה אינה מכילה מספרי פקס.&#xa;השורה הראשונה שלו: %1&#xa;הייבוא קורא עמודה שכותרתה מציינת פקס (למשל פקס, מספר פקס, פקס בעבודה או פקס בבית, בכל אחת משפות התוכנית), או את שתי העמודות שם ומספר פקס של ספר טלפונים שיוצא.</translation>
    </message>
    <message id="IDS_221">
        <source>The phonebook holds no entries: there is nothing to export.</source>
        <translation>ספר הטלפונים אינו מכיל ערכים: אין מה לייצא.</translation>
    </message>
    <message id="IDS_222">
        <source>%1 already exists.&#xa;Do you want to replace it?</source>
        <translation>%1 כבר קיים.&#xa;האם להחליף אותו?</translation>
    </message>
    <message id="IDS_223">
        <source>These characters cannot be sent in this computer's code page: %1&#xa;The cover page shows a question mark in their place, as the preview does. Keep the text as it is?</source>
        <translation>לא ניתן לשלוח את התווים האלה בדף הקוד של מחשב זה: %1&#xa;דף השער מציג סימן שאלה במקומם, כמו התצוגה המקדימה. להשאיר את הטקסט כפי שהוא?</translation>
    </message>
    <message id="IDS_250">
        <source>The fax cannot be handed over: the file %1 could not be written (%2). Nothing was sent; the window stays open so that you can send again.</source>
        <translation>לא ניתן למסור את הפקס: לא ניתן היה לכתוב את הקובץ %1 (%2). דבר לא נשלח; החלון נשאר פתוח כדי שתוכל לשלוח שוב.</translation>
    </message>
    <message id="IDS_251">
        <source>The fax number %1 is typed but not in the recipient list. Add it to the recipients and send the fax? Otherwise nothing is sent yet.</source>
        <translation>מספר הפקס %1 הוקלד אך אינו ברשימת הנמענים. להוסיף אותו לנמענים ולשלוח את הפקס? אחרת עדיין לא יישלח דבר.</translation>
    </message>
    <message id="IDS_252">
        <source>Cover page preview</source>
        <translation>תצוגה מקדימה של דף השער</translation>
    </message>
    <message id="IDS_253">
        <source>Cover page style and language</source>
        <translation>סגנון ושפה של דף השער</translation>
    </message>
    <message id="IDS_254">
        <source>Cover page texts</source>
        <translation>טקסטים של דף השער</translation>
    </message>
    <message id="IDS_255">
        <source>Zoom: %1 %</source>
        <translation>תקריב: %1%</translation>
    </message>
    <message id="IDS_256">
        <source>no window can be shown here: a desktop session (X11 or Wayland) is needed</source>
        <translation>לא ניתן להציג כאן חלון: נדרשת הפעלה של שולחן עבודה (X11 או Wayland)</translation>
    </message>
    <message id="IDS_257">
        <source>The changes to the phonebook have not been written to the device. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>השינויים בספר הטלפונים לא נכתבו להתקן. לסגור את החלון ולאבד אותם? בחרו ביטול כדי להמשיך לערוך.</translation>
    </message>
    <message id="IDS_258">
        <source>The device did not confirm that it took the phonebook, so your changes may not be on it. Close the window and lose them? Choose Cancel to keep editing.</source>
        <translation>ההתקן לא אישר שקיבל את ספר הטלפונים, ולכן ייתכן שהשינויים שלכם אינם בו. לסגור את החלון ולאבד אותם? בחרו ביטול כדי להמשיך לערוך.</translation>
    </message>
    <message id="IDS_259">
        <source>The phonebook was not written: a copy of what the device holds could not be kept first (%1). Nothing was sent to the device.</source>
        <translation>ספר הטלפונים לא נכתב: לא ניתן היה לשמור קודם עותק של מה שההתקן מכיל (%1). דבר לא נשלח להתקן.</translation>
    </message>
    <message id="IDS_280">
        <source>The host name %1 is not known to the name service (%2).</source>
        <translation>שם המארח %1 אינו מוכר לשירות השמות (%2).</translation>
    </message>
    <message id="IDS_281">
        <source>The name service did not find the address of %1 in time.</source>
        <translation>שירות השמות לא מצא בזמן את הכתובת של %1.</translation>
    </message>
    <message id="IDS_282">
        <source>%1 refused the connection: nothing accepts connections on that port.</source>
        <translation>%1 דחה את החיבור: דבר אינו מקבל חיבורים ביציאה זו.</translation>
    </message>
    <message id="IDS_283">
        <source>%1 did not answer in time: check that the device is switched on and on this network.</source>
        <translation>%1 לא ענה בזמן: יש לבדוק שההתקן מופעל ונמצא ברשת זו.</translation>
    </message>
    <message id="IDS_284">
        <source>The device closed the connection before the job was done.</source>
        <translation>ההתקן סגר את החיבור לפני שהמשימה הסתיימה.</translation>
    </message>
    <message id="IDS_285">
        <source>The USB printer %1 was not found: check that it is connected and switched on.</source>
        <translation>מדפסת ה-USB %1 לא נמצאה: יש לבדוק שהיא מחוברת ומופעלת.</translation>
    </message>
    <message id="IDS_286">
        <source>You have no access to the USB printer %1: sign in at this computer's own screen (the udev rule gives that user access) or ask an administrator to add you to the group lp.</source>
        <translation>אין לך גישה למדפסת ה-USB %1: יש להתחבר במסך של מחשב זה (כלל ה-udev נותן גישה למשתמש זה) או לבקש ממנהל המערכת להוסיף אותך לקבוצה lp.</translation>
    </message>
    <message id="IDS_287">
        <source>The USB printer %1 is in use by another program.</source>
        <translation>מדפסת ה-USB %1 נמצאת בשימוש של תוכנית אחרת.</translation>
    </message>
    <message id="IDS_288">
        <source>The connection to %1 failed (%2).</source>
        <translation>החיבור אל %1 נכשל (%2).</translation>
    </message>
    <message id="IDS_289">
        <source>The host name %1 could not be looked up: the name service did not answer (%2).</source>
        <translation>לא ניתן לחפש את שם המארח %1: שירות השמות לא ענה (%2).</translation>
    </message>
    <message id="DLG_102_CAPTION">
        <source>Fax Phonebook</source>
        <translation>ספר טלפונים לפקס</translation>
    </message>
    <message id="DLG_102_1031">
        <source>Recipients</source>
        <translation>נמענים</translation>
    </message>
    <message id="DLG_102_2001">
        <source>&amp;Name:</source>
        <translation>ש&amp;ם:</translation>
    </message>
    <message id="DLG_102_2002">
        <source>Fax n&amp;umber:</source>
        <translation>מספר &amp;פקס:</translation>
    </message>
    <message id="DLG_102_1038">
        <source>Add &amp;to list</source>
        <translation>הוספה &amp;לרשימה</translation>
    </message>
    <message id="DLG_102_1040">
        <source>Save as entr&amp;y</source>
        <translation>שמי&amp;רה כרשומה</translation>
    </message>
    <message id="DLG_102_2003">
        <source>&amp;Fax recipients:</source>
        <translation>&amp;נמעני הפקס:</translation>
    </message>
    <message id="DLG_102_1018">
        <source>Remo&amp;ve</source>
        <translation>ה&amp;סרה</translation>
    </message>
    <message id="DLG_102_1047">
        <source>Cover &amp;page</source>
        <translation>&amp;דף שער</translation>
    </message>
    <message id="DLG_102_1048">
        <source>&amp;Cover settings...</source>
        <translation>ה&amp;גדרות דף שער...</translation>
    </message>
    <message id="DLG_102_1029">
        <source>S&amp;end</source>
        <translation>&amp;שליחה</translation>
    </message>
    <message id="DLG_102_1043">
        <source>E&amp;xit</source>
        <translation>י&amp;ציאה</translation>
    </message>
    <message id="DLG_102_1065">
        <source>&amp;Help</source>
        <translation>&amp;עזרה</translation>
    </message>
    <message id="DLG_102_1027">
        <source>Phoneboo&amp;k &gt;&gt;</source>
        <translation>ספר &amp;טלפונים &gt;&gt;</translation>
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
        <translation>ספר הטלפונים לפקס שבהתקן</translation>
    </message>
    <message id="DLG_102_1007">
        <source>&amp;Read from device</source>
        <translation>קריאה מההתק&amp;ן</translation>
    </message>
    <message id="DLG_102_1009">
        <source>&amp;Write to device</source>
        <translation>כ&amp;תיבה להתקן</translation>
    </message>
    <message id="DLG_102_1022">
        <source>A&amp;ll entries</source>
        <translation>&amp;כל הרשומות</translation>
    </message>
    <message id="DLG_102_1021">
        <source>&amp;By group:</source>
        <translation>לפי ק&amp;בוצה:</translation>
    </message>
    <message id="DLG_102_1041">
        <source>&amp;Search</source>
        <translation>&amp;חיפוש</translation>
    </message>
    <message id="DLG_102_1000">
        <source>&amp;Add...</source>
        <translation>&amp;הוספה...</translation>
    </message>
    <message id="DLG_102_1002">
        <source>&amp;Modify...</source>
        <translation>שינ&amp;וי...</translation>
    </message>
    <message id="DLG_102_1001">
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message id="DLG_102_1025">
        <source>&amp;Groups...</source>
        <translation>&amp;קבוצות...</translation>
    </message>
    <message id="DLG_102_1045">
        <source>&amp;Import...</source>
        <translation>&amp;ייבוא...</translation>
    </message>
    <message id="DLG_102_1046">
        <source>Exp&amp;ort...</source>
        <translation>ייצו&amp;א...</translation>
    </message>
    <message id="DLG_129_CAPTION">
        <source>Add Entry</source>
        <translation>הוספת רשומה</translation>
    </message>
    <message id="DLG_129_2001">
        <source>&amp;Number:</source>
        <translation>&amp;מספר:</translation>
    </message>
    <message id="DLG_129_2002">
        <source>N&amp;ame:</source>
        <translation>&amp;שם:</translation>
    </message>
    <message id="DLG_129_2003">
        <source>&amp;Fax number:</source>
        <translation>מספר &amp;פקס:</translation>
    </message>
    <message id="DLG_129_2004">
        <source>&amp;Group:</source>
        <translation>&amp;קבוצה:</translation>
    </message>
    <message id="DLG_129_1014">
        <source>N&amp;ew group:</source>
        <translation>קבוצה &amp;חדשה:</translation>
    </message>
    <message id="DLG_129_1">
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message id="DLG_129_2">
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message id="DLG_130_CAPTION">
        <source>Groups</source>
        <translation>קבוצות</translation>
    </message>
    <message id="DLG_130_1000">
        <source>&amp;Add...</source>
        <translation>&amp;הוספה...</translation>
    </message>
    <message id="DLG_130_1001">
        <source>&amp;Delete</source>
        <translation>&amp;מחיקה</translation>
    </message>
    <message id="DLG_130_1002">
        <source>&amp;Modify...</source>
        <translation>&amp;שינוי...</translation>
    </message>
    <message id="DLG_130_1">
        <source>&amp;Close</source>
        <translation>&amp;סגירה</translation>
    </message>
    <message id="DLG_131_CAPTION">
        <source>New Group</source>
        <translation>קבוצה חדשה</translation>
    </message>
    <message id="DLG_131_2001">
        <source>&amp;Group name:</source>
        <translation>&amp;שם הקבוצה:</translation>
    </message>
    <message id="DLG_131_2002">
        <source>&amp;Members:</source>
        <translation>&amp;חברים:</translation>
    </message>
    <message id="DLG_131_1">
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message id="DLG_131_2">
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message id="DLG_132_CAPTION">
        <source>Add to Group</source>
        <translation>הוספה לקבוצה</translation>
    </message>
    <message id="DLG_132_2001">
        <source>&amp;Groups of the selected entries:</source>
        <translation>&amp;הקבוצות של הרשומות שנבחרו:</translation>
    </message>
    <message id="DLG_132_1">
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message id="DLG_132_2">
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message id="DLG_134_CAPTION">
        <source>Cover Page</source>
        <translation>דף שער</translation>
    </message>
    <message id="DLG_134_1058">
        <source>&amp;Style:</source>
        <translation>&amp;סגנון:</translation>
    </message>
    <message id="DLG_134_1059">
        <source>&amp;Language:</source>
        <translation>&amp;שפה:</translation>
    </message>
    <message id="DLG_134_1030">
        <source>&amp;To:</source>
        <translation>&amp;אל:</translation>
    </message>
    <message id="DLG_134_1014">
        <source>&amp;From:</source>
        <translation>&amp;מאת:</translation>
    </message>
    <message id="DLG_134_1053">
        <source>S&amp;ubject:</source>
        <translation>&amp;נושא:</translation>
    </message>
    <message id="DLG_134_1052">
        <source>&amp;Date:</source>
        <translation>&amp;תאריך:</translation>
    </message>
    <message id="DLG_134_1054">
        <source>&amp;Note:</source>
        <translation>&amp;הערה:</translation>
    </message>
    <message id="DLG_134_1056">
        <source>&amp;Keep these settings for the next fax</source>
        <translation>&amp;לשמור את ההגדרות לפקס הבא</translation>
    </message>
    <message id="DLG_134_1">
        <source>&amp;OK</source>
        <translation>א&amp;ישור</translation>
    </message>
    <message id="DLG_134_2">
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
    <message id="DLG_135_CAPTION">
        <source>Fax</source>
        <translation>פקס</translation>
    </message>
    <message id="DLG_135_1062">
        <source>&amp;OK</source>
        <translation>&amp;אישור</translation>
    </message>
    <message id="DLG_135_1017">
        <source>&amp;Cancel</source>
        <translation>&amp;ביטול</translation>
    </message>
</context>
</TS>
