// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "cover/CoverLayout.h"
#include "resources/Ids.h"

#include <algorithm>

QList<ControlPlace> CoverControlLayout(int cx, int cy)
{
    // The template is laid out for an 840 x 495 client area; the preview, the fields frame and the
    // note take up what the window grows by.
    const int dx = std::max(0, cx - kCoverMinTrackWidth);
    const int dy = std::max(0, cy - kCoverMinTrackHeight + 25);
    return {
        {IDC_COVER_PREVIEW, QRect(21, 11, 371 + dx, 460 + dy)},
        {IDC_COVER_STYLE_FRAME, QRect(413 + dx, 11, 390, 86)},
        {IDC_COVER_TEXT_FRAME, QRect(413 + dx, 114, 390, 328 + dy)},
        {IDC_COVER_STYLE_LABEL, QRect(420 + dx, 33, 80, 23)},
        {IDC_COVER_STYLE, QRect(504 + dx, 29, 293, 21)},
        {IDC_COVER_LANGUAGE_LABEL, QRect(420 + dx, 64, 80, 23)},
        {IDC_COVER_LANGUAGE, QRect(504 + dx, 60, 293, 21)},
        {IDC_COVER_TO_LABEL, QRect(420 + dx, 138, 80, 23)},
        {IDC_COVER_TO, QRect(504 + dx, 133, 293, 23)},
        {IDC_COVER_FROM_LABEL, QRect(420 + dx, 169, 80, 23)},
        {IDC_COVER_FROM, QRect(504 + dx, 164, 293, 23)},
        {IDC_COVER_SUBJECT_LABEL, QRect(420 + dx, 200, 80, 23)},
        {IDC_COVER_SUBJECT, QRect(504 + dx, 195, 293, 23)},
        {IDC_COVER_DATE_LABEL, QRect(420 + dx, 231, 80, 23)},
        {IDC_COVER_DATE, QRect(504 + dx, 226, 293, 23)},
        {IDC_COVER_NOTE_LABEL, QRect(420 + dx, 262, 80, 23)},
        {IDC_COVER_NOTE, QRect(504 + dx, 257, 293, 141 + dy)},
        {IDC_COVER_REMEMBER, QRect(427 + dx, 421 + dy, 360, 16)},
        {IDOK, QRect(607 + dx, 449 + dy, 85, 25)},
        {IDCANCEL, QRect(712 + dx, 449 + dy, 85, 25)},
    };
}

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
