// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The import and export commands of the main window: dialogs, files, messages and enable rules.
#include "app/JobParams.h"
#include "app/Messages.h"
#include "mainwindow/DalvenaDlg.h"
#include "phonebook/Exchange.h"
#include "platform/CodePage.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListView.h"
#include "resources/Ids.h"
#include "support/MessageRecorder.h"
#include "support/ModalDriver.h"
#include "support/PhoneBookFixture.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

using testsupport::ReadAll;
using testsupport::Shown;
using testsupport::Store;
using testsupport::WhenModal;

namespace {

void Add(int index, const char* name, const char* number)
{
    testsupport::PutEntry(index, name, number);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestExchangeCommands : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exportThenImport_data();
    void exportThenImport();
    void importStopsAtTheLimit();
    void importReports_data();
    void importReports();
    void otherExtension();
    void exportAsksForTheFinalName();
    void nothingToExport();
    void importRefused();
    void cannotOpenOrCreate_data();
    void cannotOpenOrCreate();
    void cancelledDialogs();
    void realSaveDialog();

private:
    // Runs `body` while the main window is up with a loaded phonebook.
    void WithWindow(const std::function<void(CDalvenaDlg&)>& body);
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_files; // one folder per test function
    Shown m_shown;
};

void TestExchangeCommands::init()
{
    m_files = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home.isValid() && m_files->isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    qputenv("DALVENA_DEBUG_CHANNEL", m_home.filePath(QStringLiteral("channel.log")).toLocal8Bit());
    m_shown.clear();
    testsupport::RecordMessages(m_shown);
    Job() = JobParams();
    Job().JobId = QStringLiteral("42");
    platform::SetThreadCodePageOverride(1252);
    testsupport::ClearStore();
}

void TestExchangeCommands::cleanup()
{
    platform::SetThreadCodePageOverride(0);
    testsupport::ClearStore();
}

void TestExchangeCommands::WithWindow(const std::function<void(CDalvenaDlg&)>& body)
{
    CDalvenaDlg dlg(Store());
    WhenModal([&](QWidget*) {
        dlg.RefreshSpeedDialList();
        dlg.SetLoaded();
        body(dlg);
        dlg.EndDialog(ui::IDCANCEL);
    });
    dlg.DoModal();
}

// Two rows: the export button with a lowercase .vcf name, and the menu command with an uppercase
// .CSV name. The format has to come from the extension whatever its case, and both ways into
// export have to behave the same.
void TestExchangeCommands::exportThenImport_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("command");
    QTest::newRow("vcf button") << "book.vcf" << IDC_EXPORT;
    QTest::newRow("csv menu command") << "Book.CSV" << ID_EXPORT_COMMAND;
}

