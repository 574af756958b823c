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
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

namespace {

// A key QTest cannot spell, such as the Paste, Cut and Undo keys of X11 keyboards.
void PressKey(QWidget* w, Qt::Key key)
{
    // The press is followed by a release so the widget sees a whole key stroke, with no modifier
    // held.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Qt's own context menu of an edit, opened as a right click opens it; its actions have no names,
// so the one a user would pick is found by its text.
void ChooseFromContextMenu(QWidget* edit, const QString& qtText)
{
    // A mouse-reason context menu event at (5, 5) makes the edit open its menu as a popup, which
    // activePopupWidget then returns.
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &open);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* chosen = nullptr;
    // Text before the tab drops the shortcut part, so "&Paste\tCtrl+V" compares as "&Paste"; if
    // several actions match, the last one is chosen.
    for (QAction* a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == qtText)
            chosen = a;
    QVERIFY2(chosen, qPrintable(qtText));
    // A disabled action would trigger without effect, so the test demands the action be usable
    // before it counts the result.
    QVERIFY(chosen->isEnabled());
    chosen->trigger();
    // Closing the popup keeps it from catching the next event sent by the test.
    menu->close();
}

} // namespace

// Tests the character filters and length limit of CVxEdit and CVxTextEdit on every way text
// arrives (typed keys, paste keys, menu, drop, selection, input method), and the free functions
// FilterPasteText, AcceptTypedChar, TransliterateToBase and FoldForMatch.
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
    void editKeysInFilteredEdits();
    void pasteStopsAtLimitAndWarnsOnce();
    void pictureOnClipboardPastesNothing();
    void multiLineLimit();
    void insertionPaths_data();
    void insertionPaths();
    void menuPasteUndoesAndProgramTextStays();
    void transliteration_data();
    void transliteration();
    void foldForMatch_data();
    void foldForMatch();
    void multiLineInputMethod();
    void multiLinePaths_data();
    void multiLinePaths();

private:
    // Message pairs recorded while a test runs; the limit warning shows up here as one {132, 165}
    // entry per refused attempt.
    testsupport::Shown m_messages;
};

// Clearing and then recording before every test function makes each test see only the messages it
// caused.
void TestCharFilter::init()
{
    m_messages.clear();
    testsupport::RecordMessages(m_messages);
}

// Rows give the filter id (-1 none), the pasted text and FilterPasteText's result; "+49 (0)30-1"
// loses its spaces and brackets to become "+49030-1", while the name rows turn accented letters
// into base letters and drop letters that have none.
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
    QTest::newRow("name keeps base letters") << 22 << QStringLiteral("Müller José") << "Muller Jose";
    // Cyrillic letters have no base Latin letter, so only the hyphen stays.
    QTest::newRow("name drops what has no base letter") << 22 << QStringLiteral("Иван-Петров") << "-";
    // The search filter keeps letters of any script and a combining mark but still drops the
    // brackets.
    QTest::newRow("search keeps any letter")
        << 23 << QStringLiteral("Zoë Иван 传真 (x)\u0301") << QStringLiteral("Zoë Иван 传真 x\u0301");
    QTest::newRow("name drops chinese") << 22 << QStringLiteral("传真 Li") << " Li";
    // Control characters 3 and 8 pass the name filter while the tab (9) is dropped.
    QTest::newRow("name control chars")
        << 22 << QString(QChar(3)) + "a" + QChar(8) + QChar(9) << QString(QChar(3)) + "a" + QChar(8);
    // Line breaks part words as a space does (an address block, a multi-line cell).
    QTest::newRow("name line breaks") << 22 << "Berger Ltd\r\nSales\nNorth\rEast"
                                      << "Berger Ltd Sales North East";
    QTest::newRow("search line break") << 23 << "Ann\nLee"
                                       << "Ann Lee";
    // The fax filter drops spaces, so a line break vanishes too: "+49 30\r\n1234" gives
    // "+49301234".
    QTest::newRow("fax line break") << 21 << "+49 30\r\n1234"
                                    << "+49301234";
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

