// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// vCard and CSV files: the exported bytes, the parsers and reading an import file.
#include "app/Messages.h"
#include "phonebook/CsvHeadings.h"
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

// Builds the path of a sample file by pasting DALVENA_EXCHANGE_DATA next to the "/" literal, so
// the build must define that macro as a string literal naming the folder of the sample files.
QString DataFile(const char* name)
{
    return QStringLiteral(DALVENA_EXCHANGE_DATA "/") + QLatin1String(name);
}

// Returns the whole file, or an empty array when it cannot be opened; exportGolden checks for
// emptiness, so a missing golden file fails instead of being compared.
QByteArray ReadData(const char* name)
{
    QFile f(DataFile(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Adds one entry under the given number through a full ReplaceAll, so the number is stored exactly
// as passed, gaps and values above 200 included, which FillThree and importNeverPasses200 depend
// on. strncpy copies at most kTextField - 1 bytes, so this copy never writes the last byte of
// either field.
void Add(PhoneBookStore& store, int index, const char* name, const char* number)
{
    SpeedDialEntry e;
    e.Index = index;
    std::strncpy(e.Name, name, kTextField - 1);
    std::strncpy(e.FaxNumber, number, kTextField - 1);
    // The store's data is copied, extended and written back whole; entries keep the order in which
    // they were added.
    PhoneBookData data = store.Data();
    data.SpeedDials.push_back(e);
    QCOMPARE(store.ReplaceAll(data), PhoneBookStore::Result::Done);
}

// The three entries of the golden files, under numbers that an import does not keep.
void FillThree(PhoneBookStore& store)
{
    // Numbers 7, 200 and 3 differ from the 1, 2 and 3 that an import into an empty store hands
    // out, so roundTrip can show that numbers are not carried through a file.
    Add(store, 7, "Ann Lee", "+49-30-1234");
    // Apostrophe, ampersand, hash and star must survive the import, since kThreeImported expects
    // both texts back unchanged.
    Add(store, 200, "O'Neil & Co.", "0#77*1");
    // Full fields: 32 bytes and no terminator inside the text.
    Add(store, 3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "12345678901234567890123456789012");
}

// Flattens the store, in its own order, into (number, name, fax number) tuples, so a failed
// QCOMPARE prints readable values instead of raw fixed-size fields.
Entries Contents(const PhoneBookStore& store)
{
    Entries out;
    for (const SpeedDialEntry& e : store.SpeedDials())
        out << std::make_tuple(int(e.Index), PhoneBookStore::Text(e.Name), PhoneBookStore::Text(e.FaxNumber));
    return out;
}

// What importing the FillThree export into an empty store gives: numbers 1 to 3 in the order the
// entries were added, texts unchanged, the full 32-byte fields included.
const Entries kThreeImported = {
    {1, QStringLiteral("Ann Lee"), QStringLiteral("+49-30-1234")},
    {2, QStringLiteral("O'Neil & Co."), QStringLiteral("0#77*1")},
    {3, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ012345"),
     QStringLiteral("12345678901234567890123456789012")},
};

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows for the slot of
// the same name, and init and cleanup run around every row.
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
    void headingMeanings_data();
    void headingMeanings();
    void refusedWithoutFaxColumn_data();
    void refusedWithoutFaxColumn();
    void categories_data();
    void categories();
    void exportPath_data();
    void exportPath();
    void csvExportQuotes();
    void importNeverPasses200();
    void hostileTextKeepsLimits_data();
    void hostileTextKeepsLimits();
    void readImportFile();
    void readImportFileRefuses();

private:
    // Collects what the code under test shows. Tests check that it stays empty, so reading and
    // importing report only through their results and show no message themselves.
    testsupport::Shown m_shown;
};

// m_shown is emptied and handed to RecordMessages before each row, and the thread code page is set
// to 1252, so each test starts from the same page whatever the machine uses; tests that need
// another page set it themselves.
void TestExchange::init()
{
    m_shown.clear();
    testsupport::RecordMessages(m_shown);
    platform::SetThreadCodePageOverride(1252);
}

void TestExchange::cleanup()
{
    // Sets the override back to 0 after each row, so the page from init or from a test is not left
    // on the thread.
    platform::SetThreadCodePageOverride(0);
}

// The rows show that only the last suffix of the file name counts, in any letter case; a dot in a
// folder name or a longer suffix such as .vcard gives None.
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

// The golden files are read when the rows are built; ReadData gives an empty array for a missing
// file, which exportGolden refuses.
void TestExchange::exportGolden_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("golden");
    QTest::newRow("vcf") << ExchangeFormat::VCard << ReadData("three.vcf");
    QTest::newRow("csv") << ExchangeFormat::Csv << ReadData("three.csv");
}

// The export of FillThree must equal the golden file byte for byte; for vCard the layout is then
// checked line by line, so a failure points at the broken record.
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
        // Splitting on LF gives six pieces per record: BEGIN, three property lines, END and the
        // empty line. The final LF leaves one more empty piece, so 3 * 6 + 1 = 19.
        QCOMPARE(lines.size(), 3 * 6 + 1);
        QCOMPARE(lines.last(), QByteArray());
        for (int r = 0; r < 3; ++r) {
            // Splitting on LF leaves the CR on each piece, so these checks also prove that every
            // line ends in CR LF.
            QCOMPARE(lines[r * 6], QByteArray("BEGIN:VCARD\r"));
            QCOMPARE(lines[r * 6 + 4], QByteArray("END:VCARD\r"));
            QCOMPARE(lines[r * 6 + 5], QByteArray("\r"));
        }
    }
}

// None yields no bytes, even for a store that holds entries.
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

// Exports, imports into an empty store and exports again. The source numbers are 7, 200 and 3
// while the target's are 1 to 3, so the equal bytes show that neither format writes the speed-dial
// numbers.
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
    // ImportBytes with None reads nothing and leaves the six entries as they are.
    QCOMPARE(ImportBytes(target, bytes, ExchangeFormat::None).Added, 0);
    QCOMPARE(target.SpeedDials().size(), std::size_t{6});
}

// Three of the file's cards are added and two skipped. Code page 1251 is set before reading, so
// the file's single-byte name is read under that page during the import.
void TestExchange::vcardCards()
{
    // No name, a home fax, a Cyrillic name, spaces and brackets, a last card without END.
    platform::SetThreadCodePageOverride(1251);
    QByteArray bytes;
    QVERIFY(ReadImportFile(DataFile("cards.vcf"), bytes));
    // Confirms that ReadImportFile hands back the file's bytes unconverted, so the page set above,
    // not the reading, decides how the name is read.
    QVERIFY(bytes.contains("FN:\xc8\xe2\xe0\xed\r\n"));
    PhoneBookStore store;
    const ImportResult result = ImportBytes(store, bytes, ExchangeFormat::VCard);
    QCOMPARE(result.Added, 3);
    QCOMPARE(result.Skipped, 2);
    QCOMPARE(Contents(store), (Entries{{1, QStringLiteral("Home Only"), QStringLiteral("222")},
                                       {2, QStringLiteral("Jo Kim"), QStringLiteral("+123-4")},
                                       {3, QStringLiteral("Cut Off"), QStringLiteral("555")}}));
}