void TestExchangeCommands::exportThenImport()
{
    QFETCH(QString, fileName);
    QFETCH(int, command);
    // The path lies in this test function's own folder, which init makes new each time.
    const QString path = m_files->filePath(fileName);
    // The 5000 bytes are more than any export here writes, so a file written over without being
    // truncated would not equal ExportBytes.
    WriteFile(path, QByteArray(5000, 'x')); // an existing file is replaced
    // Indices 9, 4 and 150 are sparse and out of order. After the round trip they come back as 1,
    // 2 and 3, in the order Ann Lee, Bob, Cy.
    Add(9, "Ann Lee", "+49-30-1234");
    Add(4, "Bob", "0#77*1");
    Add(150, "Cy", "5");
    WithWindow([&](CDalvenaDlg& dlg) {
        ui::SetNextFileName(path);
        dlg.OnCommand(command);
        // The request holds what the window asked of the file dialog: save mode, default name and
        // filters.
        const ui::FileDialogRequest request = ui::LastFileDialogRequest();
        QVERIFY(request.Save);
        QCOMPARE(request.DefaultName, QStringLiteral("FaxPhoneBook"));
        QCOMPARE(request.NameFilters, (QStringList{"vCard File(*.vcf)", "CSV File(*.csv)"}));
        // The file already exists, so the replace question comes before the exported message, both
        // under the export caption.
        QCOMPARE(m_shown, (Shown{{IDS_REPLACE_FILE, IDS_EXPORT}, {IDS_EXPORTED, IDS_EXPORT}}));
        // The file must equal the exporter's own bytes for the store's data, in the format that
        // ExchangeFormatOfPath picks from this name.
        QCOMPARE(ReadAll(path), ExportBytes(Store().Data(), ExchangeFormatOfPath(path)));
        // Exporting is not an edit, so the phonebook stays unmodified.
        QVERIFY(!dlg.IsPhoneBookModified());

        // Into an emptied store: numbered from 1 in file order, the heading not imported.
        testsupport::ClearStore();
        // SetLoaded is called again after the store is cleared, so the window treats the empty
        // store as loaded and keeps import enabled.
        dlg.SetLoaded();
        ui::SetNextFileName(path);
        dlg.OnCommand(IDC_IMPORT);
        QVERIFY(!ui::LastFileDialogRequest().Save);
        // Import offers the same two filters, in the same order, as export.
        QCOMPARE(ui::LastFileDialogRequest().NameFilters, request.NameFilters);
        QCOMPARE(
            m_shown,
            (Shown{{IDS_REPLACE_FILE, IDS_EXPORT}, {IDS_EXPORTED, IDS_EXPORT}, {IDS_IMPORTED, IDS_IMPORT}}));
        QCOMPARE(Store().SpeedDials().size(), std::size_t{3});
        const char* names[] = {"Ann Lee", "Bob", "Cy"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Store().SpeedDials()[static_cast<std::size_t>(i)].Index, i + 1);
            QCOMPARE(Store().SpeedDials()[static_cast<std::size_t>(i)].Name, names[i]);
        }
        // The characters # and * in a fax number survive export and import.
        QCOMPARE(Store().SpeedDials()[1].FaxNumber, "0#77*1");
        QCOMPARE(dlg.SpeedDialList->GetItemCount(), 3);
        // The import marks the phonebook modified, so write is enabled. With only 3 entries used,
        // add and import stay enabled.
        QVERIFY(dlg.IsPhoneBookModified());
        QVERIFY(dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
        QVERIFY(dlg.IsItemEnabled(IDC_ADD_ENTRY));
        QVERIFY(dlg.IsItemEnabled(IDC_IMPORT));
    });
}

// 198 entries leave two free numbers. A and B fill 199 and 200, C finds no free number, and the
// no-free-number message comes before the imported message.
void TestExchangeCommands::importStopsAtTheLimit()
{
    const QString path = m_files->filePath(QStringLiteral("five.csv"));
    WriteFile(path, "A,1\r\nB,2\r\nC,3\r\nD,4\r\nE,5\r\n");
    for (int i = 1; i <= 198; ++i)
        Add(i, "x", "1");
    WithWindow([&](CDalvenaDlg& dlg) {
        QVERIFY(dlg.IsItemEnabled(IDC_IMPORT));
        ui::SetNextFileName(path);
        dlg.OnCommand(IDC_IMPORT);
        QCOMPARE(m_shown, (Shown{{IDS_IMPORT_NO_FREE_NUMBER, IDS_IMPORT}, {IDS_IMPORTED, IDS_IMPORT}}));
        QCOMPARE(Store().SpeedDials().size(), std::size_t{200});
        // Element 199, the last of 200, holds B, the second line of the file.
        QCOMPARE(Store().SpeedDials()[199].Name, "B");
        QCOMPARE(dlg.SpeedDialList->GetItemCount(), 200);
        // With the store full, import and add are disabled. Write is enabled because the import
        // changed the book.
        QVERIFY(!dlg.IsItemEnabled(IDC_IMPORT));
        QVERIFY(!dlg.IsItemEnabled(IDC_ADD_ENTRY));
        QVERIFY(dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
    });
}

// Each row gives the file, the number of entries held before the import, the expected messages,
// the added and skipped counts as text arguments, and how many entries the store gains.
void TestExchangeCommands::importReports_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("storeHolds");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<QStringList>("counts"); // added, skipped
    QTest::addColumn<int>("added");
    // This card's only TEL is a voice number, so it has no fax number.
    const QByteArray voice = "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nTEL;TYPE=HOME,VOICE:1\nEND:VCARD\n";
    // This card has a fax number and a Cyrillic name. With code page 1252 set in init, the row
    // expects it to be skipped too, so both cards count as skipped.
    const QByteArray cyrillic =
        "BEGIN:VCARD\nVERSION:3.0\nFN:\xd0\x98\xd0\xb2\nTEL;TYPE=WORK,FAX:1\nEND:VCARD\n";
    QTest::newRow("no usable card") << "apple.vcf" << voice + cyrillic << 0
                                    << Shown{{IDS_IMPORT_COUNTS, IDS_IMPORT}} << QStringList{"0", "2"} << 0;
    // An empty file still brings the counts message, with zero of each.
    QTest::newRow("empty file") << "empty.csv" << QByteArray() << 0 << Shown{{IDS_IMPORT_COUNTS, IDS_IMPORT}}
                                << QStringList{"0", "0"} << 0;
    // The heading row is not counted. Ann,Lee,1 and ,Cy,3 are added, and Bo, who has no fax
    // number, is skipped: 2 added, 1 skipped.
    QTest::newRow("some skipped")
        << "contacts.csv" << QByteArray("First Name,Last Name,Business Fax\r\nAnn,Lee,1\r\nBo,,\r\n,Cy,3\r\n")
        << 0 << Shown{{IDS_IMPORT_COUNTS, IDS_IMPORT}} << QStringList{"2", "1"} << 2;
    // With 199 held, A takes the last free number, Ann with no number is skipped, and B finds no
    // free number. The counts report 1 and 1; B and C are in neither count.
    QTest::newRow("store fills after a skipped line")
        << "book.csv" << QByteArray("A,1\r\nAnn,\r\nB,2\r\nC,3\r\n") << 199
        << Shown{{IDS_IMPORT_NO_FREE_NUMBER, IDS_IMPORT}, {IDS_IMPORT_COUNTS, IDS_IMPORT}}
        << QStringList{"1", "1"} << 1;
}

