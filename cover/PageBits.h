// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QtGlobal>

class QImage;
class QPainter;
class QRect;

// The cover page drawn one bit a pixel: QImage::Format_Mono, colour index 1 ink, the most
// significant bit first.

/// One row of a one-bit page as 0/255 bytes (0 ink).
void BitsToBytes(const uchar* bits, int width, uchar* bytes);

/// The one-bit page a painter draws straight onto (no clip, no transform); null for any other
/// surface.
[[nodiscard]] QImage* PageBits(QPainter& p);

/// Sets the bits (ink) of a rectangle of a one-bit page.
void FillBits(QImage& image, const QRect& rect);

/// Spreads the ink of a one-bit image by `pixels` along x (step 1 right, -1 left) and down: the
/// union of the image shifted by every (dx, dy) in 0..pixels.
void SpreadInk(QImage& image, int pixels, int step);

class QFont;
class QPoint;
class QString;

/// Draws one line of text onto a one-bit image with its top left at `topLeft`, as
/// QPainter::drawText with Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine and no antialiasing
/// would, from one-bit images of the glyphs kept once drawn. False, with nothing drawn, for a
/// text whose layout needs more than that (right-to-left text, control characters).
bool StampText(QImage& image, const QPoint& topLeft, const QFont& font, const QString& text);
