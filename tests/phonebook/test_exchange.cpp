// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vCard and CSV files: the exported bytes, the parsers and reading an import file.
#include "app/Messages.h"
#include "phonebook/Exchange.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"
#include "resources/Ids.h"
#include "support/MessageRecorder.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

namespace {

using Entries = QList<std::tuple<int, QString, QString>>;

QString DataFile(const char* name)
{
    return QStringLiteral(DALVENA_EXCHANGE_DATA "/") + QLatin1String(name);
}

QByteArray ReadData(const char* name)
{
    QFile f(DataFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Add(PhoneBookStore& store, int index, const char* name, const char* number)
{
    SpeedDialEntry e;
    e.Index = index;
    std::strncpy(e.Name, name, kTextField - 1);
    std::strncpy(e.FaxNumber, number, kTextField - 1);
    PhoneBookData data = store.Data();
    data.SpeedDials.push_back(e);
    QCOMPARE(store.ReplaceAll(data), PhoneBookStore::Result::Done);
}

// The three entries of the golden files, under numbers that an import does not keep.
void FillThree(PhoneBookStore& store)
{
    Add(store, 7, "Ann Lee", "+49-30-1234");
    Add(store, 200, "O'Neil & Co.", "0#77*1");
    // Full fields: 32 bytes and no terminator inside the text.
    Add(store, 3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "12345678901234567890123456789012");
}

Entries Contents(const PhoneBookStore& store)
{
    Entries out;
    for (const SpeedDialEntry& e : store.SpeedDials())
        out << std::make_tuple(int(e.Index), PhoneBookStore::Text(e.Name), PhoneBookStore::Text(e.FaxNumber));
    return out;
}

const Entries kThreeImported = {
    {1, QStringLiteral("Ann Lee"), QStringLiteral("+49-30-1234")},
    {2, QStringLiteral("O'Neil & Co."), QStringLiteral("0#77*1")},
    {3, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"),
     QStringLiteral("12345678901234567890123456789012")},
};

} // namespace

class TestExchange : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formatByExtension_data();
    void formatByExtension();
    void exportGolden_data();
    void exportGolden();
    void exportOtherFormatIsEmpty();
    void roundTrip_data();
    void roundTrip();
    void vcardCards();
    void ownFormatsAsBefore_data();
    void ownFormatsAsBefore();
    void readByMeaning_data();
    void readByMeaning();
    void exports_data();
    void exports();
    void textEncodings_data();
    void textEncodings();
    void contactsHeading_data();
    void contactsHeading();
    void importNeverPasses200();
    void hostileTextKeepsLimits_data();
    void hostileTextKeepsLimits();
    void readImportFile();
    void decodeInPieces();
    void readImportFileRefuses();

private:
    testsupport::Shown m_shown;
};

void TestExchange::init()
{
    m_shown.clear();
    testsupport::RecordMessages(m_shown);
    platform::SetThreadCodePageOverride(1252);
}

void TestExchange::cleanup()
{
    platform::SetThreadCodePageOverride(0);
}

void TestExchange::formatByExtension_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<ExchangeFormat>("format");
    QTest::newRow("vcf") << "/tmp/book.vcf" << ExchangeFormat::VCard;
    QTest::newRow("upper VCF") << "/tmp/BOOK.VCF" << ExchangeFormat::VCard;
    QTest::newRow("mixed Csv") << "/tmp/book.Csv" << ExchangeFormat::Csv;
    QTest::newRow("two dots") << "/tmp/book.vcf.csv" << ExchangeFormat::Csv;
    QTest::newRow("no extension") << "/tmp/FaxPhoneBook" << ExchangeFormat::None;
    QTest::newRow("dot in folder only") << "/tmp/x.vcf/book" << ExchangeFormat::None;
    QTest::newRow("other") << "/tmp/book.txt" << ExchangeFormat::None;
    QTest::newRow("longer") << "/tmp/book.vcard" << ExchangeFormat::None;
}

void TestExchange::formatByExtension()
{
    QFETCH(QString, path);
    QFETCH(ExchangeFormat, format);
    QCOMPARE(ExchangeFormatOfPath(path), format);
}

