// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/CoverLayout.h"
#include "cover/CoverSettings.h"
#include "cover/PageScale.h"
#include "platform/CodePage.h"

#include <QTest>
#include <cstring>
#include <vector>

namespace {

// The one-bit form (kept in `bits`) of a page of 0/255 bytes.
BitBlock Pack(const std::vector<uchar>& page, int w, int h, std::vector<uchar>& bits)
{
    // Bytes per row, rounded up to whole bytes, e.g. w = 10 gives 2.
    const int stride = (w + 7) / 8;
    bits.assign(static_cast<std::size_t>(stride * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (page[static_cast<std::size_t>(y * w + x)] == 0)
                bits[static_cast<std::size_t>(y * stride + x / 8)] |= uchar(0x80 >> (x % 8));
    // The block points into `bits`, so `bits` must outlive it; packing again into the same vector
    // reallocates it and invalidates a block returned earlier.
    return {bits.data(), w, h, stride};
}

} // namespace

// QTest runs the private slots in declaration order, and each `_data` slot supplies the rows for
// the slot of the same name.
class TestCoverSettings : public QObject
{
    Q_OBJECT
private slots:
    void startsZero();
    void integersAreLittleEndian();
    void languageIndexFromName_data();
    void languageIndexFromName();
    void languageItems();
    void dateFormats();
    void coverDate_data();
    void coverDate();
    void effectiveValues();
    void storeFieldOverwritesOnly();
    void storeFieldFitsMultiByte();
    void crLf();
    void previewRect_data();
    void previewRect();
    void shrinkKeepsThinLine();
    void scaleWindowEdges();
};

void TestCoverSettings::startsZero()
{
    // This runs first, before any other test writes to the shared settings, so it sees them as
    // they were at start: all bytes zero.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&TheCoverSettings());
    QVERIFY(std::all_of(bytes, bytes + sizeof(CoverSettings), [](unsigned char b) { return b == 0; }));
    // A zeroed date (year, month and day 0) gives an invalid QDate, not some default day.
    QVERIFY(!DateOf(TheCoverDate()).isValid());
}

void TestCoverSettings::integersAreLittleEndian()
{
    CoverSettings s{};
    // Style occupies bytes 4 to 7 of the record, lowest byte first: 0x0f lands at byte 4 and 0x01
    // at byte 7.
    s.Style = 0x0102030f;
    // Language occupies bytes 8 to 11; -2 is stored as fe ff ff ff.
    s.Language = -2;
    const auto* b = reinterpret_cast<const unsigned char*>(&s);
    QCOMPARE(b[4], 0x0f);
    QCOMPARE(b[7], 0x01);
    QCOMPARE(b[8], 0xfe);
    QCOMPARE(b[11], 0xff);
    QCOMPARE(int(s.Language), -2);
}

void TestCoverSettings::languageIndexFromName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("language");
    const char* names[] = {"Simplified_Chinese",
                           "Traditional_Chinese",
                           "German",
                           "Turkish",
                           "English",
                           "Russian",
                           "French",
                           "Italian",
                           "Spanish",
                           "Japanese",
                           "Polish",
                           "Hebrew"};
    // The names map to 1 to 12 in table order, so "English" is 5.
    for (int i = 0; i < 12; ++i)
        QTest::newRow(names[i]) << QString::fromLatin1(names[i]) << i + 1;
    // Any other name gets the English cover, not the first of the table.
    QTest::newRow("empty") << QString() << 5;
    // Matching is case-sensitive: "german" is not "German" and falls back to 5.
    QTest::newRow("lower case") << u"german"_qs << 5;
    QTest::newRow("Arabic") << u"Arabic"_qs << 5;
    QTest::newRow("Norwegian") << u"Norwegian"_qs << 5;
}

void TestCoverSettings::languageIndexFromName()
{
    QFETCH(QString, name);
    QFETCH(int, language);
    QCOMPARE(LanguageIndexFromName(name), language);
}

void TestCoverSettings::languageItems()
{
    // Index 0 is unused; languages 10 and 11 share list item 9, so the list has 11 items for 12
    // languages.
    const int itemOf[13] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 10};
    for (int l = 1; l <= 12; ++l)
        QCOMPARE(LanguageItemOf(l), itemOf[l]);
    // Anything outside 1 to 12 shows the first item.
    QCOMPARE(LanguageItemOf(0), 0);
    QCOMPARE(LanguageItemOf(13), 0);
    QCOMPARE(LanguageItemOf(-1), 0);
    // The reverse skips language 10, so no list item selects it.
    const int languageOf[11] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12};
    for (int item = 0; item < 11; ++item)
        QCOMPARE(LanguageOfItem(item), languageOf[item]);
    // An out-of-range item selects language 1.
    QCOMPARE(LanguageOfItem(-1), 1);
    QCOMPARE(LanguageOfItem(11), 1);
    // Japanese shows item 9, which chooses Polish.
    QCOMPARE(LanguageOfItem(LanguageItemOf(10)), 11);
    // Each id is 179 plus the item's language, e.g. item 9 gives language 11 and id 190, so 189 is
    // skipped.
    const int ids[11] = {180, 181, 182, 183, 184, 185, 186, 187, 188, 190, 191};
    for (int item = 0; item < 11; ++item)
        QCOMPARE(LanguageItemStringId(item), ids[item]);
    // Styles 13 to 15 are items 0 to 2; any other value, such as 99, shows item 0.
    QCOMPARE(StyleItemOf(13), 0);
    QCOMPARE(StyleItemOf(14), 1);
    QCOMPARE(StyleItemOf(15), 2);
    QCOMPARE(StyleItemOf(99), 0);
    QCOMPARE(StyleOfItem(0), 13);
    QCOMPARE(StyleOfItem(1), 14);
    QCOMPARE(StyleOfItem(2), 15);
}

