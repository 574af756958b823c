// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// mfp-emulator: plays the multifunction printer's fax phonebook service on TCP and on a
// pseudo-terminal. Its wire encoding is written here on its own, so that it can serve as the
// reference the program's own message code is tested against.
#include "Phonebook.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr char kPreamble[] = "@FAX";
constexpr char kMagic[] = "1PFM";
// Each message starts with a 32-byte header: this magic, then little-endian 32-bit words for
// command (offset 4), data type (8), a zero word (12), status (16), DataLen (20) and two zero
// words (24, 28). Parse reads only command, data type and DataLen.
constexpr std::size_t kHead = 32;
// Any header announcing more than 1 MiB makes Parse throw away everything buffered on that link,
// not just that message.
constexpr std::uint32_t kMaxDataLen = 1u << 20;
// How long WriteAll waits for a blocked link to take more bytes before giving up on the reply; the
// link stays open afterwards.
constexpr int kWriteWaitMs = 20000;

// Every fault-injection field defaults to "off", so an emulator started without options answers
// like a well-behaved device with status 0 everywhere.
struct Options
{
    std::string listen = "127.0.0.1:9100";
    bool pty = false;
    std::string phonebook;
    bool memoryOnly = false;
    int codePage = 1252;
    std::string log;
    std::int32_t statusSpeedDial = 0;
    std::int32_t statusGroup = 0;
    std::int32_t statusWrite = 0;
    // Zero means each transfer goes out in one write; a positive value is the chunk size in bytes.
    int chunk = 0;
    // The gap is only taken between chunks of the same transfer, never between transfers.
    int chunkGapMs = 20;
    bool oneTransfer = false;
    int delayMs = 0;
    bool noReply = false;
    bool badMagic = false;
    bool wrongCommand = false;
    bool statusFirst = false;
    // Negative means off; zero still sends the lone status report, just with no wait after it.
    int statusAloneMs = -1;
    bool cutSpeedDial = false;
    bool cutGroup = false;
    bool flood = false;
    bool closeAtOnce = false;
    bool closeMidJob = false;
    bool ackSpeedDial = false;
    // Zero means not given; a non-zero value beats statusWrite when the group list of a write is
    // answered.
    std::int32_t refuseGroup = 0;
    bool watchStdin = false;
};

// Goes to stdout; ParseOptions exits with code 0 right after calling it.
void PrintHelp()
{
    std::puts(
        "Usage: mfp-emulator [options]\n"
        "Plays a multifunction printer that keeps a fax phonebook, on TCP and on a pseudo-terminal.\n"
        "\n"
        "  --listen ADDR:PORT       TCP address to serve (default 127.0.0.1:9100; port 0 picks a free one)\n"
        "  --pty                    also serve on a pseudo-terminal; prints \"PTY <path>\"\n"
        "  --phonebook FILE         phonebook text file (entry/group lines, UTF-8); empty book if omitted\n"
        "  --memory-only            never write the phonebook file back\n"
        "  --codepage N             device code page for texts on the wire (default 1252)\n"
        "  --log FILE               append one line per received message (command, data type,\n"
        "                           DataLen, preamble, hex of the bytes)\n"
        "Fault injection:\n"
        "  --status-speeddial N     status of the speed-dial list reply\n"
        "  --status-group N         status of the group list reply\n"
        "  --status-write N         status of the write reply (non-zero: phonebook unchanged)\n"
        "  --ack-speeddial          answer the speed-dial list of a write on its own (status 0,\n"
        "                           data type 1) and keep it at once, before the group list comes\n"
        "  --refuse-group N         with --ack-speeddial implied: refuse the group list that follows\n"
        "                           with status N, keeping the speed-dial list (half a write)\n"
        "  --chunk N                cut each reply into writes of N bytes\n"
        "  --chunk-gap-ms N         pause between chunks (default 20)\n"
        "  --one-transfer           send both read replies in one write\n"
        "  --delay-ms N             wait N ms before replying\n"
        "  --no-reply               never reply\n"
        "  --bad-magic              replies carry a wrong header magic\n"
        "  --wrong-command          replies carry the other command (15 <-> 16)\n"
        "  --status-first           send a status report (command 17) before each reply\n"
        "  --status-alone MS        send a status report (command 17) on its own, then the\n"
        "                           replies MS ms later\n"
        "  --cut-speeddial          the speed-dial list's count announces one record more than\n"
        "                           the reply holds\n"
        "  --cut-group              likewise for the group list\n"
        "  --flood                  answer every request with status reports without end, until\n"
        "                           the program closes the link or stops reading\n"
        "  --close-at-once          close each TCP connection right after accepting it\n"
        "  --close-mid-job          close the TCP connection, without an answer, once a request\n"
        "                           (or a write's speed-dial list) has come\n"
        "  --watch-stdin            stop when standard input ends (a test runner that dies\n"
        "                           closes it, so no emulator is left behind)\n"
        "  --help                   this text\n"
        "\n"
        "Prints \"LISTENING <addr>:<port>\" when ready. SIGINT or SIGTERM stop it.");
}