void TestExchange::exportGolden_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("golden");
    QTest::newRow("vcf") << ExchangeFormat::VCard << ReadData("three.vcf");
    QTest::newRow("csv") << ExchangeFormat::Csv << ReadData("three.csv");
}

void TestExchange::exportGolden()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QByteArray, golden);
    QVERIFY(!golden.isEmpty());
    PhoneBookStore store;
    FillThree(store);
    const QByteArray bytes = ExportBytes(store.Data(), format);
    QCOMPARE(bytes, golden);
    if (format == ExchangeFormat::VCard) {
        // Three five-line records, each followed by an empty line.
        const QList<QByteArray> lines = bytes.split('\n');
        QCOMPARE(lines.size(), 3 * 6 + 1);
        QCOMPARE(lines.last(), QByteArray());
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(lines[r * 6], QByteArray("BEGIN:VCARD\r"));
            QCOMPARE(lines[r * 6 + 4], QByteArray("END:VCARD\r"));
            QCOMPARE(lines[r * 6 + 5], QByteArray("\r"));
        }
    }
}

void TestExchange::exportOtherFormatIsEmpty()
{
    PhoneBookStore store;
    FillThree(store);
    QVERIFY(ExportBytes(store.Data(), ExchangeFormat::None).isEmpty());
    // An empty store still gets the CSV heading, and no vCard record.
    PhoneBookStore empty;
    QCOMPARE(ExportCsv(empty.Data()), QByteArray("Name,Fax number\r\n"));
    QVERIFY(ExportVCard(empty.Data()).isEmpty());
}

void TestExchange::roundTrip_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::newRow("vcf") << ExchangeFormat::VCard;
    QTest::newRow("csv") << ExchangeFormat::Csv;
}

void TestExchange::roundTrip()
{
    QFETCH(ExchangeFormat, format);
    PhoneBookStore source;
    FillThree(source);
    const QByteArray bytes = ExportBytes(source.Data(), format);
    PhoneBookStore target;
    const ImportResult result = ImportBytes(target, bytes, format);
    QCOMPARE(result.Added, 3);
    QCOMPARE(result.Skipped, 0);
    QVERIFY(!result.StoreFull);
    QCOMPARE(Contents(target), kThreeImported);
    QCOMPARE(ExportBytes(target.Data(), format), bytes); // byte for byte
    QVERIFY(m_shown.isEmpty());
    // The same file again adds the same entries again, under new numbers.
    QCOMPARE(ImportBytes(target, bytes, format).Added, 3);
    QCOMPARE(std::get<0>(Contents(target).last()), 6);
    QCOMPARE(ImportBytes(target, bytes, ExchangeFormat::None).Added, 0);
    QCOMPARE(target.SpeedDials().size(), std::size_t{6});
}

void TestExchange::vcardCards()
{
    // No FN, only other TEL properties, a Cyrillic name, spaces and brackets, a card cut short.
    platform::SetThreadCodePageOverride(1251);
    QByteArray bytes;
    QVERIFY(ReadImportFile(DataFile("cards.vcf"), bytes));
    QVERIFY(bytes.contains("FN:\xc8\xe2\xe0\xed\r\n"));
    PhoneBookStore store;
    const ImportResult result = ImportBytes(store, bytes, ExchangeFormat::VCard);
    QCOMPARE(result.Added, 1);
    QCOMPARE(result.Skipped, 3); // the last card is cut short: no record
    QCOMPARE(Contents(store), (Entries{{1, QStringLiteral("Jo Kim"), QStringLiteral("+123-4")}}));
}

namespace {

QByteArray Card(const QByteArray& body)
{
    return "BEGIN:VCARD\r\n" + body + "END:VCARD\r\n";
}

// Columns of the parse tables: what the file holds and what an import into an empty store gives.
void ParseColumns()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Entries>("expected");
    QTest::addColumn<int>("skipped");
}

} // namespace

