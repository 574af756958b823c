// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/MsgTipLayout.h"

TextLines MeasureLines(const QString& text)
{
    TextLines r;
    int current = 0;
    for (QChar c : text) {
        if (c == QLatin1Char('\n')) {
            ++r.lines;
            r.longest = qMax(r.longest, current);
            current = 0;
        } else {
            ++current;
        }
    }
    r.longest = qMax(r.longest, current);
    return r;
}

MsgTipGeometry ComputeMsgTipGeometry(bool messageMode, bool twoButtons, int textWidth, int textChars,
                                     const TextLines& lines, int templateTextHeight, int widestLine)
{
    MsgTipGeometry g;
    // The average character width times the longest line (an empty text measures 0), but never
    // less than the widest line measures: a label just as wide as the average wraps a word.
    const long long average =
        textChars > 0 ? static_cast<long long>(textWidth) * lines.longest / textChars : 0;
    const long long width = qMax(average, static_cast<long long>(widestLine));
    g.width = qMax(255, static_cast<int>(width) + 40);
    const int W = g.width;
    if (messageMode) {
        const int B = templateTextHeight;
        g.text = QRect(20, 20, W - 40, B + 20 * lines.lines);
        const int y = B + 20 * lines.lines + 30;
        g.showFirst = true;
        if (twoButtons) {
            const int a = (W - 170) / 3;
            g.first = QRect(a, y, 85, 30);
            g.second = QRect(2 * a + 85, y, 85, 30);
            g.showSecond = true;
        } else {
            g.first = QRect((W - 85) / 2, y, 85, 30);
        }
        g.height = y + 75;
    } else {
        g.text = QRect(20, 20, W - 40, 20 * lines.lines + 20);
        g.progress = QRect(20, 20 * lines.lines + 20, W - 40, 20);
        g.first = QRect((W - 85) / 2, 20 * lines.lines + 40, 85, 30);
        g.showProgress = true;
        g.height = 20 * lines.lines + 115;
    }
    return g;
}