// Succeeds only when the whole text is one base-10 number inside [low, high]. For example "12x"
// fails on the trailing 'x', "" fails because nothing was read, and an out-of-range or overflowing
// value fails too; value is untouched on failure.
bool ParseNumber(const char* text, long low, long high, long& value)
{
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < low || v > high)
        return false;
    value = v;
    return true;
}

// Accepts both "--name value" and "--name=value" and stops at the first bad argument with nullopt.
// A later occurrence of an option overrides an earlier one.
std::optional<Options> ParseOptions(int argc, char** argv)
{
    Options o;
    struct Flag
    {
        const char* name;
        bool* target;
    };
    const Flag flags[] = {{"--pty", &o.pty},
                          {"--memory-only", &o.memoryOnly},
                          {"--one-transfer", &o.oneTransfer},
                          {"--no-reply", &o.noReply},
                          {"--bad-magic", &o.badMagic},
                          {"--wrong-command", &o.wrongCommand},
                          {"--status-first", &o.statusFirst},
                          {"--cut-speeddial", &o.cutSpeedDial},
                          {"--cut-group", &o.cutGroup},
                          {"--flood", &o.flood},
                          {"--close-at-once", &o.closeAtOnce},
                          {"--close-mid-job", &o.closeMidJob},
                          {"--ack-speeddial", &o.ackSpeedDial},
                          {"--watch-stdin", &o.watchStdin}};
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasValue = false;
        // Only arguments beginning with "--" are split at their first '='; "-h" never carries an
        // inline value.
        if (const auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasValue = true;
        }
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            std::exit(0);
        }
        bool matched = false;
        // The names are distinct, so at most one flag matches and the loop needs no break.
        for (const Flag& f : flags) {
            if (arg == f.name) {
                *f.target = true;
                matched = true;
            }
        }
        if (matched)
            continue;
        // Prefers the inline "=value". Otherwise it consumes the next argv element and advances i,
        // so the outer loop does not treat that value as an option. Returns nullptr when the
        // arguments have run out.
        auto next = [&]() -> const char* {
            if (hasValue)
                return value.c_str();
            if (i + 1 >= argc)
                return nullptr;
            return argv[++i];
        };
        auto number = [&](long low, long high, long& out) {
            const char* v = next();
            if (!v || !ParseNumber(v, low, high, out)) {
                std::fprintf(stderr, "mfp-emulator: %s needs a number from %ld to %ld\n", arg.c_str(), low,
                             high);
                return false;
            }
            return true;
        };
        long n = 0;
        if (arg == "--listen" || arg == "--phonebook" || arg == "--log") {
            const char* v = next();
            if (!v) {
                std::fprintf(stderr, "mfp-emulator: %s needs a value\n", arg.c_str());
                return std::nullopt;
            }
            (arg == "--listen" ? o.listen : arg == "--phonebook" ? o.phonebook : o.log) = v;
        } else if (arg == "--codepage") {
            if (!number(1, 65535, n))
                return std::nullopt;
            o.codePage = static_cast<int>(n);
        } else if (arg == "--status-speeddial" || arg == "--status-group" || arg == "--status-write" ||
                   arg == "--refuse-group") {
            // The full int32 range, so negative statuses can be injected too.
            if (!number(-2147483647L - 1, 2147483647L, n))
                return std::nullopt;
            (arg == "--status-speeddial" ? o.statusSpeedDial
             : arg == "--status-group"   ? o.statusGroup
             : arg == "--status-write"   ? o.statusWrite
                                         : o.refuseGroup) = static_cast<std::int32_t>(n);
            // Refusing the group list only leaves half a write if the speed-dial list was already
            // kept, so the per-list acknowledgement is switched on as well. Even "--refuse-group
            // 0" does this, with the write status then coming from statusWrite.
            if (arg == "--refuse-group")
                o.ackSpeedDial = true;
        } else if (arg == "--chunk" || arg == "--chunk-gap-ms" || arg == "--delay-ms" ||
                   arg == "--status-alone") {
            // Upper bound 600000: ten minutes for the millisecond options, bytes for --chunk.
            if (!number(0, 600000, n))
                return std::nullopt;
            (arg == "--chunk"          ? o.chunk
             : arg == "--chunk-gap-ms" ? o.chunkGapMs
             : arg == "--delay-ms"     ? o.delayMs
                                       : o.statusAloneMs) = static_cast<int>(n);
        } else {
            std::fprintf(stderr, "mfp-emulator: unknown option %s (see --help)\n", arg.c_str());
            return std::nullopt;
        }
    }
    return o;
}