void TestExchange::ownFormatsAsBefore_data()
{
    // Files in the program's own two formats give the entries they always gave.
    ParseColumns();
    const auto vcf = ExchangeFormat::VCard;
    const auto csv = ExchangeFormat::Csv;
    const QString ann = QStringLiteral("Ann");

    QTest::newRow("vcf empty") << vcf << QByteArray() << Entries{} << 0;
    QTest::newRow("vcf no END") << vcf << QByteArray("BEGIN:VCARD\r\nFN:Ann\r\nTEL;WORK;FAX:1\r\n")
                                << Entries{} << 0;
    QTest::newRow("vcf value without line end in card")
        << vcf << QByteArray("BEGIN:VCARD\r\nTEL;WORK;FAX:1\r\nFN:AnnEND:VCARD\r\n") << Entries{} << 0;
    QTest::newRow("vcf first FN and TEL")
        << vcf << Card("FN:Ann\r\nFN:Bob\r\nTEL;WORK;FAX:1\r\nTEL;WORK;FAX:2\r\n") << Entries{{1, ann, "1"}}
        << 0;
    QTest::newRow("vcf BEGIN inside a card")
        << vcf << "BEGIN:VCARD\r\nFN:Ann\r\n" + Card("FN:Bob\r\nTEL;WORK;FAX:2\r\n") << Entries{{1, ann, "2"}}
        << 0;
    QTest::newRow("vcf text around cards")
        << vcf
        << "junk\r\n" + Card("TEL;WORK;FAX:1\r\nFN:Ann\r\n") + "\r\nmore: text\r\n" +
               Card("VERSION:2.1\r\nFN:  Bob \t\r\nitem1.TEL;WORK;FAX: 2 \r\n")
        << Entries{{1, ann, "1"}, {2, "Bob", "2"}} << 0;
    QTest::newRow("vcf name cut to 32") << vcf << Card("FN:" + QByteArray(40, 'x') + "\r\nTEL;WORK;FAX:1\r\n")
                                        << Entries{{1, QString(32, u'x'), "1"}} << 0;
    QTest::newRow("vcf values of filtered characters only")
        << vcf << Card("FN:\xe9\xe8\r\nTEL;WORK;FAX:1\r\n") + Card("FN:Bob\r\nTEL;WORK;FAX:()\r\n")
        << Entries{} << 2;

    QTest::newRow("csv heading skipped")
        << csv << QByteArray("Name,Fax number\r\nName,123\r\nName ,456\r\nname,789\r\n")
        << Entries{{1, "Name ", "456"}, {2, "name", "789"}} << 0;
    QTest::newRow("csv heading after a byte order mark")
        << csv << QByteArray("\xEF\xBB\xBFName,Fax number\r\nAnn,1\r\n") << Entries{{1, ann, "1"}} << 0;
    QTest::newRow("csv spaces kept in name")
        << csv << QByteArray("  Ann  , 1 2 \r\n") << Entries{{1, "  Ann  ", "12"}} << 0;
    QTest::newRow("csv further commas in number")
        << csv << QByteArray("Ann,1,2,3\r\n") << Entries{{1, ann, "123"}} << 0;
    QTest::newRow("csv no comma") << csv << QByteArray("Ann 123\r\nBob,4\r\n") << Entries{{1, "Bob", "4"}}
                                  << 1;
    QTest::newRow("csv last line without CR LF")
        << csv << QByteArray("Ann,1\r\nBob,2") << Entries{{1, ann, "1"}} << 0;
    QTest::newRow("csv LF only") << csv << QByteArray("Ann,1\nBob,2\n") << Entries{} << 0;
    QTest::newRow("csv bare CR in line") << csv << QByteArray("Ann,1\r2\r\n") << Entries{{1, ann, "12"}} << 0;
    QTest::newRow("csv quotes dropped")
        << csv << QByteArray("\"Ann\",\"1\"\r\n") << Entries{{1, ann, "1"}} << 0;
    QTest::newRow("csv empty fields, blank lines no records")
        << csv << QByteArray(",1\r\nAnn,\r\n,\r\n\r\n \r\n") << Entries{} << 3;
    QTest::newRow("csv non-Latin name")
        << csv << QByteArray("\xc8\xe2\xe0\xed \xcf\xe5\xf2\xf0\xee\xe2,1\r\n") << Entries{} << 1;
}

