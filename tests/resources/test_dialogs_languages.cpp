// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every dialog, built from every language bundle: the controls the code reaches exist, the
// Hebrew bundle mirrors the main window, and (with DALVENA_DOCS_OUT set) screenshots for the docs.
#include "app/Language.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "cover/CoverSetDlg.h"
#include "dialogs/AddItemDlg.h"
#include "dialogs/GroupDlgs.h"
#include "dialogs/MsgTipDlg.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"
#include "support/PhoneBookFixture.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The controls each dialog's code addresses by id.
const QList<int> kMainControls = {1000, 1001, 1002, 1004, 1007, 1009, 1016, 1018, 1020, 1021,
                                  1022, 1023, 1025, 1027, 1029, 1031, 1035, 1036, 1038, 1040,
                                  1041, 1042, 1043, 1044, 1045, 1046, 1047, 1048, 1065};
const QList<int> kCoverControls = {1,    2,    1005, 1006, 1008, 1010, 1011, 1013, 1014, 1030,
                                   1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059};
const QList<int> kEntryControls = {1, 2, 1005, 1006, 1011, 1012, 1014, 1023, 1033};
const QList<int> kGroupSetControls = {1, 1000, 1001, 1002, 1016};
const QList<int> kGroupNameControls = {1, 2, 1005, 1016};
const QList<int> kModifyGroupControls = {1, 2, 1016};
const QList<int> kMsgTipControls = {1017, 1060, 1061, 1062};

// Collects the ids among `ids` for which the dialog has no control and joins them with commas, so
// the result is empty only when every id is present; a failing QCOMPARE then prints the absent
// ids, such as "1005,1059".
QString Missing(const ui::TemplateDialog& dlg, const QList<int>& ids)
{
    QStringList missing;
    for (int id : ids)
        if (!dlg.Item(id))
            missing << QString::number(id);
    return missing.join(QLatin1Char(','));
}

// Labels with a mnemonic that reaches nothing (their ampersand would show).
QString Unbuddied(const ui::TemplateDialog& dlg)
{
    QStringList ids;
    for (int id : dlg.ControlIds())
        if (auto* l = qobject_cast<QLabel*>(dlg.Item(id));
            l && l->text().contains(QLatin1Char('&')) && !l->buddy())
            ids << QString::number(id);
    return ids.join(QLatin1Char(','));
}

// The label's text with its mnemonic stripped and surrounding spaces trimmed. This is the form
// compared against the accessible name of the control the label describes.
QString LabelName(const ui::TemplateDialog& dlg, int labelId)
{
    return ui::StripMnemonic(dlg.GetItemText(labelId)).trimmed();
}

// Clears the shared store, then adds three entries and a group "Sales" holding entries 1 and 7 but
// not 2. Each data row calls it, so every bundle sees the same phonebook, and the main list has a
// row 0 to select later.
void Populate()
{
    PhoneBookStore& s = testsupport::Store();
    testsupport::ClearStore();
    s.AddEntry(1, QStringLiteral("Anna Berger"), QStringLiteral("+43 1 512 3456"));
    s.AddEntry(2, QStringLiteral("Bruno Costa"), QStringLiteral("+351 21 555 0199"));
    s.AddEntry(7, QStringLiteral("Chen Li"), QStringLiteral("+86 10 6552 8899"));
    s.CreateGroup(QStringLiteral("Sales"));
    s.SetGroupMembership(QStringLiteral("Sales"), 1, true);
    s.SetGroupMembership(QStringLiteral("Sales"), 7, true);
}

} // namespace

class TestDialogsLanguages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after each row, failed or not, so the next row's LoadBundle starts from the built-in
    // resources rather than the previous language.
    void cleanup() { resources::UseBuiltin(); }
    void everyDialog_data();
    void everyDialog();

private:
    // Lives for the whole test program; it serves as the data home and the log location, so no run
    // writes into the user's own folders.
    QTemporaryDir m_home;
};

void TestDialogsLanguages::initTestCase()
{
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    qputenv("DALVENA_DEBUG_CHANNEL", m_home.filePath(QStringLiteral("log")).toLocal8Bit());
    // Every message is answered with 1 at once, so no message box can block a row waiting for
    // input.
    SetMessageHandler([](int, int, bool) { return 1; });
}

