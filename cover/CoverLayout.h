// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QRect>

/// Where one control of the cover dialog goes.
struct ControlPlace
{
    int id;
    QRect rect;
};

inline constexpr int kCoverMinTrackWidth = 840;
inline constexpr int kCoverMinTrackHeight = 520;

/// The places of the cover dialog's controls for a client size; the preview frame first.
[[nodiscard]] QList<ControlPlace> CoverControlLayout(int cx, int cy);

/// Width-to-height (r) and height-to-width (s) ratios of a paper size; A4 for a size outside 0..2.
struct PageRatio
{
    float r;
    float s;
};
[[nodiscard]] PageRatio PageRatioOf(int paperSize);

/// The preview control's rectangle inside the preview area, keeping the page's proportions.
[[nodiscard]] QRect CoverPreviewRect(const QRect& previewArea, int paperSize);
