// Import speed for vCard and CSV files of 1 MB and 10 MB whose records nearly all filter to
// nothing, so the parse runs to the end of the file: reading the raw bytes, reading and converting
// (ReadImportFile), parsing the converted text, and the whole import.
#include "app/Messages.h"
#include "phonebook/Exchange.h"
#include "phonebook/PhoneBookStore.h"
#include "platform/CodePage.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>

namespace {

constexpr int kValidEntries = 100; // spread over the file, fewer than a store holds

// Names in a Latin script with no letter of the name filter, numbers that may be empty or not.
QByteArray Record(ExchangeFormat format, int i, bool valid)
{
    const QByteArray name =
        valid ? "Ann " + QByteArray::number(i) : QByteArray("\xc4\xd6\xdc\xdf\xe9\xe8\xe7");
    const QByteArray number =
        (!valid && i % 3 == 0) ? QByteArray("n/a") : "+49 (30) " + QByteArray::number(i);
    if (format == ExchangeFormat::Csv)
        return name + ',' + number + "\r\n";
    return "BEGIN:VCARD\r\nVERSION:2.1\r\nN:" + name + ";\r\nFN:" + name + "\r\nTEL;WORK;FAX:" + number +
           "\r\nTEL;HOME:" + number + "\r\nEND:VCARD\r\n\r\n";
}

struct BenchFile
{
    QString path;
    int validEntries = 0;
};

// One file per format and size, written once, with about kValidEntries usable records spread
// evenly over it.
const BenchFile& File(ExchangeFormat format, qint64 bytes)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, qint64>, BenchFile> files;
    BenchFile& file = files[{static_cast<int>(format), bytes}];
    if (file.path.isEmpty()) {
        const qint64 average =
            (Record(format, 1000, false).size() * 2 + Record(format, 999, false).size()) / 3;
        const qint64 every = std::max<qint64>(1, bytes / average / kValidEntries);
        QByteArray content;
        content.reserve(bytes + 1024);
        for (qint64 i = 0; content.size() < bytes; ++i) {
            const bool valid = i % every == every / 2;
            file.validEntries += valid ? 1 : 0;
            content += Record(format, static_cast<int>(i), valid);
        }
        file.path = dir.filePath(
            QStringLiteral("book%1.%2")
                .arg(bytes)
                .arg(format == ExchangeFormat::VCard ? QStringLiteral("vcf") : QStringLiteral("csv")));
        QFile f(file.path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
    }
    return file;
}

ExchangeFormat FormatArg(const benchmark::State& state)
{
    return state.range(0) == 0 ? ExchangeFormat::VCard : ExchangeFormat::Csv;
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

void BM_ReadBytes(benchmark::State& state)
{
    Setup();
    const QString path = File(FormatArg(state), SizeArg(state)).path;
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QByteArray bytes = f.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * SizeArg(state));
}

void BM_ReadAndConvert(benchmark::State& state)
{
    Setup();
    const QString path = File(FormatArg(state), SizeArg(state)).path;
    for (auto _ : state) {
        QString text;
        if (!ReadImportFile(path, text))
            state.SkipWithError("file not read");
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(state.iterations() * SizeArg(state));
}

void BM_Parse(benchmark::State& state)
{
    Setup();
    const ExchangeFormat format = FormatArg(state);
    const BenchFile& file = File(format, SizeArg(state));
    if (file.validEntries >= kMaxSpeedDials)
        state.SkipWithError("the store would fill before the end of the file");
    QString text;
    ReadImportFile(file.path, text);
    for (auto _ : state) {
        PhoneBookStore store;
        const ImportResult result = ImportText(store, text, format);
        if (result.Added != file.validEntries)
            state.SkipWithError("unexpected number of entries");
    }
    state.SetBytesProcessed(state.iterations() * SizeArg(state));
}

void BM_Import(benchmark::State& state)
{
    Setup();
    const ExchangeFormat format = FormatArg(state);
    const QString path = File(format, SizeArg(state)).path;
    for (auto _ : state) {
        QString text;
        ReadImportFile(path, text);
        PhoneBookStore store;
        benchmark::DoNotOptimize(ImportText(store, text, format).Added);
    }
    state.SetBytesProcessed(state.iterations() * SizeArg(state));
}

// Arguments: format (0 vCard, 1 CSV) and size in MB.
void Sizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"csv", "MB"});
    for (int format : {0, 1})
        for (int mb : {1, 10})
            b->Args({format, mb});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ReadBytes)->Apply(Sizes);
BENCHMARK(BM_ReadAndConvert)->Apply(Sizes);
BENCHMARK(BM_Parse)->Apply(Sizes);
BENCHMARK(BM_Import)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
