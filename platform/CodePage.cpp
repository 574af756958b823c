#include "platform/CodePage.h"
#include "platform/SystemLanguage.h"

#include <QStringDecoder>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <map>
#include <memory>
#include <utility>

namespace platform {
namespace {

std::atomic<int> g_override{0};

const char* IconvName(int codePage)
{
    switch (codePage) {
    case 932: return "CP932";
    case 936: return "CP936";
    case 950: return "CP950";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 65001: return "UTF-8";
    default: return "CP1252";
    }
}

// iconv converters are costly to open; each thread keeps the ones it used (iconv_t is not
// shareable between threads while converting).
struct Converters
{
    std::map<std::pair<int, bool>, iconv_t> open;
    ~Converters()
    {
        for (auto& [key, cd] : open)
            iconv_close(cd);
    }
};

iconv_t Converter(int codePage, bool toUnicode)
{
    thread_local Converters cache;
    const auto key = std::make_pair(codePage, toUnicode);
    auto it = cache.open.find(key);
    if (it != cache.open.end())
        return it->second;
    iconv_t cd = toUnicode ? iconv_open("UTF-8", IconvName(codePage)) : iconv_open(IconvName(codePage), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return cd;
    cache.open.emplace(key, cd);
    return cd;
}

// One character of UTF-16 (a surrogate pair counts as one) converted alone.
QByteArray ConvertChar(iconv_t cd, const QChar* chars, int count)
{
    QByteArray utf8 = QString(chars, count).toUtf8();
    char out[16];
    char* in = utf8.data();
    size_t inLeft = static_cast<size_t>(utf8.size());
    char* o = out;
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<size_t>(-1))
        return QByteArray("?");
    // Flush any shift state.
    iconv(cd, nullptr, nullptr, &o, &outLeft);
    return QByteArray(out, static_cast<int>(sizeof out - outLeft));
}

QByteArray Encode(const QString& text, int codePage, std::size_t maxBytes)
{
    QByteArray result;
    if (text.isEmpty())
        return result;
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        result = text.toLatin1();
        if (static_cast<std::size_t>(result.size()) > maxBytes)
            result.truncate(static_cast<qsizetype>(maxBytes));
        return result;
    }
    iconv_t cd = Converter(codePage, false);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        result = text.toLatin1();
        if (static_cast<std::size_t>(result.size()) > maxBytes)
            result.truncate(static_cast<int>(maxBytes));
        return result;
    }
    const QChar* p = text.constData();
    const int n = text.size();
    for (int i = 0; i < n;) {
        int len = (p[i].isHighSurrogate() && i + 1 < n && p[i + 1].isLowSurrogate()) ? 2 : 1;
        QByteArray c;
        if (p[i].unicode() < 0x80)
            c = QByteArray(1, static_cast<char>(p[i].unicode()));
        else
            c = ConvertChar(cd, p + i, len);
        if (static_cast<std::size_t>(result.size() + c.size()) > maxBytes)
            break;
        result += c;
        i += len;
    }
    return result;
}

} // namespace

int AnsiCodePageForLangId(unsigned langId)
{
    switch (langId & 0x3FF) {
    case 0x04: // Chinese
        return (langId == 0x0404 || langId == 0x0C04 || langId == 0x1404) ? 950 : 936;
    case 0x11: return 932;
    case 0x15: return 1250;
    case 0x19: return 1251;
    case 0x1F: return 1254;
    case 0x0D: return 1255;
    case 0x01: return 1256;
    default: return 1252;
    }
}

int ThreadCodePage()
{
    if (int o = g_override.load())
        return o;
    if (const char* env = std::getenv("DALVENA_CODEPAGE")) {
        const int cp = std::atoi(env);
        if (cp > 0)
            return cp;
    }
    return AnsiCodePageForLangId(SystemDefaultLangId());
}

void SetThreadCodePageOverride(int codePage) { g_override.store(codePage); }

QByteArray ToCodePage(const QString& text, int codePage)
{
    return Encode(text, codePage, static_cast<std::size_t>(-1) / 2);
}

QByteArray ToCodePageFitting(const QString& text, std::size_t maxBytes, int codePage)
{
    return Encode(text, codePage, maxBytes);
}

QString FromCodePage(const char* bytes, std::size_t length, int codePage)
{
    if (!bytes)
        return QString();
    const void* nul = std::memchr(bytes, 0, length);
    if (nul)
        length = static_cast<std::size_t>(static_cast<const char*>(nul) - bytes);
    if (length == 0)
        return QString();
    bool ascii = true;
    for (std::size_t i = 0; i < length && ascii; ++i)
        ascii = static_cast<unsigned char>(bytes[i]) < 0x80;
    if (ascii)
        return QString::fromLatin1(bytes, static_cast<qsizetype>(length));
    iconv_t cd = Converter(codePage, true);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes, static_cast<qsizetype>(length));
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Four UTF-8 bytes per input byte always suffice; the buffer needs no zeroing.
    std::unique_ptr<char[]> buffer(new char[length * 4 + 8]);
    char* const start = buffer.get();
    const std::size_t capacity = length * 4 + 8;
    char* in = const_cast<char*>(bytes);
    size_t inLeft = length;
    char* o = start;
    size_t outLeft = capacity;
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &o, &outLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            break; // cannot happen: 4 bytes per input byte are always enough
        // An invalid or truncated sequence: show U+FFFD for the byte and go on after it.
        if (outLeft < 3)
            break;
        std::memcpy(o, "\xEF\xBF\xBD", 3);
        o += 3;
        outLeft -= 3;
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    // Flush: some code pages (1255) hold back a base character in case a combining mark follows.
    iconv(cd, nullptr, nullptr, &o, &outLeft);
    return QString::fromUtf8(start, static_cast<qsizetype>(capacity - outLeft));
}

void CopyToField(char* field, std::size_t fieldSize, const QString& text, int codePage)
{
    if (fieldSize == 0)
        return;
    const QByteArray bytes = ToCodePageFitting(text, fieldSize - 1, codePage);
    std::memset(field, 0, fieldSize);
    std::memcpy(field, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace platform
