// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/CoverLayout.h"
#include "resources/Ids.h"

#include <algorithm>

PageRatio PageRatioOf(int paperSize)
{
    switch (paperSize) {
    case 1:
        return {24.0f / 31.0f, 31.0f / 24.0f};
    case 2:
        return {54.0f / 89.0f, 89.0f / 54.0f};
    default:
        return {70.0f / 99.0f, 99.0f / 70.0f};
    }
}

QRect CoverPreviewRect(const QRect& area, int paperSize)
{
    const PageRatio ratio = PageRatioOf(paperSize);
    const int W = area.width();
    const int H = area.height();
    int w = static_cast<int>(static_cast<float>(H - 40) * ratio.r);
    if (w + 10 <= W)
        return QRect(area.left() + (W - w) / 2, area.top() + 20, std::max(0, w), std::max(0, H - 40));
    w = W - 20;
    const int h = static_cast<int>(static_cast<float>(w) * ratio.s);
    // An area too small for any page gives an empty control rather than a negative size.
    return QRect(area.left() + 10, area.top() + (H - h) / 2, std::max(0, w), std::max(0, h));
}
