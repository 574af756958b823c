// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"
#include "platform/SystemLanguage.h"

#include <QStringDecoder>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <utility>

namespace platform {
namespace {

std::atomic<int> g_override{0};
// What iconv_open returns when it fails.
// NOLINTNEXTLINE(performance-no-int-to-ptr): iconv's own value
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

QByteArray IconvName(int codePage)
{
    if (codePage == 65001)
        return QByteArrayLiteral("UTF-8");
    switch (codePage) {
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1250:
    case 1251:
    case 1252:
    case 1253:
    case 1254:
    case 1255:
    case 1256:
    case 1257:
    case 1258:
        return "CP" + QByteArray::number(codePage);
    default:
        return QByteArrayLiteral("CP1252");
    }
}

// Windows decodes the bytes 0x80..0x9F that a single-byte code page leaves undefined to the C1
// control of the same value, and encodes that control back to the byte; iconv rejects both ways.
bool KeepsUndefinedC1(int codePage)
{
    return codePage == 874 || (codePage >= 1250 && codePage <= 1258);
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
    const QByteArray name = IconvName(codePage);
    iconv_t cd = toUnicode ? iconv_open("UTF-8", name.constData()) : iconv_open(name.constData(), "UTF-8");
    if (cd == kNoConverter)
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

// Whether the code page leaves a byte undefined (iconv refuses to decode it alone).
bool ByteUndefined(int codePage, unsigned char byte)
{
    iconv_t cd = Converter(codePage, true);
    if (cd == kNoConverter)
        return false;
    char in[1] = {static_cast<char>(byte)};
    char out[16];
    char* i = in;
    size_t inLeft = 1;
    char* o = out;
    size_t outLeft = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    const bool failed = iconv(cd, &i, &inLeft, &o, &outLeft) == static_cast<size_t>(-1);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return failed;
}

// Bytes to text through an open converter; an invalid byte becomes U+FFFD, or with keepC1 a byte
// 0x80..0x9F the C1 control of the same value.
QString DecodeWith(iconv_t cd, const char* bytes, std::size_t length, bool keepC1)
{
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
        // An invalid or truncated sequence. Flush first: some code pages (1255, 1258) hold back
        // a base character in case a combining mark follows, and resetting would lose it.
        iconv(cd, nullptr, nullptr, &o, &outLeft);
        const auto bad = static_cast<unsigned char>(*in);
        if (outLeft < 3)
            break;
        if (bad >= 0x80 && bad < 0xA0 && keepC1) {
            *o++ = '\xC2';
            *o++ = static_cast<char>(bad);
            outLeft -= 2;
        } else {
            // NOLINTNEXTLINE(bugprone-not-null-terminated-result): three bytes amid the output
            std::memcpy(o, "\xEF\xBF\xBD", 3);
            o += 3;
            outLeft -= 3;
        }
        ++in;
        --inLeft;
    }
    // Flush the character a code page may still hold back.
    iconv(cd, nullptr, nullptr, &o, &outLeft);
    return QString::fromUtf8(start, static_cast<qsizetype>(capacity - outLeft));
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
    if (cd == kNoConverter) {
        result = text.toLatin1();
        if (static_cast<std::size_t>(result.size()) > maxBytes)
            result.truncate(static_cast<int>(maxBytes));
        return result;
    }
    const QChar* p = text.constData();
    const auto n = static_cast<int>(text.size());
    for (int i = 0; i < n;) {
        int len = (p[i].isHighSurrogate() && i + 1 < n && p[i + 1].isLowSurrogate()) ? 2 : 1;
        QByteArray c;
        const char16_t u = p[i].unicode();
        if (u < 0x80 || (u < 0xA0 && KeepsUndefinedC1(codePage) &&
                         ByteUndefined(codePage, static_cast<unsigned char>(u))))
            c = QByteArray(1, static_cast<char>(u));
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
    // Ids of 0x400 and more are whole language ids (primary language and sub-language), for the
    // languages whose code page depends on the region or script; they win over primary ones.
    struct Row
    {
        int codePage;
        std::initializer_list<unsigned> ids;
    };
    static const Row kRows[] = {
        {950, {0x0404, 0x0C04, 0x1404, 0x7C04}}, // Chinese: Taiwan, Hong Kong, Macao, Traditional
        {936, {0x04}},                           // the other Chinese
        {932, {0x11}},                           // Japanese
        {949, {0x12}},                           // Korean
        {874, {0x1E}},                           // Thai
        // Czech, Hungarian, Polish, Romanian, Slovak, Albanian, Slovenian, Turkmen; Croatian and
        // Latin Serbian and Bosnian.
        {1250, {0x05, 0x0E, 0x15, 0x18, 0x1B, 0x1C, 0x24, 0x42, 0x1A}},
        // Bulgarian, Russian, Ukrainian, Belarusian, Tajik, Macedonian, Kazakh, Kyrgyz, Tatar,
        // Mongolian, Bashkir, Yakut; Cyrillic Serbian, Bosnian, Azeri and Uzbek.
        {1251,
         {0x02, 0x19, 0x22, 0x23, 0x28, 0x2F, 0x3F, 0x40, 0x44, 0x50, 0x6D, 0x85, 0x0C1A, 0x1C1A, 0x201A,
          0x281A, 0x301A, 0x082C, 0x0843}},
        {1253, {0x08}},                               // Greek
        {1254, {0x1F, 0x2C, 0x43}},                   // Turkish, Latin Azeri and Uzbek
        {1255, {0x0D}},                               // Hebrew
        {1256, {0x01, 0x20, 0x29, 0x80, 0x8C, 0x92}}, // Arabic, Urdu, Persian, Uyghur, Dari, Kurdish
        {1257, {0x25, 0x26, 0x27}},                   // Estonian, Latvian, Lithuanian
        {1258, {0x2A}},                               // Vietnamese
    };
    for (const bool whole : {true, false})
        for (const Row& row : kRows)
            for (const unsigned id : row.ids)
                if (whole ? (id > 0x3FF && langId == id) : (id <= 0x3FF && (langId & 0x3FF) == id))
                    return row.codePage;
    return 1252; // the Western languages, and any language without an ANSI code page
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
    return AnsiCodePageForLangId(CharacterLangId());
}

void SetThreadCodePageOverride(int codePage)
{
    g_override.store(codePage);
}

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
    if (cd == kNoConverter)
        return QString::fromLatin1(bytes, static_cast<qsizetype>(length));
    return DecodeWith(cd, bytes, length, KeepsUndefinedC1(codePage));
}

bool FromNamedCharset(const char* bytes, std::size_t length, QByteArrayView charset, QString& text)
{
    // A name is letters, digits and "-_.:" as the registry spells them: a path or a converter
    // suffix ("//TRANSLIT") from a file names no character set.
    if (charset.isEmpty() || charset.size() > 40)
        return false;
    for (const char c : charset)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_' || c == '.' || c == ':'))
            return false;
    struct Named
    {
        std::map<QByteArray, iconv_t> open;
        ~Named()
        {
            for (auto& [key, cd] : open)
                iconv_close(cd);
        }
    };
    thread_local Named cache;
    const QByteArray name = charset.toByteArray().toUpper();
    iconv_t cd = kNoConverter;
    bool cached = false;
    if (const auto it = cache.open.find(name); it != cache.open.end()) {
        cd = it->second;
        cached = true;
    } else {
        cd = iconv_open("UTF-8", name.constData());
        if (cd == kNoConverter)
            return false;
        // A file may name many sets; only the first few stay open.
        if (cache.open.size() < 16) {
            cache.open.emplace(name, cd);
            cached = true;
        }
    }
    text = length == 0 ? QString() : DecodeWith(cd, bytes, length, false);
    if (!cached)
        iconv_close(cd);
    return true;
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
