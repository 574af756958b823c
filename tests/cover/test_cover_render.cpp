// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JobParams.h"
#include "app/Language.h"
#include "cover/CoverFonts.h"
#include "cover/CoverPage.h"
#include "cover/CoverSettings.h"
#include "cover/PageBits.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QtMath>
#include <cmath>

namespace {

// A page of the given geometry with all texts set.
void Fill(CoverPage& page, int style, int language)
{
    page.Style = style;
    page.Language = language;
    page.ToText = u"Smith"_qs;
    page.FromText = u"Jones"_qs;
    page.SubjectText = u"Quarterly figures"_qs;
    page.DateText = u"03/05/2024"_qs;
    page.NoteText = u"Please call back.\r\nThanks"_qs;
}

// Black pixels of a row between two columns (end excluded).
int InkInRow(const QImage& img, int y, int x0, int x1)
{
    int n = 0;
    const uchar* line = img.constScanLine(y);
    for (int x = x0; x < x1; ++x)
        n += line[x] == 0;
    return n;
}

int InkInRect(const QImage& img, const QRect& r)
{
    int n = 0;
    // Clipping to the image lets rectangles hang off the page; one wholly outside gives top >
    // bottom and a count of 0.
    const QRect c = r.intersected(img.rect());
    for (int y = c.top(); y <= c.bottom(); ++y)
        n += InkInRow(img, y, c.left(), c.right() + 1);
    return n;
}

// Unites a 1×1 rectangle per black pixel; a page with no black pixel returns a null QRect, which
// unknownStyleIsWhite compares against.
QRect InkBounds(const QImage& img)
{
    QRect bounds;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* line = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (line[x] == 0)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// One DrawWrapped call with the body font on a white A4 fine page; returns the page drawn.
QImage Wrapped(CoverPage& page, int x, int y, const QString& text, bool underline, bool bullet, int& returned)
{
    // Always resets the page to paper 0, mode 1, so callers need not call SetUpPage themselves,
    // and any geometry they set earlier is replaced.
    page.SetUpPage(0, 1);
    QImage img(page.PageWidth, page.PageHeight, QImage::Format_Grayscale8);
    img.fill(255);
    QPainter p(&img);
    p.setFont(page.BodyFont);
    // DrawWrapped's result is the y of the last line it drew, as the wrap tests below check.
    returned = page.DrawWrapped(p, x, y, text, underline, bullet);
    return img;
}

} // namespace

class TestCoverRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pageSizes_data();
    void pageSizes();
    void fontAliases();
    void fontLineHeights_data();
    void fontLineHeights();
    void scriptFont();
    void everyCodePageHasGlyphs_data();
    void everyCodePageHasGlyphs();
    void emboldenedFaces();
    void boldTitle_data();
    void boldTitle();
    void labels();
    void itemText();
    void coverFile_data();
    void coverFile();
    void unknownStyleIsWhite();
    void emptyLinedPage();
    void searchNearGuess();
    void wrapLongWord();
    void wrapCarriageReturn();
    void fieldAtBottom();
    void stampedTextAsPainted_data();
    void stampedTextAsPainted();
    void hebrewMirrored();
    void hebrewLayoutKeepsOtherPagesUnmirrored();
    void unwritableFile();
    void docsImages();
};

void TestCoverRender::initTestCase()
{
    LanguageName() = u"English"_qs;
}

void TestCoverRender::pageSizes_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("height");
    // Fine pages for modes 0 to 2, a superfine one for mode 3.
    const int heights[3][4] = {{2286, 2287, 2286, 4573}, {2150, 2151, 2151, 4302}, {2738, 2738, 2738, 5476}};
    for (int paper = 0; paper < 3; ++paper)
        for (int mode = 0; mode < 4; ++mode)
            QTest::addRow("paper %d mode %d", paper, mode) << paper << mode << heights[paper][mode];
    // Papers outside 0..2 take paper 0's heights, and modes outside 0..3 take a fine height (2151
    // for paper 1 matches its modes 1 and 2).
    QTest::newRow("paper 3 as A4") << 3 << 1 << 2287;
    QTest::newRow("paper -1 as A4") << -1 << 3 << 4573;
    QTest::newRow("mode 4 as fine") << 2 << 4 << 2738;
    QTest::newRow("mode -1 as fine") << 1 << -1 << 2151;
}