void TestCoverSettings::dateFormats()
{
    // One format per list item, in item order; item 4 (English) is month first.
    const QStringList expected{u"yyyy/MM/dd"_qs, u"yyyy/MM/dd"_qs, u"dd.MM.yyyy"_qs, u"dd.MM.yyyy"_qs,
                               u"MM/dd/yyyy"_qs, u"dd.MM.yyyy"_qs, u"dd/MM/yyyy"_qs, u"dd/MM/yyyy"_qs,
                               u"dd/MM/yyyy"_qs, u"yyyy/MM/dd"_qs, u"dd/MM/yyyy"_qs};
    QCOMPARE(DateFormats(), expected);
}

void TestCoverSettings::coverDate_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    // 5 March 2024 written by language index; "yyyy/MM/dd" gives 2024/03/05 and English's
    // "MM/dd/yyyy" gives 03/05/2024. Index 0 is never used.
    const char* texts[13] = {nullptr,      "2024/03/05", "2024/03/05", "05.03.2024", "05.03.2024",
                             "03/05/2024", "05.03.2024", "05/03/2024", "05/03/2024", "05/03/2024",
                             "2024/03/05", "2024/03/05", "05/03/2024"};
    for (int l = 1; l <= 12; ++l)
        QTest::addRow("language %d", l) << l << QString::fromLatin1(texts[l]);
    // Outside 1 to 12 the call fails and leaves the output string as it was.
    QTest::newRow("0 keeps the text") << 0 << u"previous"_qs;
    QTest::newRow("13 keeps the text") << 13 << u"previous"_qs;
}

