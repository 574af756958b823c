// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Import speed for files of 1 MB and 10 MB of each kind the import reads, whose records nearly
// all filter to nothing, so the parse runs to the end of the file: reading the file
// (ReadImportFile), parsing its bytes, and the whole import. Then files shaped to hurt a reader
// that is not linear (many columns and short rows, one huge line, many tiny cards) against an
// ordinary file of the same size and format: the goal is at most twice its time.
#include "app/Messages.h"
#include "phonebook/Exchange.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>

namespace {

constexpr int kValidEntries = 100; // spread over the file, fewer than a store holds

// The kinds of file: our own two formats, then the exports of other programs.
enum Kind { OwnVCard, OwnCsv, VCard3, VCard4, OutlookCsv, GoogleCsv, ThunderbirdCsv };

ExchangeFormat FormatOf(int kind)
{
    return kind == OwnVCard || kind == VCard3 || kind == VCard4 ? ExchangeFormat::VCard : ExchangeFormat::Csv;
}

QByteArray Heading(int kind)
{
    switch (kind) {
    case OutlookCsv:
        return "Title,First Name,Middle Name,Last Name,Suffix,Company,Department,Job Title,Business Street,"
               "Business City,Business Postal Code,Business Country/Region,Business Fax,Business Phone,"
               "Home Phone,Mobile Phone,E-mail Address,Notes\r\n";
    case GoogleCsv:
        return "Name,Given Name,Family Name,Group Membership,E-mail 1 - Type,E-mail 1 - Value,"
               "Phone 1 - Type,Phone 1 - Value,Phone 2 - Type,Phone 2 - Value\r\n";
    case ThunderbirdCsv:
        return "First Name,Last Name,Display Name,Nickname,Primary Email,Work Phone,Home Phone,"
               "Fax Number,Mobile Number,Work City,Notes\r\n";
    default:
        return QByteArray();
    }
}

// Names of signs (code page 1252) or in Cyrillic (UTF-8): nothing the name filter keeps. Numbers
// that may be empty or not.
QByteArray Record(int kind, int i, bool valid)
{
    const QByteArray name =
        valid ? "Ann " + QByteArray::number(i) : QByteArray("\xa4\xa7\xb6\xa9\xae\xb1\xb0");
    const QByteArray utf8Name = valid ? name : QByteArray("\xd0\x98\xd0\xb2\xd0\xb0\xd0\xbd");
    const QByteArray last = valid ? QByteArray("Lee") : utf8Name;
    const QByteArray number =
        (!valid && i % 3 == 0) ? QByteArray("n/a") : "+49 (30) " + QByteArray::number(i);
    switch (kind) {
    case OwnCsv:
        return name + ',' + number + "\r\n";
    case VCard3:
        return "BEGIN:VCARD\nVERSION:3.0\nN:" + utf8Name + ";;;;\nFN:" + utf8Name +
               "\nORG:Example Org;\nitem1.TEL;type=WORK;type=FAX:" + number +
               "\nitem2.TEL;type=HOME;type=VOICE;type=pref:" + number +
               "\nitem3.ADR;type=WORK:;;1 Main St;Springfield;;12345;\n NOTE:folded\nEND:VCARD\n";
    case VCard4:
        return "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:" + utf8Name + "\r\nN:" + utf8Name +
               ";;;;\r\nTEL;VALUE=uri;TYPE=\"work,fax\":tel:" + QByteArray(number).replace(' ', '-') +
               "\r\nTEL;VALUE=uri;TYPE=home:tel:" + number + "\r\nEMAIL:ann@example.com\r\nEND:VCARD\r\n";
    case OutlookCsv:
        return ",\"" + utf8Name + "\",," + last +
               ",,\"Example, Inc.\",Sales,,\"1 Main St\r\nSuite 2\",Springfield,12345,"
               "USA,\"" +
               number + "\",555-0100,,,ann@example.com,\"said \"\"hi\"\"\"\r\n";
    case GoogleCsv:
        return utf8Name + ' ' + last + ',' + utf8Name + ',' + last +
               ",* myContacts,* Work,ann@example.com,Work Fax," + number + ",Mobile,555-0100\r\n";
    case ThunderbirdCsv:
        return utf8Name + ',' + last + ',' + utf8Name + ' ' + last + ",,ann@example.com,555-0100,," + number +
               ",555-0101,Springfield,\"two\nlines\"\r\n";
    default:
        return "BEGIN:VCARD\r\nVERSION:2.1\r\nN:" + name + ";\r\nFN:" + name + "\r\nTEL;WORK;FAX:" + number +
               "\r\nTEL;HOME:" + number + "\r\nEND:VCARD\r\n\r\n";
    }
}

struct BenchFile
{
    QString path;
    int validEntries = 0;
};

// One file per format and size, written once, with about kValidEntries usable records spread
// evenly over it.
const BenchFile& File(int kind, qint64 bytes)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, qint64>, BenchFile> files;
    BenchFile& file = files[{kind, bytes}];
    if (file.path.isEmpty()) {
        const qint64 average = (Record(kind, 1000, false).size() * 2 + Record(kind, 999, false).size()) / 3;
        const qint64 every = std::max<qint64>(1, bytes / average / kValidEntries);
        QByteArray content = Heading(kind);
        content.reserve(bytes + 1024);
        for (qint64 i = 0; content.size() < bytes; ++i) {
            const bool valid = i % every == every / 2;
            file.validEntries += valid ? 1 : 0;
            content += Record(kind, static_cast<int>(i), valid);
        }
        file.path = dir.filePath(QStringLiteral("book%1.%2")
                                     .arg(bytes)
                                     .arg(FormatOf(kind) == ExchangeFormat::VCard
                                              ? QStringLiteral("%1.vcf").arg(kind)
                                              : QStringLiteral("%1.csv").arg(kind)));
        QFile f(file.path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
    }
    return file;
}

int KindArg(const benchmark::State& state)
{
    return static_cast<int>(state.range(0));
}

qint64 SizeArg(const benchmark::State& state)
{
    return state.range(1) * 1000 * 1000;
}

void Setup()
{
    platform::SetThreadCodePageOverride(1252);
    SetMessageHandler([](int, int, bool) { return 1; });
}

void BM_ReadFile(benchmark::State& state)
{
    Setup();
    const QString path = File(KindArg(state), SizeArg(state)).path;
    for (auto _ : state) {
        QByteArray bytes;
        if (!ReadImportFile(path, bytes))
            state.SkipWithError("file not read");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * SizeArg(state));
}

void BM_Parse(benchmark::State& state)
{
    Setup();
    const int kind = KindArg(state);
    const BenchFile& file = File(kind, SizeArg(state));
    if (file.validEntries >= kMaxSpeedDials)
        state.SkipWithError("the store would fill before the end of the file");
    QByteArray bytes;
    ReadImportFile(file.path, bytes);
    for (auto _ : state) {
        PhoneBookStore store;
        const ImportResult result = ImportBytes(store, bytes, FormatOf(kind));
        if (result.Added != file.validEntries)
            state.SkipWithError("unexpected number of entries");
    }
    state.SetBytesProcessed(state.iterations() * SizeArg(state));
}

void BM_Import(benchmark::State& state)
{
    Setup();
    const int kind = KindArg(state);
    const QString path = File(kind, SizeArg(state)).path;
    for (auto _ : state) {
        QByteArray bytes;
        ReadImportFile(path, bytes);
        PhoneBookStore store;
        benchmark::DoNotOptimize(ImportBytes(store, bytes, FormatOf(kind)).Added);
    }
    state.SetBytesProcessed(state.iterations() * SizeArg(state));
}

// Arguments: kind (0 own vCard, 1 own CSV, 2 vCard 3.0, 3 vCard 4.0, 4 Outlook CSV, 5 Google CSV,
// 6 Thunderbird CSV) and size in MB.
void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"kind", "MB"});
    for (int kind = OwnVCard; kind <= ThunderbirdCsv; ++kind)
        for (int mb : {1, 10})
            b->Args({kind, mb});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadFile)->Apply(Sizes);