void TestCoverRender::pageSizes()
{
    QFETCH(int, paper);
    QFETCH(int, mode);
    QFETCH(int, height);
    const PageSize s = CoverPageSize(paper, mode);
    QCOMPARE(s.width, 1728);
    QCOMPARE(s.height, height);
}

void TestCoverRender::fontAliases()
{
    // A missing alias file makes the install report failure rather than succeed silently.
    QVERIFY(!platform::InstallFontAliases(u"/nonexistent/aliases.conf"_qs));
    InstallCoverFonts();
    // fontconfig itself, not only Qt's substitution, resolves the face to the shipped choice.
    QCOMPARE(platform::MatchFontFamily(QString::fromUtf8("宋体")), u"AR PL UMing CN"_qs);
}

void TestCoverRender::fontLineHeights_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("weight");
    // Each cell size is tried with both the heavy weight 700 and the thin weight 100.
    for (int cell : {72, 48, 110, 65})
        for (int weight : {700, 100})
            QTest::addRow("%d/%d", cell, weight) << cell << weight;
}

void TestCoverRender::fontLineHeights()
{
    QFETCH(int, cell);
    QFETCH(int, weight);
    const QFont f = CoverFont(cell, weight);
    // CoverFont must give a line height of exactly the requested cell, e.g. 48 for a 48-pixel
    // cell.
    QCOMPARE(LineHeightOf(f), cell);
    QCOMPARE(f.weight(), weight);
    QCOMPARE(f.family(), QString::fromUtf8("宋体"));
    // The face behind it is the shipped choice, not whatever the machine would pick.
    QCOMPARE(QFontInfo(f).family(), u"AR PL UMing CN"_qs);
    // Measured on the page surface, the height is the same.
    QImage img(10, 10, QImage::Format_Grayscale8);
    QPainter p(&img);
    p.setFont(f);
    QCOMPARE(LineHeightOf(p.font()), cell);
}

void TestCoverRender::scriptFont()
{
    const QFont body = CoverFont(48, 100);
    // Latin and Chinese text keep the thin body weight.
    QCOMPARE(ScriptFont(body, u"Smith 03/05/2024"_qs).weight(), 100);
    QCOMPARE(ScriptFont(body, QString::fromUtf8("收件人: 王先生")).weight(), 100);
    // Hebrew has no thin face here: its letters must come out as letters, not empty boxes.
    const QFont hebrew = ScriptFont(body, QString::fromUtf8("  נמען:  דוד"));
    // For Hebrew the weight drops to Normal while the line height stays at the 48-pixel cell.
    QCOMPARE(hebrew.weight(), int(QFont::Normal));
    QCOMPARE(LineHeightOf(hebrew), 48);
    QTextLayout layout(QString::fromUtf8("נמען"), hebrew);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    // Glyph index 0 is a font's missing-glyph box, so no run may contain it.
    for (const QGlyphRun& run : layout.glyphRuns())
        QVERIFY(!run.glyphIndexes().contains(0));
    // The bold title has its own Hebrew glyphs.
    QCOMPARE(ScriptFont(CoverFont(72, 700), QString::fromUtf8("פקס")).weight(), 700);
}

void TestCoverRender::everyCodePageHasGlyphs_data()
{
    // Text a user of each code page may type into a cover field.
    QTest::addColumn<QString>("text");
    // Row names start with the code page number whose users would type the text.
    QTest::newRow("874 Thai") << QString::fromUtf8("ผู้รับ สวัสดีครับ");
    QTest::newRow("932 Japanese") << QString::fromUtf8("宛先 ファクス かな ﾌｧｸｽ");
    QTest::newRow("936 Simplified Chinese") << QString::fromUtf8("收件人 传真");
    QTest::newRow("949 Korean") << QString::fromUtf8("받는 사람 팩스 김민준");
    QTest::newRow("950 Traditional Chinese") << QString::fromUtf8("收件者 傳真");
    QTest::newRow("1250 Central European") << QString::fromUtf8("Dvořák Łódź Győr Ţară");
    QTest::newRow("1251 Cyrillic") << QString::fromUtf8("Получатель Їжак Ђорђе");
    QTest::newRow("1252 Western") << QString::fromUtf8("Empfänger Ærø Œuvre €");
    QTest::newRow("1253 Greek") << QString::fromUtf8("Παραλήπτης");
    QTest::newRow("1254 Turkish") << QString::fromUtf8("Alıcı Şişli Ğ");
    QTest::newRow("1255 Hebrew") << QString::fromUtf8("נמען דוד");
    QTest::newRow("1256 Arabic and Persian") << QString::fromUtf8("المستلم پیام گچ");
    QTest::newRow("1257 Baltic") << QString::fromUtf8("Gavėjas Ķīšļ");
    QTest::newRow("1258 Vietnamese") << QString::fromUtf8("Người nhận Đặng");
}

