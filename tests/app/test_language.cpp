// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Language.h"
#include "app/ResourceBundle.h"
#include "platform/Paths.h"
#include "resources/Ids.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Tests how the program picks its language: the machine setting file, the locale, the table from
// language ids to names, and the loading of resource bundles and help files. initTestCase points
// XDG_CONFIG_DIRS at two temporary folders, sends the debug log to a temporary file and builds a
// driver folder holding only the built English bundle plus a copy of it under the German name.
// init clears the setting, the loaded bundle, the language name and the log before each test, so
// no test sees another's state. SetRegistry stands in for an administrator by writing the one-line
// setting file.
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
    void machineFileOnDisk_data();
    void machineFileOnDisk();
    void germanFromMachineFileStartsInGerman();

private:
    void SetRegistry(const QString& value);
    static void WriteFile(const QString& path, const QByteArray& bytes);
    // Holds the xdg1 and xdg2 settings folders and the log file.
    QTemporaryDir m_settings;
    // The driver folder the tests use; its "3" subfolder holds only the two bundle files.
    QTemporaryDir m_driver;
    // DALVENA_DRIVER_DIR as it was before initTestCase replaced it, for the one test that needs
    // the real German bundle.
    QString m_builtDriver;
    QString m_log;
};

void TestLanguage::initTestCase()
{
    // The machine settings folders: the first of $XDG_CONFIG_DIRS holds the file.
    QDir().mkpath(m_settings.filePath(QStringLiteral("xdg1")));
    QDir().mkpath(m_settings.filePath(QStringLiteral("xdg2")));
    qputenv("XDG_CONFIG_DIRS", (m_settings.filePath(QStringLiteral("xdg1")) + QLatin1Char(':') +
                                m_settings.filePath(QStringLiteral("xdg2")))
                                   .toLocal8Bit());
    // Saved before the variable is pointed at the temporary driver folder.
    m_builtDriver = qEnvironmentVariable("DALVENA_DRIVER_DIR");
    // A driver folder with only the English and German bundles (copies of the built one).
    QDir().mkpath(m_driver.path() + QStringLiteral("/3"));
    const QString built =
        qEnvironmentVariable("DALVENA_DRIVER_DIR") + QStringLiteral("/3/kvx3300dalvenaenus.rcc");
    QVERIFY(QFile::copy(built, m_driver.path() + QStringLiteral("/3/kvx3300dalvenaenus.rcc")));
    // The "de" file is the English bundle under the German name: it only has to exist and load,
    // and its strings are English.
    QVERIFY(QFile::copy(built, m_driver.path() + QStringLiteral("/3/kvx3300dalvenade.rcc")));
    qputenv("DALVENA_DRIVER_DIR", m_driver.path().toLocal8Bit());
    m_log = m_settings.filePath(QStringLiteral("log"));
    // ReadLanguageName writes its log line here; registryValueIsLogged reads it back.
    qputenv("DALVENA_DEBUG_CHANNEL", m_log.toLocal8Bit());
}

void TestLanguage::init()
{
    // A null value removes the file in both folders, so each test starts with no machine setting.
    SetRegistry(QString());
    resources::UseBuiltin();
    LanguageName().clear();
    QFile::remove(m_log);
}

// Each call gives the file a modification time one second later than the call before, so every
// rewrite looks new to QSettings even when its size is the same.
void TestLanguage::WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
    // QSettings keeps a file it read until its size or time changes; rewrites of the same size
    // within a millisecond happen here, never to a program that reads the file at start-up.
    static int rewrites = 0;
    QVERIFY(f.flush());
    QVERIFY(f.setFileTime(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).addSecs(++rewrites),
                          QFileDevice::FileModificationTime));
}

// The machine setting as an administrator writes it: one line in the documented file.
void TestLanguage::SetRegistry(const QString& value)
{
    // Both folders are cleared, so a value left in either by an earlier test cannot be read.
    for (const char* dir : {"xdg1", "xdg2"})
        QFile::remove(m_settings.filePath(QLatin1String(dir) + QStringLiteral("/Orvane KX210 Series.conf")));
    // Only a null value means no file; an empty value still writes a "Language=" line.
    if (!value.isNull())
        WriteFile(m_settings.filePath(QStringLiteral("xdg1/Orvane KX210 Series.conf")),
                  "Language=" + value.toUtf8() + "\n");
}

// An id with no row (0x0412) and 0x040A, which the Spanish row does not list, fall back to
// English; 0x0C04, named Hong Kong, maps to Simplified_Chinese.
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

// Rows give the machine value, LC_ALL, the LanguageName after loading, the bundle and help file
// names and LoadResourceLibrary's result. Names match case-sensitively, so "german" keeps its name
// but gets the English files; a language with no bundle of its own (Arabic) loads the English one.
// A missing bundle (French) returns 0 and leaves the name empty, yet the help path still names the
// French file.
void TestLanguage::choice_data()
{
    QTest::addColumn<QString>("registry");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("languageName");
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("help");
    QTest::addColumn<int>("loaded");
    QTest::newRow("registry German wins") << "German"
                                          << "fr_FR"
                                          << "German"
                                          << "kvx3300dalvenade.rcc"
                                          << "kvx3300faxde.html" << 1;
    QTest::newRow("lower-case german: English files") << "german"
                                                      << "de_DE"
                                                      << "german"
                                                      << "kvx3300dalvenaenus.rcc"
                                                      << "kvx3300faxenus.html" << 1;
    QTest::newRow("locale German") << QString() << "de_AT.UTF-8"
                                   << "German"
                                   << "kvx3300dalvenade.rcc"
                                   << "kvx3300faxde.html" << 1;
    QTest::newRow("Arabic system: English files") << QString() << "ar_EG"
                                                  << "Arabic"
                                                  << "kvx3300dalvenaenus.rcc"
                                                  << "kvx3300faxenus.html" << 1;
    QTest::newRow("missing bundle") << "French"
                                    << "C"
                                    << ""
                                    << "kvx3300dalvenafr.rcc"
                                    << "kvx3300faxfr.html" << 0;
}

