#include "app/Language.h"
#include "app/ResourceBundle.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void systemTable_data();
    void systemTable();
    void choice_data();
    void choice();
    void registryValueIsLogged();
    void hebrewWithoutBundle();
    void englishBundleLoads();

private:
    void SetRegistry(const QString& value);
    QTemporaryDir m_settings;
    QTemporaryDir m_driver;
    QString m_log;
};

void TestLanguage::initTestCase()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_settings.path());
    // A driver folder with only the English and German bundles (copies of the built one).
    QDir().mkpath(m_driver.path() + QStringLiteral("/3"));
    const QString built = qEnvironmentVariable("DALVENA_DRIVER_DIR") + QStringLiteral("/3/kvx3300dalvenaenus.rcc");
    QVERIFY(QFile::copy(built, m_driver.path() + QStringLiteral("/3/kvx3300dalvenaenus.rcc")));
    QVERIFY(QFile::copy(built, m_driver.path() + QStringLiteral("/3/kvx3300dalvenade.rcc")));
    qputenv("DALVENA_DRIVER_DIR", m_driver.path().toLocal8Bit());
    m_log = m_settings.filePath(QStringLiteral("log"));
    qputenv("DALVENA_DEBUG_CHANNEL", m_log.toLocal8Bit());
}

void TestLanguage::init()
{
    SetRegistry(QString());
    resources::UseBuiltin();
    LanguageName().clear();
    QFile::remove(m_log);
}

void TestLanguage::SetRegistry(const QString& value)
{
    QSettings s(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Orvane KX210 Series"));
    if (value.isNull())
        s.remove(QStringLiteral("Language"));
    else
        s.setValue(QStringLiteral("Language"), value);
    s.sync();
}

void TestLanguage::systemTable_data()
{
    QTest::addColumn<uint>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("0x0C04 Hong Kong") << 0x0C04u << "Simplified_Chinese";
    QTest::newRow("0x040A not in the Spanish row") << 0x040Au << "English";
    QTest::newRow("0x0C0A Spanish") << 0x0C0Au << "Spanish";
    QTest::newRow("0x0414 Norwegian") << 0x0414u << "Norwegian";
    QTest::newRow("0x081D Swedish") << 0x081Du << "Swedish";
    QTest::newRow("0x3C01 Arabic") << 0x3C01u << "Arabic";
    QTest::newRow("0x0404") << 0x0404u << "Traditional_Chinese";
    QTest::newRow("0x040D") << 0x040Du << "Hebrew";
    QTest::newRow("0x1407") << 0x1407u << "German";
    QTest::newRow("unknown") << 0x0412u << "English";
}

void TestLanguage::systemTable()
{
    QFETCH(uint, id);
    QTEST(SystemLanguageName(id), "name");
}

void TestLanguage::choice_data()
{
    QTest::addColumn<QString>("registry");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("languageName");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("help");
    QTest::addColumn<int>("loaded");
    QTest::newRow("registry German wins") << "German" << "fr_FR" << "German" << "kvx3300dalvenade.rcc"
                                          << "kvx3300faxde.html" << 1;
    QTest::newRow("lower-case german: English files") << "german" << "de_DE" << "german" << "kvx3300dalvenaenus.rcc"
                                                      << "kvx3300faxenus.html" << 1;
    QTest::newRow("locale German") << QString() << "de_AT.UTF-8" << "German" << "kvx3300dalvenade.rcc"
                                   << "kvx3300faxde.html" << 1;
    QTest::newRow("Arabic system: English files") << QString() << "ar_EG" << "Arabic" << "kvx3300dalvenaenus.rcc"
                                                  << "kvx3300faxenus.html" << 1;
    QTest::newRow("missing bundle") << "French" << "C" << "" << "kvx3300dalvenafr.rcc" << "kvx3300faxfr.html" << 0;
}

void TestLanguage::choice()
{
    QFETCH(QString, registry);
    QFETCH(QString, locale);
    QFETCH(QString, library);
    QFETCH(QString, help);
    SetRegistry(registry);
    qputenv("LC_ALL", locale.toLocal8Bit());
    QCOMPARE(FilesForLanguage(ChosenLanguageName()).library, library);
    QTEST(LoadResourceLibrary(), "loaded");
    QTEST(LanguageName(), "languageName");
    QCOMPARE(resources::BundleLoaded(), LanguageName().size() > 0);
    QCOMPARE(ResolveHelpFile(), m_driver.path() + QStringLiteral("/3/") + help);
    qunsetenv("LC_ALL");
}

void TestLanguage::registryValueIsLogged()
{
    SetRegistry(QStringLiteral("German"));
    QCOMPARE(ReadLanguageName(), QStringLiteral("German"));
    QFile f(m_log);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Language = German"));
    SetRegistry(QString(128, QLatin1Char('x'))); // longer than the 127 characters that fit
    QCOMPARE(ReadLanguageName(), QString());
}

void TestLanguage::hebrewWithoutBundle()
{
    SetRegistry(QStringLiteral("Hebrew"));
    QCOMPARE(LoadResourceLibrary(), 0);
    QCOMPARE(HebrewLayout(), 1);
    QCOMPARE(LanguageName(), QString());
    QVERIFY(!resources::RightToLeft()); // the built-in English resources stay in use
}

void TestLanguage::englishBundleLoads()
{
    QVERIFY(resources::LoadBundle(m_driver.path() + QStringLiteral("/3/kvx3300dalvenaenus.rcc")));
    QCOMPARE(resources::String(106), QStringLiteral("Name"));
    QVERIFY(resources::Template(102) != nullptr);
    QVERIFY(resources::Template(102)->find(1031) != nullptr);
    QVERIFY(!resources::LoadBundle(m_driver.path() + QStringLiteral("/3/missing.rcc")));
    QVERIFY(!resources::LoadBundle(m_log)); // not a bundle
    QVERIFY(resources::BundleLoaded());     // a failed load keeps what was loaded
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