void TestCoverRender::everyCodePageHasGlyphs()
{
    // Every letter is drawn from one of the faces the font aliases name (and the manual page
    // lists), never as an empty box nor from a face the machine happens to have.
    QFETCH(QString, text);
    const QStringList families = CoverFontFamilies();
    // Both the thin body font and the bold title font are checked, since each may fall back to
    // different faces.
    for (const QFont& base : {CoverFont(48, 100), CoverFont(72, 700)}) {
        // The whole string is laid out as one line, and each glyph run reports the raw font it was
        // drawn from.
        QTextLayout layout(text, ScriptFont(base, text));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QString family = run.rawFont().familyName();
            QVERIFY2(!run.glyphIndexes().contains(0),
                     qPrintable(u"no glyph in "_qs + family +
                                u" (bash scripts/setup.sh test installs the fonts)"_qs));
            // Family names are compared case-insensitively against the list CoverFontFamilies
            // returns.
            QVERIFY2(families.contains(family, Qt::CaseInsensitive),
                     qPrintable(family + u" is not a cover face"_qs));
        }
    }
}

void TestCoverRender::emboldenedFaces()
{
    InstallCoverFonts();
    // The Ming face has one light cut: only a bold request emboldens it; a real bold cut never is.
    QVERIFY(platform::FontEmboldened(u"AR PL UMing CN"_qs, 700));
    QVERIFY(!platform::FontEmboldened(u"AR PL UMing CN"_qs, 400));
    QVERIFY(!platform::FontEmboldened(u"AR PL UMing CN"_qs, 100));
    QVERIFY(!platform::FontEmboldened(u"DejaVu Sans"_qs, 700));
    const QFont title = CoverFont(72, 700);
    // EmboldenPixels is positive for title text in the Ming face, Latin or Chinese, and 0 for the
    // body font and for Hebrew.
    QVERIFY(EmboldenPixels(title, u"Fax"_qs) > 0);
    QVERIFY(EmboldenPixels(title, QString::fromUtf8("传真")) > 0);
    // Hebrew falls back to DejaVu Sans, whose bold cut is drawn as it is.
    QCOMPARE(EmboldenPixels(title, QString::fromUtf8("פקס")), 0);
    QCOMPARE(EmboldenPixels(CoverFont(48, 100), u"Fax"_qs), 0);
}

void TestCoverRender::boldTitle_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("mode");
    // Each language is checked in mode 1 and in mode 3.
    for (int language : {5, 1, 3, 6, 10, 12})
        for (int mode : {1, 3})
            QTest::addRow("language %d mode %d", language, mode) << language << mode;
}

void TestCoverRender::boldTitle()
{
    QFETCH(int, language);
    QFETCH(int, mode);
    CoverPage page;
    page.SetUpPage(0, mode);
    page.Style = NoNote;
    page.Language = language;
    // The band covers the full page width from TitleY down one title line.
    const QRect band(0, page.TitleY, page.PageWidth, LineHeightOf(page.TitleFont));
    const int bold = InkInRect(page.RenderPage(), band);
    // RenderPage draws with the page's TitleFont field, so swapping it for a Normal-weight font of
    // the same mode's title height gives the regular baseline.
    page.TitleFont = CoverFont(CoverConstantsOf(mode).TitleHeight, QFont::Normal);
    const int regular = InkInRect(page.RenderPage(), band);
    // A non-zero baseline keeps the ratio check from passing as 0 > 0.
    QVERIFY(regular > 0);
    // The strokes are visibly thicker, not a pixel here and there.
    QVERIFY2(bold * 10 > regular * 13, qPrintable(u"bold %1, regular %2"_qs.arg(bold).arg(regular)));
}

