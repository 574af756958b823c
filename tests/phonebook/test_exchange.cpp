// vCard and CSV files: the exported bytes, the two parsers and reading an import file.
#include "app/Messages.h"
#include "phonebook/Exchange.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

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
    store.AppendSpeedDial(e);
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
    for (const SpeedDialEntry& e : store.SpeedDials)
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
    void parse_data();
    void parse();
    void importNeverPasses200();
    void hostileTextKeepsLimits_data();
    void hostileTextKeepsLimits();
    void readImportFile();
    void readImportFileRefuses();

private:
    QList<QPair<int, int>> m_shown;
};

void TestExchange::init()
{
    m_shown.clear();
    SetMessageHandler([this](int text, int caption, bool) {
        m_shown << qMakePair(text, caption);
        return 1;
    });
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
    const QByteArray bytes = ExportBytes(store, format);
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
    QVERIFY(ExportBytes(store, ExchangeFormat::None).isEmpty());
    // An empty store still gets the CSV heading, and no vCard record.
    PhoneBookStore empty;
    QCOMPARE(ExportCsv(empty), QByteArray("Name,Fax number\r\n"));
    QVERIFY(ExportVCard(empty).isEmpty());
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
    const QString text = platform::FromCodePage(ExportBytes(source, format));
    PhoneBookStore target;
    const ImportResult result = ImportText(target, text, format);
    QCOMPARE(result.Added, 3);
    QVERIFY(!result.StoreFull);
    QCOMPARE(Contents(target), kThreeImported);
    QVERIFY(m_shown.isEmpty());
    // The same file again adds the same entries again, under new numbers.
    QCOMPARE(ImportText(target, text, format).Added, 3);
    QCOMPARE(std::get<0>(Contents(target).last()), 6);
    QCOMPARE(ImportText(target, text, ExchangeFormat::None).Added, 0);
    QCOMPARE(target.SpeedDials.size(), std::size_t{6});
}

void TestExchange::vcardCards()
{
    // No FN, only other TEL properties, a Cyrillic name, spaces and brackets, a card cut short.
    platform::SetThreadCodePageOverride(1251);
    QString text;
    QVERIFY(ReadImportFile(DataFile("cards.vcf"), text));
    QVERIFY(text.contains(QStringLiteral("FN:Иван\r\n")));
    PhoneBookStore store;
    const ImportResult result = ImportVCard(store, text);
    QCOMPARE(result.Added, 1);
    QCOMPARE(Contents(store), (Entries{{1, QStringLiteral("Jo Kim"), QStringLiteral("+123-4")}}));
}

