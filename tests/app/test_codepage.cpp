// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CodePage.h"
#include "platform/SystemLanguage.h"

#include <QTest>
#include <cstring>

using namespace platform;

// Tests the conversions between Unicode text and Windows ANSI code pages, and the mapping from
// locale names to language ids and code pages. Table-driven rows pair a code page with text and
// its exact bytes. roundTrip checks both directions, the decode rows check that bad bytes become
// U+FFFD in place without losing their neighbours, and the fitting rows check that a byte budget
// is cut only between whole characters. The locale test sets LC_ALL, LC_CTYPE, LC_MESSAGES and
// LANG and clears DALVENA_CODEPAGE, then puts all of them back before its comparisons run.
class TestCodePage : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void decodeKeepsEveryCharacter_data();
    void decodeKeepsEveryCharacter();
    void encodeWithoutMapping();
    void fittingCutsWholeCharacters_data();
    void fittingCutsWholeCharacters();
    void copyToFieldTerminates();
    void langIds_data();
    void langIds();
    void codePagesBySubLanguage_data();
    void codePagesBySubLanguage();
    void codePageFollowsTheCharacterLocale_data();
    void codePageFollowsTheCharacterLocale();
};

// Each row is a code page, a text and the bytes that text must encode to; roundTrip uses one row
// to check encoding and decoding at once.
void TestCodePage::roundTrip_data()
{
    QTest::addColumn<int>("cp");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << 1252 << "Smith 0123" << QByteArray("Smith 0123");
    QTest::newRow("latin1") << 1252 << QStringLiteral("Müller") << QByteArray("M\xfcller");
    QTest::newRow("gbk") << 936 << QStringLiteral("传真") << QByteArray("\xb4\xab\xd5\xe6");
    QTest::newRow("big5") << 950 << QStringLiteral("傳真") << QByteArray("\xb6\xc7\xaf\x75");
    QTest::newRow("sjis") << 932 << QStringLiteral("ファ") << QByteArray("\x83\x74\x83\x40");
    QTest::newRow("hebrew") << 1255 << QStringLiteral("פקס") << QByteArray("\xf4\xf7\xf1");
    QTest::newRow("cyrillic") << 1251 << QStringLiteral("Факс") << QByteArray("\xd4\xe0\xea\xf1");
    QTest::newRow("central european")
        << 1250 << QStringLiteral("Dvořák Erdős") << QByteArray("Dvo\xf8\xe1k Erd\xf5s");
    QTest::newRow("ukrainian") << 1251 << QStringLiteral("Їжак") << QByteArray("\xaf\xe6\xe0\xea");
    QTest::newRow("greek") << 1253 << QStringLiteral("Αθήνα") << QByteArray("\xc1\xe8\xde\xed\xe1");
    QTest::newRow("korean") << 949 << QStringLiteral("서울") << QByteArray("\xbc\xad\xbf\xef");
    QTest::newRow("thai") << 874 << QStringLiteral("ไทย") << QByteArray("\xe4\xb7\xc2");
    QTest::newRow("baltic") << 1257 << QStringLiteral("Ąžuolas") << QByteArray("\xc0\xfeuolas");
    QTest::newRow("vietnamese") << 1258 << QStringLiteral("Đà") << QByteArray("\xd0\xe0");
    // The bytes Windows leaves undefined stand for the C1 controls of the same value.
    QTest::newRow("1252 undefined bytes") << 1252 << QStringLiteral("a\u0081\u008D\u008F\u0090\u009Db")
                                          << QByteArray("a\x81\x8d\x8f\x90\x9d"
                                                        "b");
    // The same rule holds in 1250: its undefined bytes decode to the C1 control of equal value and
    // encode back to that byte.
    QTest::newRow("1250 undefined bytes")
        << 1250 << QStringLiteral("\u0081\u0083\u0088\u0090\u0098") << QByteArray("\x81\x83\x88\x90\x98");
}