void TestExchangeCommands::importReports()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(int, storeHolds);
    QFETCH(Shown, shown);
    QFETCH(QStringList, counts);
    QFETCH(int, added);
    const QString path = m_files->filePath(fileName);
    WriteFile(path, bytes);
    for (int i = 1; i <= storeHolds; ++i)
        Add(i, "x", "1");
    QStringList shownCounts;
    QString text;
    // Only message 162 is captured. Its arguments must equal the row's counts, and its finished
    // text is checked after the window has closed.
    testsupport::RecordMessages(m_shown, nullptr, [&](int textId) {
        if (textId == 162) {
            shownCounts = MessageArguments();
            text = MessageText(textId);
        }
    });
    WithWindow([&](CDalvenaDlg& dlg) {
        ui::SetNextFileName(path);
        dlg.OnCommand(IDC_IMPORT);
        QCOMPARE(m_shown, shown);
        QCOMPARE(shownCounts, counts);
        // The store gains exactly the row's added number.
        QCOMPARE(int(Store().SpeedDials().size()), storeHolds + added);
        QCOMPARE(dlg.IsPhoneBookModified(),
                 added > 0); // an import that added nothing leaves nothing to write
    });
    // The counts stand in the text, one on each line, and no place-holder is left.
    QVERIFY(!text.contains(u'%'));
    // The text must split into exactly two lines, the first ending with the added count and the
    // second with the skipped count; for the some-skipped row, that is 2 and then 1.
    const QStringList lines = text.split(u'\n');
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].endsWith(counts[0]) && lines[1].endsWith(counts[1]));
    // After the message is shown, MessageArguments is empty again, so its arguments cannot carry
    // over into a later message.
    QVERIFY(MessageArguments().isEmpty());
}

void TestExchangeCommands::otherExtension()
{
    // An import of another extension reads nothing; an export gets the chosen type's extension, so
    // the offered name never gives an empty file called exported.
    const QString txt = m_files->filePath(QStringLiteral("book.txt"));
    // The .txt file holds both a CSV line and a vCard, so the import is refused because of the
    // extension and not because of the content.
    WriteFile(txt, "A,1\r\nBEGIN:VCARD\r\nFN:A\r\nTEL;WORK;FAX:1\r\nEND:VCARD\r\n");
    const QString plain = m_files->filePath(QStringLiteral("FaxPhoneBook"));
    Add(1, "Ann", "1");
    WithWindow([&](CDalvenaDlg& dlg) {
        ui::SetNextFileName(txt);
        dlg.OnCommand(IDC_IMPORT);
        // No message is shown at all, not even a count of zero.
        QVERIFY(m_shown.isEmpty());
        QCOMPARE(Store().SpeedDials().size(), std::size_t{1});
        QVERIFY(!dlg.IsPhoneBookModified());
        // Nothing changed, so write stays disabled.
        QVERIFY(!dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));

        // Filter 0 is the vCard filter and filter 1 the CSV filter, in the order of the name
        // filters. The chosen filter decides both the extension that is added and the format that
        // is written.
        for (int filter : {0, 1}) {
            ui::SetNextFileName(plain, filter);
            dlg.OnCommand(IDC_EXPORT);
            const QString written = plain + (filter == 0 ? QStringLiteral(".vcf") : QStringLiteral(".csv"));
            QCOMPARE(ReadAll(written),
                     ExportBytes(Store().Data(), filter == 0 ? ExchangeFormat::VCard : ExchangeFormat::Csv));
        }
        QCOMPARE(m_shown, (Shown{{IDS_EXPORTED, IDS_EXPORT}, {IDS_EXPORTED, IDS_EXPORT}}));
        // A file with the bare name, no extension, is never created.
        QVERIFY(!QFile::exists(plain));
    });
}

