// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QRect>

/// Width-to-height (r) and height-to-width (s) ratios of a paper size; A4 for a size outside 0..2.
struct PageRatio
{
    float r;
    float s;
};
[[nodiscard]] PageRatio PageRatioOf(int paperSize);

/// The preview control's rectangle inside the preview area, keeping the page's proportions.
[[nodiscard]] QRect CoverPreviewRect(const QRect& previewArea, int paperSize);