// Rows whose bytes hold invalid or cut sequences; the expected text has one U+FFFD exactly where
// the bad bytes were and keeps every character on either side.
void TestCodePage::decodeKeepsEveryCharacter_data()
{
    QTest::addColumn<int>("cp");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // 1255 holds a letter back in case a point follows: an invalid byte must not drop it.
    QTest::newRow("hebrew then invalid")
        << 1255 << QByteArray("\xf9\xec\xe5\xed\xff") << QStringLiteral("שלום\uFFFD");
    QTest::newRow("hebrew invalid inside")
        << 1255 << QByteArray("\xf9\xff\xec") << QStringLiteral("ש\uFFFDל");
    QTest::newRow("gbk invalid inside")
        << 936 << QByteArray("\xb4\xab\xff\xd5\xe6") << QStringLiteral("传\uFFFD真");
    // A lead byte at the very end, with no trail byte, still yields one U+FFFD rather than being
    // dropped silently.
    QTest::newRow("gbk cut lead byte") << 936 << QByteArray("\xb4\xab\xd5") << QStringLiteral("传\uFFFD");
}

void TestCodePage::decodeKeepsEveryCharacter()
{
    QFETCH(int, cp);
    QFETCH(QByteArray, bytes);
    // QTEST compares against the "text" column of the current row.
    QTEST(FromCodePage(bytes, cp), "text");
}

// Each unmappable character becomes one '?', while the euro sign, which does map, becomes its
// single byte; the output here is three bytes for three characters.
void TestCodePage::encodeWithoutMapping()
{
    // U+0080 has no byte in 1252 (0x80 is the euro sign), nor has a Chinese character.
    QCOMPARE(ToCodePage(QStringLiteral("\u0080\u4F20\u20AC"), 1252), QByteArray("??\x80"));
}

void TestCodePage::roundTrip()
{
    QFETCH(int, cp);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    // Encoding and decoding are compared separately, so a failure shows which direction is wrong.
    QCOMPARE(ToCodePage(text, cp), bytes);
    QCOMPARE(FromCodePage(bytes, cp), text);
}

// limit is the byte budget passed to ToCodePageFitting and expectedBytes the size it must return.
// For "mixed": 'a' takes 1 byte and each of the 16 characters 2, 33 in all; with limit 32 the last
// character goes, leaving 1 + 15 × 2 = 31. For "gbk odd limit" 15 whole characters fit into 31,
// giving 30.
void TestCodePage::fittingCutsWholeCharacters_data()
{
    QTest::addColumn<int>("cp");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expectedBytes");
    // 17 Chinese characters take 34 bytes: 16 whole ones fit into 32.
    QTest::newRow("gbk 17 chars") << 936 << QString(17, QChar(0x4F20)) << 32 << 32;
    QTest::newRow("gbk odd limit") << 936 << QString(17, QChar(0x4F20)) << 31 << 30;
    QTest::newRow("mixed") << 936 << (QStringLiteral("a") + QString(16, QChar(0x4F20))) << 32 << 31;
    // In a single-byte page the cut falls exactly at the limit: 40 characters become 32 bytes.
    QTest::newRow("latin") << 1252 << QString(40, QLatin1Char('x')) << 32 << 32;
}

void TestCodePage::fittingCutsWholeCharacters()
{
    QFETCH(int, cp);
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, expectedBytes);
    const QByteArray out = ToCodePageFitting(text, static_cast<std::size_t>(limit), cp);
    QCOMPARE(out.size(), expectedBytes);
    // Decoding the cut text gives a prefix of the original: no half character.
    QVERIFY(text.startsWith(FromCodePage(out, cp)));
}

