// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/SpeedDialSort.h"
#include "app/JobParams.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <numeric>

QList<int> SpeedDialSortOrder(const QList<QStringList>& rows, int column, Qt::SortOrder direction)
{
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    const bool descending = direction == Qt::DescendingOrder;
    // Column 0 is compared by number, not text: each cell goes through the code page and
    // TextToLong once, before sorting, so a comparison only reads the two precomputed keys and
    // "10" sorts after "9" ascending.
    if (column == 0) {
        QList<long> keys;
        keys.reserve(rows.size());
        for (const QStringList& r : rows)
            keys << TextToLong(QString::fromLatin1(platform::ToCodePage(r.value(0))));
        // Descending swaps the arguments instead of negating the test, so equal keys compare false
        // both ways and stable_sort keeps their input order in either direction.
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return descending ? keys[b] < keys[a] : keys[a] < keys[b]; });
    } else {
        const auto less = [&](int a, int b) {
            const QString ka = rows[a].value(column);
            const QString kb = rows[b].value(column);
            const auto* pa = ka.utf16();
            const auto* pb = kb.utf16();
            // Plain code-unit order: "B" (0x42) comes before "a" (0x61), and "ab" before "abc".
            return std::lexicographical_compare(pa, pa + ka.size(), pb, pb + kb.size());
        };
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return descending ? less(b, a) : less(a, b); });
    }
    return order;
}