namespace {

// Wraps a body in BEGIN and END lines; the body must end in CR LF itself, or END lands on its last
// line.
QByteArray Card(const QByteArray& body)
{
    return "BEGIN:VCARD\r\n" + body + "END:VCARD\r\n";
}

// UTF-8 text as UTF-16 bytes, without a byte order mark.
QByteArray Utf16(const QByteArray& utf8, bool bigEndian)
{
    // Writes each UTF-16 code unit as two bytes, the high byte first when bigEndian is set; for
    // example 'A' (0x0041) becomes 0x41 0x00 little endian and 0x00 0x41 big endian. A character
    // outside the basic plane arrives from QString as two code units and becomes four bytes.
    QByteArray out;
    for (QChar c : QString::fromUtf8(utf8)) {
        const auto high = static_cast<char>(c.unicode() >> 8);
        const auto low = static_cast<char>(c.unicode() & 0xff);
        out.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return out;
}

// Columns of the parse tables: what the file holds and what an import into an empty store gives.
void ParseColumns()
{
    // Shared by ownFormatsAsBefore_data and readByMeaning_data, whose rows both run through
    // ownFormatsAsBefore; skipped counts records that were read but could not become entries.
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

    // An empty file is no error: no entries and nothing skipped.
    QTest::newRow("vcf empty") << vcf << QByteArray() << Entries{} << 0;
    // A card still counts when the file ends before its END line.
    QTest::newRow("vcf no END at the end of the file")
        << vcf << QByteArray("BEGIN:VCARD\r\nFN:Ann\r\nTEL;WORK;FAX:1\r\n") << Entries{{1, ann, "1"}} << 0;
    // END only ends a card at the start of a line; the name filter then drops the colon, giving
    // AnnENDVCARD.
    QTest::newRow("vcf END within a value ends nothing")
        << vcf << QByteArray("BEGIN:VCARD\r\nTEL;WORK;FAX:1\r\nFN:AnnEND:VCARD\r\n")
        << Entries{{1, "AnnENDVCARD", "1"}} << 0;
    // Only the first FN and the first work fax of a card count; Bob and 2 are ignored.
    QTest::newRow("vcf first FN and TEL")
        << vcf << Card("FN:Ann\r\nFN:Bob\r\nTEL;WORK;FAX:1\r\nTEL;WORK;FAX:2\r\n") << Entries{{1, ann, "1"}}
        << 0;
    // A second BEGIN starts a new card: Ann's card has no number and is skipped, and Bob keeps his
    // own number instead of lending it to Ann.
    QTest::newRow("vcf card without END never takes the next one's number")
        << vcf << "BEGIN:VCARD\r\nFN:Ann\r\n" + Card("FN:Bob\r\nTEL;WORK;FAX:2\r\n")
        << Entries{{1, "Bob", "2"}} << 1;
    // The card nested after AGENT is neither an entry nor a skipped record, and its number does
    // not replace Ann's; the TEL after the nested END still belongs to Ann.
    QTest::newRow("vcf an AGENT's card is no contact")
        << vcf << Card("FN:Ann\r\nAGENT:\r\n" + Card("FN:Bob\r\nTEL;WORK;FAX:2\r\n") + "TEL;WORK;FAX:1\r\n")
        << Entries{{1, ann, "1"}} << 0;
    // Lines outside cards are ignored. In vCard values the spaces and tabs around the text are
    // trimmed, and the item1. group prefix does not hide the TEL property.
    QTest::newRow("vcf text around cards")
        << vcf
        << "junk\r\n" + Card("TEL;WORK;FAX:1\r\nFN:Ann\r\n") + "\r\nmore: text\r\n" +
               Card("VERSION:2.1\r\nFN:  Bob \t\r\nitem1.TEL;WORK;FAX: 2 \r\n")
        << Entries{{1, ann, "1"}, {2, "Bob", "2"}} << 0;
    // Names longer than 32 characters are cut to 32.
    QTest::newRow("vcf name cut to 32") << vcf << Card("FN:" + QByteArray(40, 'x') + "\r\nTEL;WORK;FAX:1\r\n")
                                        << Entries{{1, QString(32, u'x'), "1"}} << 0;
    // A card whose name or number filters to nothing is skipped, not added with an empty field.
    QTest::newRow("vcf values of filtered characters only")
        << vcf << Card("FN:\xa7\xb6\r\nTEL;WORK;FAX:1\r\n") + Card("FN:Bob\r\nTEL;WORK;FAX:()\r\n")
        << Entries{} << 2;

    // Only the first line can be the heading: an entry named like it is an entry.
    QTest::newRow("csv heading skipped")
        << csv << QByteArray("Name,Fax number\r\nName,123\r\nName ,456\r\nname,789\r\n")
        << Entries{{1, "Name", "123"}, {2, "Name ", "456"}, {3, "name", "789"}} << 0;
    // The first line is taken as the heading by its place, whatever the language of its words.
    QTest::newRow("csv heading of another language")
        << csv << QByteArray("Nombre,N\xc3\xbamero de fax\r\nAnn,1\r\n") << Entries{{1, ann, "1"}} << 0;
    // A UTF-8 byte order mark before the heading does not turn the heading into a record.
    QTest::newRow("csv heading after a byte order mark")
        << csv << QByteArray("\xEF\xBB\xBFName,Fax number\r\nAnn,1\r\n") << Entries{{1, ann, "1"}} << 0;
    // CSV names keep their spaces, unlike vCard names; spaces inside a number are dropped, so 1 2
    // gives 12.
    QTest::newRow("csv spaces kept in name")
        << csv << QByteArray("  Ann  , 1 2 \r\n") << Entries{{1, "  Ann  ", "12"}} << 0;
    // With the program's own two columns the last comma divides name from number, so commas in an
    // unquoted name survive.
    QTest::newRow("csv commas in an unquoted name of an old export")
        << csv << QByteArray("Name,Fax number\r\nBerger, Ltd,123\r\n") << Entries{{1, "Berger, Ltd", "123"}}
        << 0;
    // A line without a separator is a skipped record; the next line is read normally.
    QTest::newRow("csv no comma") << csv << QByteArray("Ann 123\r\nBob,4\r\n") << Entries{{1, "Bob", "4"}}
                                  << 1;
    QTest::newRow("csv last line without CR LF")
        << csv << QByteArray("Ann,1\r\nBob,2") << Entries{{1, ann, "1"}, {2, "Bob", "2"}} << 0;
    QTest::newRow("csv LF only") << csv << QByteArray("Ann,1\nBob,2\n")
                                 << Entries{{1, ann, "1"}, {2, "Bob", "2"}} << 0;
    // A lone CR ends a line, so 2 is a line of its own without a separator and is skipped.
    QTest::newRow("csv bare CR ends a line")
        << csv << QByteArray("Ann,1\r2\r\n") << Entries{{1, ann, "1"}} << 1;
    // When a line holds a semicolon, the semicolon separates the fields and a comma stays in the
    // name; the spaces in +49 30 1 are dropped.
    QTest::newRow("csv semicolons") << csv << QByteArray("Ann;+49 30 1\r\nBo, Jr;2\r\n")
                                    << Entries{{1, ann, "+49301"}, {2, "Bo, Jr", "2"}} << 0;
    // Parentheses and spaces leave the number, the hyphen stays and everything from ext. on is
    // cut: +49 (30) 1234-56 ext. 7 gives +49301234-56.
    QTest::newRow("csv extension cut off")
        << csv << QByteArray("Ann,+49 (30) 1234-56 ext. 7\r\n") << Entries{{1, ann, "+49301234-56"}} << 0;
    // Quotes around fields are removed.
    QTest::newRow("csv quotes dropped")
        << csv << QByteArray("\"Ann\",\"1\"\r\n") << Entries{{1, ann, "1"}} << 0;
    // A line with an empty name or an empty number is skipped (two here); lines that are empty,
    // hold only a comma or only a space are not records at all.
    QTest::newRow("csv empty fields, blank lines no records")
        << csv << QByteArray(",1\r\nAnn,\r\n,\r\n\r\n \r\n") << Entries{} << 2;
    // A name whose letters the filter cannot reduce to Latin ones leaves nothing, so the line is
    // skipped.
    QTest::newRow("csv non-Latin name")
        << csv << QByteArray("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd \xd0\x9f,1\r\n") << Entries{} << 1;
    // Accented letters are reduced to their base letters rather than dropped.
    QTest::newRow("csv accented names keep their base letters")
        << csv << QByteArray("Chlo\xc3\xa9 Martin,1\r\nM\xc3\xbcller,2\r\n\xc5\x81ukasz,3\r\n")
        << Entries{{1, "Chloe Martin", "1"}, {2, "Muller", "2"}, {3, "Lukasz", "3"}} << 0;
    // Punctuation left after the letters are removed does not count as a name.
    QTest::newRow("csv names of punctuation only are none")
        << csv
        << QByteArray("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd-\xd0\x9f,1\r\n\xe6\x9d\x8e & \xe7\x8e\x8b,2\r\n")
        << Entries{} << 2;
}

// Imports each row into an empty store. Added must equal the number of expected entries, so every
// added record appears in Contents, and nothing may be shown.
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
    // A row that gives neither expected entries nor a skipped count expects ann1, so an empty
    // store with nothing skipped cannot be written through this lambda.
    auto row = [&](const char* name, const QByteArray& bytes, const Entries& expected = {}, int skipped = 0) {
        QTest::newRow(name) << vcf << bytes << (expected.isEmpty() && skipped == 0 ? ann1 : expected)
                            << skipped;
    };
    // Line ends of LF alone, CR alone, or none after END are read like CR LF.
    row("LF line ends", "BEGIN:VCARD\nVERSION:3.0\nFN:Ann\nTEL;WORK;FAX:1\nEND:VCARD\n");
    row("CR line ends", "BEGIN:VCARD\rFN:Ann\rTEL;WORK;FAX:1\rEND:VCARD\r");
    row("no line end after END", "BEGIN:VCARD\r\nFN:Ann\r\nTEL;WORK;FAX:1\r\nEND:VCARD");
    // Property and parameter names match in any letter case.
    row("names in lower case", "begin:vcard\r\nfn:Ann\r\ntel;work;fax:1\r\nend:VCard\r\n");
    row("byte order mark", "\xEF\xBB\xBF" + Card("FN:Ann\r\nTEL;WORK;FAX:1\r\n"));
    // TYPE lists, repeated TYPE parameters and bare type words all mark the work fax.
    row("TYPE=WORK,FAX", Card("FN:Ann\r\nTEL;TYPE=WORK,FAX:1\r\n"));
    row("TYPE=work;TYPE=fax;TYPE=pref", Card("FN:Ann\r\nitem2.TEL;type=work;type=fax;type=pref:1\r\n"));
    row("TEL;FAX;WORK", Card("FN:Ann\r\nTEL;FAX;WORK:1\r\n"));
    // The tel: prefix is removed and the ;ext= part dropped, giving +1-555-0100.
    row("quoted types and tel URI",
        Card("FN:Ann\r\nTEL;VALUE=uri;TYPE=\"work,fax\":tel:+1-555-0100;ext=9\r\n"),
        Entries{{1, "Ann", "+1-555-0100"}});
    // A fax without HOME or WORK is preferred to a home fax, even when the home fax comes first.
    row("fax without a qualifier before a home fax", Card("FN:Ann\r\nTEL;HOME;FAX:2\r\nTEL;TYPE=fax:1\r\n"));
    row("TEL;FAX", Card("FN:Ann\r\nTEL;FAX:1\r\n"));
    row("home fax when there is no other", Card("FN:Ann\r\nTEL;TYPE=HOME,FAX:1\r\n"));
    // The work fax wins over a plain and a home fax listed before it, the same order as the ranks
    // in headingMeanings: 2 for business, 1 for a plain fax, 0 for home.
    row("work fax wins", Card("FN:Ann\r\nTEL;FAX:2\r\nTEL;HOME;FAX:3\r\nTEL;WORK;FAX:1\r\n"));
    // Without FN the name comes from N as given name then family name, Ann Lee; the prefix Dr. is
    // not used.
    row("N without FN", Card("VERSION:3.0\r\nN:Lee;Ann;;Dr.;\r\nTEL;TYPE=FAX:1\r\n"),
        Entries{{1, "Ann Lee", "1"}});
    // Version 3.0 escapes are undone: the escaped comma stays in the name, the escaped n becomes a
    // space, and the escaped semicolon leaves no mark.
    row("3.0 escapes", Card("VERSION:3.0\r\nFN:Berger\\, Ltd\\; Sales\\nNorth\r\nTEL;TYPE=WORK,FAX:1\r\n"),
        Entries{{1, "Berger, Ltd Sales North", "1"}});
    // An extension after the number, written ext. or x, is not appended to it.
    row("extension not glued on", Card("FN:Ann\r\nTEL;WORK;FAX:1 ext. 12\r\n"));
    row("extension by x", Card("FN:Ann\r\nTEL;WORK;FAX:1x12\r\n"));
    // Work numbers without FAX give no fax, so the card has no number and is skipped.
    row("work that is not fax", Card("FN:Ann\r\nTEL;TYPE=WORK,VOICE:1\r\nTEL;TYPE=\"work,voice\":2\r\n"), {},
        1);
    // Of several work faxes the first is taken; the home number is ignored.
    row("first work fax of several",
        Card("FN:Ann\r\nTEL;TYPE=HOME:9\r\nTEL;WORK;FAX:1\r\nTEL;TYPE=WORK,FAX:2\r\n"));
    // Parameters on FN do not stop it from being the name, while X-FN is a different property and
    // is passed over.
    row("FN with parameters", Card("FN;LANGUAGE=en;CHARSET=US-ASCII:Ann\r\nTEL;WORK;FAX:1\r\n"));
    row("an extension property is not the name", Card("X-FN:Bob\r\nFN:Ann\r\nTEL;WORK;FAX:1\r\n"));
    // In a 3.0 card a folded line loses the one space or tab that starts the continuation, so A
    // and nn join to Ann, and the number 1 follows an empty TEL value.
    row("folded 3.0 line loses one space", Card("VERSION:3.0\r\nFN:A\r\n nn\r\nTEL;WORK;FAX:\r\n\t1\r\n"));
    // In a 2.1 card the continuation keeps its space: Ann and Lee become Ann Lee.
    row("folded 2.1 line keeps its space", Card("VERSION:2.1\r\nFN:Ann\r\n Lee\r\nTEL;WORK;FAX:1\r\n"),
        Entries{{1, "Ann Lee", "1"}});
    // A quoted-printable = at the end of a line joins the next line, and =20 becomes a space.
    row("quoted-printable soft break",
        Card("FN;ENCODING=QUOTED-PRINTABLE:A=\r\nnn=20Lee\r\nTEL;WORK;FAX:1\r\n"),
        Entries{{1, "Ann Lee", "1"}});
    // QUOTED-PRINTABLE alone as a parameter also turns on decoding; the expected Ann shows that
    // =41 was decoded.
    row("bare QUOTED-PRINTABLE parameter", Card("FN;QUOTED-PRINTABLE:=41nn\r\nTEL;WORK;FAX:1\r\n"));
    // The soft break is the last thing in the card, yet END:VCARD on the next line still ends the
    // card instead of joining the name.
    row("soft break never takes the END",
        "BEGIN:VCARD\r\nTEL;WORK;FAX:1\r\nFN;ENCODING=QUOTED-PRINTABLE:Ann=\r\n"
        "END:VCARD\r\n");
    // UTF-16 files with either byte order mark are read as text.
    row("UTF-16 little endian",
        QByteArray("\xff\xfe") + Utf16(Card("VERSION:3.0\r\nFN:Ann\r\nTEL;FAX:1\r\n"), false));
    row("UTF-16 big endian",
        QByteArray("\xfe\xff") + Utf16(Card("VERSION:3.0\r\nFN:Ann\r\nTEL;FAX:1\r\n"), true));
    // What the name filter leaves of a Cyrillic or Chinese name is no name.
    row("non-Latin names",
        Card("VERSION:3.0\r\nFN:\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd "
             "\xd0\x9f\xd0\xb5\xd1\x82\xd1\x80\r\nTEL;WORK;FAX:1\r\n") +
            Card("VERSION:4.0\r\nFN:\xe5\xbc\xa0\xe4\xbc\x9f\r\nTEL;WORK;FAX:1\r\n"),
        {}, 2);
}

// Uses the same columns as ownFormatsAsBefore, and QFETCH reads the rows of the running test, so
// the checks are shared.
void TestExchange::readByMeaning()
{
    ownFormatsAsBefore();
}

// Each row names a sample file in the data folder and what an import into an empty store gives;
// the format is taken from the file's extension.
void TestExchange::exports_data()
{
    // Samples of what other programs export, written after the formats' public descriptions.
    QTest::addColumn<QString>("file");
    QTest::addColumn<Entries>("expected");
    QTest::addColumn<int>("skipped");
    QTest::newRow("vCard 3.0, LF, grouped") << "apple30.vcf"
                                            << Entries{{1, "Ann Lee", "+1555010-0101"},
                                                       {2, "Bo Ortega", "555-0103"},
                                                       {3, "Home Only", "555-0104"},
                                                       {4, "Example Printing", "555-0105"}}
                                            << 0;
    QTest::newRow("vCard 4.0, tel URIs")
        << "v40.vcf" << Entries{{1, "Cy Ito", "+1-555-010-0202"}, {2, "Dee Example Ltd.", "+44-20-0206"}}
        << 2;
    QTest::newRow("vCard 2.1, quoted-printable") << "outlook21.vcf"
                                                 << Entries{{1, "Jorg Muller", "+4930555-0302"},
                                                            {2, "Example Shipping, North", "0303"},
                                                            {3, "Eve", "0304"}}
                                                 << 0;
    QTest::newRow("Outlook CSV") << "outlook.csv"
                                 << Entries{{1, "Ann Lee", "+1555010-0401"},
                                            {2, "Bo", "555-0403"},
                                            {3, "Example Printing", "555-0404"},
                                            {4, "Zoe Aberg", "555-0405"}}
                                 << 0;
    QTest::newRow("Google CSV") << "google.csv"
                                << Entries{{1, "Cy Ito", "555-0502"},
                                           {2, "Dee Park", "+15550100504"},
                                           {3, "Eve Rao", "555-0505"}}
                                << 0;
    QTest::newRow("Thunderbird CSV") << "thunderbird.csv"
                                     << Entries{{1, "Ng, Fay", "555-0602"}, {2, "Hal Ito", "555-0604"}} << 1;
}

// Reads the file as the program would, then imports it in the format of its extension. Added is
// not compared separately, since Contents lists every entry.
void TestExchange::exports()
{
    QFETCH(QString, file);
    QFETCH(Entries, expected);
    QFETCH(int, skipped);
    QByteArray bytes;
    // The file names are plain ASCII, so toLatin1 keeps them whole.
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
    // Each row sets the thread override. Under 932, reading UTF-8 text in that page would pair a
    // lead byte with the A that follows it; the expected LAnn shows that the A survived.
    const auto vcf = ExchangeFormat::VCard;
    const auto csv = ExchangeFormat::Csv;
    const QByteArray fax = "TEL;TYPE=WORK,FAX:1\r\n";
    // vCard 3.0 and 4.0 are read as UTF-8 whatever the thread page.
    QTest::newRow("vCard 3.0 is UTF-8") << 932 << vcf
                                        << Card("VERSION:3.0\r\nFN:\xc5\x81"
                                                "Ann\r\n" +
                                                fax)
                                        << "LAnn";
    QTest::newRow("vCard 4.0 is UTF-8") << 932 << vcf
                                        << Card("VERSION:4.0\r\nFN:\xc5\x81"
                                                "Ann\r\n" +
                                                fax)
                                        << "LAnn";
    // A 2.1 card without CHARSET is read in the thread page: 0x83 0x41 forms one character that
    // the filter drops, so the second byte is not read as a letter of its own and only Bob is
    // left.
    QTest::newRow("vCard 2.1 in the thread code page") << 932 << vcf
                                                       << Card("FN:\x83\x41"
                                                               "Bob\r\n" +
                                                               fax)
                                                       << "Bob";
    // A CHARSET parameter overrides the thread page, here together with quoted-printable escapes.
    QTest::newRow("vCard 2.1 CHARSET=UTF-8, quoted-printable")
        << 932 << vcf << Card("VERSION:2.1\r\nFN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C5=81Ann\r\n" + fax)
        << "LAnn";
    // CHARSET=SHIFT_JIS is honoured under the 1252 page, giving the same Bob as the 932 row above.
    QTest::newRow("vCard 2.1 CHARSET=Shift_JIS") << 1252 << vcf
                                                 << Card("FN;CHARSET=SHIFT_JIS:\x83\x41"
                                                         "Bob\r\n" +
                                                         fax)
                                                 << "Bob";
    // Other named sets are read in that set, not byte for byte as Latin-1 ("£ukasz", "Eaai").
    QTest::newRow("vCard 2.1 CHARSET=ISO-8859-2, quoted-printable")
        << 1252 << vcf << Card("FN;CHARSET=ISO-8859-2;ENCODING=QUOTED-PRINTABLE:=A3ukasz Kr=F3l\r\n" + fax)
        << "Lukasz Krol";
    QTest::newRow("vCard 2.1 CHARSET=windows-1250")
        << 1252 << vcf << Card("FN;CHARSET=windows-1250:\x8awec\r\n" + fax) << "Swec";
    // Cyrillic letters have no Latin base letter: only the Latin part stays, not "Ivan Eaai".
    QTest::newRow("vCard 2.1 CHARSET=windows-1251, Latin part kept")
        << 1252 << vcf << Card("FN;CHARSET=windows-1251:Ivan \xc8\xe2\xe0\xed\r\n" + fax) << "Ivan ";
    // A set nobody knows, or a path, names none: UTF-8 when it decodes so, as without CHARSET.
    QTest::newRow("vCard 2.1 CHARSET unknown")
        << 1252 << vcf << Card("FN;CHARSET=utf8mb4:Chlo\xc3\xa9\r\n" + fax) << "Chloe";
    QTest::newRow("vCard 2.1 CHARSET that names a path")
        << 1252 << vcf << Card("FN;CHARSET=../../x:Chlo\xc3\xa9\r\n" + fax) << "Chloe";
    // Contacts CSV rows share this three-column heading. CSV carries no CHARSET, and the next two
    // rows show its bytes read as UTF-8 when they decode so, and otherwise in the thread page.
    const QByteArray heading = "Display Name,Fax Number,Notes\r\n";
    QTest::newRow("contacts CSV in UTF-8") << 932 << csv
                                           << heading + "\xc5\x81"
                                                        "Ann,1,\r\n"
                                           << "LAnn";
    QTest::newRow("contacts CSV in the thread code page") << 932 << csv
                                                          << heading + "\x83\x41"
                                                                       "Bob,1,\r\n"
                                                          << "Bob";
    // A UTF-8 byte order mark before the heading is skipped, and the heading is still found.
    QTest::newRow("contacts CSV with a byte order mark")
        << 1252 << csv << "\xEF\xBB\xBF" + heading + "Cy,1,\r\n"
        << "Cy";
    // Outlook's "Unicode" CSV: UTF-16 with tabs; a NUL in every character.
    QTest::newRow("CSV in UTF-16 LE")
        << 932 << csv << "\xff\xfe" + Utf16("Name\tBusiness Fax\tNotes\r\nZo\xc3\xab\t1\t\r\n", false)
        << "Zoe";
    // Without a byte order mark UTF-16 is still recognised, little endian for this CSV and big
    // endian for the vCard below.
    QTest::newRow("CSV in UTF-16 LE without a byte order mark")
        << 1252 << csv << Utf16("Name,Fax\r\nZo\xc3\xab,1\r\n", false) << "Zoe";
    QTest::newRow("vCard in UTF-16 BE without a byte order mark")
        << 1252 << vcf << Utf16(Card("VERSION:3.0\r\nFN:Ann\r\nTEL;FAX:1\r\n"), true) << "Ann";
    QTest::newRow("CSV in UTF-16 BE")
        << 1252 << csv << "\xfe\xff" + Utf16("Name,Fax\r\n\xc5\x81ukasz,1\r\n", true) << "Lukasz";
}

// Each row sets its own page; exactly one entry must be added, and only the name of the first
// entry is compared.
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
    // Contacts exports, read by what their headings mean; our own two columns in any language.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Entries>("expected");
    QTest::addColumn<int>("skipped");
    // tb is a four-column heading with first, last and display name before the fax column; the
    // rows using it take the display name when it is filled and the first name otherwise.
    const QByteArray tb = "First Name,Last Name,Display Name,Fax Number\r\n";
    // The heading comes from ExportCsv of empty data, so this row follows the exporter's own
    // heading text.
    QTest::newRow("our own heading") << ExportCsv(PhoneBookData()) + "Ann,1\r\n"
                                     << Entries{{1, "Ann", "1"}} << 0;
    QTest::newRow("two columns") << QByteArray("Display Name,Fax Number\r\nAnn,1\r\n")
                                 << Entries{{1, "Ann", "1"}} << 0;
    // A two-column file whose heading names no fax is still read as the program's own format; with
    // three or more columns refusedWithoutFaxColumn refuses such a file.
    QTest::newRow("two columns without a fax heading are ours")
        << QByteArray("Name,Phone\r\nAnn,1\r\n") << Entries{{1, "Ann", "1"}} << 0;
    // Company serves as the name when no other column names the contact.
    QTest::newRow("company as the name")
        << QByteArray("Company,Business Fax,Notes\r\nX,1,\r\n") << Entries{{1, "X", "1"}} << 0;
    // Headings match in any letter case and with surrounding spaces; the unknown column x is
    // ignored.
    QTest::newRow("headings in any case, spaced")
        << QByteArray(" display NAME ,FAX number,x\nAnn,1,\n") << Entries{{1, "Ann", "1"}} << 0;
    // Excel's delimiter line: the heading below it still counts, and phone and fax stay apart.
    QTest::newRow("Excel sep= line")
        << QByteArray("sep=;\r\nName;Phone;Fax\r\nAnn;+43 660 1234567;+43 1 5123456\r\n")
        << Entries{{1, "Ann", "+4315123456"}} << 0;
    // A line break inside a quoted field becomes a space in the name.
    QTest::newRow("line break in a quoted name")
        << QByteArray("Company,Business Fax\r\n\"Berger Ltd\r\nSales\",1\r\n")
        << Entries{{1, "Berger Ltd Sales", "1"}} << 0;
    // A sep= line in any letter case is dropped before the two-column check.
    QTest::newRow("Excel sep= line, our two columns")
        << QByteArray("SEP=,\nAnn,1\n") << Entries{{1, "Ann", "1"}} << 0;
    // The faults of a reader by position: a phone glued to the fax, a heading read as an entry.
    QTest::newRow("phone and fax never glued")
        << QByteArray("Name,Phone,Fax\r\nAnn,+43 660 1234567,+43 1 5123456\r\n")
        << Entries{{1, "Ann", "+4315123456"}} << 0;
    // Telefon is a phone column, so only the Fax column gives the number, 030 2 becoming 0302.
    QTest::newRow("spreadsheet with semicolons")
        << QByteArray("Name;Telefon;Fax\r\nAnn;030 1;030 2\r\n") << Entries{{1, "Ann", "0302"}} << 0;
    QTest::newRow("tabs") << QByteArray("Name\tPhone\tFax\nAnn\t1\t2\n") << Entries{{1, "Ann", "2"}} << 0;
    // Blank lines before the heading are skipped and do not take the heading's place.
    QTest::newRow("blank lines before the heading")
        << QByteArray("\r\n\r\nName;Phone;Fax\r\nAnn;1;2\r\n") << Entries{{1, "Ann", "2"}} << 0;
    // Of the private fax (030 3) and the business fax (030 2), the business one is used; first and
    // last name join as Jorg Muller.
    QTest::newRow("German Outlook") << QByteArray("Vorname;Nachname;Firma;Telefon gesch\xc3\xa4"
                                                  "ftlich;Fax privat;Fax gesch\xc3\xa4"
                                                  "ftlich\r\n"
                                                  "J\xc3\xb6rg;M\xc3\xbcller;;030 1;030 3;030 2\r\n")
                                    << Entries{{1, "Jorg Muller", "0302"}} << 0;
    // The office fax wins over the home one; the name is first name, a space, then last name.
    QTest::newRow("French Outlook") << QByteArray("Pr\xc3\xa9nom,Nom,T\xc3\xa9l\xc3\xa9"
                                                  "copie (domicile),T\xc3\xa9l\xc3\xa9"
                                                  "copie (bureau)\r\n"
                                                  "Chlo\xc3\xa9,Martin,01 1,01 2\r\n")
                                    << Entries{{1, "Chloe Martin", "012"}} << 0;
    QTest::newRow("Russian")
        << QByteArray("\xd0\x98\xd0\xbc\xd1\x8f,\xd0\xa4\xd0\xb0\xd0\xbc\xd0\xb8\xd0\xbb\xd0\xb8"
                      "\xd1\x8f,\xd0\xa0\xd0\xb0\xd0\xb1\xd0\xbe\xd1\x87\xd0\xb8\xd0\xb9 \xd1\x84"
                      "\xd0\xb0\xd0\xba\xd1\x81\r\nAnna,Lee,+7 1\r\n")
        << Entries{{1, "Anna Lee", "+71"}} << 0;
    // The columns hold Lee before Ann, yet the name comes out as Ann Lee: names are built by
    // column meaning, not by column order.
    QTest::newRow("Japanese") << QByteArray(
                                     "\xe5\xa7\x93,\xe5\x90\x8d,\xe5\x8b\xa4\xe5\x8b\x99\xe5\x85\x88 FAX\r\n"
                                     "Lee,Ann,03 1\r\n")
                              << Entries{{1, "Ann Lee", "031"}} << 0;
    QTest::newRow("Hebrew")
        << QByteArray("\xd7\xa9\xd7\x9d \xd7\xa4\xd7\xa8\xd7\x98\xd7\x99,\xd7\xa4\xd7\xa7\xd7\xa1 "
                      "\xd7\x91\xd7\x91\xd7\x99\xd7\xaa,\xd7\xa4\xd7\xa7\xd7\xa1 \xd7\x91\xd7\xa2"
                      "\xd7\x91\xd7\x95\xd7\x93\xd7\x94\r\nAnn,1,2\r\n")
        << Entries{{1, "Ann", "2"}} << 0;
    // Ann's blank business fax falls back to her home fax; Bo has both and gets the business one.
    QTest::newRow("home fax when there is no business fax")
        << QByteArray("First Name,Business Fax,Home Fax\r\nAnn,,5\r\nBo,6,7\r\n")
        << Entries{{1, "Ann", "5"}, {2, "Bo", "6"}} << 0;
    // Quoted fields keep commas and line breaks, and a doubled quote stands for one quote. The
    // display name is used over first and last name, the name filter then drops the quotes, and 1,
    // a line break and 2 reduce to 12.
    QTest::newRow("quoted commas, line breaks and quotes")
        << tb + "Ann,Lee,\"Lee, \"\"Ann\"\"\",\"1,\r\n2\"\r\n"
        << Entries{{1, "Lee, Ann", "12"}} << 0;
    // Text after a closing quote stays in the field, giving Ann Lee.
    QTest::newRow("text after a closing quote") << tb + "x,y,\"Ann\" Lee,1\r\n"
                                                << Entries{{1, "Ann Lee", "1"}} << 0;
    // Lines end at a bare CR here; a contact with only a first name, only a last name or only a
    // company is still named.
    QTest::newRow("first and last name, or company")
        << QByteArray("First Name,Last Name,Company,Business Fax\rAnn,,,1\r,Lee,,2\r,,Ex Co,3\r")
        << Entries{{1, "Ann", "1"}, {2, "Lee", "2"}, {3, "Ex Co", "3"}} << 0;
    // Blank lines and a line of empty fields are not records; Ann has no fax and is the one
    // skipped; the last line needs no line end.
    QTest::newRow("blank lines are no records, lines without fax are")
        << tb + "\r\n,,,\r\nAnn,Lee,,\r\n\r\nBo,,,2" << Entries{{1, "Bo", "2"}} << 1;
    // The unclosed quote swallows the rest of the file into Ann's fax field, so Bob never becomes
    // a record of his own.
    QTest::newRow("a quote that never closes runs to the end") << tb + "Ann,,,\"1\r\nBob,,,2\r\n"
                                                               << Entries{{1, "Ann", "1"}} << 0;
    // Ann's row ends before the Fax column and is skipped; Phone 1 - Value is not a fax column, so
    // Bo gets 2 from Fax.
    QTest::newRow("rows shorter than the heading")
        << QByteArray("Name,Notes,Fax,Phone 1 - Type,Phone 1 - Value\r\nAnn\r\nBo,x,2\r\n")
        << Entries{{1, "Bo", "2"}} << 1;
    QTest::newRow("non-Latin name") << tb + "\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd,\xd0\x9f\xd0\xb5,,1\r\n"
                                    << Entries{} << 1;
}

