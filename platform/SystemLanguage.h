// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace platform {

/// The Windows language id of a POSIX locale name ("de_CH.UTF-8" gives 0x0807, the script
/// modifier counts: "sr_RS@latin" gives 0x241A, "sr_RS" 0x281A; "C", "POSIX", empty or unknown
/// give 0x0409).
[[nodiscard]] unsigned LangIdFromLocaleName(const QString& locale);

/// The system default language id: the locale of LC_ALL, else LC_MESSAGES, else LANG.
[[nodiscard]] unsigned SystemDefaultLangId();

/// The language id of the character locale, which decides the code page: LC_ALL, else LC_CTYPE,
/// else LANG (a Czech desktop with English messages still writes Czech text).
[[nodiscard]] unsigned CharacterLangId();

} // namespace platform