// Signals only write a byte here; the main loop does the work.
int g_signalPipe[2] = {-1, -1};

// Runs in signal context and so only writes to the pipe. errno is restored so the interrupted code
// sees its own value. Because the pipe is non-blocking, a full pipe cannot hang the handler, and
// the write result is ignored.
void OnSignal(int)
{
    const int saved = errno;
    const char c = 1;
    [[maybe_unused]] const ssize_t r = ::write(g_signalPipe[1], &c, 1);
    errno = saved;
}

// Appends the low byte first; for example 15 becomes 0f 00 00 00.
void PutLE32(std::string& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xFF);
}

// Assembles from the highest-addressed byte down, so bytes 0f 00 00 00 give 15. The caller must
// guarantee four readable bytes at p.
std::uint32_t GetLE32(const char* p)
{
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

// Two lowercase digits per byte, high nibble first; for example byte 0x0f becomes "0f".
std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

struct Message
{
    bool preamble = false;
    std::int32_t command = 0;
    std::int32_t dataType = 0;
    std::uint32_t dataLen = 0;
    // Bytes 0 to DataLen-1 after the header; the header itself is kept only in raw.
    std::string raw; // every byte received for it, preamble included
    std::string payload;
};

/// One byte stream to the program (a TCP connection or the pseudo-terminal).
struct Link
{
    // -1 while no connection is held. For the pseudo-terminal this stays the master descriptor for
    // the whole run.
    int fd = -1;
    // Decides how the link is read and written, and whether CloseLink really closes it: sockets
    // are closed, the pseudo-terminal master never is.
    bool socket = false;
    std::string buffer;
    // Set by a write's speed-dial list (data type 1) and consumed by the group list (data type 2).
    // A read, a close, or an immediate acknowledgement drops it.
    std::optional<std::string> pendingSpeedDials; // the first half of a write
};

class Emulator
{
public:
    // m_cp is built from m_o.codePage, which works because m_o is declared, and therefore
    // initialised, before m_cp. Whether the code page exists is only checked in Setup.
    explicit Emulator(Options options) : m_o(std::move(options)), m_cp(m_o.codePage) {}
    int Run();

private:
    bool Setup();
    bool Listen();
    bool OpenPty();
    void Accept();
    void ReadFrom(Link& link);
    void Parse(Link& link);
    void Handle(Link& link, const Message& m);
    void Save();
    void LogMessage(const Message& m);
    std::string Header(std::int32_t command, std::int32_t dataType, std::int32_t status,
                       std::uint32_t dataLen) const;
    void Reply(Link& link, std::int32_t command, std::int32_t dataType, std::vector<std::string> transfers);
    bool Pause(int ms);
    void Flood(Link& link, std::int32_t dataType);
    bool WriteAll(Link& link, const std::string& bytes);
    void CloseLink(Link& link);

    Options m_o;
    // Shared by every decode and encode of texts on the wire.
    emu::CodePage m_cp;
    emu::Phonebook m_book;
    FILE* m_log = nullptr;
    int m_listenFd = -1;
    // Kept open for the whole run and closed only at the end of Run.
    int m_ptySlaveFd = -1;
    // At most one TCP connection is served; Accept replaces it.
    Link m_client;
    Link m_pty;
    // Set when a stop signal is seen during a pause or a blocked write. It ends Parse's loop and
    // the main loop.
    bool m_stop = false;
};

// The order matters: the signal pipe must exist before the handlers are installed, because
// OnSignal writes into it. SIGPIPE is ignored so that writing to a vanished peer returns an error
// instead of killing the process. The pseudo-terminal is opened before Listen, so "PTY <path>" is
// printed before "LISTENING".
bool Emulator::Setup()
{
    if (!m_cp.Valid()) {
        std::fprintf(stderr, "mfp-emulator: code page %d is not known to iconv\n", m_o.codePage);
        return false;
    }
    if (!m_o.phonebook.empty()) {
        std::string error;
        if (!emu::LoadPhonebook(m_o.phonebook, m_book, error)) {
            std::fprintf(stderr, "mfp-emulator: %s\n", error.c_str());
            return false;
        }
    }
    if (!m_o.log.empty()) {
        m_log = std::fopen(m_o.log.c_str(), "a");
        if (!m_log) {
            std::fprintf(stderr, "mfp-emulator: cannot open log %s\n", m_o.log.c_str());
            return false;
        }
    }
    // Non-blocking so the handler never stalls; close-on-exec keeps the pipe out of any child
    // process.
    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    if (m_o.pty && !OpenPty())
        return false;
    return Listen();
}

// Splits at the last colon so IPv6 works, and strips brackets. For example "[::1]:0" gives host
// "::1" and port "0", and the printed line then carries the port the kernel actually chose, read
// back with getsockname.
bool Emulator::Listen()
{
    const auto colon = m_o.listen.rfind(':');
    if (colon == std::string::npos) {
        std::fprintf(stderr, "mfp-emulator: --listen wants ADDR:PORT\n");
        return false;
    }
    std::string host = m_o.listen.substr(0, colon);
    const std::string port = m_o.listen.substr(colon + 1);
    if (host.size() > 1 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The port must be numeric; a service name is rejected by getaddrinfo.
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* list = nullptr;
    if (const int rc = getaddrinfo(host.c_str(), port.c_str(), &hints, &list); rc != 0) {
        std::fprintf(stderr, "mfp-emulator: %s: %s\n", m_o.listen.c_str(), gai_strerror(rc));
        return false;
    }
    // Only the first address getaddrinfo returns is tried.
    m_listenFd = ::socket(list->ai_family, list->ai_socktype | SOCK_CLOEXEC, list->ai_protocol);
    const int one = 1;
    // The chain stops at the first failing call, so the errno printed below belongs to that call.
    // The backlog is 8.
    bool ok = m_listenFd >= 0 && setsockopt(m_listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one) == 0 &&
              ::bind(m_listenFd, list->ai_addr, list->ai_addrlen) == 0 && ::listen(m_listenFd, 8) == 0;
    freeaddrinfo(list);
    sockaddr_storage bound = {};
    socklen_t boundLen = sizeof bound;
    char name[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    ok = ok && getsockname(m_listenFd, reinterpret_cast<sockaddr*>(&bound), &boundLen) == 0 &&
         getnameinfo(reinterpret_cast<sockaddr*>(&bound), boundLen, name, sizeof name, service,
                     sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0;
    if (!ok) {
        std::fprintf(stderr, "mfp-emulator: cannot listen on %s: %s\n", m_o.listen.c_str(),
                     std::strerror(errno));
        return false;
    }
    std::printf("LISTENING %s:%s\n", name, service);
    // Flushed at once so a process reading stdout through a pipe sees the readiness line without
    // waiting for a buffer to fill.
    std::fflush(stdout);
    return true;
}

// The device end is switched to raw mode so bytes pass unchanged, with no echo, line editing or
// newline translation. The master end becomes non-blocking for ReadFrom and WriteAll.
bool Emulator::OpenPty()
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        std::fprintf(stderr, "mfp-emulator: no pseudo-terminal: %s\n", std::strerror(errno));
        return false;
    }
    // The path printed below is the device end that the program opens.
    const char* path = ptsname(master);
    if (!path)
        return false;
    const std::string slavePath = path;
    // Holding the device end open keeps the master readable-but-quiet between the program's opens.
    m_ptySlaveFd = ::open(slavePath.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio = {};
    if (m_ptySlaveFd < 0 || tcgetattr(m_ptySlaveFd, &tio) != 0) {
        std::fprintf(stderr, "mfp-emulator: cannot open %s\n", slavePath.c_str());
        return false;
    }
    cfmakeraw(&tio);
    tcsetattr(m_ptySlaveFd, TCSANOW, &tio);
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    m_pty.fd = master;
    m_pty.socket = false;
    std::printf("PTY %s\n", slavePath.c_str());
    std::fflush(stdout);
    return true;
}

// With --close-at-once the new connection is dropped and any current client is kept.
void Emulator::Accept()
{
    const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0)
        return;
    if (m_o.closeAtOnce) {
        ::close(fd);
        return;
    }
    // The program connects anew for every job; a newer connection replaces the old one.
    CloseLink(m_client);
    m_client.fd = fd;
    m_client.socket = true;
}

// Only sockets are closed and marked -1. For the pseudo-terminal, just the unparsed input and any
// half-received write are dropped, so the same master can serve the next job.
void Emulator::CloseLink(Link& link)
{
    if (link.fd >= 0 && link.socket)
        ::close(link.fd);
    if (link.socket)
        link.fd = -1;
    link.buffer.clear();
    link.pendingSpeedDials.reset();
}

// One read per readiness report. End of file or an error closes a TCP connection, while on the
// pseudo-terminal it is ignored and the link stays in the poll set.
void Emulator::ReadFrom(Link& link)
{
    char buf[65536];
    const ssize_t n =
        link.socket ? ::recv(link.fd, buf, sizeof buf, MSG_DONTWAIT) : ::read(link.fd, buf, sizeof buf);
    // Nothing to read after all; the next poll round tries again.
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0) {
        if (link.socket)
            CloseLink(link);
        return;
    }
    link.buffer.append(buf, static_cast<std::size_t>(n));
    Parse(link);
}

// Takes whole messages off the front of the buffer and leaves an incomplete one for the next read.
// The loop also ends when Handle closed the link or a stop was seen.
void Emulator::Parse(Link& link)
{
    std::string& b = link.buffer;
    while (!m_stop && link.fd >= 0) {
        std::size_t at = 0;
        // With under four bytes, wait if they could still start the preamble or the magic; an
        // empty buffer always matches and waits.
        if (b.size() < 4) {
            if (std::memcmp(b.data(), kPreamble, b.size()) == 0 ||
                std::memcmp(b.data(), kMagic, b.size()) == 0)
                return;
        } else if (b.compare(0, 4, kPreamble) == 0) {
            at = 4;
        }
        // A whole header must be buffered behind the optional preamble before anything is judged,
        // so stray bytes are only skipped once 32 or more are present.
        if (b.size() < at + kHead)
            return;
        // If the preamble is present but the magic after it is wrong, the '@' is dropped first and
        // the search restarts from the next byte.
        if (b.compare(at, 4, kMagic) != 0) {
            // Not a message start: skip a byte and look again.
            std::fprintf(stderr, "mfp-emulator: skipping a stray byte 0x%02x\n",
                         static_cast<unsigned char>(b[0]));
            b.erase(0, 1);
            continue;
        }
        Message m;
        m.preamble = at == 4;
        m.command = static_cast<std::int32_t>(GetLE32(b.data() + at + 4));
        m.dataType = static_cast<std::int32_t>(GetLE32(b.data() + at + 8));
        m.dataLen = GetLE32(b.data() + at + 20);
        if (m.dataLen > kMaxDataLen) {
            std::fprintf(stderr, "mfp-emulator: DataLen %u is absurd; dropping the input\n", m.dataLen);
            b.clear();
            return;
        }
        // For example a request with preamble and 100 payload bytes needs 4 + 32 + 100 = 136
        // buffered bytes.
        const std::size_t total = at + kHead + m.dataLen;
        if (b.size() < total)
            return;
        m.raw = b.substr(0, total);
        m.payload = b.substr(at + kHead, m.dataLen);
        b.erase(0, total);
        // Logged before handling, so a message still shows up even when handling closes the link.
        LogMessage(m);
        Handle(link, m);
    }
}

// One summary line always goes to stderr; the log file additionally gets the hex of every received
// byte, preamble included.
void Emulator::LogMessage(const Message& m)
{
    std::fprintf(stderr, "mfp-emulator: received command %d, data type %d, DataLen %u\n", m.command,
                 m.dataType, m.dataLen);
    if (!m_log)
        return;
    std::fprintf(m_log, "RECV cmd=%d type=%d len=%u preamble=%d bytes=%s\n", m.command, m.dataType, m.dataLen,
                 m.preamble ? 1 : 0, Hex(m.raw).c_str());
    std::fflush(m_log);
}

// Always 32 bytes; words 12, 24 and 28 are zero. With --bad-magic only the first four bytes
// change.
std::string Emulator::Header(std::int32_t command, std::int32_t dataType, std::int32_t status,
                             std::uint32_t dataLen) const
{
    std::string h = m_o.badMagic ? std::string("MFP1") : std::string(kMagic, 4);
    PutLE32(h, static_cast<std::uint32_t>(command));
    PutLE32(h, static_cast<std::uint32_t>(dataType));
    PutLE32(h, 0);
    PutLE32(h, static_cast<std::uint32_t>(status));
    PutLE32(h, dataLen);
    PutLE32(h, 0);
    PutLE32(h, 0);
    return h;
}

// A lying count: one record more than the list holds.
std::string Cut(std::string list)
{
    // Raises the second byte by one; lists shorter than two bytes are returned unchanged. The
    // header's DataLen is computed later from the cut list and still matches its real length.
    if (list.size() >= 2)
        list[1] = static_cast<char>(static_cast<unsigned char>(list[1]) + 1);
    return list;
}

// Command 15 is a read and command 16 a write. A write arrives as two messages, data type 1 with
// the speed dials and then data type 2 with the groups. Any other command, status reports
// included, is only reported on stderr.
void Emulator::Handle(Link& link, const Message& m)
{
    constexpr std::int32_t kRead = 15;
    constexpr std::int32_t kWrite = 16;
    // Only TCP links are closed. For a write, the first message already triggers the close, so its
    // group list never arrives on this connection.
    if (m_o.closeMidJob && link.socket && (m.command == kRead || m.command == kWrite)) {
        std::fprintf(stderr, "mfp-emulator: closing the connection mid-job\n");
        CloseLink(link);
        return;
    }
    if (m.command == kRead) {
        // A read abandons any half-received write on this link.
        link.pendingSpeedDials.reset();
        const std::string sd = emu::EncodeSpeedDials(m_book, m_cp);
        const std::string gr = emu::EncodeGroups(m_book, m_cp);
        // A reply with an error status carries no list.
        const auto message = [&](std::int32_t type, std::int32_t status, const std::string& payload) {
            // A non-zero status sends DataLen 0 and drops the list, cut or not.
            const std::string body = status == 0 ? payload : std::string();
            return Header(kRead, type, status, static_cast<std::uint32_t>(body.size())) + body;
        };
        std::string first = message(1, m_o.statusSpeedDial, m_o.cutSpeedDial ? Cut(sd) : sd);
        std::string second = message(2, m_o.statusGroup, m_o.cutGroup ? Cut(gr) : gr);
        // Both replies go either in one write call or as two transfers; with chunking, each
        // transfer is cut on its own.
        if (m_o.oneTransfer)
            Reply(link, kRead, 1, {first + second});
        else
            Reply(link, kRead, 1, {first, second});
        return;
    }
    // Only held, with no reply, unless acknowledged at once. A second type-1 list before the group
    // list replaces the first.
    if (m.command == kWrite && m.dataType == 1) {
        link.pendingSpeedDials = m.payload;
        // This acknowledgement always carries status 0; --status-write only affects the group
        // list's reply.
        if (m_o.ackSpeedDial) {
            // This device takes each list as it comes: the speed dials are kept now.
            m_book.entries = emu::DecodeSpeedDials(m.payload, m_cp);
            link.pendingSpeedDials.reset();
            Save();
            Reply(link, kWrite, 1, {Header(kWrite, 1, 0, 0)});
        }
        return;
    }
    if (m.command == kWrite && m.dataType == 2) {
        // A refusal leaves the book as it is, apart from speed dials already kept through the
        // acknowledgement.
        const std::int32_t status = m_o.refuseGroup != 0 ? m_o.refuseGroup : m_o.statusWrite;
        if (status == 0) {
            // A group list with no speed-dial list before it changes only the groups and keeps the
            // existing entries.
            if (link.pendingSpeedDials)
                m_book.entries = emu::DecodeSpeedDials(*link.pendingSpeedDials, m_cp);
            m_book.groups = emu::DecodeGroups(m.payload, m_cp);
            Save();
        }
        link.pendingSpeedDials.reset();
        // The reply echoes the chosen status with DataLen 0 and no body.
        Reply(link, kWrite, 2, {Header(kWrite, 2, status, 0)});
        return;
    }
    std::fprintf(stderr, "mfp-emulator: command %d, data type %d not served\n", m.command, m.dataType);
}

// The file is written only when one was given and --memory-only is off. A failed save is reported,
// but the in-memory book keeps the new lists either way.
void Emulator::Save()
{
    std::string error;
    if (!m_o.memoryOnly && !m_o.phonebook.empty() && !emu::SavePhonebook(m_o.phonebook, m_book, error))
        std::fprintf(stderr, "mfp-emulator: %s\n", error.c_str());
    std::fprintf(stderr, "mfp-emulator: phonebook now has %zu entries and %zu groups\n",
                 m_book.entries.size(), m_book.groups.size());
}

// The faults apply in this order: no reply, flood, command swap, leading status report, lone
// status report with its wait, delay, then the transfers, whole or chunked. dataType only fills
// the status reports. A failed write or a stop during a pause abandons the rest of the reply.
void Emulator::Reply(Link& link, std::int32_t command, std::int32_t dataType,
                     std::vector<std::string> transfers)
{
    if (m_o.noReply)
        return;
    if (m_o.flood) {
        Flood(link, dataType);
        return;
    }
    if (m_o.wrongCommand) {
        // Swap the command of every reply header (each transfer may hold several messages).
        const std::uint32_t other = command == 15 ? 16 : 15;
        for (std::string& t : transfers) {
            // Steps from header to header using each DataLen at offset 20. For example, a first
            // message with 40 payload bytes puts the next header at 72. Only the command word at
            // offset 4 is rewritten, and because this runs before the status reports are added,
            // those keep command 17.
            for (std::size_t at = 0; at + kHead <= t.size(); at += kHead + GetLE32(t.data() + at + 20)) {
                std::string c;
                PutLE32(c, other);
                t.replace(at + 4, 4, c);
            }
        }
    }
    if (m_o.statusFirst)
        transfers.insert(transfers.begin(), Header(17, dataType, 0, 0));
    // This report is written whole, ignoring --chunk. Combined with --status-first, two reports
    // precede the lists.
    if (m_o.statusAloneMs >= 0 && (!WriteAll(link, Header(17, dataType, 0, 0)) || !Pause(m_o.statusAloneMs)))
        return;
    if (m_o.delayMs > 0 && !Pause(m_o.delayMs))
        return;
    for (const std::string& t : transfers) {
        if (m_o.chunk <= 0) {
            if (!WriteAll(link, t))
                return;
            continue;
        }
        // For example a 72-byte transfer with --chunk 30 goes out as 30, 30 and 12 bytes, with a
        // gap before the second and third write only.
        for (std::size_t at = 0; at < t.size(); at += static_cast<std::size_t>(m_o.chunk)) {
            if (at > 0 && !Pause(m_o.chunkGapMs))
                return;
            if (!WriteAll(link, t.substr(at, static_cast<std::size_t>(m_o.chunk))))
                return;
        }
    }
}

// Status reports without end, as fast as the link takes them; ends when the link goes, stops
// taking bytes for the write wait, or the emulator stops.
void Emulator::Flood(Link& link, std::int32_t dataType)
{
    std::string block;
    const std::string report = Header(17, dataType, 0, 0);
    // 2048 reports of 32 bytes fill exactly 65536 bytes, so each WriteAll hands over a large
    // batch.
    while (block.size() < 65536)
        block += report;
    std::fprintf(stderr, "mfp-emulator: flooding the link\n");
    // Pause(0) checks for a stop signal without waiting. The loop ends when WriteAll fails: the
    // link is gone, it took no bytes for the write wait, or a signal came.
    while (Pause(0) && WriteAll(link, block)) {
    }
    std::fprintf(stderr, "mfp-emulator: flood ended\n");
}

// Waits, but wakes for a stop signal; false when stopping.
bool Emulator::Pause(int ms)
{
    // The byte written by OnSignal is never drained, so once a signal arrives every later Pause
    // also reports it. Pause(0) returns at once.
    pollfd p = {g_signalPipe[0], POLLIN, 0};
    if (::poll(&p, 1, ms) > 0) {
        m_stop = true;
        return false;
    }
    return true;
}

// Returns true only when every byte was taken and the link is still open. A timeout or a signal
// returns false but leaves the link open; a hard error closes it through CloseLink.
bool Emulator::WriteAll(Link& link, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size() && link.fd >= 0) {
        const ssize_t n = link.socket ? ::send(link.fd, bytes.data() + done, bytes.size() - done,
                                               MSG_NOSIGNAL | MSG_DONTWAIT)
                                      : ::write(link.fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        // The link is full: wait until it is writable again or a stop signal arrives.
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            pollfd p[2] = {{link.fd, POLLOUT, 0}, {g_signalPipe[0], POLLIN, 0}};
            if (::poll(p, 2, kWriteWaitMs) <= 0 || (p[1].revents & POLLIN)) {
                // Only the signal sets m_stop; a plain timeout just gives up on this reply.
                m_stop = m_stop || (p[1].revents & POLLIN);
                return false;
            }
            continue;
        }
        std::fprintf(stderr, "mfp-emulator: write failed: %s\n", std::strerror(errno));
        CloseLink(link);
        return false;
    }
    return link.fd >= 0;
}