// A RefusalId of 0 marks a file that was read rather than refused; every row here must pass the
// fax-column check.
void TestExchange::contactsHeading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Entries, expected);
    QFETCH(int, skipped);
    PhoneBookStore store;
    const ImportResult result = ImportBytes(store, bytes, ExchangeFormat::Csv);
    QCOMPARE(result.RefusalId, 0);
    QCOMPARE(Contents(store), expected);
    QCOMPARE(result.Skipped, skipped);
}

void TestExchange::headingMeanings_data()
{
    using exchange::ColumnKind;
    QTest::addColumn<QString>("heading");
    QTest::addColumn<ColumnKind>("kind");
    QTest::addColumn<int>("rank");
    // Fax headings carry a rank: 2 for business, 1 for a plain or other fax, 0 for home, the order
    // in which the import prefers them; every other kind is expected with rank -1.
    const auto fax = [](const char* name, const QString& heading, int rank) {
        QTest::newRow(name) << heading << ColumnKind::Fax << rank;
    };
    // The fax columns of Outlook in the program's languages, and of hand-made files.
    fax("en business", u"Business Fax"_qs, 2);
    fax("en home", u"Home Fax"_qs, 0);
    fax("en other", u"Other Fax"_qs, 1);
    fax("en plain", u"Fax number"_qs, 1);
    fax("de business", u"Fax geschäftlich"_qs, 2);
    fax("de home", u"Fax privat"_qs, 0);
    fax("de compound", u"Faxnummer"_qs, 1);
    fax("de telefax", u"Telefax"_qs, 1);
    fax("fr business", u"Télécopie (bureau)"_qs, 2);
    fax("fr home", u"Télécopie (domicile)"_qs, 0);
    fax("it business", u"Fax (ufficio)"_qs, 2);
    fax("it home", u"Fax (abitazione)"_qs, 0);
    fax("es business", u"Fax del trabajo"_qs, 2);
    fax("es home", u"Fax particular"_qs, 0);
    fax("ru business", u"Рабочий факс"_qs, 2);
    fax("ru home", u"Домашний факс"_qs, 0);
    fax("ja business", u"勤務先 FAX"_qs, 2);
    // Full-width letters match like ordinary ones.
    fax("ja home, full width", u"自宅 ＦＡＸ"_qs, 0);
    fax("ja katakana", u"ファクス番号"_qs, 1);
    fax("zh-CN business", u"商务传真"_qs, 2);
    fax("zh-CN home", u"住宅传真"_qs, 0);
    fax("zh-TW business", u"商務傳真"_qs, 2);
    fax("zh-TW home", u"住家傳真"_qs, 0);
    fax("tr business", u"İş Faksı"_qs, 2);
    fax("tr home", u"Ev Faksı"_qs, 0);
    fax("pl business", u"Faks służbowy"_qs, 2);
    fax("pl home", u"Faks domowy"_qs, 0);
    fax("he business", u"פקס בעבודה"_qs, 2);
    fax("he home", u"פקס בבית"_qs, 0);
    const auto kind = [](const QString& heading, ColumnKind k) {
        // Rows are named after the heading text itself, with rank -1 for these kinds that are not
        // fax columns.
        QTest::newRow(qPrintable(heading)) << heading << k << -1;
    };
    kind(u"Name"_qs, ColumnKind::Name);
    kind(u"Display Name"_qs, ColumnKind::DisplayName);
    kind(u"姓名"_qs, ColumnKind::DisplayName);
    kind(u"ФИО"_qs, ColumnKind::DisplayName);
    kind(u"Nome e cognome"_qs, ColumnKind::DisplayName);
    // Messenger-Name is Other although it contains Name, as are E-mail Display Name and
    // Assistant's Name below: a name word inside a longer heading does not make a name column.
    kind(u"Messenger-Name"_qs, ColumnKind::Other);
    kind(u"Company"_qs, ColumnKind::Company);
    kind(u"会社名"_qs, ColumnKind::Company);
    // Company Main Phone is a phone column, not a company column.
    kind(u"Company Main Phone"_qs, ColumnKind::Phone);
    kind(u"Business Phone"_qs, ColumnKind::Phone);
    kind(u"Telefon geschäftlich"_qs, ColumnKind::Phone);
    kind(u"E-mail Display Name"_qs, ColumnKind::Other);
    kind(u"Nickname"_qs, ColumnKind::Other);
    kind(u"Assistant's Name"_qs, ColumnKind::Other);
    kind(u"Job Title"_qs, ColumnKind::Other);
    kind(u"Middle Name"_qs, ColumnKind::MiddleName);
    kind(u"Weitere Vornamen"_qs, ColumnKind::MiddleName);
    kind(u"Vorname"_qs, ColumnKind::FirstName);
    kind(u"Nachname"_qs, ColumnKind::LastName);
    kind(u"Prénom"_qs, ColumnKind::FirstName);
    kind(u"Nom"_qs, ColumnKind::LastName);
    kind(u"Nome"_qs, ColumnKind::FirstName);
    kind(u"Cognome"_qs, ColumnKind::LastName);
    kind(u"Apellidos"_qs, ColumnKind::LastName);
    kind(u"Имя"_qs, ColumnKind::FirstName);
    kind(u"Фамилия"_qs, ColumnKind::LastName);
    kind(u"名"_qs, ColumnKind::FirstName);
    kind(u"姓"_qs, ColumnKind::LastName);
    kind(u"Soyadı"_qs, ColumnKind::LastName);
    kind(u"Imię"_qs, ColumnKind::FirstName);
    kind(u"שם משפחה"_qs, ColumnKind::LastName);
    kind(u"שם"_qs, ColumnKind::Name);
    kind(u"Categories"_qs, ColumnKind::Categories);
    kind(u"Kategorien"_qs, ColumnKind::Categories);
    kind(u"Group Membership"_qs, ColumnKind::Categories);
    kind(u"Phone 3 - Value"_qs, ColumnKind::PhoneValue);
    kind(u"Phone 1 - Label"_qs, ColumnKind::PhoneLabel);
    // A heading with no known meaning is Unknown, unlike the Other kinds above.
    kind(u"Notes"_qs, ColumnKind::Unknown);
}

