// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/CharFilter.h"

#include <algorithm>

namespace {

bool IsFaxChar(char16_t c)
{
    return (c >= u'0' && c <= u'9') || c == u'#' || c == u'*' || c == u'+' || c == u'-';
}

bool IsNameChar(char16_t c)
{
    // ASCII letters and digits only, so é or ü fail here; this is why the name filter
    // transliterates pasted and committed text first.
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

// Only kinds 21, 22 and 23 filter; NoFilter and any other value leave the text alone.
bool Filtered(int filter)
{
    return filter == FaxNumberChars || filter == NameChars || filter == SearchChars;
}

// Letters without a decomposition to a base letter.
const char* SpecialBase(char16_t c)
{
    // These letters stay unchanged under NFKD, so they need their own base here.
    switch (c) {
    case u'ß':
        return "ss";
    case u'ẞ':
        return "SS";
    case u'Ł':
        return "L";
    case u'ł':
        return "l";
    case u'Ø':
        return "O";
    case u'ø':
        return "o";
    case u'Æ':
        return "AE";
    case u'æ':
        return "ae";
    case u'Œ':
        return "OE";
    case u'œ':
        return "oe";
    case u'Đ':
        return "D";
    case u'đ':
        return "d";
    case u'ı':
        return "i";
    default:
        return nullptr;
    }
}

} // namespace

QString TransliterateToBase(const QString& text)
{
    // Most text has nothing to change (ASCII, other scripts): no decomposition is made then.
    bool plain = true;
    // A character is plain when it is ASCII, or when it has no decomposition, is not a mark and is
    // not in the table; one failure sends the whole text through NFKD.
    for (QChar c : text)
        plain = plain && (c.unicode() < 0x80 || (c.decompositionTag() == QChar::NoDecomposition &&
                                                 !c.isMark() && !SpecialBase(c.unicode())));
    if (plain)
        return text;
    // "Müller" decomposes to Mu, U+0308, ller, and the loop below drops the mark, giving "Muller".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.isMark())
            continue;
        // Two-letter bases lengthen the text ("Straße" becomes "Strasse"), so the reserve is only
        // a hint.
        if (const char* base = SpecialBase(c.unicode()))
            out += QLatin1String(base);
        else
            out += c;
    }
    return out;
}

QString FilterPasteText(const QString& text, int filter)
{
    if (!Filtered(filter))
        return text;
    QString source = filter == NameChars ? TransliterateToBase(text) : text;
    const auto keep = [filter](QChar ch) {
        const char16_t c = ch.unicode();
        return filter == FaxNumberChars ? IsFaxChar(c)
                                        : (IsNameChar(c) || c == u' ' || c == 0x03 || c == 0x08);
    };
    // A text kept whole or dropped whole (most are) needs no new string.
    const auto kept = std::count_if(source.begin(), source.end(), keep);
    // For the name filter, source is already the transliterated copy, so that copy is what comes
    // back.
    if (kept == source.size())
        return source;
    // Sized to the count so copy_if fills it exactly: "+49 (30) 12" under the fax filter keeps 7
    // of 11 characters, giving "+493012".
    QString out(kept, Qt::Uninitialized);
    std::copy_if(source.begin(), source.end(), out.begin(), keep);
    return out;
}

bool AcceptTypedChar(QChar ch, int filter, bool editEmpty)
{
    const char16_t c = ch.unicode();
    switch (filter) {
    case FaxNumberChars:
        return IsFaxChar(c) || c == 0x03 || c == 0x08;
    case NameChars:
        // Only a leading space in an empty edit is refused.
        if (c == u' ')
            return !editEmpty;
        return IsNameChar(c) || c == 0x03 || c == 0x08;
    case SearchChars:
        return IsNameChar(c) || c == u' ' || c == 0x03 || c == 0x08;
    default:
        return true;
    }
}

TextRule CharFilterRule(int filter)
{
    TextRule rule;
    if (!Filtered(filter))
        return rule;
    rule.Kind = filter;
    rule.DropsEditKeys = true;
    rule.Admit = [filter](const QString& text, TextOrigin origin, bool editEmpty) {
        if (origin == TextOrigin::Pasted)
            return FilterPasteText(text, filter);
        // Typed keys keep the filter as it is; a commit of a name gets the base letters first.
        const QString typed =
            origin == TextOrigin::Committed && filter == NameChars ? TransliterateToBase(text) : text;
        QString accepted;
        for (QChar c : typed)
            if (c.isPrint() && AcceptTypedChar(c, filter, editEmpty && accepted.isEmpty()))
                accepted += c;
        return accepted;
    };
    return rule;
}

AdmittedText AdmitText(const TextRule& rule, const QString& text, TextOrigin origin, bool editEmpty,
                       qsizetype room)
{
    const QString admitted = rule.Admit ? rule.Admit(text, origin, editEmpty) : text;
    AdmittedText result;
    // A negative room is clamped to 0; room 3 with admitted text "abcdef" gives Part "abc" and Cut
    // true.
    result.Part = admitted.left(qMax<qsizetype>(0, room));
    // Cut reports only what the limit removed, not what the rule dropped.
    result.Cut = result.Part.size() < admitted.size();
    return result;
}