// The field is 33 bytes: 17 characters need 34 bytes, so CopyToField keeps 16 of them in 32 bytes
// and puts the terminator in the last byte.
void TestCodePage::copyToFieldTerminates()
{
    char field[33];
    // Filling with 'Z' first makes any byte the call leaves unwritten visible.
    std::memset(field, 'Z', sizeof field);
    CopyToField(field, sizeof field, QString(17, QChar(0x4F20)), 936);
    QCOMPARE(field[32], '\0');
    QCOMPARE(static_cast<int>(std::strlen(field)), 32);
    // A shorter copy into the same field must clear all 31 bytes after "ab", so nothing of the
    // earlier 32-byte text stays behind the terminator.
    CopyToField(field, sizeof field, QStringLiteral("ab"), 936);
    QCOMPARE(QByteArray(field, 33), QByteArray("ab") + QByteArray(31, '\0'));
}

// Each row is a locale name, its language id and that id's ANSI code page. "C" and the empty name
// fall back to 0x0409 and 1252; the @latin and @cyrillic modifiers choose the Serbian and Uzbek
// script variants, @euro is ignored, and encoding suffixes such as .UTF-8 or .eucJP change
// nothing.
void TestCodePage::langIds_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("cp");
    QTest::newRow("de_CH") << "de_CH.UTF-8" << 0x0807u << 1252;
    QTest::newRow("zh_HK") << "zh_HK.UTF-8" << 0x0C04u << 950;
    QTest::newRow("zh_CN") << "zh_CN" << 0x0804u << 936;
    QTest::newRow("es_ES") << "es_ES" << 0x0C0Au << 1252;
    QTest::newRow("C") << "C" << 0x0409u << 1252;
    QTest::newRow("empty") << "" << 0x0409u << 1252;
    QTest::newRow("ja") << "ja_JP.eucJP" << 0x0411u << 932;
    QTest::newRow("he") << "he_IL" << 0x040Du << 1255;
    QTest::newRow("serbian latin") << "sr_RS.UTF-8@latin" << 0x241Au << 1250;
    QTest::newRow("serbian cyrillic") << "sr_RS.UTF-8" << 0x281Au << 1251;
    QTest::newRow("uzbek cyrillic") << "uz_UZ@cyrillic" << 0x0843u << 1251;
    QTest::newRow("uzbek latin") << "uz_UZ" << 0x0443u << 1254;
    QTest::newRow("unknown modifier") << "de_DE@euro" << 0x0407u << 1252;
    QTest::newRow("cs") << "cs_CZ.UTF-8" << 0x0405u << 1250;
    QTest::newRow("hu") << "hu_HU" << 0x040Eu << 1250;
    QTest::newRow("uk") << "uk_UA.UTF-8" << 0x0422u << 1251;
    QTest::newRow("bg") << "bg_BG" << 0x0402u << 1251;
    QTest::newRow("el") << "el_GR.UTF-8" << 0x0408u << 1253;
    QTest::newRow("ko") << "ko_KR.UTF-8" << 0x0412u << 949;
    QTest::newRow("th") << "th_TH" << 0x041Eu << 874;
    QTest::newRow("lt") << "lt_LT" << 0x0427u << 1257;
    QTest::newRow("vi") << "vi_VN" << 0x042Au << 1258;
    QTest::newRow("fa") << "fa_IR" << 0x0429u << 1256;
    QTest::newRow("zh_TW") << "zh_TW.UTF-8" << 0x0404u << 950;
    QTest::newRow("ru") << "ru_RU.UTF-8" << 0x0419u << 1251;
    QTest::newRow("pl") << "pl_PL" << 0x0415u << 1250;
    QTest::newRow("tr") << "tr_TR" << 0x041Fu << 1254;
    QTest::newRow("ar") << "ar_EG" << 0x0C01u << 1256;
}

void TestCodePage::langIds()
{
    QFETCH(QString, locale);
    QFETCH(uint, id);
    QFETCH(int, cp);
    QCOMPARE(LangIdFromLocaleName(locale), id);
    // The code page is looked up from the expected id, so it is checked apart from the parsing of
    // the locale name.
    QCOMPARE(AnsiCodePageForLangId(id), cp);
}

