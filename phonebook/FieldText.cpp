// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/FieldText.h"

#include "platform/CodePage.h"

#include <cstring>

void TextToField(char (&field)[kTextField], const QString& text, int codePage)
{
    qsizetype n = std::min(text.size(), qsizetype{kTextChars});
    // When the cut falls between the halves of a surrogate pair, the lone high surrogate is
    // dropped too, so the field never ends in half a character.
    if (n < text.size() && text.at(n - 1).isHighSurrogate())
        --n;
    platform::CopyToField(field, sizeof field, text.left(n), codePage);
}

QByteArray FieldBytes(const char (&field)[kTextField])
{
    // The length stops at kTextField even when a full field has no NUL.
    return QByteArray(field, static_cast<qsizetype>(::strnlen(field, kTextField)));
}