// Typed keys follow stricter rules than paste: a name refuses a leading space that a search keeps,
// and a typed name does not transliterate, so "Zoé" leaves "Zo" where a paste would give "Zoe".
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
    QTest::newRow("typed name keeps the plain filter") << 22 << QStringLiteral("Zoé") << "Zo";
    QTest::newRow("search takes any letter") << 23 << QStringLiteral("krä é ß(") << QStringLiteral("krä é ß");
    QTest::newRow("unfiltered") << -1 << "(x) ~"
                                << "(x) ~";
    // Keys whose text the base would insert although it is not printable (an emoji keyboard, a
    // format or private-use character) are typed text too.
    QTest::newRow("fax emoji key") << 21 << QStringLiteral("1\U0001F600 2") << "12";
    QTest::newRow("fax format and private-use keys") << 21 << QStringLiteral("1\u200B\uE000 2") << "12";
    QTest::newRow("name emoji key") << 22 << QStringLiteral("A\U0001F600") << "A";
}

// ASCII characters go through keyClick; other characters arrive as a KeyPress with Key_unknown
// carrying the character as its text, as a layout key without an input method sends. The limit of
// 32 is longer than every row, so no warning may appear.
void TestCharFilter::typed()
{
    QFETCH(int, filter);
    QFETCH(QString, keys);
    CVxEdit edit;
    edit.SetCharFilter(filter);
    edit.SetLimit(32);
    // toUcs4 keeps a character beyond the BMP, such as the emoji rows, as one key rather than two
    // surrogate halves.
    for (char32_t c : keys.toUcs4()) {
        if (c < 0x80) {
            QTest::keyClick(&edit, static_cast<char>(c));
            continue;
        }
        // A key of the keyboard layout that gives the character itself (no input method).
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
        QApplication::sendEvent(&edit, &press);
    }
    QTEST(edit.text(), "text");
    QVERIFY(m_messages.isEmpty());
}

// A space on an empty name edit is refused, one after text is kept; AcceptTypedChar gives the same
// answers, accepting with the third argument false and refusing with it true.
void TestCharFilter::nameSpaceRule()
{
    CVxEdit edit;
    edit.SetCharFilter(NameChars);
    QTest::keyClick(&edit, Qt::Key_Space);
    QCOMPARE(edit.text(), QString());
    QTest::keyClicks(&edit, "A ");
    QCOMPARE(edit.text(), QStringLiteral("A "));
    QVERIFY(AcceptTypedChar(QLatin1Char(' '), NameChars, false));
    QVERIFY(!AcceptTypedChar(QLatin1Char(' '), NameChars, true));
}