// Ids looked up directly: one language with different sub-languages can map to different code
// pages (Serbian Latin 1250, Serbian Cyrillic 1251), and a language with no ANSI code page, as in
// the Armenian row, falls back to 1252.
void TestCodePage::codePagesBySubLanguage_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<int>("cp");
    QTest::newRow("Chinese Singapore") << 0x1004u << 936;
    QTest::newRow("Chinese Macao") << 0x1404u << 950;
    QTest::newRow("Croatian") << 0x041Au << 1250;
    QTest::newRow("Serbian Latin") << 0x081Au << 1250;
    QTest::newRow("Serbian Cyrillic") << 0x0C1Au << 1251;
    QTest::newRow("Bosnian Cyrillic") << 0x201Au << 1251;
    QTest::newRow("Azeri Latin") << 0x042Cu << 1254;
    QTest::newRow("Azeri Cyrillic") << 0x082Cu << 1251;
    QTest::newRow("Arabic Egypt") << 0x0C01u << 1256;
    QTest::newRow("Mongolian Cyrillic") << 0x0450u << 1251;
    QTest::newRow("Danish") << 0x0406u << 1252;
    QTest::newRow("Armenian, no ANSI code page") << 0x042Bu << 1252;
}

void TestCodePage::codePagesBySubLanguage()
{
    QFETCH(uint, id);
    QTEST(AnsiCodePageForLangId(id), "cp");
}

// The rows show the code page following LC_ALL, else LC_CTYPE, else LANG, and the messages
// language following LC_ALL, else LC_MESSAGES, else LANG; an empty string is stored as an empty
// value.
void TestCodePage::codePageFollowsTheCharacterLocale_data()
{
    // LC_ALL, LC_CTYPE, LC_MESSAGES, LANG; the code page, and the language of the messages.
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("cp");
    QTest::addColumn<uint>("messages");
    QTest::newRow("Czech text, English messages")
        << QStringList{"", "cs_CZ.UTF-8", "en_US.UTF-8", "en_US.UTF-8"} << 1250 << 0x0409u;
    QTest::newRow("Russian messages, German text")
        << QStringList{"", "de_DE.UTF-8", "ru_RU.UTF-8", "ru_RU.UTF-8"} << 1252 << 0x0419u;
    QTest::newRow("LC_ALL decides both")
        << QStringList{"ja_JP.UTF-8", "cs_CZ", "en_US", "en_US"} << 932 << 0x0411u;
    QTest::newRow("LANG alone") << QStringList{"", "", "", "el_GR.UTF-8"} << 1253 << 0x0408u;
    QTest::newRow("nothing set") << QStringList{"", "", "", ""} << 1252 << 0x0409u;
}

void TestCodePage::codePageFollowsTheCharacterLocale()
{
    QFETCH(QStringList, environment);
    const char* names[] = {"LC_ALL", "LC_CTYPE", "LC_MESSAGES", "LANG"};
    QList<QByteArray> saved;
    // The old values are saved first, so the same loop can be undone after the two calls.
    for (int i = 0; i < 4; ++i) {
        saved << qgetenv(names[i]);
        qputenv(names[i], environment[i].toLatin1());
    }
    const QByteArray codePageVariable = qgetenv("DALVENA_CODEPAGE");
    // Cleared so the variable cannot decide the code page instead of the locale; its old value is
    // saved to put back.
    qunsetenv("DALVENA_CODEPAGE");
    const int cp = ThreadCodePage();
    const unsigned messages = SystemDefaultLangId();
    // Restored before any QTEST, because a failed QTEST returns from the function and the
    // environment would stay changed for later rows.
    for (int i = 0; i < 4; ++i)
        qputenv(names[i], saved[i]);
    qputenv("DALVENA_CODEPAGE", codePageVariable);
    QTEST(cp, "cp");
    QTEST(messages, "messages");
}

// No QCoreApplication is needed for these conversions.
QTEST_APPLESS_MAIN(TestCodePage)
#include "test_codepage.moc"