void TestExchange::ownFormatsAsBefore()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QByteArray, bytes);
    QFETCH(Entries, expected);
    QFETCH(int, skipped);
    PhoneBookStore store;
    const ImportResult result = ImportBytes(store, bytes, format);
    QCOMPARE(Contents(store), expected);
    QCOMPARE(result.Added, int(expected.size()));
    QCOMPARE(result.Skipped, skipped);
    QVERIFY(m_shown.isEmpty());
}

void TestExchange::readByMeaning_data()
{
    // vCards that other programs write: one card each, read to Ann with number 1 unless stated.
    ParseColumns();
    const auto vcf = ExchangeFormat::VCard;
    const Entries ann1{{1, QStringLiteral("Ann"), QStringLiteral("1")}};
    auto row = [&](const char* name, const QByteArray& bytes, const Entries& expected = {}, int skipped = 0) {
        QTest::newRow(name) << vcf << bytes << (expected.isEmpty() && skipped == 0 ? ann1 : expected)
                            << skipped;
    };
    row("LF line ends", "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nTEL;WORK;FAX:1\nEND:VCARD\n");
    row("CR line ends", "BEGIN:VCARD\rFN:Ann\rTEL;WORK;FAX:1\rEND:VCARD\r");
    row("no line end after END", "BEGIN:VCARD\r\nFN:Ann\r\nTEL;WORK;FAX:1\r\nEND:VCARD");
    row("names in lower case", "begin:vcard\r\nfn:Ann\r\ntel;work;fax:1\r\nend:VCard\r\n");
    row("byte order mark", "\xEF\xBB\xBF" + Card("FN:Ann\r\nTEL;WORK;FAX:1\r\n"));
    row("TYPE=WORK,FAX", Card("FN:Ann\r\nTEL;TYPE=WORK,FAX:1\r\n"));
    row("TYPE=work;TYPE=fax;TYPE=pref", Card("FN:Ann\r\nitem2.TEL;type=work;type=fax;type=pref:1\r\n"));
    row("TEL;FAX;WORK", Card("FN:Ann\r\nTEL;FAX;WORK:1\r\n"));
    row("quoted types and tel URI",
        Card("FN:Ann\r\nTEL;VALUE=uri;TYPE=\"work,fax\":tel:+1-555-0100;ext=9\r\n"),
        Entries{{1, "Ann", "+1-555-0100"}});
    row("fax that is not work", Card("FN:Ann\r\nTEL;TYPE=fax:1\r\nTEL;HOME;FAX:2\r\n"), {}, 1);
    row("work that is not fax", Card("FN:Ann\r\nTEL;TYPE=WORK,VOICE:1\r\nTEL;TYPE=\"work,voice\":2\r\n"), {},
        1);
    row("first work fax of several",
        Card("FN:Ann\r\nTEL;TYPE=HOME:9\r\nTEL;WORK;FAX:1\r\nTEL;TYPE=WORK,FAX:2\r\n"));
    row("FN with parameters", Card("FN;LANGUAGE=en;CHARSET=US-ASCII:Ann\r\nTEL;WORK;FAX:1\r\n"));
    row("an extension property is not the name", Card("X-FN:Bob\r\nFN:Ann\r\nTEL;WORK;FAX:1\r\n"));
    row("folded 3.0 line loses one space", Card("VERSION:3.0\r\nFN:A\r\n nn\r\nTEL;WORK;FAX:\r\n\t1\r\n"));
    row("folded 2.1 line keeps its space", Card("VERSION:2.1\r\nFN:Ann\r\n Lee\r\nTEL;WORK;FAX:1\r\n"),
        Entries{{1, "Ann Lee", "1"}});
    row("quoted-printable soft break",
        Card("FN;ENCODING=QUOTED-PRINTABLE:A=\r\nnn=20Lee\r\nTEL;WORK;FAX:1\r\n"),
        Entries{{1, "Ann Lee", "1"}});
    row("bare QUOTED-PRINTABLE parameter", Card("FN;QUOTED-PRINTABLE:=41nn\r\nTEL;WORK;FAX:1\r\n"));
    row("soft break never takes the END",
        "BEGIN:VCARD\r\nTEL;WORK;FAX:1\r\nFN;ENCODING=QUOTED-PRINTABLE:Ann=\r\n"
        "END:VCARD\r\n");
    // What the name filter leaves of a Cyrillic or Chinese name is no name.
    row("non-Latin names",
        Card("VERSION:3.0\r\nFN:\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd "
             "\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\r\nTEL;WORK;FAX:1\r\n") +
            Card("VERSION:4.0\r\nFN:\xe5\xbc\xa0\xe4\xbc\x9f\r\nTEL;WORK;FAX:1\r\n"),
        {}, 2);
}