void TestExchangeCommands::exportAsksForTheFinalName()
{
    // The question is about the file that would be replaced: the name with its extension.
    const QString existing = m_files->filePath(QStringLiteral("book.csv"));
    // The content shows afterwards whether the file was replaced.
    WriteFile(existing, "keep me");
    Add(1, "Ann", "1");
    // The one queued answer, 2, declines the replace question, as the unchanged file then shows.
    QList<int> answers{2};
    QString asked;
    // Keeps the first argument of the replace question, which must be the full path with .csv
    // added.
    testsupport::RecordMessages(m_shown, &answers, [&](int textId) {
        if (textId == IDS_REPLACE_FILE)
            asked = MessageArguments().value(0);
    });
    WithWindow([&](CDalvenaDlg& dlg) {
        // A name with no extension plus filter 1, the CSV filter, so the window adds .csv before
        // it checks whether the file exists.
        ui::SetNextFileName(m_files->filePath(QStringLiteral("book")), 1);
        dlg.OnCommand(IDC_EXPORT);
        QCOMPARE(m_shown, (Shown{{IDS_REPLACE_FILE, IDS_EXPORT}}));
        QCOMPARE(asked, existing);
        QCOMPARE(ReadAll(existing), QByteArray("keep me"));
        // Declining writes neither book.csv nor a file called book.
        QVERIFY(!QFile::exists(m_files->filePath(QStringLiteral("book"))));
    });
}

void TestExchangeCommands::nothingToExport()
{
    // The store is empty after init's ClearStore, so export stops before any file dialog.
    WithWindow([&](CDalvenaDlg& dlg) {
        ui::SetNextFileName(m_files->filePath(QStringLiteral("book.vcf")));
        dlg.OnCommand(IDC_EXPORT);
        QCOMPARE(m_shown, (Shown{{IDS_NOTHING_TO_EXPORT, IDS_EXPORT}}));
        QVERIFY(QDir(m_files->path()).isEmpty());
        // No file was asked for: the answer prepared for the dialog is still there.
        QCOMPARE(ui::GetOpenFileName(nullptr, QString()), m_files->filePath(QStringLiteral("book.vcf")));
    });
}

void TestExchangeCommands::importRefused()
{
    const QString path = m_files->filePath(QStringLiteral("phones.csv"));
    // The heading has Name, Phone and Mobile but no fax column, so Ann's row is not imported.
    WriteFile(path, "Name,Phone,Mobile\r\nAnn,1,2\r\n");
    QStringList arguments;
    testsupport::RecordMessages(m_shown, nullptr, [&](int) { arguments = MessageArguments(); });
    WithWindow([&](CDalvenaDlg& dlg) {
        ui::SetNextFileName(path);
        dlg.OnCommand(IDC_IMPORT);
        QCOMPARE(m_shown, (Shown{{IDS_CSV_NO_FAX_COLUMN, IDS_IMPORT}}));
        // The one argument is the heading's column names joined by a comma and a space.
        QCOMPARE(arguments, QStringList{QStringLiteral("Name, Phone, Mobile")});
        QVERIFY(Store().SpeedDials().empty());
        QVERIFY(!dlg.IsPhoneBookModified());
    });
}

// Each row names the command, the file to pick, the caption expected with message 133, and whether
// the replace question comes first. Import rows use caption 173 and export rows 174.
void TestExchangeCommands::cannotOpenOrCreate_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("caption");
    QTest::addColumn<bool>("replaces"); // asked first whether to replace the file
    // A file that does not exist.
    QTest::newRow("import missing") << IDC_IMPORT << "missing.vcf" << 173 << false;
    // A folder whose name looks like a vCard file.
    QTest::newRow("import folder") << IDC_IMPORT << "folder.vcf" << 173 << false;
    // A CSV file one byte over kMaxImportFileBytes.
    QTest::newRow("import too large") << IDC_IMPORT << "big.csv" << 173 << false;
    // A path inside a folder that does not exist.
    QTest::newRow("export into missing folder") << IDC_EXPORT << "missing/book.vcf" << 174 << false;
    // folder.vcf is a folder, so no replace question comes before the failure.
    QTest::newRow("export onto a folder") << IDC_EXPORT << "folder.vcf" << 174 << false;
    // full.csv exists as a link, so the replace question comes first and the write then fails.
    QTest::newRow("export to a full disk") << IDC_EXPORT << "full.csv" << 174 << true;
}