// QTEST compares the value with the data column of the given name, so kind and rank need no
// QFETCH.
void TestExchange::headingMeanings()
{
    QFETCH(QString, heading);
    const exchange::ColumnMeaning meaning = exchange::MeaningOfHeading(heading);
    QTEST(meaning.Kind, "kind");
    QTEST(int(meaning.Rank), "rank");
}

void TestExchange::refusedWithoutFaxColumn_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("firstLine");
    // The expected argument is the first line's fields joined by a comma and a space, whatever
    // separator the file used, as the semicolon row shows.
    QTest::newRow("no fax column") << QByteArray("First Name,Last Name,Mobile Phone\r\nAnn,Lee,1\r\n")
                                   << "First Name, Last Name, Mobile Phone";
    QTest::newRow("phone headings only")
        << QByteArray("Name;Phone;Mobile\r\nAnn;1;2\r\n") << "Name, Phone, Mobile";
    // Without a heading, four fields are not the program's two columns, so the line is refused
    // rather than read by position.
    QTest::newRow("no heading, more than two columns") << QByteArray("Ann,1,2,3\r\n") << "Ann, 1, 2, 3";
}

void TestExchange::refusedWithoutFaxColumn()
{
    // A number is never taken from a column that does not say it holds one.
    QFETCH(QByteArray, bytes);
    QFETCH(QString, firstLine);
    // ReadContacts refuses with the message id, takes the first line as argument and returns no
    // records; ImportBytes passes the same id on, adds and skips nothing and leaves the showing to
    // its caller.
    const ContactReadResult read = exchange::ReadContacts(bytes, ExchangeFormat::Csv);
    QVERIFY(read.Refused());
    QCOMPARE(read.RefusalId, int(IDS_CSV_NO_FAX_COLUMN));
    QCOMPARE(read.RefusalArguments, QStringList{firstLine});
    QVERIFY(read.Records.isEmpty());
    PhoneBookStore store;
    const ImportResult result = ImportBytes(store, bytes, ExchangeFormat::Csv);
    QCOMPARE(result.RefusalId, int(IDS_CSV_NO_FAX_COLUMN));
    QCOMPARE(result.Added + result.Skipped, 0);
    QVERIFY(store.SpeedDials().empty());
    QVERIFY(m_shown.isEmpty());
}