void TestExchange::readByMeaning()
{
    ownFormatsAsBefore();
}

void TestExchange::exports_data()
{
    // Samples of what other programs export, written after the formats' public descriptions.
    QTest::addColumn<QString>("file");
    QTest::addColumn<Entries>("expected");
    QTest::addColumn<int>("skipped");
    QTest::newRow("vCard 3.0, LF, grouped") << "apple30.vcf"
                                            << Entries{{1, "Ann Lee", "+1555010-0101"},
                                                       {2, "Bo Ortega", "555-0103"},
                                                       {3, "Example Printing", "555-0105"}}
                                            << 1;
    QTest::newRow("vCard 4.0, tel URIs")
        << "v40.vcf" << Entries{{1, "Cy Ito", "+1-555-010-0202"}, {2, "Dee Example Ltd.", "+44-20-0206"}}
        << 2;
    QTest::newRow("vCard 2.1, quoted-printable")
        << "outlook21.vcf"
        << Entries{{1, "Jrg Mller", "+4930555-0302"}, {2, "Example Shipping, North", "0303"}} << 1;
    QTest::newRow("Outlook CSV") << "outlook.csv"
                                 << Entries{{1, "Ann Lee", "+1555010-0401"},
                                            {2, "Example Printing", "555-0404"},
                                            {3, "Zo berg", "555-0405"}}
                                 << 1;
    QTest::newRow("Google CSV") << "google.csv"
                                << Entries{{1, "Cy Ito", "555-0502"}, {2, "Dee Park", "+15550100504"}} << 1;
    QTest::newRow("Thunderbird CSV") << "thunderbird.csv"
                                     << Entries{{1, "Ng, Fay", "555-0602"}, {2, "Hal Ito", "555-0604"}} << 1;
}

void TestExchange::exports()
{
    QFETCH(QString, file);
    QFETCH(Entries, expected);
    QFETCH(int, skipped);
    QByteArray bytes;
    QVERIFY(ReadImportFile(DataFile(file.toLatin1().constData()), bytes));
    PhoneBookStore store;
    const ImportResult result = ImportBytes(store, bytes, ExchangeFormatOfPath(file));
    QCOMPARE(Contents(store), expected);
    QCOMPARE(result.Skipped, skipped);
}