void TestExchangeCommands::cannotOpenOrCreate()
{
    QFETCH(int, command);
    QFETCH(QString, fileName);
    QFETCH(int, caption);
    QFETCH(bool, replaces);
    // Every row gets the same folder, oversized file and link, so each row finds them whichever
    // file it picks.
    QVERIFY(QDir(m_files->path()).mkpath(QStringLiteral("folder.vcf")));
    QFile big(m_files->filePath(QStringLiteral("big.csv")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write("A,1\r\n");
    // The first line is valid CSV; resize pads the file with zero bytes to one byte over
    // kMaxImportFileBytes.
    QVERIFY(big.resize(kMaxImportFileBytes + 1));
    big.close();
    // Writes to /dev/full fail for lack of space. Where it does not exist, only the full-disk row
    // is skipped; the other rows still run.
    if (QFileInfo::exists(QStringLiteral("/dev/full")))
        QVERIFY(QFile::link(QStringLiteral("/dev/full"), m_files->filePath(QStringLiteral("full.csv"))));
    else if (fileName == u"full.csv")
        QSKIP("no /dev/full");
    Add(1, "Ann", "1");
    WithWindow([&](CDalvenaDlg& dlg) {
        ui::SetNextFileName(m_files->filePath(fileName));
        dlg.OnCommand(command);
        QCOMPARE(m_shown,
                 replaces ? (Shown{{IDS_REPLACE_FILE, caption}, {133, caption}}) : (Shown{{133, caption}}));
        // A failed import or export leaves the store at its single entry and the book unmodified.
        QCOMPARE(Store().SpeedDials().size(), std::size_t{1});
        QVERIFY(!dlg.IsPhoneBookModified());
        QVERIFY(!dlg.IsItemEnabled(IDC_WRITE_PHONEBOOK));
    });
}

void TestExchangeCommands::cancelledDialogs()
{
    Add(1, "Ann", "1");
    WithWindow([&](CDalvenaDlg& dlg) {
        for (int command : {IDC_IMPORT, IDC_EXPORT}) {
            // An empty name stands for a cancelled file dialog. Neither command then shows a
            // message, changes the store or creates a file.
            ui::SetNextFileName(QString());
            dlg.OnCommand(command);
        }
        QVERIFY(m_shown.isEmpty());
        QVERIFY(!dlg.IsPhoneBookModified());
        QVERIFY(QDir(m_files->path()).isEmpty());
    });
}

void TestExchangeCommands::realSaveDialog()
{
    // The real dialog, owned by the main window, with the filters and the proposed name.
    Add(1, "Ann", "1");
    WithWindow([&](CDalvenaDlg& dlg) {
        QStringList filters;
        QString proposed;
        bool owned = false;
        // The hook is given &dlg, and the check below requires the file dialog's parent to be that
        // window. No name was prepared with ui::SetNextFileName here.
        WhenModal(
            [&](QWidget* w) {
                auto* fd = qobject_cast<QFileDialog*>(w);
                QVERIFY(fd);
                // These values are kept and checked after OnCommand returns, so the dialog can be
                // rejected at once.
                owned = fd->parentWidget() == &dlg;
                filters = fd->nameFilters();
                QVERIFY(fd->acceptMode() == QFileDialog::AcceptSave);
                // The window asks, for the name with its extension.
                QVERIFY(fd->testOption(QFileDialog::DontConfirmOverwrite));
                // The proposed name has no extension; the extension is added later from the chosen
                // filter.
                proposed = QFileInfo(fd->selectedFiles().value(0)).fileName();
                // Rejecting the dialog is a cancel, so no message follows.
                fd->reject();
            },
            &dlg);
        dlg.OnCommand(IDC_EXPORT);
        QVERIFY(owned);
        QCOMPARE(filters, (QStringList{"vCard File(*.vcf)", "CSV File(*.csv)"}));
        QCOMPARE(proposed, QStringLiteral("FaxPhoneBook"));
        QVERIFY(m_shown.isEmpty());
    });
}

QTEST_MAIN(TestExchangeCommands)
#include "test_exchange_commands.moc"
