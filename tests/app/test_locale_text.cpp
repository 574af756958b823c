// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Messages.h"
#include "cover/CoverSetDlg.h"
#include "cover/CoverSettings.h"
#include "cover/SettingsFile.h"
#include "platform/CodePage.h"
#include "resources/Ids.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <cstring>

namespace {

// Types text key by key, as a keyboard layout of that script would (QTest's key clicks are Latin-1).
void Type(QWidget* w, const QString& text)
{
    // Each QChar is sent as one press and release carrying it as event text, so the widget
    // receives characters of any script; a character outside the BMP would arrive as two separate
    // halves.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// A text field of the stored record up to its first zero byte.
QByteArray StoredField(const QByteArray& file, std::size_t offset)
{
    // The file starts with kSettingsSignatureSize bytes of signature, and the record follows, so
    // an offsetof value is added to that size.
    const QByteArray field = file.mid(kSettingsSignatureSize + static_cast<qsizetype>(offset));
    return field.left(field.indexOf('\0'));
}

} // namespace

/// Text typed by users of other scripts reaches phonebook.dat in their system's code page.
class TestLocaleText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void coverTextStoredInLocaleCodePage_data();
    void coverTextStoredInLocaleCodePage();

private:
    QTemporaryDir m_dir;
};

void TestLocaleText::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Clearing the variable and the override leaves the code page to the LC_ALL that each row
    // sets.
    qunsetenv("DALVENA_CODEPAGE");
    platform::SetThreadCodePageOverride(0);
    // Every message is answered with 1 by this handler.
    SetMessageHandler([](int, int, bool) { return 1; });
    LanguageName() = QStringLiteral("English");
    // The settings file is written into the temporary folder.
    Job().JobFolder = m_dir.path() + QLatin1Char('/');
}

void TestLocaleText::cleanupTestCase()
{
    // The LC_ALL left by the last row is removed once, at the end.
    qunsetenv("LC_ALL");
}

void TestLocaleText::coverTextStoredInLocaleCodePage_data()
{
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // Bytes from the code page charts: 1250, 1251, 1253 and 949 (Unified Hangul Code).
    QTest::newRow("Czech") << QByteArray("cs_CZ.UTF-8") << QStringLiteral("Dvořák")
                           << QByteArray("Dvo\xf8\xe1k");
    QTest::newRow("Hungarian") << QByteArray("hu_HU.UTF-8") << QStringLiteral("Erdős Pál")
                               << QByteArray("Erd\xf5s P\xe1l");
    QTest::newRow("Ukrainian") << QByteArray("uk_UA.UTF-8") << QStringLiteral("Їжак")
                               << QByteArray("\xaf\xe6\xe0\xea");
    QTest::newRow("Bulgarian") << QByteArray("bg_BG.UTF-8") << QStringLiteral("Ъгъл")
                               << QByteArray("\xda\xe3\xfa\xeb");
    QTest::newRow("Greek") << QByteArray("el_GR.UTF-8") << QStringLiteral("Αθήνα")
                           << QByteArray("\xc1\xe8\xde\xed\xe1");
    QTest::newRow("Korean") << QByteArray("ko_KR.UTF-8") << QStringLiteral("서울")
                            << QByteArray("\xbc\xad\xbf\xef");
}

void TestLocaleText::coverTextStoredInLocaleCodePage()
{
    QFETCH(QByteArray, locale);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    qputenv("LC_ALL", locale);
    // The settings are zeroed and the file removed, so each row starts empty and no text from the
    // row before remains.
    std::memset(&TheCoverSettings(), 0, sizeof(CoverSettings));
    QFile::remove(SettingsFilePath(Job().JobFolder));

    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    Type(d.Item(IDC_COVER_TO), text);
    Type(d.Item(IDC_COVER_NOTE), text);
    d.CheckItem(IDC_COVER_REMEMBER, true);
    // The button with id 1 closes the dialog, which then reports ui::IDOK.
    d.ItemAs<QPushButton>(1)->click();
    QCOMPARE(d.result(), int(ui::IDOK));
    QVERIFY(SaveSettingsFile(Job().JobFolder));

    QFile f(SettingsFilePath(Job().JobFolder));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray file = f.readAll();
    // The file has its fixed size whatever text was typed.
    QCOMPARE(file.size(), kSettingsFileSize);
    QCOMPARE(StoredField(file, offsetof(CoverSettings, To)), bytes);
    QCOMPARE(StoredField(file, offsetof(CoverSettings, Note)), bytes);
    // And read back as it was typed.
    QCOMPARE(FieldText(TheCoverSettings().To), text);
}

// A full QApplication is created because the dialog's widgets need one.
QTEST_MAIN(TestLocaleText)
#include "test_locale_text.moc"