void TestExchange::textEncodings_data()
{
    // A lead byte of the thread code page must not take a letter along: text is read in the
    // encoding it was written in. 0xC5 0x81 is UTF-8; 0x83 0x41 is Shift-JIS.
    QTest::addColumn<int>("codePage");
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    const auto vcf = ExchangeFormat::VCard;
    const auto csv = ExchangeFormat::Csv;
    const QByteArray fax = "TEL;TYPE=WORK,FAX:1\r\n";
    QTest::newRow("vCard 3.0 is UTF-8") << 932 << vcf
                                        << Card("VERSION:3.0\r\nFN:\xc5\x81"
                                                "Ann\r\n" +
                                                fax)
                                        << "Ann";
    QTest::newRow("vCard 4.0 is UTF-8") << 932 << vcf
                                        << Card("VERSION:4.0\r\nFN:\xc5\x81"
                                                "Ann\r\n" +
                                                fax)
                                        << "Ann";
    QTest::newRow("vCard 2.1 in the thread code page") << 932 << vcf
                                                       << Card("FN:\x83\x41"
                                                               "Bob\r\n" +
                                                               fax)
                                                       << "Bob";
    QTest::newRow("vCard 2.1 CHARSET=UTF-8, quoted-printable")
        << 932 << vcf << Card("VERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=81Ann\r\n" + fax)
        << "Ann";
    QTest::newRow("vCard 2.1 CHARSET=Shift_JIS") << 1252 << vcf
                                                 << Card("FN;CHARSET=SHIFT_JIS:\x83\x41"
                                                         "Bob\r\n" +
                                                         fax)
                                                 << "Bob";
    const QByteArray heading = "Display Name,Fax Number,Notes\r\n";
    QTest::newRow("contacts CSV in UTF-8") << 932 << csv
                                           << heading + "\xc5\x81"
                                                        "Ann,1,\r\n"
                                           << "Ann";
    QTest::newRow("contacts CSV in the thread code page") << 932 << csv
                                                          << heading + "\x83\x41"
                                                                       "Bob,1,\r\n"
                                                          << "Bob";
    QTest::newRow("contacts CSV with a byte order mark")
        << 1252 << csv << "\xEF\xBB\xBF" + heading + "Cy,1,\r\n"
        << "Cy";
}

void TestExchange::textEncodings()
{
    QFETCH(int, codePage);
    QFETCH(ExchangeFormat, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    platform::SetThreadCodePageOverride(codePage);
    PhoneBookStore store;
    QCOMPARE(ImportBytes(store, bytes, format).Added, 1);
    QCOMPARE(PhoneBookStore::Text(store.SpeedDials().front().Name), name);
}

void TestExchange::contactsHeading_data()
{
    // Only a heading with three or more columns, a name and a work fax makes a contacts export;
    // any other file is read as name,number lines.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("contacts");
    QTest::addColumn<Entries>("expected");
    QTest::addColumn<int>("skipped");
    const QByteArray tb = "First Name,Last Name,Display Name,Fax Number\r\n";
    QTest::newRow("our own heading") << ExportCsv(PhoneBookData()) + "Ann,1\r\n"
                                     << false << Entries{{1, "Ann", "1"}} << 0;
    QTest::newRow("two columns") << QByteArray("Display Name,Fax Number\r\nAnn,1\r\n") << false
                                 << Entries{{1, "Ann", "1"}} << 1;
    QTest::newRow("no fax column") << QByteArray("First Name,Last Name,Mobile Phone\r\nAnn,Lee,1\r\n")
                                   << false << Entries{{1, "Ann", "1"}} << 1;
    QTest::newRow("no name column") << QByteArray("Company,Business Fax,Notes\r\nX,1,\r\n") << false
                                    << Entries{{1, "X", "1"}} << 1;
    QTest::newRow("phone headings without a number")
        << QByteArray("Name,Phone - Type,Phone - Value,Phone x - Type,Phone x - Value\r\nAnn,Work Fax,1,Work "
                      "Fax,2\r\n")
        << false << Entries{{1, "Ann", "12"}} << 0;
    QTest::newRow("headings in any case, spaced")
        << QByteArray(" display NAME ,FAX number,x\nAnn,1,\n") << true << Entries{{1, "Ann", "1"}} << 0;
    QTest::newRow("quoted commas, line breaks and quotes")
        << tb + "Ann,Lee,\"Lee, \"\"Ann\"\"\",\"1,\r\n2\"\r\n"
        << true << Entries{{1, "Lee, Ann", "12"}} << 0;
    QTest::newRow("text after a closing quote") << tb + "x,y,\"Ann\" Lee,1\r\n"
                                                << true << Entries{{1, "Ann Lee", "1"}} << 0;
    QTest::newRow("first and last name, or company")
        << QByteArray("First Name,Last Name,Company,Business Fax\rAnn,,,1\r,Lee,,2\r,,Ex Co,3\r") << true
        << Entries{{1, "Ann", "1"}, {2, "Lee", "2"}, {3, "Ex Co", "3"}} << 0;
    QTest::newRow("blank lines are no records, lines without fax are")
        << tb + "\r\n,,,\r\nAnn,Lee,,\r\n\r\nBo,,,2" << true << Entries{{1, "Bo", "2"}} << 1;
    QTest::newRow("a quote that never closes runs to the end") << tb + "Ann,,,\"1\r\nBob,,,2\r\n"
                                                               << true << Entries{{1, "Ann", "12"}} << 0;
    QTest::newRow("non-Latin name") << tb + "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd,\xd0\x9f\xd0\xb5,,1\r\n"
                                    << true << Entries{} << 1;
}

void TestExchange::contactsHeading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, contacts);
    QFETCH(Entries, expected);
    QFETCH(int, skipped);
    QCOMPARE(IsContactsCsvHeading(bytes), contacts);
    PhoneBookStore store;
    const ImportResult result = ImportBytes(store, bytes, ExchangeFormat::Csv);
    QCOMPARE(Contents(store), expected);
    QCOMPARE(result.Skipped, skipped);
}

