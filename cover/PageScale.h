// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

/// A block of 8-bit pixels, rows top first.
struct PixelBlock
{
    uchar* bits;
    int width;
    int height;
    qsizetype stride;
};

/// A block of one-bit pixels, rows top first: 1 is ink, the most significant bit comes first.
struct BitBlock
{
    const uchar* bits;
    int width;
    int height;
    qsizetype stride;
};

/// Scales the whole one-bit page `src` to zoomWidth x zoomHeight on a surface of the page's own size and
/// copies the part at (scrollX, scrollY) into `dst` (its width and height are the view size) as
/// 0/255 bytes. Pixels merged by shrinking are combined with AND, so a black pixel always survives on white;
/// growing repeats pixels. Whatever lies outside the scaled page or the surface is white.
/// With fromRight (a right-to-left page) the scaled page lies against the surface's right edge and
/// scrollX counts from there: the first view shows the page's right edge, where its text starts.
void ScaleWindowAnd(const BitBlock& src, int zoomWidth, int zoomHeight, int scrollX, int scrollY,
                    const PixelBlock& dst, bool fromRight = false);