void TestCoverSettings::coverDate()
{
    QFETCH(int, language);
    QFETCH(QString, text);
    QString out = u"previous"_qs;
    // The result is true exactly for languages 1 to 12, and only then is `out` replaced.
    QCOMPARE(FormatCoverDate(language, QDate(2024, 3, 5), out), language >= 1 && language <= 12);
    QCOMPARE(out, text);
    // The same text through the date control's format of the language's list item.
    if (language >= 1 && language <= 12 && language != 10)
        QCOMPARE(QDate(2024, 3, 5).toString(DateFormats().at(LanguageItemOf(language))), text);
}

void TestCoverSettings::effectiveValues()
{
    // A stored style of 0 means the default style, 13.
    QCOMPARE(EffectiveStyle(0), 13);
    QCOMPARE(EffectiveStyle(15), 15);
    QCOMPARE(EffectiveStyle(7), 7); // stays in effect: the page shows no layout
    // A language outside 1 to 12 is replaced by the index of the language name, which itself falls
    // back to English (5).
    QCOMPARE(EffectiveLanguage(0, u"English"_qs), 5);
    QCOMPARE(EffectiveLanguage(0, QString()), 5);
    QCOMPARE(EffectiveLanguage(12, u"English"_qs), 12);
    // 13 is out of range, so "Japanese" decides: 10.
    QCOMPARE(EffectiveLanguage(13, u"Japanese"_qs), 10);
    // Negative values fall back the same way: "German" gives 3.
    QCOMPARE(EffectiveLanguage(-5, u"German"_qs), 3);
    const CoverDate d = CoverDateOf(QDate(2024, 3, 5));
    QCOMPARE(d.Year, 2024);
    QCOMPARE(d.Month, 3);
    QCOMPARE(d.Day, 5);
    QCOMPARE(d.DayOfWeek, 2); // a Tuesday, Sunday counting 0
    // Converting back gives the same date.
    QCOMPARE(DateOf(d), QDate(2024, 3, 5));
}

void TestCoverSettings::storeFieldOverwritesOnly()
{
    // Code page 1252 encodes each Latin character as one byte, so byte counts equal character
    // counts here.
    platform::SetThreadCodePageOverride(1252);
    CoverSettings s{};
    // Only the text and its terminator are written; the bytes after them keep their old values.
    StoreFieldText(s.To, u"Longer name"_qs);
    StoreFieldText(s.To, u"Bob"_qs);
    // "Bob" and its NUL replace the first four bytes of "Longer name", leaving "er name" behind
    // the terminator.
    QCOMPARE(QByteArray(s.To, 12), QByteArray("Bob\0er name\0", 12));
    // Reading stops at the first NUL, so the leftover bytes never show.
    QCOMPARE(FieldText(s.To), u"Bob"_qs);
    // A text longer than the field keeps the last byte for the terminator.
    StoreFieldText(s.Subject, QString(300, QLatin1Char('x')));
    // 300 characters are cut to 257 bytes plus the terminator.
    QCOMPARE(int(std::strlen(s.Subject)), 257);
    // The Note field is still empty, so the long text did not run into it.
    QCOMPARE(s.Note[0], '\0');
    // Code page 0 clears the override for the tests that follow.
    platform::SetThreadCodePageOverride(0);
}

void TestCoverSettings::storeFieldFitsMultiByte()
{
    // Code page 936 encodes U+4E2D in two bytes.
    platform::SetThreadCodePageOverride(936);
    CoverSettings s{};
    // The 'z' filler shows which bytes the store writes.
    std::memset(s.From, 'z', sizeof s.From);
    StoreFieldText(s.From, QString(200, QChar(0x4E2D))); // two bytes each: 128 fit in 257
    // 128 characters take 256 bytes; a 129th would need bytes 256 and 257 and leave no room for
    // the terminator, so the cut falls on a whole character and the NUL lands at 256.
    QCOMPARE(int(std::strlen(s.From)), 256);
    // Byte 257 is not cleared: nothing is padded after the terminator.
    QCOMPARE(s.From[257], 'z');
    QCOMPARE(FieldText(s.From), QString(128, QChar(0x4E2D)));
    platform::SetThreadCodePageOverride(0);
}