void TestExchange::importNeverPasses200()
{
    QString five;
    for (int i = 1; i <= 5; ++i)
        five += QStringLiteral("N%1,%1\r\n").arg(i);

    // 198 entries with a gap at 17: two are added (17 and 200), then the full store ends the parse
    // (the caller shows message 123).
    PhoneBookStore store;
    for (int i = 1; i <= 199; ++i)
        if (i != 17)
            Add(store, i, "x", "1");
    ImportResult result = ImportCsv(store, five);
    QCOMPARE(result.Added, 2);
    QVERIFY(result.StoreFull);
    QCOMPARE(store.SpeedDials().size(), std::size_t{200});
    QCOMPARE(std::get<0>(Contents(store).at(198)), 17);
    QCOMPARE(std::get<0>(Contents(store).at(199)), 200);

    // 200 entries whose numbers leave some free (a device may send anything): still full.
    PhoneBookStore odd;
    for (int i = 0; i < 200; ++i)
        Add(odd, 1000 + i, "x", "1");
    QVERIFY(odd.FindFreeNumber() > 0);
    result = ImportCsv(odd, five);
    QCOMPARE(result.Added, 0);
    QVERIFY(result.StoreFull);
    QCOMPARE(odd.SpeedDials().size(), std::size_t{200});

    // Entries that filter to nothing never ask for a number, so a full store is not reported.
    result = ImportCsv(odd, QStringLiteral("\u4e2d,\u6587\r\n"));
    QCOMPARE(result.Added, 0);
    QVERIFY(!result.StoreFull);
    QVERIFY(m_shown.isEmpty()); // the import itself shows nothing
}

void TestExchange::hostileTextKeepsLimits_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QRandomGenerator rng(20261213);
    QByteArray random(64 * 1024, '\0');
    for (char& c : random)
        c = static_cast<char>(rng.bounded(256));
    // Valid records after lines of random bytes (no NUL, which would end the text), the last one cut.
    QByteArray noNul = random;
    noNul.replace('\0', '\x01');
    QByteArray mixed;
    for (int i = 0; i < 300; ++i)
        mixed += noNul.mid(i * 7, i % 13) + "\r\nBEGIN:VCARD\r\nFN:A" + QByteArray::number(i) +
                 "\r\nTEL;WORK;FAX:" + QByteArray::number(i) + "\r\nEND:VCARD\r\n" + QByteArray::number(i) +
                 ",," + QByteArray::number(i) + "\r\n";
    mixed.chop(20);
    for (auto format : {ExchangeFormat::VCard, ExchangeFormat::Csv}) {
        const char* f = format == ExchangeFormat::VCard ? "vcf " : "csv ";
        QTest::addRow("%srandom", f) << format << random;
        QTest::addRow("%smixed", f) << format << mixed;
        QTest::addRow("%smany BEGIN", f) << format << QByteArray("BEGIN:VCARD\r\n").repeated(20000);
        QTest::addRow("%sCR LF only", f) << format << QByteArray("\r\n").repeated(100000);
    }
}