// Select all, cut, undo and redo work in a filtered edit as in any other: undo takes back what the
// filter let in, and nothing the filter refused comes back with it.
void TestCharFilter::editKeysInFilteredEdits()
{
    CVxEdit edit;
    edit.SetCharFilter(FaxNumberChars);
    edit.setText(QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3(4)"));
    // The pasted "3(4)" loses its brackets under the fax filter and lands after "12".
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("1234"));
    // Undo removes only what the filtered paste inserted, and redo brings back "1234", not the
    // unfiltered clipboard text.
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("12"));
    QTest::keyClick(&edit, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(edit.text(), QStringLiteral("1234"));
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit.selectedText(), QStringLiteral("1234"));
    QTest::keyClick(&edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(edit.text(), QString());
    // Cut places the whole selected text on the clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1234"));
    // The X11 Undo and Cut keys mean the same as Ctrl+Z and Ctrl+X.
    PressKey(&edit, Qt::Key_Undo);
    // After the cut, Key_Undo restores the text just as Ctrl+Z would.
    QCOMPARE(edit.text(), QStringLiteral("1234"));
    edit.selectAll();
    PressKey(&edit, Qt::Key_Cut);
    QCOMPARE(edit.text(), QString());

    // The multi-line edit applies the name filter to typed keys the same way: "ab(c" gives "abc".
    CVxTextEdit note;
    note.SetCharFilter(NameChars);
    QTest::keyClicks(&note, "ab(c");
    QCOMPARE(note.toPlainText(), QStringLiteral("abc"));
    QTest::keyClick(&note, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&note, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(note.toPlainText(), QString());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc"));
    QTest::keyClick(&note, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(note.toPlainText(), QStringLiteral("abc"));
    QVERIFY(m_messages.isEmpty());
}

// With 30 characters and a limit of 32 the paste "bc(d)ef" is filtered to "bcdef" and then cut to
// its first 2, "bc"; the whole paste records one warning, not one per dropped character.
void TestCharFilter::pasteStopsAtLimitAndWarnsOnce()
{
    CVxEdit edit;
    edit.SetCharFilter(NameChars);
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

// An image-only clipboard holds no text, so PasteFiltered leaves "1" unchanged.
void TestCharFilter::pictureOnClipboardPastesNothing()
{
    CVxEdit edit;
    edit.SetCharFilter(FaxNumberChars);
    edit.setText(QStringLiteral("1"));
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(image);
    edit.PasteFiltered();
    QCOMPARE(edit.text(), QStringLiteral("1"));
}

// Without a filter and a limit of 5, "abcdefg" keeps "abcde"; the keys f and g are two refused
// attempts, so two warnings.
void TestCharFilter::multiLineLimit()
{
    CVxTextEdit edit;
    edit.SetLimit(5);
    QTest::keyClicks(&edit, "abcdefg");
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcde"));
    QCOMPARE(m_messages, (testsupport::Shown{{132, 165}, {132, 165}}));
    // No delete follows because QClipboard::setMimeData takes ownership of the object.
    auto* mime = new QMimeData;
    mime->setText(QStringLiteral("xyz"));
    edit.clear();
    edit.insertPlainText(QStringLiteral("abc"));
    QGuiApplication::clipboard()->setMimeData(mime);
    edit.paste();
    // "abc" plus the pasted "xyz" is cut to the two free places, giving "abcxy".
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcxy"));
}

// Each of the six paste paths gets the same four rows. The fax number drops spaces, brackets,
// letters, the dot and the phone sign: "+49 (30) 1234-56 ext. 7 ☎" becomes "+49301234-567". At the
// limit, "é x y" becomes "e x y" and is cut to two characters, "e ", with one warning.
void TestCharFilter::insertionPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("warned");
    const QString a30(30, QLatin1Char('a'));
    const QString number = QStringLiteral("+49 (30) 1234-56 ext. 7 \u260E");
    // Every way a paste reaches the edit gives the same text.
    for (const char* path : {"ctrl+v", "shift+insert", "paste key", "menu", "drop", "selection"}) {
        QTest::addRow("%s fax", path) << path << 21 << "" << 32 << number << "+49301234-567" << false;
        QTest::addRow("%s name", path)
            << path << 22 << "" << 32 << QStringLiteral(" Chloé Łukasz") << " Chloe Lukasz" << false;
        QTest::addRow("%s name at the limit", path)
            << path << 22 << a30 << 32 << QStringLiteral("é x y") << a30 + "e " << true;
        QTest::addRow("%s unfiltered", path)
            << path << -1 << "" << 32 << QStringLiteral("Ünï") << QStringLiteral("Ünï") << false;
    }
    // An input method commits typed text: the typed rules (a leading space refused), the name's
    // letters in their base form.
    QTest::newRow("ime fax") << "ime" << 21 << "" << 32 << QStringLiteral("1(2)３x传") << "12" << false;
    QTest::newRow("ime name leading space")
        << "ime" << 22 << "" << 32 << QStringLiteral(" Zoë") << "Zoe" << false;
    QTest::newRow("ime name space after text") << "ime" << 22 << "A" << 32 << " B"
                                               << "A B" << false;
    // "abc" with a limit of 5 leaves two places, so "Dvořák" gives "abcDv" and warns.
    QTest::newRow("ime unfiltered limit")
        << "ime" << -1 << "abc" << 5 << QStringLiteral("Dvořák") << "abcDv" << true;
    // The emoji takes two UTF-16 units but only one place is free, so nothing is inserted rather
    // than half a surrogate pair.
    QTest::newRow("ime emoji not cut in half")
        << "ime" << -1 << "abcd" << 5 << QStringLiteral("\U0001F600") << "abcd" << true;
    // Thirty-two ones fill the limit, so the typed "2" is refused and warns.
    QTest::newRow("typed at the limit")
        << "typed" << 21 << QString(32, u'1') << 32 << "2" << QString(32, u'1') << true;
}

// The edit is widened to 600 and the point (590, 15) lies right of the text, so drops and middle
// clicks insert at the end just as the key paths do after end(false).
void TestCharFilter::insertionPaths()
{
    QFETCH(QString, path);
    QFETCH(int, filter);
    QFETCH(QString, before);
    QFETCH(int, limit);
    QFETCH(QString, incoming);
    QFETCH(bool, warned);
    CVxEdit edit;
    edit.SetCharFilter(filter);
    edit.SetLimit(limit);
    edit.resize(600, 30);
    edit.setText(before);
    edit.end(false);
    const QPoint end(590, 15); // right of the text: the insertion lands at its end
    // The clipboard is filled for every path; the typed and input-method paths ignore it and use
    // incoming directly.
    QGuiApplication::clipboard()->setText(incoming);
    if (path == u"ctrl+v") {
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else if (path == u"shift+insert") {
        QTest::keyClick(&edit, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (path == u"paste key") {
        PressKey(&edit, Qt::Key_Paste); // the X11 Paste key
    } else if (path == u"menu") {
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        ChooseFromContextMenu(&edit, QLineEdit::tr("&Paste"));
    } else if (path == u"typed") {
        QTest::keyClicks(&edit, incoming);
    } else if (path == u"ime") {
        QInputMethodEvent e;
        e.setCommitString(incoming);
        QApplication::sendEvent(&edit, &e);
    } else if (path == u"drop") {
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
        // Without a selection clipboard the row is skipped, unless DALVENA_EXPECT_SELECTION is
        // set, in which case the run fails instead of passing silently.
        if (!QGuiApplication::clipboard()->supportsSelection()) {
            if (qEnvironmentVariableIsSet("DALVENA_EXPECT_SELECTION"))
                QFAIL("the platform has no selection clipboard");
            QSKIP("no selection clipboard on this platform (run under X11: test_charfilter_x11)");
        }
        // The regular clipboard gets other text, so a result equal to incoming proves the middle
        // click read the selection.
        QGuiApplication::clipboard()->setText(QStringLiteral("not this"));
        QGuiApplication::clipboard()->setText(incoming, QClipboard::Selection);
        QTest::mouseClick(&edit, Qt::MiddleButton, Qt::NoModifier, end);
    }
    QTEST(edit.text(), "after");
    // A warned row expects exactly one warning, whatever the path.
    QCOMPARE(m_messages, warned ? (testsupport::Shown{{132, 165}}) : testsupport::Shown());
}

void TestCharFilter::menuPasteUndoesAndProgramTextStays()
{
    // A name the program shows (a device's entry for Modify) keeps what the filter would drop.
    CVxEdit edit;
    // setText is not filtered, so "ř" and the brackets of the preset name stay, while the pasted "
    // & Søn [1]" loses its brackets and ø becomes o.
    edit.SetCharFilter(NameChars);
    edit.SetLimit(32);
    edit.setText(QStringLiteral("Dvořák (Praha)"));
    edit.end(false);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    QGuiApplication::clipboard()->setText(QStringLiteral(" & Søn [1]"));
    ChooseFromContextMenu(&edit, QLineEdit::tr("&Paste"));
    QCOMPARE(edit.text(), QStringLiteral("Dvořák (Praha) & Son 1"));
    // The paste is one step on the undo stack.
    ChooseFromContextMenu(&edit, QLineEdit::tr("&Undo"));
    QCOMPARE(edit.text(), QStringLiteral("Dvořák (Praha)"));
    ChooseFromContextMenu(&edit, QLineEdit::tr("&Redo"));
    QCOMPARE(edit.text(), QStringLiteral("Dvořák (Praha) & Son 1"));
    QVERIFY(m_messages.isEmpty());
}

// Decomposable letters lose their marks; the fixed-table row covers letters with no decomposition,
// some of which map to two letters, such as ß to "ss", ẞ to "SS" and Æ to "AE".
void TestCharFilter::transliteration_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("decomposition") << QStringLiteral("Chloé Müller Ñandú Ångström Dvořák Zoë")
                                   << "Chloe Muller Nandu Angstrom Dvorak Zoe";
    QTest::newRow("the fixed table") << QStringLiteral(
                                            "Straße ẞ Łukasz łódź Ørsted øl Æsir æ Œuvre œ Đorđe ı")
                                     << "Strasse SS Lukasz lodz Orsted ol AEsir ae OEuvre oe Dorde i";
    QTest::newRow("Turkish dotted capital") << QStringLiteral("İstanbul Işık") << "Istanbul Isik";
    // Full-width forms map to ASCII: "ＡＢＣ１" gives "ABC1".
    QTest::newRow("full-width letters") << QStringLiteral("ＡＢＣ１") << "ABC1";
    // Letters with no Latin base are left as they are, not dropped.
    QTest::newRow("other scripts stay") << QStringLiteral("李 Иван") << QStringLiteral("李 Иван");
}

void TestCharFilter::transliteration()
{
    QFETCH(QString, in);
    QTEST(TransliterateToBase(in), "out");
}

// What a search compares: any case, any accent, one fold for every search.
void TestCharFilter::foldForMatch_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("accents and case") << QStringLiteral("Bernd KRÄMER") << "bernd kramer";
    QTest::newRow("combining mark") << QStringLiteral("Kra\u0308mer") << "kramer";
    // Both the small and the capital sharp s fold to "ss", so "STRAẞE" and "Straße" compare equal.
    QTest::newRow("sharp s both ways") << QStringLiteral("STRAẞE Straße") << "strasse strasse";
    // Greek and Cyrillic are lowered too, and the Greek accent is removed: "ΣΟΦΊΑ" gives "σοφια".
    QTest::newRow("other scripts fold too") << QStringLiteral("ΣΟΦΊΑ Иван") << QStringLiteral("σοφια иван");
    QTest::newRow("digits and signs stay") << "+49 (30) 1234"
                                           << "+49 (30) 1234";
}

void TestCharFilter::foldForMatch()
{
    QFETCH(QString, in);
    QTEST(FoldForMatch(in), "out");
}

// One commit "ab(ç)cdefg" passes the name filter as "abccdefg" (brackets dropped, ç to c), is cut
// to the limit of 5 as "abccd", and warns once for the one commit.
void TestCharFilter::multiLineInputMethod()
{
    CVxTextEdit edit;
    edit.SetCharFilter(NameChars);
    edit.SetLimit(5);
    QInputMethodEvent e;
    e.setCommitString(QStringLiteral("ab(ç)cdefg"));
    QApplication::sendEvent(&edit, &e);
    QCOMPARE(edit.toPlainText(), QStringLiteral("abccd"));
    QCOMPARE(m_messages, (testsupport::Shown{{132, 165}}));
}

void TestCharFilter::multiLinePaths_data()
{
    // No selection row: the multi-line paths here are the key, menu and drop ones.
    QTest::addColumn<QString>("path");
    QTest::newRow("ctrl+v") << "ctrl+v";
    QTest::newRow("paste key") << "paste key";
    QTest::newRow("menu") << "menu";
    QTest::newRow("drop") << "drop";
}

void TestCharFilter::multiLinePaths()
{
    // The note: no filter, a limit, and the warning on every way a paste arrives.
    QFETCH(QString, path);
    CVxTextEdit edit;
    edit.SetLimit(5);
    edit.resize(300, 100);
    edit.insertPlainText(QStringLiteral("ab"));
    QGuiApplication::clipboard()->setText(QStringLiteral("cdéfg"));
    if (path == u"ctrl+v") {
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    } else if (path == u"paste key") {
        PressKey(&edit, Qt::Key_Paste);
    } else if (path == u"menu") {
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
        // Context menu, drag and drop events go to the viewport, where a QTextEdit receives them
        // as a scroll area.
        QApplication::sendEvent(edit.viewport(), &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        // Every action whose text contains "Paste" is triggered; the result check below shows the
        // paste ran.
        for (QAction* a : menu->actions())
            if (a->text().contains(QStringLiteral("Paste")))
                a->trigger();
        menu->close();
    } else {
        QMimeData mime;
        mime.setText(QStringLiteral("cdéfg"));
        // The point near the bottom right of the 300 by 100 edit lies past the text, so the drop
        // lands after "ab".
        const QPoint at(290, 90);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(edit.viewport(), &drop);
    }
    // "ab" plus "cdéfg" is cut to 5 as "abcdé"; é stays because the note has no filter.
    QCOMPARE(edit.toPlainText(), QStringLiteral("abcdé"));
    QCOMPARE(m_messages, (testsupport::Shown{{132, 165}}));
}

QTEST_MAIN(TestCharFilter)
#include "test_charfilter.moc"
