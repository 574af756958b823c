// dalvena-phonebook's backup and restore of a full phonebook (200 entries, 10 groups of 99) against
// the device emulator on loopback, against a bare client that sends the same request bytes to the
// same emulator, reads the same replies and writes (or reads) the same file.
#include "../tools/dalvena-phonebook/PhonebookTool.h"
#include "BenchMain.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

struct Emulator
{
    QTemporaryDir dir;
    QProcess process;
    QByteArray port;

    Emulator()
    {
        QFile book(dir.filePath(QStringLiteral("book.txt")));
        book.open(QIODevice::WriteOnly);
        for (int i = 1; i <= 200; ++i)
            book.write(QStringLiteral("entry\t%1\tContact %1 Example Name\t+49 30 %2\n")
                           .arg(i)
                           .arg(i * 7919)
                           .toUtf8());
        for (int g = 1; g <= 10; ++g) {
            QStringList members;
            for (int m = 0; m < 99; ++m)
                members << QString::number(1 + (g * 13 + m) % 200);
            book.write(QStringLiteral("group\t%1\tGroup %1\t%2\n")
                           .arg(g)
                           .arg(members.join(QLatin1Char(',')))
                           .toUtf8());
        }
        book.close();
        process.setProgram(QStringLiteral(MFP_EMULATOR_PATH));
        process.setArguments({QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                              QStringLiteral("--phonebook"), book.fileName(),
                              QStringLiteral("--memory-only")});
        process.start();
        process.waitForStarted();
        while (port.isEmpty() && process.waitForReadyRead(10000))
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line.startsWith("LISTENING "))
                    port = line.mid(line.lastIndexOf(':') + 1);
            }
        qputenv("DALVENA_DEVICE_PORT", port);
        qputenv("LC_ALL", "C");
    }
    ~Emulator()
    {
        process.terminate();
        process.waitForFinished();
    }
    QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

Emulator& E()
{
    static Emulator e;
    return e;
}

QStringList Args(const char* command)
{
    return {QStringLiteral("127.0.0.1"), QString::fromLatin1(command), E().File("backup.json"),
            QStringLiteral("--yes"), QStringLiteral("--quiet")};
}

// ---- The bare client ----------------------------------------------------------------------

std::uint32_t Le32(const char* p)
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

int Connect()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(E().port.toInt()));
    ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    return fd;
}

/// Sends the request and reads `replies` whole messages; returns their bytes.
QByteArray RoundTrip(const QByteArray& request, int replies)
{
    const int fd = Connect();
    ::send(fd, request.constData(), static_cast<size_t>(request.size()), MSG_NOSIGNAL);
    QByteArray got;
    char buffer[65536];
    qsizetype complete = 0;
    for (int seen = 0; seen < replies;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            break;
        got.append(buffer, n);
        while (seen < replies && got.size() - complete >= 32 &&
               got.size() - complete >= 32 + static_cast<qsizetype>(Le32(got.constData() + complete + 20))) {
            complete += 32 + Le32(got.constData() + complete + 20);
            ++seen;
        }
    }
    ::close(fd);
    return got;
}

QByteArray Header(int command, int dataType, qsizetype dataLen)
{
    QByteArray h(32, '\0');
    std::memcpy(h.data(), "1PFM", 4);
    h[4] = static_cast<char>(command);
    h[8] = static_cast<char>(dataType);
    for (int i = 0; i < 4; ++i)
        h[20 + i] = static_cast<char>((dataLen >> (8 * i)) & 0xFF);
    return h;
}

const QByteArray kReadRequest = "@FAX" + Header(15, 1, 0);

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
        Save(E().File("bare.bin"), RoundTrip(kReadRequest, 2));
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
    const QByteArray replies = RoundTrip(kReadRequest, 2);
    const qsizetype first = 32 + Le32(replies.constData() + 20);
    const QByteArray speedDials = replies.mid(32, first - 32);
    const QByteArray groups = replies.mid(first + 32);
    const QByteArray write =
        "@FAX" + Header(16, 1, speedDials.size()) + speedDials + Header(16, 2, groups.size()) + groups;
    Save(E().File("bare-write.bin"), write);
    for (auto _ : state) {
        QFile f(E().File("bare-write.bin"));
        f.open(QIODevice::ReadOnly);
        RoundTrip(f.readAll(), 1);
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