// The poll set is rebuilt every round because the client may come or go. The signal pipe is always
// slot 0 and the listener slot 1, and the optional slots' positions are recorded because they
// shift.
int Emulator::Run()
{
    if (!Setup())
        return 1;
    while (!m_stop) {
        std::vector<pollfd> fds = {{g_signalPipe[0], POLLIN, 0}, {m_listenFd, POLLIN, 0}};
        const int clientAt = m_client.fd >= 0 ? static_cast<int>(fds.size()) : -1;
        if (clientAt >= 0)
            fds.push_back({m_client.fd, POLLIN, 0});
        const int ptyAt = m_pty.fd >= 0 ? static_cast<int>(fds.size()) : -1;
        if (ptyAt >= 0)
            fds.push_back({m_pty.fd, POLLIN, 0});
        const int stdinAt = m_o.watchStdin ? static_cast<int>(fds.size()) : -1;
        if (stdinAt >= 0)
            fds.push_back({STDIN_FILENO, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            // A signal interrupts poll with EINTR; its byte in the pipe then ends the loop on the
            // next round.
            if (errno == EINTR)
                continue;
            break;
        }
        // A stop wins over any other pending event in the same round.
        if (fds[0].revents & POLLIN)
            break;
        if (fds[1].revents & POLLIN)
            Accept();
        const auto slot = [&fds](int at) -> const pollfd& { return fds[static_cast<std::size_t>(at)]; };
        // Any event, hangup or error included, leads to a read, where end of file closes the
        // connection. The descriptor check skips a slot that belonged to a client Accept just
        // replaced in this same round.
        if (clientAt >= 0 && slot(clientAt).revents && m_client.fd == slot(clientAt).fd)
            ReadFrom(m_client);
        if (ptyAt >= 0 && (slot(ptyAt).revents & POLLIN))
            ReadFrom(m_pty);
        // End of file or an error on stdin stops the emulator; anything read is discarded.
        if (stdinAt >= 0 && slot(stdinAt).revents) {
            char c[256];
            if (::read(STDIN_FILENO, c, sizeof c) <= 0)
                break;
        }
    }
    // CloseLink closes the TCP client, but not the pseudo-terminal master, which is closed
    // directly below.
    CloseLink(m_client);
    if (m_pty.fd >= 0)
        ::close(m_pty.fd);
    if (m_ptySlaveFd >= 0)
        ::close(m_ptySlaveFd);
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    if (m_log)
        std::fclose(m_log);
    std::fprintf(stderr, "mfp-emulator: stopped\n");
    // Zero also after a signal, end of stdin, or a failed poll; only option errors and Setup
    // failures give other codes.
    return 0;
}

} // namespace

// Exit code 2 for bad options, 1 when Setup fails, otherwise Run's 0; --help exits with 0 inside
// ParseOptions.
int main(int argc, char** argv)
{
    const auto options = ParseOptions(argc, argv);
    if (!options)
        return 2;
    Emulator emulator(*options);
    return emulator.Run();
}
