// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/PageBits.h"

#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

// Converts one row of a one-bit page to one byte a pixel, 0 where the bit is set (ink) and 255
// where it is clear. Whole source bytes go through a lookup table eight pixels at a time, and the
// bits of a last partial byte are done one by one. For example, width 13 gives one table byte and
// then pixels 8 to 12 bit by bit.
void BitsToBytes(const uchar* bits, int width, uchar* bytes)
{
    // The eight bytes of each bit pattern, most significant bit first.
    static const auto table = [] {
        // Built once, on the first call. Entry b holds byte i as 0 when bit 0x80 >> i of b is set,
        // so 0xA0 gives 0, 255, 0, 255, 255, 255, 255, 255.
        std::array<std::array<uchar, 8>, 256> t{};
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 8; ++i)
                t[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)] = (b & (0x80 >> i)) ? 0 : 255;
        return t;
    }();
    // The count of source bytes whose eight pixels all lie inside the width; any bits past the
    // width in the last byte are never read.
    const int whole = width / 8;
    int i = 0;
    // Most of a page is paper: 64 pixels without ink are one fill.
    for (; i + 8 <= whole; i += 8) {
        quint64 word;
        // Copied rather than cast, so the eight source bytes need no alignment; comparing with
        // zero does not depend on byte order.
        std::memcpy(&word, bits + i, sizeof word);
        if (word == 0) {
            // Eight blank source bytes become 64 output bytes of paper.
            std::memset(bytes + 8 * std::ptrdiff_t{i}, 255, 64);
            continue;
        }
        for (int k = i; k < i + 8; ++k)
            std::memcpy(bytes + 8 * std::ptrdiff_t{k}, table[bits[k]].data(), 8);
    }
    // The whole bytes left over when their count is not a multiple of eight.
    for (; i < whole; ++i)
        std::memcpy(bytes + 8 * std::ptrdiff_t{i}, table[bits[i]].data(), 8);
    for (int x = whole * 8; x < width; ++x)
        bytes[x] = (bits[x >> 3] & (0x80 >> (x & 7))) ? 0 : 255;
}

// Returns the image only when the painter's coordinates are the image's own pixels: no clip, an
// identity transform, Format_Mono, and colour index 1 black, so that a set bit is ink.
QImage* PageBits(QPainter& p)
{
    if (!p.device() || p.device()->devType() != QInternal::Image || p.hasClipping() ||
        !p.transform().isIdentity())
        return nullptr;
    auto* image = static_cast<QImage*>(p.device());
    // value(1) on a table with fewer than two entries gives 0, which is not opaque black, so such
    // an image is refused.
    if (image->format() != QImage::Format_Mono || image->colorTable().value(1) != qRgb(0, 0, 0))
        return nullptr;
    return image;
}

// First pass: each row is ORed `pixels` times with itself moved one pixel sideways, a bit carried
// across byte edges from the neighbour byte. Second pass: each row is ORed with up to `pixels`
// rows above it. With pixels 2 and step 1, ink at x 5 covers x 5 to 7 and then three rows.
void SpreadInk(QImage& image, int pixels, int step)
{
    const qsizetype bytes = image.bytesPerLine();
    std::vector<uchar> row(static_cast<std::size_t>(bytes));
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int n = 0; n < pixels; ++n) {
            // The copy keeps each pass reading the row as it was before the pass; shifting in
            // place would carry the ink across the whole row.
            std::memcpy(row.data(), line, static_cast<std::size_t>(bytes));
            for (qsizetype i = 0; i < bytes; ++i) {
                const auto at = static_cast<std::size_t>(i);
                // With the most significant bit first, >> 1 moves ink one pixel right; any step
                // not above zero moves it left.
                if (step > 0)
                    line[i] = uchar(line[i] | (row[at] >> 1) | (i > 0 ? row[at - 1] << 7 : 0));
                else
                    line[i] = uchar(line[i] | (row[at] << 1) | (i + 1 < bytes ? row[at + 1] >> 7 : 0));
            }
        }
    }
    // From the bottom up, so that each row takes the rows above it before they change.
    for (int y = image.height() - 1; y > 0; --y) {
        uchar* line = image.scanLine(y);
        // Rows above row 0 are not read, and row 0 keeps its own ink.
        for (int d = 1; d <= pixels && y - d >= 0; ++d) {
            const uchar* above = image.constScanLine(y - d);
            for (qsizetype i = 0; i < bytes; ++i)
                line[i] |= above[i];
        }
    }
}