void TestExchange::categories_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("categories");
    // CATEGORIES lines are merged in order, in any letter case; the escaped comma stays inside
    // Berlin, Mitte.
    QTest::newRow("vCard") << ExchangeFormat::VCard
                           << Card("VERSION:3.0\r\nFN:Ann\r\nCATEGORIES:Clients,Berlin\\, Mitte\r\n"
                                   "TEL;TYPE=FAX:1\r\ncategories:VIP\r\n")
                           << QStringList{"Clients", "Berlin, Mitte", "VIP"};
    // Outlook separates categories with semicolons.
    QTest::newRow("Outlook") << ExchangeFormat::Csv
                             << QByteArray("First Name,Business Fax,Categories\r\nAnn,1,Clients;VIP\r\n")
                             << QStringList{"Clients", "VIP"};
    // Google separates groups with :::, the * myContacts entry is left out, and the phone typed
    // Work Fax gives the number.
    QTest::newRow("Google") << ExchangeFormat::Csv
                            << QByteArray("Name,Group Membership,Phone 1 - Type,Phone 1 - Value\r\n"
                                          "Ann,* myContacts ::: Clients ::: Suppliers,Work Fax,1\r\n")
                            << QStringList{"Clients", "Suppliers"};
}

void TestExchange::categories()
{
    // The records carry the groups the source puts a contact in; the import adds no group.
    QFETCH(ExchangeFormat, format);
    QFETCH(QByteArray, bytes);
    // The categories are read into the record, yet the import creates no group from them.
    const ContactReadResult read = exchange::ReadContacts(bytes, format);
    QCOMPARE(read.Records.size(), 1);
    QCOMPARE(read.Records[0].Name, u"Ann"_qs);
    QCOMPARE(read.Records[0].FaxNumber, u"1"_qs);
    QTEST(read.Records[0].Categories, "categories");
    PhoneBookStore store;
    QCOMPARE(ImportBytes(store, bytes, format).Added, 1);
    QVERIFY(store.Groups().empty());
}

