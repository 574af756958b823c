// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>

namespace platform {

/// The code page Windows uses as the ANSI code page for a language id (874, 932, 936, 949, 950,
/// 1250 to 1258); 1252 for the Western languages and for languages without one.
[[nodiscard]] int AnsiCodePageForLangId(unsigned langId);

/// The code page the program converts 8-bit text with: $DALVENA_CODEPAGE when set to a number,
/// else the ANSI code page of the character locale (CharacterLangId).
[[nodiscard]] int ThreadCodePage();

/// For tests: force the thread code page (0 restores the automatic choice).
void SetThreadCodePageOverride(int codePage);

/// Wide text to 8-bit text in the given code page. Characters the code page lacks become '?'.
[[nodiscard]] QByteArray ToCodePage(const QString& text, int codePage = ThreadCodePage());

/// Like ToCodePage, but cut at the last whole character that fits into maxBytes.
[[nodiscard]] QByteArray ToCodePageFitting(const QString& text, std::size_t maxBytes,
                                           int codePage = ThreadCodePage());

/// 8-bit text in the given code page to wide text; stops at the first NUL byte. A byte the code
/// page leaves undefined becomes U+FFFD, except 0x80..0x9F of the single-byte code pages, which
/// become the C1 control of the same value (and encode back to that byte), as on Windows.
[[nodiscard]] QString FromCodePage(const char* bytes, std::size_t length, int codePage = ThreadCodePage());
[[nodiscard]] inline QString FromCodePage(const QByteArray& bytes, int codePage = ThreadCodePage())
{
    return FromCodePage(bytes.constData(), static_cast<std::size_t>(bytes.size()), codePage);
}

/// Bytes in the character set a file names (IANA names such as "ISO-8859-2", "windows-1251",
/// "KOI8-R") to text; false when no such set is known, and text is left alone.
[[nodiscard]] bool FromNamedCharset(const char* bytes, std::size_t length, QByteArrayView charset,
                                    QString& text);

/// Copies text into a fixed field of fieldSize bytes: at most fieldSize - 1 bytes of whole
/// characters, then zero bytes to the end of the field.
void CopyToField(char* field, std::size_t fieldSize, const QString& text, int codePage = ThreadCodePage());

} // namespace platform
