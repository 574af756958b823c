// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

/// Resizable dialogs: each control keeps its distance to the client edges it is anchored to.
/// Anchored to both edges of an axis it stretches; to neither it keeps its place in the middle.
namespace anchors {

enum Edge : unsigned {
    Left = 1,
    Top = 2,
    Right = 4,
    Bottom = 8,
};

/// The anchors that a template control's styles name ("anchor-lb" is left and bottom); left and
/// top when none does, so that a control stays where the template put it.
[[nodiscard]] unsigned FromStyles(const QStringList& styles);

/// The rectangle of a control designed at `designed` for a client area of `reference`, in a client
/// area of `size`.
[[nodiscard]] QRect Place(const QRect& designed, unsigned edges, const QSize& reference, const QSize& size);

struct Control
{
    QRect rect;
    unsigned edges = Left | Top;
};

/// Stretching controls keep at least this much of their template size on each axis.
inline constexpr int kMinStretch = 96;
/// Controls that are apart in the template keep at least this gap (or their own, if smaller).
inline constexpr int kMinGap = 2;

/// The smallest client size to which the controls can shrink: no two controls apart in the
/// template meet, none leaves a control that held it, none leaves the client area, and no
/// stretching control gets shorter than kMinStretch (or its template size, if smaller). Never
/// larger than the reference.
[[nodiscard]] QSize MinimumSize(const QList<Control>& controls, const QSize& reference);

} // namespace anchors
