// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PrintableText.h"

bool IsTerminalControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString PrintableText(const QString& text, bool keepNewlines)
{
    QString out;
    out.reserve(text.size());
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (!IsTerminalControl(c) || (keepNewlines && c == u'\n'))
            out += qc;
        else if (c <= 0xFF)
            out += QStringLiteral("\\x%1").arg(static_cast<unsigned>(c), 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1").arg(static_cast<unsigned>(c), 4, 16, QLatin1Char('0'));
    }
    return out;
}

QByteArray EscapeJsonControls(const QByteArray& json)
{
    // In UTF-8, DEL is the byte 7F and U+0080..U+009F are C2 80..C2 9F; both only occur inside
    // strings, where an escape means the same character.
    QByteArray out;
    out.reserve(json.size());
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto b = static_cast<unsigned char>(json[i]);
        unsigned code = 0;
        if (b == 0x7F) {
            code = b;
        } else if (b == 0xC2 && i + 1 < json.size()) {
            const auto next = static_cast<unsigned char>(json[i + 1]);
            if (next >= 0x80 && next <= 0x9F)
                code = next;
        }
        if (code == 0) {
            out += json[i];
            continue;
        }
        out += "\\u00" + QByteArray::number(code, 16).rightJustified(2, '0');
        if (code != 0x7F)
            ++i;
    }
    return out;
}
