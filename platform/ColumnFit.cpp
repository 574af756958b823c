// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ColumnFit.h"

#include <algorithm>
#include <numeric>

QList<int> FitColumnWidths(const QList<int>& wanted, int room, int minimum)
{
    QList<int> widths = wanted;
    if (widths.isEmpty())
        return widths;
    const int total = std::accumulate(wanted.begin(), wanted.end(), 0);
    if (total <= room) {
        widths.last() += room - total;
        return widths;
    }
    // The narrowest first: each takes what it wants up to an even share of what is left.
    QList<qsizetype> order(wanted.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return wanted[a] < wanted[b]; });
    int left = room;
    auto columns = static_cast<int>(order.size());
    for (qsizetype i : order) {
        const int share = std::max(left, 0) / columns;
        widths[i] = std::max(std::min(wanted[i], share), minimum);
        left -= widths[i];
        --columns;
    }
    return widths;
}
