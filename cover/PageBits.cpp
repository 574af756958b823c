#include "cover/PageBits.h"

#include <QImage>
#include <QPainter>
#include <array>
#include <cstring>
#include <vector>

void BitsToBytes(const uchar* bits, int width, uchar* bytes)
{
    // The eight bytes of each bit pattern, most significant bit first.
    static const auto table = [] {
        std::array<std::array<uchar, 8>, 256> t{};
        for (int b = 0; b < 256; ++b)
            for (int i = 0; i < 8; ++i)
                t[static_cast<std::size_t>(b)][static_cast<std::size_t>(i)] = (b & (0x80 >> i)) ? 0 : 255;
        return t;
    }();
    const int whole = width / 8;
    for (int i = 0; i < whole; ++i)
        std::memcpy(bytes + 8 * i, table[bits[i]].data(), 8);
    for (int x = whole * 8; x < width; ++x)
        bytes[x] = (bits[x >> 3] & (0x80 >> (x & 7))) ? 0 : 255;
}

QImage* PageBits(QPainter& p)
{
    if (!p.device() || p.device()->devType() != QInternal::Image || p.hasClipping() ||
        !p.transform().isIdentity())
        return nullptr;
    auto* image = static_cast<QImage*>(p.device());
    if (image->format() != QImage::Format_Mono || image->colorTable().value(1) != qRgb(0, 0, 0))
        return nullptr;
    return image;
}

void SpreadInk(QImage& image, int pixels, int step)
{
    const qsizetype bytes = image.bytesPerLine();
    std::vector<uchar> row(static_cast<std::size_t>(bytes));
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int n = 0; n < pixels; ++n) {
            std::memcpy(row.data(), line, static_cast<std::size_t>(bytes));
            for (qsizetype i = 0; i < bytes; ++i) {
                const auto at = static_cast<std::size_t>(i);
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
        for (int d = 1; d <= pixels && y - d >= 0; ++d) {
            const uchar* above = image.constScanLine(y - d);
            for (qsizetype i = 0; i < bytes; ++i)
                line[i] |= above[i];
        }
    }
}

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
