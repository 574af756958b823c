// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// dalvena-phonebook's backup and restore of a full phonebook (200 entries, 10 groups of 99) against
// the device emulator on loopback, against a bare client that sends the same request bytes to the
// same emulator, reads the same replies and writes (or reads) the same file.
#include "../tools/dalvena-phonebook/PhonebookTool.h"
#include "BenchEmulator.h"
#include "BenchMain.h"
#include "device/MessageFormat.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Device : bench::FullBookDevice
{
    Device() { qputenv("LC_ALL", "C"); }
    QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

Device& E()
{
    static Device d;
    return d;
}

QStringList Args(const char* command)
{
    return {QStringLiteral("127.0.0.1"), QString::fromLatin1(command), E().File("backup.json"),
            QStringLiteral("--yes"), QStringLiteral("--quiet")};
}

QByteArray RoundTrip(const QList<QByteArray>& pieces, int replies)
{
    return bench::BareExchange(E().emulator.Port, pieces, replies);
}

void Save(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// ---- Benchmarks ---------------------------------------------------------------------------

void BM_ToolBackup(benchmark::State& state)
{
    E();
    for (auto _ : state)
        if (RunPhonebookTool(Args("backup")) != 0)
            state.SkipWithError("backup failed");
}
BENCHMARK(BM_ToolBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareBackup(benchmark::State& state)
{
    E();
    for (auto _ : state)
        Save(E().File("bare.bin"), RoundTrip(ReadRequestPieces(), 2));
}
BENCHMARK(BM_BareBackup)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ToolRestore(benchmark::State& state)
{
    if (RunPhonebookTool(Args("backup")) != 0)
        state.SkipWithError("no backup to restore");
    for (auto _ : state)
        if (RunPhonebookTool(Args("restore")) != 0)
            state.SkipWithError("restore failed");
}
BENCHMARK(BM_ToolRestore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareRestore(benchmark::State& state)
{
    // The write the device must receive: its own read replies as write messages.
    const QByteArray replies = RoundTrip(ReadRequestPieces(), 2);
    if (replies.isEmpty()) {
        state.SkipWithError("the emulator did not answer");
        return;
    }
    const qsizetype first = kMsgHeadSize + MsgHead::Decode(replies.constData()).DataLen;
    const QByteArray write =
        Preamble() +
        EncodeMessage(MSG_CMD_WRITE, MSG_DATA_SPEEDDIAL, replies.mid(kMsgHeadSize, first - kMsgHeadSize)) +
        EncodeMessage(MSG_CMD_WRITE, MSG_DATA_GROUP, replies.mid(first + kMsgHeadSize));
    Save(E().File("bare-write.bin"), write);
    for (auto _ : state) {
        QFile f(E().File("bare-write.bin"));
        f.open(QIODevice::ReadOnly);
        RoundTrip({f.readAll()}, 1);
    }
}
BENCHMARK(BM_BareRestore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole program as a user starts it: process start, language, link, file.
void BM_ToolBackupProcess(benchmark::State& state)
{
    E();
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral(PHONEBOOK_TOOL_PATH), Args("backup"));
        p.waitForFinished();
    }
}
BENCHMARK(BM_ToolBackupProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

DALVENA_BENCHMARK_QT_MAIN()
