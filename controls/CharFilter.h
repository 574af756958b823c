// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

#include <functional>

/// Character filters of the edit controls, also used on imported values.
enum CharFilterKind : int { FaxNumberChars = 21, NameChars = 22, SearchChars = 23, NoFilter = -1 };

/// Keeps, in order, the characters of a pasted text that the filter allows (the search filter
/// takes letters and digits of any script as well). The name filter first
/// gives Latin letters their base form (TransliterateToBase), so "Chloé" keeps its "e".
[[nodiscard]] QString FilterPasteText(const QString& text, int filter);

/// Whether a typed character goes to the edit under the filter; `editEmpty` tells whether the edit
/// holds no text yet (filter 22 refuses a leading space).
[[nodiscard]] bool AcceptTypedChar(QChar c, int filter, bool editEmpty);

/// Letters in their base form by one fixed table that does not depend on the locale: the base
/// letter of the Unicode (compatibility) decomposition (é → e, ü → u, ñ → n, Ｆ → F), and
/// ß → ss, Ł/ł → L/l, Ø/ø → O/o, Æ/æ → AE/ae, Œ/œ → OE/oe, Đ/đ → D/d, ı → i. Combining marks go;
/// every other character is kept.
[[nodiscard]] QString TransliterateToBase(const QString& text);

/// Text as searches compare it: base letters (TransliterateToBase), then case folded, so that
/// "Krämer", "KRAMER" and "kramer" are one. Every search of names goes through this one fold.
[[nodiscard]] QString FoldForMatch(const QString& text);

/// How text reaches an edit: typed on the keyboard, committed by an input method (compose and dead
/// keys among them), or inserted whole (a paste by key or menu, a drop, the X11 middle click).
enum class TextOrigin { Typed, Committed, Pasted };

/// What an edit accepts of the text the user inserts. Text the program sets is never filtered.
struct TextRule
{
    /// The filter the rule stands for (CharFilterKind), NoFilter for any other rule.
    int Kind = NoFilter;
    /// The part of `text` the edit takes; `editEmpty`: the edit holds no text yet. Empty: all of it.
    std::function<QString(const QString& text, TextOrigin origin, bool editEmpty)> Admit;
};

/// The rule of a character filter: typed characters by AcceptTypedChar, an input method's commit
/// the same after TransliterateToBase (name filter), pasted text by FilterPasteText. Any other value
/// than 21, 22 and 23 accepts everything.
[[nodiscard]] TextRule CharFilterRule(int filter);

/// What of an insertion fits: the rule's part of the text, cut to `room` characters.
struct AdmittedText
{
    QString Part;
    bool Cut = false; ///< the limit cut it: the edit warns
};
[[nodiscard]] AdmittedText AdmitText(const TextRule& rule, const QString& text, TextOrigin origin,
                                     bool editEmpty, qsizetype room);