void TestDialogsLanguages::everyDialog_data()
{
    QTest::addColumn<QString>("bundle");
    // Bundles are looked for in the "3" subfolder of DALVENA_DRIVER_DIR; with the variable unset
    // the path becomes "/3" and the size check below fails.
    const QDir dir(qEnvironmentVariable("DALVENA_DRIVER_DIR") + QStringLiteral("/3"));
    const QStringList files = dir.entryList({QStringLiteral("kvx3300dalvena*.rcc")}, QDir::Files, QDir::Name);
    // One data row per bundle, named after the file and carrying its full path; twelve is the size
    // of the language table used in everyDialog.
    QVERIFY(files.size() >= 12);
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << dir.filePath(f);
}

void TestDialogsLanguages::everyDialog()
{
    QFETCH(QString, bundle);
    QVERIFY(resources::LoadBundle(bundle));
    // Right-to-left layout must follow the bundle both ways: on for the Hebrew file and off for
    // every other one.
    const bool hebrew = bundle.endsWith(QLatin1String("he.rcc"));
    QCOMPARE(resources::RightToLeft(), hebrew);
    Populate();
    const QString docs = qEnvironmentVariable("DALVENA_DOCS_OUT");
    // For "kvx3300dalvenade.rcc" the complete base name is "kvx3300dalvenade"; dropping the
    // 14-character prefix leaves "de", the key into the table below.
    const QString lang = QFileInfo(bundle).completeBaseName().mid(QStringLiteral("kvx3300dalvena").size());
    // The language name the start-up would have chosen (the cover page language follows it).
    const QHash<QString, QString> names = {{"zhcn", "Simplified_Chinese"},
                                           {"zhtw", "Traditional_Chinese"},
                                           {"enus", "English"},
                                           {"ru", "Russian"},
                                           {"ja", "Japanese"},
                                           {"fr", "French"},
                                           {"it", "Italian"},
                                           {"esmx", "Spanish"},
                                           {"de", "German"},
                                           {"tr", "Turkish"},
                                           {"pl", "Polish"},
                                           {"he", "Hebrew"}};
    // A suffix missing from the table yields an empty name through value(), which the next check
    // turns into a failure for that bundle.
    LanguageName() = names.value(lang);
    QVERIFY(!LanguageName().isEmpty());

    CDalvenaDlg main(testsupport::Store());
    QVERIFY(main.Create());
    QCOMPARE(Missing(main, kMainControls), QString());
    QCOMPARE(Unbuddied(main), QString());
    // A screen reader hears what the arrow buttons do, and the group filter by its option.
    QCOMPARE(main.Item(IDC_ADD_RECIPIENTS)->accessibleName(), resources::String(IDS_ADD_RECIPIENTS));
    QCOMPARE(main.Item(IDC_REMOVE_RECIPIENTS)->accessibleName(),
             resources::String(IDS_TIP_REMOVE_RECIPIENTS));
    QCOMPARE(main.Item(IDC_GROUP_FILTER)->accessibleName(), LabelName(main, IDC_VIEW_BY_GROUP));
    // A label on the same line but far off names nothing there: the phonebook list keeps its frame's title.
    QCOMPARE(main.Item(IDC_SPEEDDIAL_LIST)->accessibleName(), LabelName(main, IDC_DEVICE_FRAME));
    // Done here by hand, the way a device read would, so the lists and filter are filled before
    // the window is expanded and measured.
    main.RefillGroupFilter();
    main.RefreshSpeedDialList();
    main.SetLoaded();
    main.OnCommand(IDC_EXPAND);
    // Expanded, the window must take exactly the size of dialog template 102, whatever the
    // language's texts.
    QCOMPARE(main.size(), resources::Template(102)->size);
    // The recipient half sits on the reading side: left, or right in Hebrew.
    const QRect recipients = main.Item(IDC_COMPACT_EDGE)->geometry();
    // True when the recipient area's centre lies in the left half, which is required for every
    // bundle except Hebrew.
    QCOMPARE(recipients.center().x() < main.width() / 2, !hebrew);
    // Both flags go to AddRecipient and are not checked afterwards; the call only puts a recipient
    // in the list for the screenshots.
    bool dup = true, full = true;
    main.AddRecipient(QStringLiteral("Anna Berger"), QStringLiteral("+43 1 512 3456"), dup, full);
    // Screenshots are taken only when DALVENA_DOCS_OUT names a folder, one file per language, such
    // as main-window-de.png.
    if (!docs.isEmpty()) {
        QVERIFY(main.grab().save(docs + QStringLiteral("/main-window-%1.png").arg(lang)));
        // Made larger, the lists take the room.
        main.resize(1280, 760);
        QVERIFY(main.grab().save(docs + QStringLiteral("/main-window-wide-%1.png").arg(lang)));
        // Back to the template size, so the dialogs opened over the window below see the same
        // parent whether or not screenshots were taken.
        main.resize(resources::Template(102)->size);
    }

    CCoverSetDlg cover(&main);
    QVERIFY(cover.Create());
    QCOMPARE(Missing(cover, kCoverControls), QString());
    QCOMPARE(Unbuddied(cover), QString());
    // Each combo box is its label's buddy; the note and every panel have names of their own.
    QCOMPARE(cover.ItemAs<QLabel>(IDC_COVER_STYLE_LABEL)->buddy(), cover.Item(IDC_COVER_STYLE));
    QCOMPARE(cover.ItemAs<QLabel>(IDC_COVER_LANGUAGE_LABEL)->buddy(), cover.Item(IDC_COVER_LANGUAGE));
    QCOMPARE(cover.Item(IDC_COVER_NOTE)->accessibleName(), LabelName(cover, IDC_COVER_NOTE_LABEL));
    QCOMPARE(cover.Item(IDC_COVER_PREVIEW)->accessibleName(), resources::String(IDS_PANEL_COVER_PREVIEW));
    QCOMPARE(cover.Item(IDC_COVER_STYLE_FRAME)->accessibleName(), resources::String(IDS_PANEL_COVER_STYLE));
    QCOMPARE(cover.Item(IDC_COVER_TEXT_FRAME)->accessibleName(), resources::String(IDS_PANEL_COVER_TEXTS));
    if (!docs.isEmpty()) {
        cover.resize(1000, 640);
        QVERIFY(cover.grab().save(docs + QStringLiteral("/cover-dialog-%1.png").arg(lang)));
    }

    CAddItemDlg entry(testsupport::Store(), &main);
    QVERIFY(entry.Create());
    QCOMPARE(Missing(entry, kEntryControls), QString());
    QCOMPARE(Unbuddied(entry), QString());
    QCOMPARE(entry.ItemAs<QLabel>(IDC_ENTRY_GROUP_LABEL)->buddy(), entry.Item(IDC_ENTRY_GROUP));
    // The group list that Modify shows in the combo box's place is named by the same label.
    QCOMPARE(entry.Item(IDC_ENTRY_GROUP_LIST)->accessibleName(), LabelName(entry, IDC_ENTRY_GROUP_LABEL));
    CGroupSetDlg groups(testsupport::Store(), &main);
    QVERIFY(groups.Create());
    QCOMPARE(Missing(groups, kGroupSetControls), QString());
    CGroupNameSetDlg name(testsupport::Store(), &main);
    QVERIFY(name.Create());
    QCOMPARE(Missing(name, kGroupNameControls), QString());
    QCOMPARE(Unbuddied(name), QString());
    // CModifyGroupDlg gets its numbers from the main list's selection, so row 0 must be selected
    // and Numbers filled before Create.
    main.SpeedDialList->SetSelected(0, true);
    CModifyGroupDlg modify(testsupport::Store(), &main);
    modify.Numbers = main.SelectedNumbers();
    QVERIFY(modify.Create());
    QCOMPARE(Missing(modify, kModifyGroupControls), QString());
    QCOMPARE(Unbuddied(modify), QString());
    CMsgTipDlg tip(&main);
    // Mode and text must be set before Create; the check below makes sure creating the dialog left
    // the message text in place.
    tip.MessageMode = true;
    tip.MessageText = resources::String(IDS_CANCEL_JOB);
    QVERIFY(tip.Create());
    QCOMPARE(Missing(tip, kMsgTipControls), QString());
    QVERIFY(!tip.MessageText.isEmpty());

    // Destroyed in reverse order of creation, so each dialog goes before the main window that
    // parents it.
    for (ui::TemplateDialog* d :
         std::initializer_list<ui::TemplateDialog*>{&tip, &modify, &name, &groups, &entry, &cover, &main})
        d->Destroy();
}

// QTEST_MAIN supplies the application object that widget creation and grab() need.
QTEST_MAIN(TestDialogsLanguages)
#include "test_dialogs_languages.moc"