BENCHMARK(BM_Parse)->Apply(Sizes);
BENCHMARK(BM_Import)->Apply(Sizes);

// ---- Shapes ----------------------------------------------------------------------------------

enum Shape {
    OrdinaryCsv,   // an Outlook export
    ManyColumns,   // a Google heading of 2000 labelled phones, then rows of three cells
    HugeHeading,   // one line: a heading of short cells, no rows
    HugeRow,       // a heading, then one row of short cells
    HugeCell,      // a heading, then one quoted cell of lines and commas
    OrdinaryVCard, // vCard 3.0 cards of a dozen properties
    TinyCards,     // BEGIN and END, nothing between
};

QByteArray ShapeBytes(int shape, qint64 size)
{
    QByteArray out;
    out.reserve(size + 4096);
    const auto fill = [&](const QByteArray& piece) {
        while (out.size() < size)
            out += piece;
    };
    switch (shape) {
    case OrdinaryCsv:
        out = Heading(OutlookCsv);
        for (int i = 0; out.size() < size; ++i)
            out += Record(OutlookCsv, i, false);
        break;
    case ManyColumns:
        out = "Name";
        for (int n = 1; n <= 2000; ++n)
            out += ",Phone " + QByteArray::number(n) + " - Type,Phone " + QByteArray::number(n) + " - Value";
        out += "\r\n";
        for (int i = 0; out.size() < size; ++i)
            out += "\xd0\x98\xd0\xb2,Work Fax," + QByteArray::number(i) + "\r\n";
        break;
    case HugeHeading:
        for (int i = 0; out.size() < size; ++i)
            out += "Column " + QByteArray::number(i) + ',';
        break;
    case HugeRow:
        out = Heading(OutlookCsv);
        fill("x,");
        break;
    case HugeCell:
        out = Heading(OutlookCsv) + "\"";
        fill("a, b\r\n");
        out += "\"\r\n";
        break;
    case OrdinaryVCard:
        for (int i = 0; out.size() < size; ++i)
            out += Record(VCard3, i, false);
        break;
    case TinyCards:
        fill("BEGIN:VCARD\r\nEND:VCARD\r\n");
        break;
    default:
        break;
    }
    return out;
}