// Sets the bits of pixels x0 to x1 - 1 on every row of the rectangle, clipped to the image. For x
// 3 to 12: first is 0x1F (x 3 to 7 in byte 0), last is 0xF8 (x 8 to 12 in byte 1), and no whole
// bytes lie between them.
void FillBits(QImage& image, const QRect& rect)
{
    const QRect r = rect.intersected(image.rect());
    if (r.isEmpty())
        return;
    const int x0 = r.left();
    const int x1 = r.right() + 1;
    const int b0 = x0 / 8;
    const int b1 = (x1 - 1) / 8;
    const uchar first = uchar(0xFF >> (x0 % 8));
    const uchar last = uchar(0xFF << (7 - (x1 - 1) % 8));
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar* line = image.scanLine(y);
        // Both ends in one byte: only the bits both masks keep, so x 2 to 4 gives 0x3F & 0xF8 =
        // 0x38.
        if (b0 == b1) {
            line[b0] |= first & last;
            continue;
        }
        line[b0] |= first;
        if (b1 > b0 + 1)
            std::memset(line + b0 + 1, 0xFF, static_cast<std::size_t>(b1 - b0 - 1));
        line[b1] |= last;
    }
}

namespace {

// A glyph's ink as the paint engine lays it down, and where its top left lies from the pixel the
// glyph's origin falls on.
struct Stamp
{
    // Null when the glyph leaves no ink or its ink still reached the border at the largest
    // padding; the entry is kept all the same, and nothing is drawn for it.
    QImage bits;
    int dx = 0;
    int dy = 0;
};

// The origin's position within its pixel, in the 64ths glyph positions are kept in.
int Phase(qreal v)
{
    // Gives 0 to 64. For example, 10.3 gives 19, and -1.25 gives 48 because the floor is -2.
    return static_cast<int>(std::lround((v - std::floor(v)) * 64));
}

// Draws the glyph alone on a white one-bit image, its box padded on every side and its origin
// moved by the phase in 64ths. It then crops the image to the ink's bounding box. When the ink
// touches the image border, the padding doubles and the glyph is drawn again.
Stamp DrawStamp(const QRawFont& raw, quint32 glyph, int phaseX, int phaseY)
{
    const QRectF box = raw.boundingRect(glyph);
    // The first padding is a quarter of the pixel size but at least 4: size 20 gives 5, size 10
    // gives 4.
    for (int pad = qMax(4, qCeil(raw.pixelSize() / 4));; pad *= 2) {
        const int ox = pad - qFloor(box.left());
        const int oy = pad - qFloor(box.top());
        QImage img(qCeil(box.width()) + 2 * pad + 2, qCeil(box.height()) + 2 * pad + 2, QImage::Format_Mono);
        // Index 0 paper and index 1 ink, as on the page.
        img.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        img.fill(0);
        {
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setRenderHint(QPainter::TextAntialiasing, false);
            p.setPen(QPen(Qt::black));
            QGlyphRun run;
            run.setRawFont(raw);
            run.setGlyphIndexes({glyph});
            run.setPositions({QPointF(0, 0)});
            // The drawing is offset by the same fraction as the glyph on the page, so its pixels
            // round the same way.
            p.drawGlyphRun(QPointF(ox + phaseX / 64.0, oy + phaseY / 64.0), run);
        }
        int left = img.width();
        int right = -1;
        int top = img.height();
        int bottom = -1;
        for (int y = 0; y < img.height(); ++y) {
            const uchar* line = img.constScanLine(y);
            for (int x = 0; x < img.width(); ++x) {
                if (line[x >> 3] & (0x80 >> (x & 7))) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        // No ink at all, such as a space: a null stamp.
        if (right < 0)
            return {};
        // Ink on the border may have been cut off: draw again with more room.
        if (left > 0 && top > 0 && right < img.width() - 1 && bottom < img.height() - 1) {
            // The offsets count from the pixel the origin fell on: ox 10 with ink starting at
            // column 12 gives dx 2.
            Stamp s{QImage(right - left + 1, bottom - top + 1, QImage::Format_Mono), left - ox, top - oy};
            s.bits.fill(0);
            for (int y = top; y <= bottom; ++y) {
                const uchar* from = img.constScanLine(y);
                uchar* to = s.bits.scanLine(y - top);
                for (int x = left; x <= right; ++x)
                    if (from[x >> 3] & (0x80 >> (x & 7)))
                        to[(x - left) >> 3] = uchar(to[(x - left) >> 3] | (0x80 >> ((x - left) & 7)));
            }
            return s;
        }
        // Padding runs 4, 8, … and stops after the first drawing with padding above 4096.
        if (pad > 4096)
            return {};
    }
}

// ORs a stamp into an image at (x, y), clipped to the image.
void PutStamp(QImage& image, const Stamp& s, int x, int y)
{
    // ORs the stamp's rows that fall on the image. A stamp that lies wholly inside the width is
    // ORed a byte at a time; otherwise pixel by pixel, skipping columns off the image. At x 13 the
    // shift is 5: each stamp byte b goes in as b >> 5, and b << 3 goes into the next byte.
    const int w = s.bits.width();
    const int width = image.width();
    const int rowFrom = qMax(0, -y);
    const int rowTo = qMin(s.bits.height(), image.height() - y);
    const bool inside = x >= 0 && x + w <= width;
    const int shift = x & 7;
    const int srcBytes = (w + 7) / 8;
    for (int r = rowFrom; r < rowTo; ++r) {
        const uchar* from = s.bits.constScanLine(r);
        uchar* to = image.scanLine(y + r);
        if (!inside) {
            for (int i = 0; i < w; ++i) {
                const int px = x + i;
                if (px >= 0 && px < width && (from[i >> 3] & (0x80 >> (i & 7))))
                    to[px >> 3] = uchar(to[px >> 3] | (0x80 >> (px & 7)));
            }
            continue;
        }
        uchar* at = to + (x >> 3);
        const int lastByte = (x + w - 1) >> 3;
        for (int i = 0; i < srcBytes; ++i) {
            at[i] = uchar(at[i] | (from[i] >> shift));
            // The spill byte is written only when it holds a pixel at or before x + w - 1, so the
            // OR stays inside the row.
            if (shift && (x >> 3) + i + 1 <= lastByte)
                at[i + 1] = uchar(at[i + 1] | (from[i] << (8 - shift)));
        }
    }
}

// False for control characters, DEL, U+009C, line and paragraph separators, and any right-to-left
// letter or bidirectional embedding, override or isolate mark; true for empty text.
bool PlainLeftToRight(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() == 0x9c || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            return false;
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirRLI:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDF:
        case QChar::DirPDI:
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace

bool StampText(QImage& image, const QPoint& topLeft, const QFont& font, const QString& text)
{
    // Larger glyphs are filled as outlines rather than set from bitmaps, and an outline's pixels
    // may change with where it is placed, so a kept image would not match.
    constexpr int kLargestBitmapGlyph = 64;
    // Refused before any layout, so a false return leaves the image untouched.
    if (image.format() != QImage::Format_Mono || font.pixelSize() > kLargestBitmapGlyph ||
        !PlainLeftToRight(text))
        return false;
    // Laid out as drawText lays out a single line: one line at the top, wide enough for anything.
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();

    // Glyph images by font and by glyph and position within the pixel; kept for every later page.
    // At most some ten megabytes: a glyph of 64 pixels square takes half a kilobyte.
    static QHash<QString, QHash<quint64, Stamp>> stamps;
    // Stamps kept across all fonts, empty ones included; past 20000 all are dropped and kept again
    // from scratch.
    static int kept = 0;
    if (kept > 20000) {
        stamps.clear();
        kept = 0;
    }
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // Each run's own raw font is checked as well, and all runs are checked before any are drawn,
    // so false still means nothing drawn.
    for (const QGlyphRun& run : runs)
        if (run.rawFont().pixelSize() > kLargestBitmapGlyph)
            return false;
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        // The requested font's key with the face and size this run actually uses, since runs of
        // one text can come from different faces.
        const QString key = font.key() + QLatin1Char('|') + raw.familyName() + QLatin1Char('|') +
                            raw.styleName() + QLatin1Char('|') + QString::number(raw.pixelSize()) +
                            QLatin1Char('|') + QString::number(raw.weight());
        QHash<quint64, Stamp>& glyphs = stamps[key];
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size(); ++i) {
            const qreal gx = topLeft.x() + positions[i].x();
            const qreal gy = topLeft.y() + positions[i].y();
            const int px = Phase(gx);
            const int py = Phase(gy);
            // The glyph index fills the low 32 bits, the x phase starts at bit 32 and the y phase
            // at bit 40: glyph 37 at phase (19, 0) is 37 | 19 << 32.
            const quint64 id = quint64(indexes[i]) | (quint64(px) << 32) | (quint64(py) << 40);
            auto it = glyphs.constFind(id);
            if (it == glyphs.constEnd()) {
                it = glyphs.insert(id, DrawStamp(raw, indexes[i], px, py));
                ++kept;
            }
            if (!it->bits.isNull())
                PutStamp(image, *it, qFloor(gx) + it->dx, qFloor(gy) + it->dy);
        }
    }
    return true;
}