void TestCoverRender::labels()
{
    // Index 0 is the title, indexes 1 to 5 are the field labels.
    QCOMPARE(CoverLabels(5),
             (QStringList{u"Fax"_qs, u"To:"_qs, u"From:"_qs, u"Subject:"_qs, u"Date:"_qs, u"Note:"_qs}));
    QCOMPARE(CoverLabels(1).at(0), QString::fromUtf8("传真"));
    QCOMPARE(CoverLabels(3).at(1), QString::fromUtf8("Empfänger:"));
    QCOMPARE(CoverLabels(11).at(1), u"Addressee:"_qs);
    QCOMPARE(CoverLabels(12).at(5), QString::fromUtf8("הערה:"));
    // Languages 1 to 12 each give six labels with colons on the five field labels; 0 and 13 give
    // an empty list.
    for (int l = 1; l <= 12; ++l) {
        QCOMPARE(CoverLabels(l).size(), 6);
        for (int i = 1; i < 6; ++i)
            QVERIFY(CoverLabels(l).at(i).endsWith(QLatin1Char(':')));
    }
    QVERIFY(CoverLabels(0).isEmpty());
    QVERIFY(CoverLabels(13).isEmpty());
}

void TestCoverRender::itemText()
{
    CoverPage page;
    page.Language = 5;
    page.ToText = u"Smith"_qs;
    page.NoteText = u"n"_qs;
    // The title item is the bare label; field items are two spaces, the label, two spaces and the
    // text, so an empty field keeps its trailing spaces.
    QCOMPARE(page.ItemText(1), u"Fax"_qs);
    QCOMPARE(page.ItemText(2), u"  To:  Smith"_qs);
    QCOMPARE(page.ItemText(3), u"  From:  "_qs);
    QCOMPARE(page.ItemText(6), u"  Note:  n"_qs);
    QCOMPARE(page.ItemText(0), QString());
    QCOMPARE(page.ItemText(7), QString());
    // With no valid language every item is empty, not just the label part.
    page.Language = 0;
    QCOMPARE(page.ItemText(2), QString());
}

void TestCoverRender::coverFile_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("mode");
    // Styles 13 to 15; 12 and 16 are the neighbours that unknownStyleIsWhite renders blank.
    for (int style : {13, 14, 15})
        for (int language : {5, 1, 12, 6})
            QTest::addRow("style %d language %d", style, language) << style << language << 0 << 1;
    // The last three rows cover Letter, Legal and A4 in modes 0, 3 and 2.
    QTest::newRow("Letter standard-based") << 13 << 5 << 1 << 0;
    QTest::newRow("Legal superfine") << 15 << 10 << 2 << 3;
    QTest::newRow("A4 mode 2") << 14 << 3 << 0 << 2;
}

void TestCoverRender::coverFile()
{
    QFETCH(int, style);
    QFETCH(int, language);
    QFETCH(int, paper);
    QFETCH(int, mode);
    QTemporaryDir dir;
    Job().JobFolder = dir.path() + u"/"_qs;
    CoverPage page;
    page.SetUpPage(paper, mode);
    Fill(page, style, language);
    QVERIFY(page.RenderCoverFile(u"42Cover"_qs));
    QFile f(dir.filePath(u"42Cover"_qs));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const PageSize size = CoverPageSize(paper, mode);
    // The file is raw pixels, one byte each and no header, e.g. A4 fine is 1728 × 2287 = 3951936
    // bytes.
    QCOMPARE(bytes.size(), qsizetype(size.width) * size.height);
    const qsizetype black = bytes.count(char(0));
    QCOMPARE(black + bytes.count(char(255)), bytes.size()); // paper and ink only
    QVERIFY(black > 0);

    // The rules lie on the rows the layout computes, from margin to margin.
    const QImage img(reinterpret_cast<const uchar*>(bytes.constData()), size.width, size.height, size.width,
                     QImage::Format_Grayscale8);
    const int titleH = LineHeightOf(page.TitleFont);
    // The first rule sits 5 pixels below the title line and is three rows thick: y1 - 1 to y1 + 1
    // are full from margin to margin while y1 - 2 is not.
    const int y1 = page.TitleY + 5 + titleH;
    const int span = size.width - 2 * page.Margin;
    for (int y : {y1 - 1, y1, y1 + 1})
        QCOMPARE(InkInRow(img, y, page.Margin, size.width - page.Margin), span);
    QCOMPARE(InkInRow(img, y1 - 2, page.Margin, size.width - page.Margin) < span, true);
    if (style != NoNote) {
        // The second rule lies RuleGap below the first, and its last full row is y2, since the row
        // under it is blank across the whole width.
        const int y2 = y1 + page.RuleGap;
        QCOMPARE(InkInRow(img, y2, page.Margin, size.width - page.Margin), span);
        QCOMPARE(InkInRow(img, y2 + 1, 0, size.width), 0);
    }
    // Nothing outside the margins left and right.
    QCOMPARE(InkInRect(img, QRect(0, 0, page.Margin, size.height)), 0);
    QCOMPARE(InkInRect(img, QRect(size.width - page.Margin, 0, page.Margin, size.height)), 0);
    Job().JobFolder.clear();
}