void BM_Shape(benchmark::State& state)
{
    Setup();
    const int shape = static_cast<int>(state.range(0));
    const QByteArray bytes = ShapeBytes(shape, SizeArg(state));
    const ExchangeFormat format = shape >= OrdinaryVCard ? ExchangeFormat::VCard : ExchangeFormat::Csv;
    for (auto _ : state) {
        PhoneBookStore store;
        const ImportResult result = ImportBytes(store, bytes, format);
        if (result.Added != 0)
            state.SkipWithError("the shapes hold no usable record");
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Seconds of CPU time this thread has used.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A shape against the ordinary file of its format and size, imported in turn within each
// iteration so that a busy machine slows both alike: the counters are the ratios of their CPU
// and wall times.
void BM_ShapeRatio(benchmark::State& state)
{
    Setup();
    const int shape = static_cast<int>(state.range(0));
    const bool vcard = shape >= OrdinaryVCard;
    const QByteArray bytes = ShapeBytes(shape, SizeArg(state));
    const QByteArray ordinary = ShapeBytes(vcard ? OrdinaryVCard : OrdinaryCsv, SizeArg(state));
    const ExchangeFormat format = vcard ? ExchangeFormat::VCard : ExchangeFormat::Csv;
    double cpu[2] = {0, 0};
    double wall[2] = {0, 0};
    for (auto _ : state) {
        for (int which = 0; which < 2; ++which) {
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = ThreadSeconds();
            PhoneBookStore store;
            benchmark::DoNotOptimize(ImportBytes(store, which == 0 ? ordinary : bytes, format).Skipped);
            cpu[which] += ThreadSeconds() - startCpu;
            wall[which] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    state.counters["cpu_ratio"] = cpu[1] / cpu[0];
    state.counters["wall_ratio"] = wall[1] / wall[0];
    state.counters["ordinary_ms"] = cpu[0] * 1000 / static_cast<double>(state.iterations());
    state.counters["shape_ms"] = cpu[1] * 1000 / static_cast<double>(state.iterations());
}

// Arguments: shape (0 ordinary CSV, 1 many columns, 2 huge heading, 3 huge row, 4 huge cell,
// 5 ordinary vCard, 6 tiny cards) and size in MB.
BENCHMARK(BM_Shape)
    ->ArgNames({"shape", "MB"})
    ->ArgsProduct({{OrdinaryCsv, ManyColumns, HugeHeading, HugeRow, HugeCell, OrdinaryVCard, TinyCards},
                   {1, 3}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShapeRatio)
    ->ArgNames({"shape", "MB"})
    ->ArgsProduct({{ManyColumns, HugeHeading, HugeRow, HugeCell, TinyCards}, {1, 3}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