void TestExchange::exportPath_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("path");
    // Filter 0 appends .vcf and filter 1 appends .csv when the chosen name lacks a known suffix; a
    // name already ending in one in any case is kept, even under the other filter, as book.CSV
    // with filter 0 shows.
    QTest::newRow("offered name, vCard") << "/t/FaxPhoneBook" << 0 << "/t/FaxPhoneBook.vcf";
    QTest::newRow("offered name, CSV") << "/t/FaxPhoneBook" << 1 << "/t/FaxPhoneBook.csv";
    QTest::newRow("own extension kept") << "/t/book.CSV" << 0 << "/t/book.CSV";
    // A foreign suffix stays, and the filter's suffix is appended after it.
    QTest::newRow("other extension") << "/t/book.txt" << 1 << "/t/book.txt.csv";
    QTest::newRow("dot in the folder") << "/t/a.vcf/book" << 1 << "/t/a.vcf/book.csv";
    // An empty choice, as from a cancelled dialog, stays empty.
    QTest::newRow("cancelled") << "" << 0 << "";
}

void TestExchange::exportPath()
{
    QFETCH(QString, chosen);
    QFETCH(int, filter);
    QTEST(ExportPath(chosen, filter), "path");
}

void TestExchange::csvExportQuotes()
{
    // A comma or quote in a field is quoted; an entry named like the heading stays an entry.
    PhoneBookStore store;
    // Entries are added as 4, 9 and 5 and exported in that order, not by number; the expected
    // bytes hold no speed-dial number.
    Add(store, 4, "Berger, Ltd", "1");
    Add(store, 9, "Name", "2");
    Add(store, 5, "Say \"hi\"", "3");
    const QByteArray bytes = ExportCsv(store.Data());
    // Only the fields with a comma or a quote are quoted, and inner quotes are doubled. Name is
    // written plain and, being on the second line, is read back as an entry.
    QCOMPARE(bytes, QByteArray("Name,Fax number\r\n\"Berger, Ltd\",1\r\nName,2\r\n\"Say \"\"hi\"\"\",3\r\n"));
    PhoneBookStore target;
    QCOMPARE(ImportBytes(target, bytes, ExchangeFormat::Csv).Added, 3);
    // The import drops quote characters from names, so Say "hi" comes back as Say hi.
    QCOMPARE(Contents(target), (Entries{{1, "Berger, Ltd", "1"}, {2, "Name", "2"}, {3, "Say hi", "3"}}));
}

