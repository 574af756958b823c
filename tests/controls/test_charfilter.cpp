// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Messages.h"
#include "controls/CharFilter.h"
#include "controls/VxEdit.h"
#include "resources/Ids.h"
#include "support/MessageRecorder.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QInputMethodEvent>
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
    void otherInputPaths_data();
    void otherInputPaths();
    void multiLineInputMethod();

private:
    testsupport::Shown m_messages;
};

void TestCharFilter::init()
{
    m_messages.clear();
    testsupport::RecordMessages(m_messages);
}

void TestCharFilter::paste_data()
{
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("fax brackets") << 21 << "+49 (0)30-1"
                                  << "+49030-1";
    QTest::newRow("fax spaced") << 21 << "+1 (2) 3-4"
                                << "+123-4";
    QTest::newRow("fax keeps #*") << 21 << "#*12ab"
                                  << "#*12";
    QTest::newRow("name keeps leading space") << 22 << " Ann O'Hara & Co."
                                              << " Ann O'Hara & Co.";
    QTest::newRow("name drops accents") << 22 << QStringLiteral("Müller José") << "Mller Jos";
    QTest::newRow("name drops chinese") << 22 << QStringLiteral("传真 Li") << " Li";
    QTest::newRow("name control chars")
        << 22 << QString(QChar(3)) + "a" + QChar(8) + QChar(9) << QString(QChar(3)) + "a" + QChar(8);
    QTest::newRow("search same as name") << 23 << "a,b/c@d"
                                         << "a,b/c@d";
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
    QTest::newRow("fax bracket dropped") << 21 << "1(2"
                                         << "12";
    QTest::newRow("fax space refused") << 21 << "1 2"
                                       << "12";
    QTest::newRow("name leading space") << 22 << " a b"
                                        << "a b";
    QTest::newRow("search leading space") << 23 << " a"
                                          << " a";
    QTest::newRow("unfiltered") << -1 << "(x) ~"
                                << "(x) ~";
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
    QCOMPARE(m_messages, (testsupport::Shown{{132, 165}}));
    // Typing at the limit warns again (one warning per attempt).
    QTest::keyClick(&edit, Qt::Key_X);
    QCOMPARE(edit.text().size(), 32);
    QCOMPARE(m_messages.size(), 2);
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
    QCOMPARE(m_messages, (testsupport::Shown{{132, 165}, {132, 165}}));
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("xyz"));
    edit.clear();
    edit.insertPlainText(QStringLiteral("abc"));
    QGuiApplication::clipboard()->setMimeData(mime);
    edit.paste();
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcxy"));
}

void TestCharFilter::otherInputPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("warned");
    const QString a30(30, QLatin1Char('a'));
    // An input method commits typed text: the typed rules, a leading space included.
    QTest::newRow("ime fax") << "ime" << 21 << "" << 32 << QStringLiteral("1(2)３x传") << "12" << false;
    QTest::newRow("ime name leading space")
        << "ime" << 22 << "" << 32 << QStringLiteral(" Zoë") << "Zo" << false;
    QTest::newRow("ime name space after text") << "ime" << 22 << "A" << 32 << " B"
                                               << "A B" << false;
    QTest::newRow("ime unfiltered limit")
        << "ime" << -1 << "abc" << 5 << QStringLiteral("Dvořák") << "abcDv" << true;
    // A drop and the middle-click paste follow the paste rules.
    QTest::newRow("drop fax") << "drop" << 21 << "" << 32 << "+49 (0)30-1"
                              << "+49030-1" << false;
    QTest::newRow("drop name limit") << "drop" << 22 << a30 << 32 << "b c" << a30 + "b " << true;
    QTest::newRow("drop unfiltered") << "drop" << -1 << "" << 32 << QStringLiteral("Ünï")
                                     << QStringLiteral("Ünï") << false;
    QTest::newRow("selection fax") << "selection" << 21 << "" << 32 << QStringLiteral("tel: +1 555 ①")
                                   << "+1555" << false;
    QTest::newRow("selection name limit")
        << "selection" << 22 << a30 << 32 << QStringLiteral("é x y") << a30 + " x" << true;
}

void TestCharFilter::otherInputPaths()
{
    QFETCH(QString, path);
    QFETCH(int, filter);
    QFETCH(QString, before);
    QFETCH(int, limit);
    QFETCH(QString, incoming);
    QFETCH(bool, warned);
    CVxEdit edit;
    edit.CharFilter = filter;
    edit.SetLimit(limit);
    edit.resize(600, 30);
    edit.setText(before);
    edit.end(false);
    const QPoint end(590, 15); // right of the text: the insertion lands at its end
    if (path == QLatin1String("ime")) {
        QInputMethodEvent e;
        e.setCommitString(incoming);
        QApplication::sendEvent(&edit, &e);
    } else if (path == QLatin1String("drop")) {
        QMimeData mime;
        mime.setText(incoming);
        // As a drag from another program arrives: enter, move, drop.
        QDragEnterEvent enter(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(end, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &move);
        QDropEvent drop(QPointF(end), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&edit, &drop);
        QVERIFY(drop.isAccepted());
    } else {
        if (!QGuiApplication::clipboard()->supportsSelection()) {
            if (qEnvironmentVariableIsSet("DALVENA_EXPECT_SELECTION"))
                QFAIL("the platform has no selection clipboard");
            QSKIP("no selection clipboard on this platform (run under X11: test_charfilter_x11)");
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("not this"));
        QGuiApplication::clipboard()->setText(incoming, QClipboard::Selection);
        QTest::mouseClick(&edit, Qt::MiddleButton, Qt::NoModifier, end);
    }
    QTEST(edit.text(), "after");
    QCOMPARE(m_messages, warned ? (testsupport::Shown{{132, 165}}) : testsupport::Shown());
}

void TestCharFilter::multiLineInputMethod()
{
    CVxTextEdit edit;
    edit.CharFilter = NameChars;
    edit.SetLimit(5);
    QInputMethodEvent e;
    e.setCommitString(QStringLiteral("ab(ç)cdefg"));
    QApplication::sendEvent(&edit, &e);
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcde"));
    QCOMPARE(m_messages, (testsupport::Shown{{132, 165}}));
}

QTEST_MAIN(TestCharFilter)
#include "test_charfilter.moc"