void TestExchange::parse_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Entries>("expected");
    const auto vcf = ExchangeFormat::VCard;
    const auto csv = ExchangeFormat::Csv;
    auto card = [](const QString& body) { return "BEGIN:VCARD\r\n" + body + "END:VCARD\r\n"; };
    const QString ann = QStringLiteral("Ann");

    QTest::newRow("vcf empty") << vcf << QString() << Entries{};
    QTest::newRow("vcf LF only") << vcf << "BEGIN:VCARD\nFN:Ann\nTEL;WORK;FAX:1\nEND:VCARD\n" << Entries{};
    QTest::newRow("vcf lower case") << vcf << card("fn:Ann\r\ntel;work;fax:1\r\n") << Entries{};
    QTest::newRow("vcf no END") << vcf << "BEGIN:VCARD\r\nFN:Ann\r\nTEL;WORK;FAX:1\r\n" << Entries{};
    QTest::newRow("vcf value without line end in card")
        << vcf << "BEGIN:VCARD\r\nTEL;WORK;FAX:1\r\nFN:AnnEND:VCARD\r\n"
        << Entries{};
    QTest::newRow("vcf first FN and TEL")
        << vcf << card("FN:Ann\r\nFN:Bob\r\nTEL;WORK;FAX:1\r\nTEL;WORK;FAX:2\r\n") << Entries{{1, ann, "1"}};
    QTest::newRow("vcf properties in any order")
        << vcf << card("TEL;WORK;FAX:1\r\nX-FN:no\r\n") + card("TEL;WORK;FAX:2\r\nFN:Bob\r\n")
        << Entries{{1, "no", "1"}, {2, "Bob", "2"}};
    QTest::newRow("vcf BEGIN inside a card")
        << vcf << "BEGIN:VCARD\r\nFN:Ann\r\n" + card("FN:Bob\r\nTEL;WORK;FAX:2\r\n")
        << Entries{{1, ann, "2"}};
    QTest::newRow("vcf name cut to 32") << vcf << card("FN:" + QString(40, u'x') + "\r\nTEL;WORK;FAX:1\r\n")
                                        << Entries{{1, QString(32, u'x'), "1"}};
    QTest::newRow("vcf name of filtered characters only")
        << vcf << card("FN:\u00e9\u00e8\r\nTEL;WORK;FAX:1\r\n") + card("FN:Bob\r\nTEL;WORK;FAX:()\r\n")
        << Entries{};
    // Trimmed before filtering: an inner space outlives the letters around it.
    QTest::newRow("vcf two non-Latin words")
        << vcf
        << card("FN:\u0418\u0432\u0430\u043d \u041f\u0435\u0442\u0440\u043e\u0432\r\nTEL;WORK;FAX:1\r\n")
        << Entries{{1, " ", "1"}};

    QTest::newRow("csv heading skipped") << csv << "Name,Fax number\r\nName,123\r\nName ,456\r\nname,789\r\n"
                                         << Entries{{1, "Name ", "456"}, {2, "name", "789"}};
    QTest::newRow("csv spaces kept in name") << csv << "  Ann  , 1 2 \r\n" << Entries{{1, "  Ann  ", "12"}};
    QTest::newRow("csv further commas in number") << csv << "Ann,1,2,3\r\n" << Entries{{1, ann, "123"}};
    QTest::newRow("csv no comma") << csv << "Ann 123\r\nBob,4\r\n" << Entries{{1, "Bob", "4"}};
    QTest::newRow("csv last line without CR LF") << csv << "Ann,1\r\nBob,2" << Entries{{1, ann, "1"}};
    QTest::newRow("csv LF only") << csv << "Ann,1\nBob,2\n" << Entries{};
    QTest::newRow("csv bare CR in line") << csv << "Ann,1\r2\r\n" << Entries{{1, ann, "12"}};
    QTest::newRow("csv quotes dropped") << csv << "\"Ann\",\"1\"\r\n" << Entries{{1, ann, "1"}};
    QTest::newRow("csv empty fields") << csv << ",1\r\nAnn,\r\n,\r\n\r\n" << Entries{};
}

void TestExchange::parse()
{
    QFETCH(ExchangeFormat, format);
    QFETCH(QString, text);
    QFETCH(Entries, expected);
    PhoneBookStore store;
    const ImportResult result = ImportText(store, text, format);
    QCOMPARE(Contents(store), expected);
    QCOMPARE(result.Added, int(expected.size()));
    QVERIFY(m_shown.isEmpty());
}

void TestExchange::importNeverPasses200()
{
    QString five;
    for (int i = 1; i <= 5; ++i)
        five += QStringLiteral("N%1,%1\r\n").arg(i);

    // 198 entries with a gap at 17: two are added (17 and 200), then message 123 ends the parse.
    PhoneBookStore store;
    for (int i = 1; i <= 199; ++i)
        if (i != 17)
            Add(store, i, "x", "1");
    ImportResult result = ImportCsv(store, five);
    QCOMPARE(result.Added, 2);
    QVERIFY(result.StoreFull);
    QCOMPARE(store.SpeedDials.size(), std::size_t{200});
    QCOMPARE(std::get<0>(Contents(store).at(198)), 17);
    QCOMPARE(std::get<0>(Contents(store).at(199)), 200);
    QCOMPARE(m_shown, (QList<QPair<int, int>>{{123, 173}}));

    // 200 entries whose numbers leave some free (a device may send anything): still full.
    m_shown.clear();
    PhoneBookStore odd;
    for (int i = 0; i < 200; ++i)
        Add(odd, 0, "x", "1");
    QVERIFY(odd.FindFreeSpeedDialIndex() > 0);
    result = ImportCsv(odd, five);
    QCOMPARE(result.Added, 0);
    QVERIFY(result.StoreFull);
    QCOMPARE(odd.SpeedDials.size(), std::size_t{200});
    QCOMPARE(m_shown, (QList<QPair<int, int>>{{123, 173}}));

    // Entries that filter to nothing never ask for a number, so a full store shows nothing.
    m_shown.clear();
    QCOMPARE(ImportCsv(odd, QStringLiteral("\u4e2d,\u6587\r\n")).Added, 0);
    QVERIFY(m_shown.isEmpty());
}