void TestExchange::hostileTextKeepsLimits()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QByteArray, bytes);
    for (int cp : {1252, 932, 65001}) {
        PhoneBookStore store;
        platform::SetThreadCodePageOverride(cp);
        const ImportResult result = ImportBytes(store, bytes, format);
        QVERIFY(store.SpeedDials().size() <= std::size_t{200});
        QCOMPARE(int(store.SpeedDials().size()), result.Added);
        for (std::size_t i = 0; i < store.SpeedDials().size(); ++i) {
            const SpeedDialEntry& e = store.SpeedDials()[i];
            QCOMPARE(e.Index, int(i) + 1);
            QVERIFY(e.Name[0] != '\0' && e.FaxNumber[0] != '\0');
            QCOMPARE(e.Name[kTextField - 1], '\0');
            QCOMPARE(e.FaxNumber[kTextField - 1], '\0');
        }
        // Lines are found in the bytes, so no lead byte of a code page takes a BEGIN along.
        if (format == ExchangeFormat::VCard && bytes.contains("FN:A1\r\n"))
            QCOMPARE(result.Added, 200);
    }
}

void TestExchange::readImportFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("x.csv"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // A NUL ends the file's text, as it ends the text of a file in the thread code page.
    f.write(QByteArray("M\xfc,1\r\nAb,2\r\n\0Cd,3\r\n", 18));
    f.close();
    QByteArray bytes;
    QVERIFY(ReadImportFile(path, bytes));
    QCOMPARE(bytes, QByteArray("M\xfc,1\r\nAb,2\r\n"));

    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    QVERIFY(ReadImportFile(path, bytes));
    QVERIFY(bytes.isEmpty());
}

void TestExchange::decodeInPieces()
{
    // Large files are converted in pieces: double-byte characters around the piece borders, a
    // line far longer than a piece, and a lead byte at the very end.
    platform::SetThreadCodePageOverride(932);
    QByteArray large;
    for (int i = 0; large.size() < 3 * 1024 * 1024; ++i)
        large += QByteArray("\x93\x60", 2).repeated(i % 977) + (i % 2 ? "\r\n" : "x\n");
    large += QByteArray("\x82\xa0").repeated(1024 * 1024) + "\n\x82";
    const QString text = DecodeImportText(large);
    QCOMPARE(text.size(), platform::FromCodePage(large).size());
    QVERIFY(text == platform::FromCodePage(large));
    QVERIFY(DecodeImportText("Ab,1\r\n\x82").startsWith(QStringLiteral("Ab,1\r\n")));
}

void TestExchange::readImportFileRefuses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray text("unchanged");
    QVERIFY(!ReadImportFile(dir.filePath(QStringLiteral("missing.vcf")), text));
    QVERIFY(!ReadImportFile(dir.path(), text));
    QVERIFY(!ReadImportFile(QString(), text));
    // Not regular files: reading would block (a pipe with no writer) or never end.
    const QString fifo = dir.filePath(QStringLiteral("pipe.vcf"));
    if (QProcess::execute(QStringLiteral("mkfifo"), {fifo}) == 0)
        QVERIFY(!ReadImportFile(fifo, text));
    if (QFileInfo::exists(QStringLiteral("/dev/zero")))
        QVERIFY(!ReadImportFile(QStringLiteral("/dev/zero"), text));
    // Larger than any phonebook file (sparse, so no disk space is used).
    QFile big(dir.filePath(QStringLiteral("big.vcf")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    QVERIFY(big.resize(kMaxImportFileBytes + 1));
    big.close();
    QVERIFY(!ReadImportFile(big.fileName(), text));
    QCOMPARE(text, QByteArray("unchanged"));
    QVERIFY(big.resize(kMaxImportFileBytes));
    QVERIFY(ReadImportFile(big.fileName(), text));
    QVERIFY(text.isEmpty());
}

QTEST_GUILESS_MAIN(TestExchange)
#include "test_exchange.moc"