void TestExchange::importNeverPasses200()
{
    QByteArray five;
    // Five lines N1,1 to N5,5; arg fills both %1 marks with the same i.
    for (int i = 1; i <= 5; ++i)
        five += QStringLiteral("N%1,%1\r\n").arg(i).toLatin1();

    // 198 entries with a gap at 17: two are added (17 and 200), then the full store ends the parse
    // (the caller shows message 123).
    PhoneBookStore store;
    // 198 entries: every number from 1 to 199 except 17.
    for (int i = 1; i <= 199; ++i)
        if (i != 17)
            Add(store, i, "x", "1");
    // The import takes 17, the lowest free number, then 200, then meets a store of 200 entries and
    // stops with StoreFull set; N3 to N5 are not added.
    ImportResult result = ImportBytes(store, five, ExchangeFormat::Csv);
    QCOMPARE(result.Added, 2);
    QVERIFY(result.StoreFull);
    QCOMPARE(store.SpeedDials().size(), std::size_t{200});
    // New entries are appended after the existing ones, so positions 198 and 199 hold numbers 17
    // and 200.
    QCOMPARE(std::get<0>(Contents(store).at(198)), 17);
    QCOMPARE(std::get<0>(Contents(store).at(199)), 200);

    // 200 entries whose numbers leave some free (a device may send anything): still full.
    PhoneBookStore odd;
    // Numbers 1000 to 1199 leave 1 to 200 free, as FindFreeNumber confirms, yet the count of 200
    // alone makes the store full.
    for (int i = 0; i < 200; ++i)
        Add(odd, 1000 + i, "x", "1");
    QVERIFY(odd.FindFreeNumber() > 0);
    result = ImportBytes(odd, five, ExchangeFormat::Csv);
    QCOMPARE(result.Added, 0);
    QVERIFY(result.StoreFull);
    QCOMPARE(odd.SpeedDials().size(), std::size_t{200});

    // Entries that filter to nothing never ask for a number, so a full store shows nothing.
    m_shown.clear();
    // Both fields of this line filter to nothing, so no number is asked for and no full-store
    // message appears; m_shown is cleared first so only this import counts.
    QCOMPARE(ImportBytes(odd, "\xe4\xb8\xad,\xe6\x96\x87\r\n", ExchangeFormat::Csv).Added, 0);
    QVERIFY(m_shown.isEmpty());
}

