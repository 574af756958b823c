#include "platform/CodePage.h"
#include "platform/SystemLanguage.h"

#include <QTest>
#include <cstring>

using namespace platform;

class TestCodePage : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void fittingCutsWholeCharacters_data();
    void fittingCutsWholeCharacters();
    void copyToFieldTerminates();
    void langIds_data();
    void langIds();
};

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
}

void TestCodePage::roundTrip()
{
    QFETCH(int, cp);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToCodePage(text, cp), bytes);
    QCOMPARE(FromCodePage(bytes, cp), text);
}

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

void TestCodePage::copyToFieldTerminates()
{
    char field[33];
    std::memset(field, 'Z', sizeof field);
    CopyToField(field, sizeof field, QString(17, QChar(0x4F20)), 936);
    QCOMPARE(field[32], '\0');
    QCOMPARE(static_cast<int>(std::strlen(field)), 32);
    CopyToField(field, sizeof field, QStringLiteral("ab"), 936);
    QCOMPARE(QByteArray(field, 33), QByteArray("ab") + QByteArray(31, '\0'));
}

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
    QTest::newRow("modifier") << "sr_RS@latin" << 0x0409u << 1252;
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
    QCOMPARE(AnsiCodePageForLangId(id), cp);
}

QTEST_APPLESS_MAIN(TestCodePage)
#include "test_codepage.moc"
