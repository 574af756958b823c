// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Help.h"
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Messages.h"
#include "controls/VxEdit.h"
#include "cover/CoverLayout.h"
#include "cover/CoverSetDlg.h"
#include "cover/CoverSettings.h"
#include "cover/PreviewStatic.h"
#include "platform/CodePage.h"
#include "resources/Ids.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cstring>

namespace {

// Sends one wheel event at (10, 10) with a vertical angle delta; 120 is one notch.
void Wheel(QWidget* w, int delta)
{
    const QPointF pos(10, 10);
    QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// Delivers a mouse event straight to the widget, so no window needs to be shown or under the
// pointer.
void Mouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Gives the preview a view of w by h with the zoom equal to the view, scroll at the origin, and a
// cursor refreshed to match: an arrow while unzoomed, as zoomSteps checks.
void SetView(CPreviewStatic& p, int w, int h)
{
    p.ViewWidth = p.ZoomWidth = w;
    p.ViewHeight = p.ZoomHeight = h;
    p.ScrollX = p.ScrollY = 0;
    p.UpdateCursor();
}

} // namespace

// Tests CPreviewStatic's zoom, drag, cursor and rendering, CCoverSetDlg's loading, choices and OK
// or Cancel, and RenderCoverForJob; they share TheCoverSettings, TheCoverDate, LanguageName and
// Job(), which init resets before each test.
class TestCoverDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void zoomSteps();
    void wheelEvents();
    void dragClamps_data();
    void dragClamps();
    void previewKeepsThinRule();
    void sharpAtDevicePixelRatio();
    void zoomKeys();
    void zoomStartsAtTextEdge_data();
    void zoomStartsAtTextEdge();
    void editedPreviewMatchesFreshPage();
    void firstRunDefaults();
    void storedSettingsShown();
    void outOfRangeRecord();
    void styleNoNoteDisablesNote();
    void okStoresSettings();
    void previewIsThePageSent();
    void cancelKeepsSettings();
    void layoutAt1000x700();
    void surfaceMouse();
    void helpContext();
    void renderForJob();
    void renderForJobFails();

private:
    // Job folder where rendered cover files are written; it lives for the whole test case.
    QTemporaryDir m_dir;
};

void TestCoverDialog::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A fixed code page 1252 makes the text conversions below independent of the machine.
    platform::SetThreadCodePageOverride(1252);
    // Every message is answered with 1, so none waits for a user.
    SetMessageHandler([](int, int, bool) { return 1; });
}

void TestCoverDialog::init()
{
    // Zeroing the whole struct makes each test start from settings never stored.
    std::memset(&TheCoverSettings(), 0, sizeof(CoverSettings));
    TheCoverDate() = CoverDate{};
    LanguageName() = u"English"_qs;
    Job().PaperSize = 0;
    Job().ResolutionMode = 1;
    // The folder ends in "/", so a file name such as "1Cover" is appended directly.
    Job().JobFolder = m_dir.path() + u"/"_qs;
}

