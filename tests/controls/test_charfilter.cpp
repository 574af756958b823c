#include "app/Messages.h"
#include "controls/CharFilter.h"
#include "controls/VxEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

class TestCharFilter : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void paste_data();
    void paste();
    void typed_data();
    void typed();
    void nameSpaceRule();
    void controlKeysInFilteredEdit();
    void pasteStopsAtLimitAndWarnsOnce();
    void pictureOnClipboardPastesNothing();
    void multiLineLimit();

private:
    QList<int> m_messages;
};

void TestCharFilter::init()
{
    m_messages.clear();
    SetMessageHandler([this](int text, int caption, bool) {
        m_messages << text << caption;
        return 1;
    });
}

void TestCharFilter::paste_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("fax brackets") << 21 << "+49 (0)30-1" << "+49030-1";
    QTest::newRow("fax spaced") << 21 << "+1 (2) 3-4" << "+123-4";
    QTest::newRow("fax keeps #*") << 21 << "#*12ab" << "#*12";
    QTest::newRow("name keeps leading space") << 22 << " Ann O'Hara & Co." << " Ann O'Hara & Co.";
    QTest::newRow("name drops accents") << 22 << QStringLiteral("Müller José") << "Mller Jos";
    QTest::newRow("name drops chinese") << 22 << QStringLiteral("传真 Li") << " Li";
    QTest::newRow("name control chars") << 22 << QString(QChar(3)) + "a" + QChar(8) + QChar(9) << QString(QChar(3)) + "a" + QChar(8);
    QTest::newRow("search same as name") << 23 << "a,b/c@d" << "a,b/c@d";
    QTest::newRow("no filter") << -1 << QStringLiteral("Ünïcode 传") << QStringLiteral("Ünïcode 传");
}

void TestCharFilter::paste()
{
    QFETCH(int, filter);
    QFETCH(QString, in);
    QTEST(FilterPasteText(in, filter), "out");
}

void TestCharFilter::typed_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("fax bracket dropped") << 21 << "1(2" << "12";
    QTest::newRow("fax space refused") << 21 << "1 2" << "12";
    QTest::newRow("name leading space") << 22 << " a b" << "a b";
    QTest::newRow("search leading space") << 23 << " a" << " a";
    QTest::newRow("unfiltered") << -1 << "(x) ~" << "(x) ~";
}

void TestCharFilter::typed()
{
    QFETCH(int, filter);
    QFETCH(QString, keys);
    CVxEdit edit;
    edit.CharFilter = filter;
    edit.SetLimit(32);
    QTest::keyClicks(&edit, keys);
    QTEST(edit.text(), "text");
    QVERIFY(m_messages.isEmpty());
}

void TestCharFilter::nameSpaceRule()
{
    CVxEdit edit;
    edit.CharFilter = NameChars;
    QTest::keyClick(&edit, Qt::Key_Space);
    QCOMPARE(edit.text(), QString());
    QTest::keyClicks(&edit, "A ");
    QCOMPARE(edit.text(), QStringLiteral("A "));
    QVERIFY(AcceptTypedChar(QLatin1Char(' '), NameChars, false));
    QVERIFY(!AcceptTypedChar(QLatin1Char(' '), NameChars, true));
}

void TestCharFilter::controlKeysInFilteredEdit()
{
    CVxEdit edit;
    edit.CharFilter = FaxNumberChars;
    QTest::keyClicks(&edit, "123");
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier); // select all is dropped
    QVERIFY(!edit.hasSelectedText());
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier); // cut is dropped
    QCOMPARE(edit.text(), QStringLiteral("123"));
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier); // copy works
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123"));
    edit.deselect();
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QStringLiteral("12"));
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier); // undo is dropped
    QCOMPARE(edit.text(), QStringLiteral("12"));
}

void TestCharFilter::pasteStopsAtLimitAndWarnsOnce()
{
    CVxEdit edit;
    edit.CharFilter = NameChars;
    edit.SetLimit(32);
    edit.setText(QString(30, QLatin1Char('a')));
    edit.end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("bc(d)ef"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QString(30, QLatin1Char('a')) + QStringLiteral("bc"));
    QCOMPARE(m_messages, (QList<int>{132, 165}));
    // Typing at the limit warns again (one warning per attempt).
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text().size(), 32);
    QCOMPARE(m_messages.size(), 4);
}

void TestCharFilter::pictureOnClipboardPastesNothing()
{
    CVxEdit edit;
    edit.CharFilter = FaxNumberChars;
    edit.setText(QStringLiteral("1"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    edit.PasteFiltered();
    QCOMPARE(edit.text(), QStringLiteral("1"));
}

void TestCharFilter::multiLineLimit()
{
    CVxTextEdit edit;
    edit.SetLimit(5);
    QTest::keyClicks(&edit, "abcdefg");
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcde"));
    QCOMPARE(m_messages, (QList<int>{132, 165, 132, 165}));
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("xyz"));
    edit.clear();
    edit.insertPlainText(QStringLiteral("abc"));
    QGuiApplication::clipboard()->setMimeData(mime);
    edit.paste();
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcxy"));
}

QTEST_MAIN(TestCharFilter)
#include "test_charfilter.moc"