void TestCoverRender::unknownStyleIsWhite()
{
    // Styles 0, 12, 16 and -1 must leave the page without a single black pixel.
    for (int style : {0, 12, 16, -1}) {
        CoverPage page;
        page.SetUpPage(0, 1);
        Fill(page, style, 5);
        const QImage img = page.RenderPage();
        QCOMPARE(InkBounds(img), QRect());
    }
}

void TestCoverRender::emptyLinedPage()
{
    // Style is not set, so the page's default style is drawn, and all texts stay empty.
    CoverPage page;
    page.SetUpPage(0, 1);
    page.Language = 5;
    const QImage img = page.RenderPage();
    const int titleH = LineHeightOf(page.TitleFont);
    const int bodyH = LineHeightOf(page.BodyFont);
    // The fields start two title lines below the second rule.
    const int y2 = page.TitleY + 5 + titleH + page.RuleGap;
    // Four underlined fields, one line each, 2 x bodyH apart after the first.
    int y = y2 + 2 * titleH;
    for (int field = 0; field < 4; ++field) {
        // Each field's underline runs 5 pixels under its line, from margin to margin.
        QCOMPARE(InkInRow(img, y + bodyH + 5, page.Margin, page.PageWidth - page.Margin),
                 page.PageWidth - 2 * page.Margin);
        const int s = bodyH / 4;
        // The bullet is a solid square of side bodyH / 4 at (Margin, y + 16), e.g. bodyH 48 gives
        // 12 × 12 = 144 black pixels.
        QCOMPARE(InkInRect(img, QRect(page.Margin, y + 16, s, s)), s * s); // the bullet
        y += 2 * bodyH;
    }
    // The box starts 3 x bodyH below the date field and ends at the bottom margin.
    const int top = (y - 2 * bodyH) + 3 * bodyH;
    const int bottom = page.PageHeight - page.BottomMargin;
    QCOMPARE(InkInRow(img, top, page.Margin, page.PageWidth - page.Margin), page.PageWidth - 2 * page.Margin);
    // The box's bottom edge is the last row above the bottom margin.
    QCOMPARE(InkInRow(img, bottom - 1, page.Margin, page.PageWidth - page.Margin),
             page.PageWidth - 2 * page.Margin);
    // Inside the box: nothing but the four spaces of the note.
    QCOMPARE(InkInRect(img, QRect(page.Margin + 1, top + 1, page.PageWidth - 2 * page.Margin - 2,
                                  bottom - top - 2)),
             0);
}

// FirstTrueNear must return the smallest index in 1..limit where the test holds, or limit + 1 when
// none does, starting its search from the guess.
void TestCoverRender::searchNearGuess()
{
    // Every answer from every start: the first index that holds, a few tests when the guess is
    // next to it, and never more than about two halvings of the whole range.
    for (qsizetype limit = 1; limit <= 40; ++limit) {
        for (qsizetype answer = 1; answer <= limit + 1; ++answer) {
            for (qsizetype guess = 1; guess <= limit; ++guess) {
                int tests = 0;
                const qsizetype found = FirstTrueNear(guess, limit, [&](qsizetype i) {
                    ++tests;
                    if (i < 1 || i > limit)
                        QTest::qFail("tested outside 1..limit", __FILE__, __LINE__);
                    return i >= answer;
                });
                const QByteArray where = QByteArray::number(limit) + ' ' + QByteArray::number(answer) + ' ' +
                                         QByteArray::number(guess);
                QVERIFY2(found == answer, where.constData());
                if (answer == guess || answer == guess + 1)
                    QVERIFY2(tests <= 3, where.constData());
                // The bound grows with the range, e.g. limit 40 gives ceil(log2 41) = 6 and at
                // most 4 + 12 = 16 tests.
                QVERIFY2(tests <= 4 + 2 * qCeil(std::log2(double(limit + 1))), where.constData());
            }
        }
    }
}

