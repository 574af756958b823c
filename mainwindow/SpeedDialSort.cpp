// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/SpeedDialSort.h"
#include "app/JobParams.h"
#include "platform/CodePage.h"

#include <algorithm>
#include <numeric>

QList<int> SpeedDialSortOrder(const QList<QStringList>& rows, int column)
{
    QList<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    if (column == 0) {
        QList<long> keys;
        keys.reserve(rows.size());
        for (const QStringList& r : rows)
            keys << TextToLong(QString::fromLatin1(platform::ToCodePage(r.value(0))));
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    } else {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const QString ka = rows[a].value(column);
            const QString kb = rows[b].value(column);
            const auto* pa = ka.utf16();
            const auto* pb = kb.utf16();
            return std::lexicographical_compare(pa, pa + ka.size(), pb, pb + kb.size());
        });
    }
    return order;
}

QString LowerAsciiLetters(QString text)
{
    for (QChar& c : text)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + 32);
    return text;
}
