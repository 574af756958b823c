// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <QString>

struct TextLines
{
    int lines = 1;   // line feeds + 1
    int longest = 0; // characters of the longest line, a carriage return included
};

/// Counts the lines of a text (separated by line feeds) and the length of its longest line.
[[nodiscard]] TextLines MeasureLines(const QString& text);

/// Where the message dialog puts its parts, in client pixels.
struct MsgTipGeometry
{
    int width = 0; // W
    int height = 0;
    QRect text;
    QRect progress;
    QRect first;  // IDC_MSG_FIRST
    QRect second; // IDC_MSG_SECOND
    bool showProgress = false;
    bool showFirst = false;
    bool showSecond = false;
};

/// The geometry for a message of textChars characters whose whole width measures textWidth
/// pixels. `templateTextHeight` is the height of the text control as the template lays it out;
/// `widestLine` the pixels the widest line needs unwrapped, the least width the text gets.
[[nodiscard]] MsgTipGeometry ComputeMsgTipGeometry(bool messageMode, bool twoButtons, int textWidth,
                                                   int textChars, const TextLines& lines,
                                                   int templateTextHeight, int widestLine = 0);
