// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/PageScale.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Span
{
    int begin;
    int end;
};

// The source pixels [begin, end) that make up destination pixel i when n source pixels are
// stretched to m; at least one.
Span SourceSpan(int i, int n, int m)
{
    const int b = static_cast<int>(static_cast<qint64>(i) * n / m);
    const int e = static_cast<int>(static_cast<qint64>(i + 1) * n / m);
    return {b, std::max(b + 1, e)};
}

} // namespace

void ScaleWindowAnd(const BitBlock& src, int zoomWidth, int zoomHeight, int scrollX, int scrollY,
                    const PixelBlock& dst, bool fromRight)
{
    if (dst.width <= 0 || dst.height <= 0)
        return;
    // The scaled page lies on a surface of the page's size: what passes its edge is cut off.
    const int shownW = (src.width > 0 && zoomWidth > 0) ? std::min(zoomWidth, src.width) : 0;
    const int shownH = (src.height > 0 && zoomHeight > 0) ? std::min(zoomHeight, src.height) : 0;

    std::vector<Span> cols(static_cast<std::size_t>(dst.width), Span{0, 0});
    int colLo = src.width;
    int colHi = 0;
    // Columns of the scaled page that lie on the surface, and the one at the view's left edge.
    const int shownLo = fromRight ? zoomWidth - shownW : 0;
    const int viewLo = fromRight ? zoomWidth - dst.width - scrollX : scrollX;
    for (int vx = 0; vx < dst.width; ++vx) {
        const int zx = viewLo + vx;
        if (zx < shownLo || zx >= shownLo + shownW)
            continue;
        cols[static_cast<std::size_t>(vx)] = SourceSpan(zx, src.width, zoomWidth);
        colLo = std::min(colLo, cols[static_cast<std::size_t>(vx)].begin);
        colHi = std::max(colHi, cols[static_cast<std::size_t>(vx)].end);
    }

    // Ink wins: the merged rows are ORed a byte (eight pixels) at a time.
    const int byteLo = colLo / 8;
    const int byteHi = (colHi + 7) / 8;
    std::vector<uchar> merged(static_cast<std::size_t>((std::max(src.width, 1) + 7) / 8));
    for (int vy = 0; vy < dst.height; ++vy) {
        uchar* out = dst.bits + vy * dst.stride;
        const int zy = scrollY + vy;
        if (zy < 0 || zy >= shownH || colLo >= colHi) {
            std::memset(out, 255, static_cast<std::size_t>(dst.width));
            continue;
        }
        const Span rows = SourceSpan(zy, src.height, zoomHeight);
        uchar* m = merged.data();
        std::memcpy(m + byteLo, src.bits + rows.begin * src.stride + byteLo,
                    static_cast<std::size_t>(byteHi - byteLo));
        for (int r = rows.begin + 1; r < rows.end; ++r) {
            const uchar* in = src.bits + r * src.stride;
            for (int b = byteLo; b < byteHi; ++b)
                m[b] |= in[b];
        }
        for (int vx = 0; vx < dst.width; ++vx) {
            const Span c = cols[static_cast<std::size_t>(vx)];
            bool ink = false;
            for (int x = c.begin; x < c.end && !ink; ++x)
                ink = (m[x >> 3] & (0x80 >> (x & 7))) != 0;
            out[vx] = ink ? 0 : 255;
        }
    }
}
