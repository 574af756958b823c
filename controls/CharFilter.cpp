// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CharFilter.h"

namespace {

bool IsFaxChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'#' || c == u'*' || c == u'+' || c == u'-';
}

bool IsNameChar(char16_t c)
{
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
        return true;
    switch (c) {
    case u'#':
    case u'&':
    case u'\'':
    case u'*':
    case u'+':
    case u',':
    case u'-':
    case u'.':
    case u'/':
    case u'@':
        return true;
    default:
        return false;
    }
}

} // namespace

QString FilterPasteText(const QString& text, int filter)
{
    if (filter != FaxNumberChars && filter != NameChars && filter != SearchChars)
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        const bool keep =
            filter == FaxNumberChars ? IsFaxChar(c) : (IsNameChar(c) || c == u' ' || c == 0x03 || c == 0x08);
        if (keep)
            out += ch;
    }
    return out;
}

bool AcceptTypedChar(QChar ch, int filter, bool editEmpty)
{
    const char16_t c = ch.unicode();
    switch (filter) {
    case FaxNumberChars:
        return IsFaxChar(c) || c == 0x03 || c == 0x08;
    case NameChars:
        if (c == u' ')
            return !editEmpty;
        return IsNameChar(c) || c == 0x03 || c == 0x08;
    case SearchChars:
        return IsNameChar(c) || c == u' ' || c == 0x03 || c == 0x08;
    default:
        return true;
    }
}