void TestCoverRender::wrapLongWord()
{
    CoverPage page;
    page.SetUpPage(0, 1);
    const QFontMetrics fm(page.BodyFont);
    // Text width is the page minus margin and indent on both sides.
    const int maxW = page.PageWidth - 2 * (page.Margin + page.Indent);
    const QString word(120, QLatin1Char('W'));
    int fit = 0;
    // fit ends as the largest count of W's whose advance still fits within maxW.
    while (fm.horizontalAdvance(word.left(fit + 1)) <= maxW)
        ++fit;
    QVERIFY(fit > 10 && fit < 120);
    // This is a ceiling division, e.g. fit 50 gives 3 lines for 120 letters.
    const int lines = (120 + fit - 1) / fit;
    const int lineH = LineHeightOf(page.BodyFont);
    const int x = page.Margin;
    const int y = 300;
    int returned = 0;
    const QImage img = Wrapped(page, x, y, word, false, false, returned);
    // Lines after the first lie lineH + 20 lower each, e.g. 3 lines return y + 2 × (lineH + 20).
    QCOMPARE(returned, y + (lines - 1) * (lineH + 20));
    // The first line is full: its ink reaches close to maxW and never beyond.
    const QRect first = InkBounds(img.copy(0, y, img.width(), lineH)).translated(0, y);
    QVERIFY(first.right() < x + maxW);
    // The first line must end within one W's advance plus 2 pixels of the limit, so it was filled
    // rather than broken early.
    QVERIFY(first.right() > x + maxW - fm.horizontalAdvance(QLatin1Char('W')) - 2);
}

void TestCoverRender::wrapCarriageReturn()
{
    // No SetUpPage call is needed here because Wrapped sets the page up.
    CoverPage page;
    const int y = 400;
    int returned = 0;
    // Drawn with underline and no bullet, from x = 200.
    const QImage img = Wrapped(page, 200, y, u"a\r\nb"_qs, true, false, returned);
    const int lineH = LineHeightOf(page.BodyFont);
    // The CRLF ends the first line, so the second line starts lineH + 20 below it.
    QCOMPARE(returned, y + lineH + 20);
    QVERIFY(InkInRect(img, QRect(200, y, 100, lineH)) > 0);
    QVERIFY(InkInRect(img, QRect(200, y + lineH + 20, 100, lineH)) > 0);
    // Each line has its underline.
    QCOMPARE(InkInRow(img, y + lineH + 5, 200, page.PageWidth - page.Margin),
             page.PageWidth - page.Margin - 200);
    QCOMPARE(InkInRow(img, y + 2 * lineH + 25, 200, page.PageWidth - page.Margin),
             page.PageWidth - page.Margin - 200);
}

void TestCoverRender::fieldAtBottom()
{
    CoverPage page;
    page.SetUpPage(0, 1);
    const int lineH = LineHeightOf(page.BodyFont);
    // The line's bottom lands exactly on the bottom margin.
    const int y = page.PageHeight - page.BottomMargin - lineH;
    int returned = 0;
    const QImage img = Wrapped(page, page.Margin, y, u"  To:  Smith"_qs, true, true, returned);
    // The y comes back unchanged because no text line was drawn.
    QCOMPARE(returned, y);
    // Only the bullet: no text, no underline.
    const int s = lineH / 4;
    // The whole ink is exactly the bullet square, with no text or underline beside it.
    QCOMPARE(InkBounds(img), QRect(page.Margin, y + 16, s, s));
}