void TestCoverSettings::crLf()
{
    // An existing CR LF is not doubled.
    QCOMPARE(ToCrLf(u"a\nb"_qs), u"a\r\nb"_qs);
    QCOMPARE(ToCrLf(u"a\r\nb"_qs), u"a\r\nb"_qs);
    // Every CR LF pair, the trailing one too, becomes a single LF.
    QCOMPARE(FromCrLf(u"a\r\nb\r\n"_qs), u"a\nb\n"_qs);
}

void TestCoverSettings::previewRect_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("paper");
    QTest::addColumn<QRect>("rect");
    // A4 in 371 x 460: w = 420 * 70/99 = 296, centred.
    QTest::newRow("A4 height-bound") << QRect(21, 11, 371, 460) << 0 << QRect(58, 31, 296, 420);
    // A4 in a wide but low area: still bound by height.
    QTest::newRow("A4 wide") << QRect(0, 0, 1000, 300) << 0 << QRect(408, 20, 183, 260);
    // Legal in a narrow area: bound by width, w = W - 20, h = w * 89/54.
    QTest::newRow("Legal width-bound") << QRect(10, 10, 200, 460) << 2 << QRect(20, 92, 180, 296);
    // Height-bound: h = 665 - 40 = 625, and x = 21 + (531 - 483) / 2 = 45.
    QTest::newRow("Letter") << QRect(21, 11, 531, 665) << 1 << QRect(45, 31, 483, 625);
    // An unknown paper number gets the A4 rectangle.
    QTest::newRow("paper 7 as A4") << QRect(21, 11, 371, 460) << 7 << QRect(58, 31, 296, 420);
    // The size comes out 0 x 0, not negative, and the corner (14, 20) lies outside the 5 x 5 area.
    QTest::newRow("tiny area") << QRect(0, 0, 5, 5) << 0 << QRect(14, 20, 0, 0);
}

void TestCoverSettings::previewRect()
{
    QFETCH(QRect, area);
    QFETCH(int, paper);
    QFETCH(QRect, rect);
    QCOMPARE(CoverPreviewRect(area, paper), rect);
}

void TestCoverSettings::shrinkKeepsThinLine()
{
    // A page with one black row and one black column, shrunk to a quarter.
    const int w = 400, h = 400;
    // 255 is white; the row at y = 101 and the column at x = 203 are black.
    std::vector<uchar> page(w * h, 255);
    std::vector<uchar> bits;
    for (int x = 0; x < w; ++x)
        page[static_cast<std::size_t>(101 * w + x)] = 0;
    for (int y = 0; y < h; ++y)
        page[static_cast<std::size_t>(y * w + 203)] = 0;
    // 7 is neither black nor white, so any pixel left unwritten fails the checks.
    std::vector<uchar> view(100 * 100, 7);
    // The page is scaled to 100 x 100, a quarter per axis, and seen from offset (0, 0) through a
    // 100 x 100 view whose stride is 100.
    ScaleWindowAnd(Pack(page, w, h, bits), 100, 100, 0, 0, {view.data(), 100, 100, 100});
    // Row 101 falls into view row 101 / 4 = 25 although no view row starts at source row 101; the
    // line survives the shrink.
    for (int x = 0; x < 100; ++x)
        QCOMPARE(view[static_cast<std::size_t>(25 * 100 + x)], uchar(0));
    // Column 203 falls into view column 203 / 4 = 50.
    for (int y = 0; y < 100; ++y)
        QCOMPARE(view[static_cast<std::size_t>(y * 100 + 50)], uchar(0));
    // The neighbouring rows and columns stay white: the line does not widen.
    QCOMPARE(view[24 * 100 + 10], uchar(255));
    QCOMPARE(view[26 * 100 + 10], uchar(255));
    QCOMPARE(view[10 * 100 + 51], uchar(255));
    // 100 pixels of the row plus 100 of the column, less the one at (50, 25) where they cross:
    // 199.
    QCOMPARE(int(std::count(view.begin(), view.end(), uchar(0))), 199);
}