void TestExchange::hostileTextKeepsLimits_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    // A fixed seed makes the random rows the same on every run.
    QRandomGenerator rng(20261213);
    QByteArray random(64 * 1024, '\0');
    for (char& c : random)
        c = static_cast<char>(rng.bounded(256));
    // Valid records after lines of random bytes (no NUL, which would end the text), the last one cut.
    QByteArray noNul = random;
    noNul.replace('\0', '\x01');
    QByteArray mixed;
    // Each of 300 rounds adds a slice of up to 12 random bytes from offset i * 7, a full vCard
    // named Ai with fax i, and a CSV line of i, an empty field and i; 300 cards are more than the
    // 200 the store holds.
    for (int i = 0; i < 300; ++i)
        mixed += noNul.mid(i * 7, i % 13) + "\r\nBEGIN:VCARD\r\nFN:A" + QByteArray::number(i) +
                 "\r\nTEL;WORK;FAX:" + QByteArray::number(i) + "\r\nEND:VCARD\r\n" + QByteArray::number(i) +
                 ",," + QByteArray::number(i) + "\r\n";
    // Cutting 20 bytes ends the text inside the last record.
    mixed.chop(20);
    for (auto format : {ExchangeFormat::VCard, ExchangeFormat::Csv}) {
        const char* f = format == ExchangeFormat::VCard ? "vcf " : "csv ";
        QTest::addRow("%srandom", f) << format << random;
        QTest::addRow("%smixed", f) << format << mixed;
        // Long runs of a single line, 20000 BEGIN lines without END or 100000 empty lines, for
        // both formats.
        QTest::addRow("%smany BEGIN", f) << format << QByteArray("BEGIN:VCARD\r\n").repeated(20000);
        QTest::addRow("%sCR LF only", f) << format << QByteArray("\r\n").repeated(100000);
    }
}

void TestExchange::hostileTextKeepsLimits()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QByteArray, bytes);
    // Each input is imported into a fresh store under three thread code pages. The store must end
    // with at most 200 entries, as many as Added reports, each with a non-empty name and number
    // and a NUL in the last byte of both fields; the mixed vCard text holds 300 cards, so there
    // all 200 places must be filled.
    for (int cp : {1252, 932, 65001}) {
        PhoneBookStore store;
        platform::SetThreadCodePageOverride(cp);
        const ImportResult result = ImportBytes(store, bytes, format);
        QVERIFY(store.SpeedDials().size() <= std::size_t{200});
        QCOMPARE(int(store.SpeedDials().size()), result.Added);
        for (std::size_t i = 0; i < store.SpeedDials().size(); ++i) {
            const SpeedDialEntry& e = store.SpeedDials()[i];
            // In an empty store numbers start at 1 and rise by one with each entry, in store
            // order.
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
    // A NUL ends the file's text, as it ends the text of a file in the thread code page; the
    // file is read whole (a UTF-16 file holds NULs).
    f.write(QByteArray("M\xfc,1\r\nAb,2\r\n\0Cd,3\r\n", 18));
    f.close();
    QByteArray bytes;
    // ReadImportFile returns all 18 bytes, NUL included; it is the import that stops at the NUL
    // and adds two entries, the first name coming out as Mu in the 1252 page from init.
    QVERIFY(ReadImportFile(path, bytes));
    QCOMPARE(bytes.size(), 18);
    PhoneBookStore store;
    QCOMPARE(ImportBytes(store, bytes, ExchangeFormat::Csv).Added, 2);
    QCOMPARE(Contents(store), (Entries{{1, "Mu", "1"}, {2, "Ab", "2"}}));

    // An empty file is read successfully and yields empty bytes rather than a refusal.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    QVERIFY(ReadImportFile(path, bytes));
    QVERIFY(bytes.isEmpty());
}

void TestExchange::readImportFileRefuses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The marker must survive every refused read below, which is checked after the size test.
    QByteArray text("unchanged");
    // A missing file, a folder and an empty path are refused.
    QVERIFY(!ReadImportFile(dir.filePath(QStringLiteral("missing.vcf")), text));
    QVERIFY(!ReadImportFile(dir.path(), text));
    QVERIFY(!ReadImportFile(QString(), text));
    // Not regular files: reading would block (a pipe with no writer) or never end.
    const QString fifo = dir.filePath(QStringLiteral("pipe.vcf"));
    // The pipe check runs only where mkfifo exists and succeeds.
    if (QProcess::execute(QStringLiteral("mkfifo"), {fifo}) == 0)
        QVERIFY(!ReadImportFile(fifo, text));
    if (QFileInfo::exists(QStringLiteral("/dev/zero")))
        QVERIFY(!ReadImportFile(QStringLiteral("/dev/zero"), text));
    // Larger than any phonebook file (sparse, so no disk space is used).
    QFile big(dir.filePath(QStringLiteral("big.vcf")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // One byte over kMaxImportFileBytes is refused and leaves text untouched; at exactly
    // kMaxImportFileBytes the file is read whole, so the limit includes its own value.
    QVERIFY(big.resize(kMaxImportFileBytes + 1));
    big.close();
    QVERIFY(!ReadImportFile(big.fileName(), text));
    QCOMPARE(text, QByteArray("unchanged"));
    QVERIFY(big.resize(kMaxImportFileBytes));
    QVERIFY(ReadImportFile(big.fileName(), text));
    QCOMPARE(text.size(), kMaxImportFileBytes);
}

// QTEST_GUILESS_MAIN supplies a main that runs the tests under a QCoreApplication; the moc include
// is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestExchange)
#include "test_exchange.moc"