void TestCoverRender::stampedTextAsPainted_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("stamped"); // when the glyphs are small enough
    // Latin with the kerning pair AV and AT and the fi and ffl ligature pairs; accents include
    // combining marks; the last text has characters beyond the Basic Multilingual Plane.
    const QString latin = u"Quarterly figures, AVAT fi ffl"_qs;
    const QString accents = u"Empfänger: Grüße, e\u0301le\u0300ve, İstanbul"_qs;
    const QString cjk = u"传真 收件人: 东京 ファックス Факс"_qs;
    const QString astral = u"clef \U0001D11E and 𠀀 end"_qs;
    for (int mode : {0, 1, 3}) {
        for (int weight : {100, 700}) {
            QTest::addRow("latin %d %d", mode, weight) << mode << weight << latin << true;
            QTest::addRow("accents %d %d", mode, weight) << mode << weight << accents << true;
            QTest::addRow("cjk %d %d", mode, weight) << mode << weight << cjk << true;
            QTest::addRow("astral %d %d", mode, weight) << mode << weight << astral << true;
        }
    }
    // Left to the painter: text that reads right to left, and control characters.
    QTest::newRow("hebrew") << 1 << 100 << u"נמען: שלום"_qs << false;
    QTest::newRow("override") << 1 << 100 << u"abc\u202Edef"_qs << false;
    QTest::newRow("tab") << 1 << 100 << u"a\tb"_qs << false;
    QTest::newRow("line feed") << 1 << 100 << u"a\nb"_qs << false;
}

void TestCoverRender::stampedTextAsPainted()
{
    // Glyphs set from their kept images land exactly where the painter puts them, also cut off at
    // the edges of the page.
    QFETCH(int, mode);
    QFETCH(int, weight);
    QFETCH(QString, text);
    QFETCH(bool, stamped);
    const CoverConstants c = CoverConstantsOf(mode);
    // Weight 700 uses the mode's title height and all other weights use its body height.
    const QFont font = CoverFont(weight >= 700 ? c.TitleHeight : c.BodyHeight, weight);
    const int h = LineHeightOf(font);
    // Glyphs above 64 pixels are outlines filled where they fall: those stay with the painter.
    stamped = stamped && font.pixelSize() <= 64;
    for (const QPoint at :
         {QPoint(60, 100), QPoint(1728 - 200, 40), QPoint(-7, -h / 2), QPoint(13, 3 * h + 1)}) {
        QImage painted(1728, 5 * h, QImage::Format_Mono);
        // Colour index 0 is white and 1 is black, so fill(0) gives a blank page.
        painted.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        painted.fill(0);
        QImage stamp = painted.copy();
        {
            QPainter p(&painted);
            p.setRenderHint(QPainter::Antialiasing, false);
            // Antialiasing is off so the painter's 1-bit result is what the stamps must match
            // exactly.
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setFont(font);
            p.setPen(QPen(Qt::black));
            // TextDontClip lets glyphs outside the rectangle still be drawn, matching the stamped
            // cut-offs at the page edges.
            p.drawText(QRect(at.x(), at.y(), 1728 - at.x(), h),
                       Qt::AlignTop | Qt::AlignLeft | Qt::AlignAbsolute | Qt::TextSingleLine |
                           Qt::TextDontClip,
                       text);
        }
        // Twice: the second time every glyph comes from what the first one kept.
        for (int round = 0; round < 2; ++round) {
            // Each round starts from a fresh blank copy so the first round's ink can't carry into
            // the second.
            QImage page = stamp.copy();
            QCOMPARE(StampText(page, at, font, text), stamped);
            if (stamped)
                QVERIFY2(page == painted, qPrintable(u"at %1,%2"_qs.arg(at.x()).arg(at.y())));
            else
                QVERIFY(page == stamp);
        }
        // The painter must have drawn something at each position, so the equality above can't hold
        // as blank against blank.
        QVERIFY(painted != stamp);
    }
}