// Each Zoom(120) adds 100 to the width: 400 becomes 500 on the first step and 1700 after thirteen;
// the fourteenth reaches 1800, 72 past the 1728-pixel page, and further steps stay there. The
// height gains 100 per effective step, so 565 + 14 × 100.
void TestCoverDialog::zoomSteps()
{
    CPreviewStatic p;
    QCOMPARE(p.PageWidth, 1728);
    SetView(p, 400, 565);
    QCOMPARE(p.cursor().shape(), Qt::ArrowCursor);
    QList<int> widths;
    for (int i = 0; i < 16; ++i) {
        p.Zoom(120);
        widths << p.ZoomWidth;
        QCOMPARE(p.cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(widths.first(), 500);
    QCOMPARE(widths.at(12), 1700);
    QCOMPARE(widths.at(13), 1800); // the last step may pass the page by up to 99 pixels
    QCOMPARE(widths.last(), 1800);
    QCOMPARE(p.ZoomHeight, 565 + 1400);
    // Twenty steps out return to the view size and no further, and the arrow cursor comes back.
    for (int i = 0; i < 20; ++i)
        p.Zoom(-120);
    QCOMPARE(p.ZoomWidth, 400);
    QCOMPARE(p.ZoomHeight, 565);
    QCOMPARE(p.cursor().shape(), Qt::ArrowCursor);
}

// The wheel drives Zoom; a notch out at the view size keeps 400 and the scroll at 0.
void TestCoverDialog::wheelEvents()
{
    CPreviewStatic p;
    SetView(p, 400, 565);
    Wheel(&p, 120);
    QCOMPARE(p.ZoomWidth, 500);
    Wheel(&p, -120);
    QCOMPARE(p.ZoomWidth, 400);
    Wheel(&p, -120);
    QCOMPARE(p.ZoomWidth, 400);
    QCOMPARE(p.ScrollX, 0);
}

void TestCoverDialog::dragClamps_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("left to right") << 5;
    // The Hebrew page counts its scroll from the right edge, and the pointer with it.
    QTest::newRow("Hebrew") << 12;
}

// With a view of 400 by 565 and a zoom of 800 by 965, either scroll can range from 0 to 400. For
// the Hebrew row at() mirrors x as 399 - x.
void TestCoverDialog::dragClamps()
{
    QFETCH(int, language);
    CPreviewStatic p;
    p.Language = language;
    p.resize(400, 565);
    SetView(p, 400, 565);
    p.ZoomWidth = 800;
    p.ZoomHeight = 965;
    // Points counted from the edge where the page's text starts.
    auto at = [language](int x, int y) { return language == 12 ? QPoint(399 - x, y) : QPoint(x, y); };
    // At the corner where the text starts the page cannot be pulled further in or down.
    Mouse(&p, QEvent::MouseButtonPress, at(10, 10), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(p.Dragging, 1);
    // Moving away from the text's corner would need a negative scroll, which is clamped to 0.
    Mouse(&p, QEvent::MouseMove, at(60, 90), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(p.ScrollX, 0);
    QCOMPARE(p.ScrollY, 0);
    // Pulling towards that edge and up scrolls, by the pointer's way.
    Mouse(&p, QEvent::MouseMove, at(20, 40), Qt::NoButton, Qt::LeftButton);
    // From (60, 90) to (20, 40) the pointer moved by (-40, -50) and the scroll follows by (40,
    // 50); an anchor at the press point (10, 10) would have given a negative, clamped value
    // instead.
    QCOMPARE(p.ScrollX, 40);
    QCOMPARE(p.ScrollY, 50);
    // Far beyond the page: clamped to the zoomed page's far edge.
    Mouse(&p, QEvent::MouseMove, at(-3000, -3000), Qt::NoButton, Qt::LeftButton);
    // The far edge is the zoomed size minus the view: 800 - 400 and 965 - 565, both 400.
    QCOMPARE(p.ScrollX, 400);
    QCOMPARE(p.ScrollY, 400);
    Mouse(&p, QEvent::MouseButtonRelease, at(-3000, -3000), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(p.Dragging, 0);
    // After the release a move with no button held no longer scrolls.
    Mouse(&p, QEvent::MouseMove, at(500, 500), Qt::NoButton, Qt::NoButton);
    QCOMPARE(p.ScrollX, 400);
}

void TestCoverDialog::previewKeepsThinRule()
{
    CPreviewStatic p;
    p.Language = 5;
    // A quarter-size view of the whole page, so each view pixel stands for a 4 by 4 block.
    const int W = p.PageWidth / 4;
    const int H = p.PageHeight / 4;
    SetView(p, W, H);
    const QImage view = p.ViewImage();
    QCOMPARE(view.size(), QSize(W, H));
    // The 1-pixel thin rule survives the shrink to a quarter as a full row of black.
    const int y2 = p.TitleY + 5 + LineHeightOf(p.TitleFont) + p.RuleGap;
    const int row = y2 * H / p.PageHeight;
    int black = 0;
    for (int x = 0; x < W; ++x)
        black += view.constScanLine(row)[x] == 0;
    // The rule spans the page minus both margins; shrunk to a quarter it must still be black along
    // all but one of those columns.
    QVERIFY(black >= (p.PageWidth - 2 * p.Margin) / 4 - 1);
    // Each byte is 0 or 255, so the shrink keeps a pure black and white view with no grey.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            QVERIFY(view.constScanLine(y)[x] == 0 || view.constScanLine(y)[x] == 255);
}

void TestCoverDialog::sharpAtDevicePixelRatio()
{
    // At 2x the view has the pixels of a view twice its size, and says it is for 2x.
    CPreviewStatic p;
    const int W = p.PageWidth / 6;
    const int H = p.PageHeight / 6;
    SetView(p, 2 * W, 2 * H);
    const QImage large = p.ViewImage();
    SetView(p, W, H);
    QImage sharp = p.ViewImage(2.0);
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
    sharp.setDevicePixelRatio(1.0);
    QCOMPARE(sharp, large);
    // Zoomed to the page's own size, more pixels than the page has add nothing.
    p.ZoomWidth = p.PageWidth;
    p.ZoomHeight = p.PageHeight;
    const QImage full = p.ViewImage(2.0);
    // Zoomed to the page's own size, a ratio of 2 cannot add detail, so the image keeps ratio 1 at
    // the view size.
    QCOMPARE(full.devicePixelRatio(), 1.0);
    QCOMPARE(full.size(), QSize(W, H));
}

// Ctrl+Plus and Ctrl+Equal both zoom in by 100, Ctrl+Minus zooms out, and Ctrl+0 resets the zoom,
// the scroll and the cursor; the dialog must be active before its shortcuts take the keys.
void TestCoverDialog::zoomKeys()
{
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    QTRY_VERIFY(d.isActiveWindow());
    CPreviewStatic* p = d.Preview();
    const int view = p->ViewWidth;
    d.Item(IDC_COVER_TO)->setFocus(); // from any field of the dialog
    QTest::keyClick(d.Item(IDC_COVER_TO), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(p->ZoomWidth, view + 100);
    QTest::keyClick(d.Item(IDC_COVER_TO), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(p->ZoomWidth, view + 200);
    QTest::keyClick(d.Item(IDC_COVER_TO), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(p->ZoomWidth, view + 100);
    p->ScrollX = 40;
    QTest::keyClick(d.Item(IDC_COVER_TO), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(p->ZoomWidth, view);
    QCOMPARE(p->ScrollX, 0);
    QCOMPARE(p->cursor().shape(), Qt::ArrowCursor);
    d.hide();
}

void TestCoverDialog::zoomStartsAtTextEdge_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("ruleInk");  // a view column on the thick rule
    QTest::addColumn<int>("marginLo"); // view columns of the page margin, white
    QTest::addColumn<int>("marginHi");
    // At a zoom of 1800 the page margin of 60 pixels is 62 view pixels wide.
    QTest::newRow("left to right") << 5 << 100 << 0 << 60;
    QTest::newRow("Hebrew") << 12 << 300 << 340 << 400;
}

// The zoom grows until it covers the page (1800); ink counts black pixels in a column and row
// range of the first zoomed view, which must show the title, one black pixel of the rule at
// ruleInk, and a white margin on the side where the text starts.
void TestCoverDialog::zoomStartsAtTextEdge()
{
    QFETCH(int, language);
    QFETCH(int, ruleInk);
    QFETCH(int, marginLo);
    QFETCH(int, marginHi);
    CPreviewStatic p;
    p.Style = Boxed;
    p.Language = language;
    SetView(p, 400, 565);
    while (p.ZoomWidth < p.PageWidth)
        p.Zoom(120);
    QCOMPARE(p.ZoomWidth, 1800);
    const QImage view = p.ViewImage();
    auto ink = [&view](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += view.constScanLine(y)[x] == 0;
        return n;
    };
    // The first zoomed view holds the title and the page's edge where the text starts.
    const int titleH = LineHeightOf(p.TitleFont);
    // Page rows scale to view rows by y × ZoomHeight / PageHeight.
    const int top = p.TitleY * p.ZoomHeight / p.PageHeight;
    const int bottom = (p.TitleY + titleH) * p.ZoomHeight / p.PageHeight;
    QVERIFY(ink(0, 400, top, bottom) > 100);
    const int rule = (p.TitleY + 5 + titleH) * p.ZoomHeight / p.PageHeight;
    QCOMPARE(ink(ruleInk, ruleInk + 1, rule, rule + 1), 1);
    QCOMPARE(ink(marginLo, marginHi, 0, view.height()), 0);
}

void TestCoverDialog::editedPreviewMatchesFreshPage()
{
    // The preview keeps what it measured across edits; every page it shows is still the page a
    // fresh render of the same texts gives.
    CPreviewStatic p;
    const QString words = u"Quarterly figures, please see attached "_qs.repeated(4);
    const struct
    {
        int style;
        int language;
        QString to;
        QString note;
    } edits[] = {{Lined, 5, words, words + u"\r\nb"_qs},
                 {Lined, 5, words.left(60), words},
                 {Boxed, 5, words.left(61), u"a\r\n"_qs + words},
                 {Boxed, 3, words.left(61), u"a\r\n"_qs + words},
                 {NoNote, 12, words, words}};
    // The same preview is edited in turn while each fresh CoverPage is set up from the job's paper
    // and resolution, so any measurement kept stale from an earlier edit shows up as an image
    // difference.
    for (const auto& e : edits) {
        p.Style = e.style;
        p.Language = e.language;
        p.ToText = e.to;
        p.SubjectText = e.to;
        p.NoteText = e.note;
        CoverPage fresh;
        fresh.SetUpPage(Job().PaperSize, Job().ResolutionMode);
        fresh.Style = e.style;
        fresh.Language = e.language;
        fresh.ToText = e.to;
        fresh.SubjectText = e.to;
        fresh.NoteText = e.note;
        QCOMPARE(p.RenderPage(), fresh.RenderPage());
    }
}

// With zeroed settings the dialog shows style 13, language 5 at combo item 4, eleven languages and
// date formats, an enabled note, today's date formatted for language 5, and limits of 128 for the
// To field and 750 for the note.
void TestCoverDialog::firstRunDefaults()
{
    CCoverSetDlg d;
    d.RenderOnly = true;
    QVERIFY(d.Create());
    CPreviewStatic* p = d.Preview();
    QVERIFY(p);
    QCOMPARE(p->objectName(), u"65535"_qs);
    QCOMPARE(p->Style, 13);
    QCOMPARE(p->Language, 5);
    QCOMPARE(d.ItemAs<QComboBox>(IDC_COVER_STYLE)->count(), 3);
    QCOMPARE(d.ItemAs<QComboBox>(IDC_COVER_LANGUAGE)->count(), 11);
    QCOMPARE(d.ItemAs<QComboBox>(IDC_COVER_LANGUAGE)->currentIndex(), 4);
    QCOMPARE(d.DateFormats.size(), 11);
    QVERIFY(!d.IsChecked(IDC_COVER_REMEMBER));
    QVERIFY(d.IsItemEnabled(IDC_COVER_NOTE));
    QCOMPARE(d.ItemAs<QDateEdit>(IDC_COVER_DATE)->date(), QDate::currentDate());
    QString today;
    QVERIFY(FormatCoverDate(5, QDate::currentDate(), today));
    QCOMPARE(p->DateText, today);
    QCOMPARE(d.ItemAs<CVxEdit>(IDC_COVER_TO)->maxLength(), 128);
    QCOMPARE(d.ItemAs<CVxTextEdit>(IDC_COVER_NOTE)->TextLimit, 750);

    // A language without words of its own, or none: the English cover.
    for (const QString& name : {QString(), u"Norwegian"_qs}) {
        LanguageName() = name;
        CCoverSetDlg other;
        other.RenderOnly = true;
        other.Create();
        QCOMPARE(other.Preview()->Language, 5);
        QCOMPARE(other.ItemAs<QComboBox>(IDC_COVER_LANGUAGE)->currentIndex(), 4);
    }
}

// With Remember set the dialog loads the stored fields: style 15 is combo item 2, and the note
// stored with CR LF shows with LF in the edit while the preview keeps CR LF.
void TestCoverDialog::storedSettingsShown()
{
    CoverSettings& s = TheCoverSettings();
    s.Remember = 1;
    s.Style = 15;
    s.Language = 10;
    StoreFieldText(s.To, u"Smith"_qs);
    StoreFieldText(s.Note, u"a\r\nb"_qs);
    TheCoverDate() = CoverDateOf(QDate(2024, 3, 5));
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    QCOMPARE(d.ItemAs<QComboBox>(IDC_COVER_STYLE)->currentIndex(), 2);
    QCOMPARE(d.ItemAs<QComboBox>(IDC_COVER_LANGUAGE)->currentIndex(), 9); // Japanese shows the Polish item
    QCOMPARE(d.GetItemText(IDC_COVER_TO), u"Smith"_qs);
    QCOMPARE(d.GetItemText(IDC_COVER_NOTE), u"a\nb"_qs);
    QCOMPARE(d.Preview()->NoteText, u"a\r\nb"_qs);
    // Language 10 formats 5 March 2024 year first as "2024/03/05".
    QCOMPARE(d.Preview()->DateText, u"2024/03/05"_qs);
    QCOMPARE(d.Preview()->Language, 10);
    QVERIFY(d.IsChecked(IDC_COVER_REMEMBER));
    // Picking the item shown switches to Polish, which keeps the year-first date.
    d.ItemAs<QComboBox>(IDC_COVER_LANGUAGE)->setCurrentIndex(9);
    d.OnChoiceChanged();
    // Item 9 selects language 11, whose date format gives the same string.
    QCOMPARE(d.Preview()->Language, 11);
    QCOMPARE(d.Preview()->DateText, u"2024/03/05"_qs);
}

// Out-of-range stored style and language and job paper and resolution: the style 99 is kept in the
// preview while the combo falls back to item 0, the language comes from the UI language, and the
// page falls back to 1728 by 2287.
void TestCoverDialog::outOfRangeRecord()
{
    TheCoverSettings().Style = 99;
    TheCoverSettings().Language = 40;
    Job().PaperSize = 9;
    Job().ResolutionMode = -4;
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    QCOMPARE(d.Preview()->Style, 99);
    QCOMPARE(d.Preview()->Language, 5); // derived from the UI language
    QCOMPARE(d.ItemAs<QComboBox>(IDC_COVER_STYLE)->currentIndex(), 0);
    QCOMPARE(d.Preview()->PageWidth, 1728);
    QCOMPARE(d.Preview()->PageHeight, 2287); // A4, fine
    QVERIFY(d.Preview()->RenderCoverFile(u"1Cover"_qs));
    QFile f(m_dir.filePath(u"1Cover"_qs));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file holds one byte per pixel and, with style 99, every byte is 255.
    QCOMPARE(bytes.size(), 1728 * 2287);
    QCOMPARE(bytes.count(char(255)), bytes.size());
}

// Combo item 1 sets style 14 and disables the note; item 2 enables it again, and the note text
// survives both changes.
void TestCoverDialog::styleNoNoteDisablesNote()
{
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    d.SetItemText(IDC_COVER_NOTE, u"keep me"_qs);
    d.ItemAs<QComboBox>(IDC_COVER_STYLE)->setCurrentIndex(1);
    d.OnChoiceChanged();
    QCOMPARE(d.Preview()->Style, 14);
    QVERIFY(!d.IsItemEnabled(IDC_COVER_NOTE));
    d.ItemAs<QComboBox>(IDC_COVER_STYLE)->setCurrentIndex(2);
    d.OnChoiceChanged();
    QVERIFY(d.IsItemEnabled(IDC_COVER_NOTE));
    QCOMPARE(d.Preview()->NoteText, u"keep me"_qs);
}

// Button id 1 is OK. Style item 2 stores 15 and language item 2 stores 3, whose date reads
// "05.03.2024"; the LF typed in the note is stored as CR LF.
void TestCoverDialog::okStoresSettings()
{
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    d.SetItemText(IDC_COVER_TO, u"Smith"_qs);
    d.SetItemText(IDC_COVER_FROM, u"Jones"_qs);
    d.SetItemText(IDC_COVER_SUBJECT, u"Figures"_qs);
    d.SetItemText(IDC_COVER_NOTE, u"line 1\nline 2"_qs);
    d.ItemAs<QComboBox>(IDC_COVER_STYLE)->setCurrentIndex(2);
    d.ItemAs<QComboBox>(IDC_COVER_LANGUAGE)->setCurrentIndex(2);
    d.OnChoiceChanged();
    d.ItemAs<QDateEdit>(IDC_COVER_DATE)->setDate(QDate(2024, 3, 5));
    QCOMPARE(d.Preview()->DateText, u"05.03.2024"_qs);
    d.CheckItem(IDC_COVER_REMEMBER, true);
    d.ItemAs<QPushButton>(1)->click();
    QCOMPARE(d.result(), int(ui::IDOK));
    const CoverSettings& s = TheCoverSettings();
    QCOMPARE(int(s.Style), 15);
    QCOMPARE(int(s.Language), 3);
    QCOMPARE(int(s.Remember), 1);
    QCOMPARE(FieldText(s.To), u"Smith"_qs);
    QCOMPARE(FieldText(s.From), u"Jones"_qs);
    QCOMPARE(FieldText(s.Subject), u"Figures"_qs);
    QCOMPARE(QByteArray(s.Note), QByteArray("line 1\r\nline 2"));
    QCOMPARE(DateOf(TheCoverDate()), QDate(2024, 3, 5));
}

void TestCoverDialog::previewIsThePageSent()
{
    // Code page 1252 cannot hold ř or 東京: the preview shows what the page will carry.
    QList<int> answers{2, 1};
    QList<QPair<int, int>> shown;
    QStringList said;
    // The handler records each message and its arguments; two-button messages take the queued
    // answers in order (2, then 1), and every other message gets 1.
    SetMessageHandler([&](int text, int caption, bool two) {
        shown << qMakePair(text, caption);
        said << MessageArguments();
        return two && !answers.isEmpty() ? answers.takeFirst() : 1;
    });
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    d.SetItemText(IDC_COVER_TO, u"Dvořák 東京"_qs);
    d.SetItemText(IDC_COVER_NOTE, u"Grüße ř"_qs);
    QCOMPARE(d.Preview()->ToText, u"Dvo?ák ??"_qs);
    QCOMPARE(d.Preview()->NoteText, u"Grüße ?"_qs);
    const QImage previewed = d.Preview()->RenderPage();

    // OK names them; the second button goes back to the texts.
    d.ItemAs<QPushButton>(1)->click();
    QCOMPARE(shown, (QList<QPair<int, int>>{{IDS_CHARACTERS_NOT_SENT, IDS_FAX}}));
    QCOMPARE(said, QStringList{u"ř 東 京"_qs});
    // Answer 2 keeps the dialog open and leaves the stored settings untouched.
    QVERIFY(d.result() != int(ui::IDOK));
    QCOMPARE(FieldText(TheCoverSettings().To), QString());
    d.ItemAs<QPushButton>(1)->click();
    QCOMPARE(d.result(), int(ui::IDOK));
    // The stored text is in code page 1252, where á is the single byte 0xE1.
    QCOMPARE(QByteArray(TheCoverSettings().To), QByteArray("Dvo?\xe1k ??"));

    // The page rendered for the job from the stored settings is the page the preview showed.
    CCoverSetDlg job;
    job.RenderOnly = true;
    job.Create();
    QCOMPARE(job.Preview()->RenderPage(), previewed);
    // The answer-1 handler comes back so later tests are not answered from the queue.
    SetMessageHandler([](int, int, bool) { return 1; });
}

// Button id 2 cancels: the stored To text and style stay as they were, and the date is still the
// invalid one init set.
void TestCoverDialog::cancelKeepsSettings()
{
    StoreFieldText(TheCoverSettings().To, u"Before"_qs);
    TheCoverSettings().Style = 14;
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    d.SetItemText(IDC_COVER_TO, u"After"_qs);
    d.ItemAs<QPushButton>(2)->click();
    QCOMPARE(d.result(), int(ui::IDCANCEL));
    QCOMPARE(FieldText(TheCoverSettings().To), u"Before"_qs);
    QCOMPARE(int(TheCoverSettings().Style), 14);
    QVERIFY(!DateOf(TheCoverDate()).isValid());
}

// Fixed geometry at 1000 by 700: note height, OK position and preview area are exact pixels, and
// the preview sits in CoverPreviewRect of that area with its view width and zoom height.
void TestCoverDialog::layoutAt1000x700()
{
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    d.resize(1000, 700);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.ControlRect(IDC_COVER_NOTE).height(), 346);
    QCOMPARE(d.Item(1)->geometry().topLeft(), QPoint(767, 654));
    QCOMPARE(d.PreviewArea, QRect(21, 11, 531, 665));
    const QRect expected = CoverPreviewRect(d.PreviewArea, 0);
    CPreviewStatic* p = d.Preview();
    QCOMPARE(p->geometry(), expected);
    QCOMPARE(p->ViewWidth, expected.width());
    QCOMPARE(p->ZoomHeight, expected.height());
    // A new size resets the zoom.
    p->Zoom(120);
    p->ScrollX = 30;
    d.resize(1100, 700);
    // The resize reaches the preview through events, so the check waits until the zoom equals the
    // view again.
    QTRY_COMPARE(p->ZoomWidth, p->ViewWidth);
    QCOMPARE(p->ScrollX, 0);
    d.hide();
}

// Events go to the dialog, not the preview. A press or release at (23, 13), inside the preview
// area, ends any drag; a buttonless move at (300, 300) keeps it, while one at (1, 300), left of
// the area, ends it.
void TestCoverDialog::surfaceMouse()
{
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    d.resize(1000, 700);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    CPreviewStatic* p = d.Preview();
    p->Dragging = 1;
    // A click on the preview area outside the control gives the control the focus.
    Mouse(&d, QEvent::MouseButtonPress, {23, 13}, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(p->Dragging, 0);
    QTRY_VERIFY(p->hasFocus());
    p->Dragging = 1;
    Mouse(&d, QEvent::MouseButtonRelease, {23, 13}, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(p->Dragging, 0);
    p->Dragging = 1;
    Mouse(&d, QEvent::MouseMove, {300, 300}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(p->Dragging, 1);
    Mouse(&d, QEvent::MouseMove, {1, 300}, Qt::NoButton, Qt::NoButton);
    QCOMPARE(p->Dragging, 0);
    d.hide();
}

void TestCoverDialog::helpContext()
{
    QStringList urls;
    // The opener is swapped to capture URLs and put back before the URL checks run, so a failing
    // check there cannot leave it swapped.
    const UrlOpener previous = SetUrlOpener([&urls](const QString& url) {
        urls << url;
        return true;
    });
    CCoverSetDlg d;
    d.RenderOnly = true;
    d.Create();
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.Item(IDC_COVER_REMEMBER)->setFocus();
    QTRY_VERIFY(d.Item(IDC_COVER_REMEMBER)->hasFocus());
    QTest::keyClick(&d, Qt::Key_F1);
    SetUrlOpener(previous);
    QCOMPARE(urls.size(), 1);
    // F1 on the Remember box must open help at the context for that control, as
    // HelpContextForControl computes it.
    QVERIFY2(urls.first().endsWith(QStringLiteral("#context-%1").arg(HelpContextForControl(1056, 500))),
             qPrintable(urls.first()));
    d.hide();
}

// Stored settings with a To text and style 15 render a full 1728 by 2287 file that, unlike the
// blank page, holds black bytes.
void TestCoverDialog::renderForJob()
{
    StoreFieldText(TheCoverSettings().To, u"Smith"_qs);
    TheCoverSettings().Style = 15;
    QVERIFY(RenderCoverForJob(nullptr, u"12Cover"_qs));
    QFile f(m_dir.filePath(u"12Cover"_qs));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.size(), qint64(1728) * 2287);
    QVERIFY(f.readAll().count(char(0)) > 0);
}

void TestCoverDialog::renderForJobFails()
{
    // The job folder does not exist, so the render reports failure.
    Job().JobFolder = m_dir.path() + u"/no/such/folder/"_qs;
    QVERIFY(!RenderCoverForJob(nullptr, u"13Cover"_qs));
}

QTEST_MAIN(TestCoverDialog)
#include "test_cover_dialog.moc"
