// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AnchorLayout.h"

#include <QLatin1String>
#include <algorithm>
#include <cmath>

namespace anchors {
namespace {

// How far each edge of a span moves, as a share of the change of the client size.
struct Shares
{
    double nearEdge;
    double farEdge;
};

Shares SharesOf(unsigned edges, unsigned nearFlag, unsigned farFlag)
{
    const bool n = edges & nearFlag;
    const bool f = edges & farFlag;
    if (n && f)
        return {0.0, 1.0};
    if (f)
        return {1.0, 1.0};
    if (n)
        return {0.0, 0.0};
    return {0.5, 0.5};
}

// A span [start, end) on one axis with its shares.
struct Span
{
    int start;
    int end;
    Shares s;
};

int Shift(double share, int delta)
{
    // Edges that move by half move by the same whole number, so a floating control keeps its size.
    return static_cast<int>(std::floor(share * delta));
}

// The most negative change of the client size on one axis that keeps `gap` (the distance from an
// edge moving by shareA to one moving by shareB, which must stay in front) at least `keep`.
double Limit(int gap, double shareA, double shareB, int keep)
{
    const double closing = shareB - shareA; // how fast the gap shrinks as the client shrinks
    if (closing <= 0)
        return -1e9;
    return (std::min(gap, keep) - gap) / closing;
}

int MinimumDelta(const QList<Span>& spans, const QList<Span>& across, int reference)
{
    double lowest = -reference;
    const Span client{0, reference, {0.0, 1.0}};
    auto inside = [](const Span& outer, const Span& inner) {
        return outer.start <= inner.start && inner.end <= outer.end;
    };
    for (qsizetype i = 0; i < spans.size(); ++i) {
        const Span& a = spans[i];
        // A stretching control keeps its minimum.
        const double grow = a.s.farEdge - a.s.nearEdge;
        if (grow > 0)
            lowest = std::max(lowest, (std::min(a.end - a.start, kMinStretch) - (a.end - a.start)) / grow);
        lowest = std::max(lowest, Limit(a.start - client.start, client.s.nearEdge, a.s.nearEdge, 0));
        lowest = std::max(lowest, Limit(client.end - a.end, a.s.farEdge, client.s.farEdge, 0));
        for (qsizetype j = 0; j < spans.size(); ++j) {
            if (i == j)
                continue;
            const Span& b = spans[j];
            const bool sideBySide = across[i].start < across[j].end && across[j].start < across[i].end;
            const bool holds = inside(a, b) && inside(across[i], across[j]);
            if (holds) {
                // b stays inside a (a frame and what it holds).
                lowest = std::max(lowest, Limit(b.start - a.start, a.s.nearEdge, b.s.nearEdge, kMinGap));
                lowest = std::max(lowest, Limit(a.end - b.end, b.s.farEdge, a.s.farEdge, kMinGap));
            } else if (sideBySide && a.end <= b.start) {
                lowest = std::max(lowest, Limit(b.start - a.end, a.s.farEdge, b.s.nearEdge, kMinGap));
            }
        }
    }
    return static_cast<int>(std::ceil(lowest - 1e-9));
}

} // namespace

unsigned FromStyles(const QStringList& styles)
{
    for (const QString& s : styles) {
        if (!s.startsWith(QLatin1String("anchor-")))
            continue;
        unsigned edges = 0;
        for (QChar c : s.mid(7)) {
            switch (c.unicode()) {
            case 'l':
                edges |= Left;
                break;
            case 't':
                edges |= Top;
                break;
            case 'r':
                edges |= Right;
                break;
            case 'b':
                edges |= Bottom;
                break;
            default:
                break;
            }
        }
        return edges;
    }
    return Left | Top;
}

QRect Place(const QRect& designed, unsigned edges, const QSize& reference, const QSize& size)
{
    const int dx = size.width() - reference.width();
    const int dy = size.height() - reference.height();
    const Shares h = SharesOf(edges, Left, Right);
    const Shares v = SharesOf(edges, Top, Bottom);
    const int left = designed.left() + Shift(h.nearEdge, dx);
    const int right = designed.left() + designed.width() + Shift(h.farEdge, dx);
    const int top = designed.top() + Shift(v.nearEdge, dy);
    const int bottom = designed.top() + designed.height() + Shift(v.farEdge, dy);
    return QRect(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

QSize MinimumSize(const QList<Control>& controls, const QSize& reference)
{
    QList<Span> xs;
    QList<Span> ys;
    for (const Control& c : controls) {
        const QRect& r = c.rect;
        xs.append({r.left(), r.left() + r.width(), SharesOf(c.edges, Left, Right)});
        ys.append({r.top(), r.top() + r.height(), SharesOf(c.edges, Top, Bottom)});
    }
    const int dx = std::min(0, MinimumDelta(xs, ys, reference.width()));
    const int dy = std::min(0, MinimumDelta(ys, xs, reference.height()));
    return QSize(reference.width() + dx, reference.height() + dy);
}

} // namespace anchors