void TestLanguage::choice()
{
    QFETCH(QString, registry);
    QFETCH(QString, locale);
    QFETCH(QString, library);
    QFETCH(QString, help);
    SetRegistry(registry);
    qputenv("LC_ALL", locale.toLocal8Bit());
    // The file names are derived from the chosen name before anything is loaded, so this holds
    // even when loading then fails.
    QCOMPARE(FilesForLanguage(ChosenLanguageName()).library, library);
    QTEST(LoadResourceLibrary(), "loaded");
    QTEST(LanguageName(), "languageName");
    // A bundle counts as loaded exactly when a language name was set.
    QCOMPARE(resources::BundleLoaded(), LanguageName().size() > 0);
    // No help files exist in the temporary driver folder, so the path is formed from the language
    // without checking that the file is there.
    QCOMPARE(ResolveHelpFile(), m_driver.path() + QStringLiteral("/3/") + help);
    qunsetenv("LC_ALL");
}

// The log line is exactly "Language = German" with no newline, and a value of 128 characters reads
// as an empty name.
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

// No Hebrew bundle exists, so loading fails and the name stays empty, yet the Hebrew layout flag
// is still set while the resources stay left-to-right.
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
    QCOMPARE(resources::String(IDS_COLUMN_NAME), QStringLiteral("Name"));
    QVERIFY(resources::Template(102) != nullptr);
    // Template 102 is found, and within it an item is found by the id 1031.
    QVERIFY(resources::Template(102)->find(1031) != nullptr);
    // Templates are converted when first asked for; one handed out keeps its address while the
    // others are converted, and an id the bundle lacks has none.
    const DialogTemplate* main = resources::Template(102);
    // Every listed id is converted after main was handed out, so the address check that follows
    // covers all the conversions.
    for (int id : resources::TemplateIds())
        QVERIFY2(resources::Template(id) && resources::Template(id)->id == id,
                 qPrintable(QString::number(id)));
    QCOMPARE(resources::Template(102), main);
    QVERIFY(resources::Template(9999) == nullptr);
    // A missing file fails without changing what is loaded.
    QVERIFY(!resources::LoadBundle(m_driver.path() + QStringLiteral("/3/missing.rcc")));
    QVERIFY(!resources::LoadBundle(m_log)); // not a bundle
    QVERIFY(resources::BundleLoaded());     // a failed load keeps what was loaded
}

// The first folder's file wins only if it has the key; a file without it falls through to the
// second, and a key under any section other than [General] is not read.
void TestLanguage::machineFileOnDisk_data()
{
    QTest::addColumn<QByteArray>("first");  // the file in the first folder, or null for none
    QTest::addColumn<QByteArray>("second"); // the file in the second folder
    QTest::addColumn<QString>("value");
    QTest::newRow("top of the file") << QByteArray("Language=German\n") << QByteArray() << "German";
    QTest::newRow("under [General]") << QByteArray("# fax front end\n[General]\nLanguage = Polish\n")
                                     << QByteArray() << "Polish";
    QTest::newRow("first folder wins")
        << QByteArray("Language=Hebrew\n") << QByteArray("Language=German\n") << "Hebrew";
    QTest::newRow("first has no key")
        << QByteArray("Other=1\n") << QByteArray("Language=Turkish\n") << "Turkish";
    QTest::newRow("only the second") << QByteArray() << QByteArray("Language=Japanese\n") << "Japanese";
    QTest::newRow("another section") << QByteArray("[Other]\nLanguage=German\n") << QByteArray() << "";
    QTest::newRow("none") << QByteArray() << QByteArray() << "";
}

void TestLanguage::machineFileOnDisk()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    // The list is the two XDG folders in order, with the /etc/xdg file last.
    const QStringList files = platform::MachineSettingsFiles();
    QVERIFY(files.size() >= 3);
    QCOMPARE(files.at(0), m_settings.filePath(QStringLiteral("xdg1/Orvane KX210 Series.conf")));
    QCOMPARE(files.at(1), m_settings.filePath(QStringLiteral("xdg2/Orvane KX210 Series.conf")));
    QCOMPARE(files.last(), QStringLiteral("/etc/xdg/Orvane KX210 Series.conf"));
    if (!first.isNull())
        WriteFile(files.at(0), first);
    if (!second.isNull())
        WriteFile(files.at(1), second);
    QTEST(ReadLanguageName(), "value");
    // Removed so the next row starts without either file.
    QFile::remove(files.at(0));
    QFile::remove(files.at(1));
}

// The real driver folder is used because the temporary one's German bundle holds English text; the
// English LC_ALL shows that the machine file wins over the locale. Both variables are reset at the
// end.
void TestLanguage::germanFromMachineFileStartsInGerman()
{
    qputenv("DALVENA_DRIVER_DIR", m_builtDriver.toLocal8Bit());
    qputenv("LC_ALL", "en_US.UTF-8");
    SetRegistry(QStringLiteral("German"));
    QCOMPARE(LoadResourceLibrary(), 1);
    QCOMPARE(LanguageName(), QStringLiteral("German"));
    QCOMPARE(resources::String(IDS_READ_DONE),
             QStringLiteral("Das Telefonbuch wurde aus dem Gerät gelesen."));
    qunsetenv("LC_ALL");
    qputenv("DALVENA_DRIVER_DIR", m_driver.path().toLocal8Bit());
}

// A QCoreApplication is created, with no widgets.
QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