void TestCoverRender::hebrewMirrored()
{
    CoverPage page;
    page.SetUpPage(0, 1);
    // Language 12 is the one whose labels are Hebrew in the labels test.
    Fill(page, Boxed, 12);
    const QImage img = page.RenderPage();
    const int W = page.PageWidth;
    const int titleH = LineHeightOf(page.TitleFont);
    // The title starts TitleX from the right edge and nothing of it lies on the left half.
    const QRect titleBand(0, page.TitleY, W, titleH);
    const QRect title = InkBounds(img.copy(titleBand)).translated(0, page.TitleY);
    QVERIFY(title.isValid());
    // The title's right edge lies within 20 pixels inside W - TitleX.
    QVERIFY(title.right() < W - page.TitleX);
    QVERIFY(title.right() > W - page.TitleX - 20);
    QVERIFY(title.left() > W / 2);
    // The bullets of the indented fields sit at the right, inside the mirrored indent.
    const int bodyH = LineHeightOf(page.BodyFont);
    const int s = bodyH / 4;
    // The mirrored bullet's left column is one bullet side short of the mirrored margin plus
    // indent.
    const int x = W - (page.Margin + page.Indent) - s;
    int bullets = 0;
    // Counts full squares whose row above is blank, so each bullet is counted once, at its top
    // edge.
    for (int y = 0; y < page.PageHeight - s; ++y)
        if (InkInRect(img, QRect(x, y, s, s)) == s * s && InkInRow(img, y - 1, x, x + s) == 0)
            ++bullets;
    // Four bullets, one per indented field.
    QCOMPARE(bullets, 4);

    // The same page in English puts the title at TitleX from the left.
    page.Language = 5;
    const QImage en = page.RenderPage();
    const QRect enTitle = InkBounds(en.copy(titleBand)).translated(0, page.TitleY);
    QVERIFY(enTitle.left() >= page.TitleX);
    QVERIFY(enTitle.left() < page.TitleX + 20);
}

void TestCoverRender::hebrewLayoutKeepsOtherPagesUnmirrored()
{
    CoverPage page;
    page.SetUpPage(0, 1);
    Fill(page, Lined, 5);
    const QImage before = page.RenderPage();
    // HebrewLayout is reset before the comparison, so a failing QCOMPARE, which returns at once,
    // can't leave it set for later tests.
    HebrewLayout() = 1;
    const QImage after = page.RenderPage();
    HebrewLayout() = 0;
    QCOMPARE(after, before);
}

void TestCoverRender::unwritableFile()
{
    QTemporaryDir dir;
    // The folder is a subdirectory that was never created, so writing must fail.
    Job().JobFolder = dir.path() + u"/missing/"_qs;
    CoverPage page;
    page.SetUpPage(0, 1);
    QVERIFY(!page.RenderCoverFile(u"7Cover"_qs));
    // A failed render leaves no partial file behind.
    QVERIFY(!QFile::exists(dir.path() + u"/missing/7Cover"_qs));
    Job().JobFolder.clear();
}

void TestCoverRender::docsImages()
{
    // Writes the pictures of the user guide when asked to.
    const QString out = qEnvironmentVariable("DALVENA_DOCS_OUT");
    // Without the variable the test is skipped, not failed.
    if (out.isEmpty())
        QSKIP("set DALVENA_DOCS_OUT to a folder to write the cover pictures");
    const struct
    {
        int style;
        int language;
        const char* name;
    } pages[] = {{Lined, 5, "cover-lined-en.png"},
                 {NoNote, 1, "cover-nonote-zhcn.png"},
                 {Boxed, 12, "cover-boxed-he.png"}};
    for (const auto& d : pages) {
        CoverPage page;
        page.SetUpPage(0, 1);
        Fill(page, d.style, d.language);
        // The Chinese and Hebrew pictures get field texts in their own scripts.
        if (d.language == 1) {
            page.ToText = QString::fromUtf8("王先生");
            page.FromText = QString::fromUtf8("李小姐");
            page.SubjectText = QString::fromUtf8("季度报告");
            page.DateText = u"2024/03/05"_qs;
        } else if (d.language == 12) {
            page.ToText = QString::fromUtf8("דוד כהן");
            page.FromText = QString::fromUtf8("שרה לוי");
            page.SubjectText = QString::fromUtf8("דוח רבעוני");
            page.DateText = u"05/03/2024"_qs;
            page.NoteText = QString::fromUtf8("נא לחזור אליי.");
        }
        // Scaled to a third with the aspect ratio kept and smooth filtering.
        const QImage img = page.RenderPage().scaled(page.PageWidth / 3, page.PageHeight / 3,
                                                    Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // QImage::save picks PNG from the file name's extension.
        QVERIFY(img.save(QDir(out).filePath(QString::fromLatin1(d.name))));
    }
}

QTEST_MAIN(TestCoverRender)
#include "test_cover_render.moc"