void TestExchange::hostileTextKeepsLimits_data()
{
    QTest::addColumn<ExchangeFormat>("format");
    QTest::addColumn<QByteArray>("bytes");
    QRandomGenerator rng(20261213);
    QByteArray random(64 * 1024, '\0');
    for (char& c : random)
        c = static_cast<char>(rng.bounded(256));
    // Valid records between random bytes (no NUL, which would end the text), the last one cut.
    QByteArray noNul = random;
    noNul.replace('\0', '\x01');
    QByteArray mixed;
    for (int i = 0; i < 300; ++i)
        mixed += noNul.mid(i * 7, i % 13) + "BEGIN:VCARD\r\nFN:A" + QByteArray::number(i) +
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
        const ImportResult result = ImportText(store, platform::FromCodePage(bytes, cp), format);
        QVERIFY(store.SpeedDials.size() <= std::size_t{200});
        QCOMPARE(int(store.SpeedDials.size()), result.Added);
        for (std::size_t i = 0; i < store.SpeedDials.size(); ++i) {
            const SpeedDialEntry& e = store.SpeedDials[i];
            QCOMPARE(e.Index, int(i) + 1);
            QVERIFY(e.Name[0] != '\0' && e.FaxNumber[0] != '\0');
            QCOMPARE(e.Name[kTextField - 1], '\0');
            QCOMPARE(e.FaxNumber[kTextField - 1], '\0');
        }
        // A Shift-JIS lead byte may take the B of a BEGIN along: no count for that code page.
        if (format == ExchangeFormat::VCard && cp != 932 && bytes.contains("FN:A1\r\n"))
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
    // A NUL ends the text as it ends the converted buffer.
    f.write(QByteArray("M\xfc,1\r\nAb,2\r\n\0Cd,3\r\n", 18));
    f.close();
    QString text;
    QVERIFY(ReadImportFile(path, text));
    QCOMPARE(text, QStringLiteral("Mü,1\r\nAb,2\r\n"));

    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    QVERIFY(ReadImportFile(path, text));
    QVERIFY(text.isEmpty());

    // A lead byte at the very end of a double-byte file.
    platform::SetThreadCodePageOverride(932);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("Ab,1\r\n\x82");
    f.close();
    QVERIFY(ReadImportFile(path, text));
    QVERIFY(text.startsWith(QStringLiteral("Ab,1\r\n")));

    // Large files are converted in pieces: double-byte characters around the piece borders, a
    // line far longer than a piece, and a lead byte at the very end.
    QByteArray large;
    for (int i = 0; large.size() < 3 * 1024 * 1024; ++i)
        large += QByteArray("\x93\x60", 2).repeated(i % 977) + (i % 2 ? "\r\n" : "x\n");
    large += QByteArray("\x82\xa0").repeated(1024 * 1024) + "\n\x82";
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(large);
    f.close();
    QVERIFY(ReadImportFile(path, text));
    QCOMPARE(text.size(), platform::FromCodePage(large).size());
    QVERIFY(text == platform::FromCodePage(large));
}

void TestExchange::readImportFileRefuses()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString text = QStringLiteral("unchanged");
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
    QCOMPARE(text, QStringLiteral("unchanged"));
    QVERIFY(big.resize(kMaxImportFileBytes));
    QVERIFY(ReadImportFile(big.fileName(), text));
    QVERIFY(text.isEmpty());
}

QTEST_GUILESS_MAIN(TestExchange)
#include "test_exchange.moc"