void TestCoverSettings::scaleWindowEdges()
{
    // Zoomed past the page: the window scrolls, growing repeats pixels, and what lies beyond the
    // page's own size is white.
    const int w = 10, h = 10;
    // A 10 x 10 white page with black pixels at two corners.
    std::vector<uchar> page(w * h, 255);
    std::vector<uchar> bits;
    page[0] = 0;         // top-left pixel
    page[9 * w + 9] = 0; // bottom-right pixel
    std::vector<uchar> view(6 * 6, 7);
    // Scaled to 20 x 20, each source pixel covers 2 x 2 zoomed pixels; the 6 x 6 view starts at
    // zoomed (0, 0).
    ScaleWindowAnd(Pack(page, w, h, bits), 20, 20, 0, 0, {view.data(), 6, 6, 6});
    // Source (0, 0) fills view pixels (0, 0), (1, 0) and (0, 1), which is index 6 + 1; (2, 0)
    // comes from source (1, 0), which is white.
    QCOMPARE(view[0], uchar(0));
    QCOMPARE(view[1], uchar(0));
    QCOMPARE(view[6 + 1], uchar(0));
    QCOMPARE(view[2], uchar(255));
    // Scrolled to the page's edge: zoomed pixels 8 and 9 come from source pixel 4; 10 and beyond
    // lie outside the page-sized surface.
    ScaleWindowAnd(Pack(page, w, h, bits), 20, 20, 6, 6, {view.data(), 6, 6, 6});
    for (uchar v : view)
        QCOMPARE(v, uchar(255));
    std::vector<uchar> one(1, 7);
    // Unscaled, offset (9, 9) in a 1 x 1 view shows exactly source (9, 9).
    ScaleWindowAnd(Pack(page, w, h, bits), 10, 10, 9, 9, {one.data(), 1, 1, 1});
    QCOMPARE(one[0], uchar(0));

    // From the right: the first view shows the page's right edge; scrolled to the far left, the
    // zoomed page's left part lies off the page-sized surface and is white.
    page[9] = 0; // top-right pixel
    // The last argument measures the window from the right edge: at offset 0 the view ends at
    // zoomed column 19.
    ScaleWindowAnd(Pack(page, w, h, bits), 20, 20, 0, 0, {view.data(), 6, 6, 6}, true);
    // Source (9, 0) covers zoomed columns 18 and 19, view columns 4 and 5.
    QCOMPARE(view[5], uchar(0));
    QCOMPARE(view[4], uchar(0));
    QCOMPARE(view[6 + 5], uchar(0));
    QCOMPARE(view[3], uchar(255));
    QCOMPARE(view[0], uchar(255));
    // From the right, offset 14 with width 6 reaches zoomed columns 0 to 5, outside the page-sized
    // surface, so even the black top-left pixel shows white.
    ScaleWindowAnd(Pack(page, w, h, bits), 20, 20, 14, 0, {view.data(), 6, 6, 6}, true);
    for (uchar v : view)
        QCOMPARE(v, uchar(255));
    // Not zoomed, both directions show the same whole page.
    std::vector<uchar> ltr(10 * 10), rtl(10 * 10);
    ScaleWindowAnd(Pack(page, w, h, bits), 10, 10, 0, 0, {ltr.data(), 10, 10, 10});
    ScaleWindowAnd(Pack(page, w, h, bits), 10, 10, 0, 0, {rtl.data(), 10, 10, 10}, true);
    // The views are compared with the 0/255 page, so the output uses the same two values.
    QCOMPARE(rtl, page);
    QCOMPARE(ltr, page);
}
QTEST_GUILESS_MAIN(TestCoverSettings)
#include "test_cover_settings.moc"
