// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// The chosen language name; empty when no bundle could be loaded.
QString& LanguageName();
/// 1 once the Hebrew bundle was chosen (set before it is loaded, never cleared).
int& HebrewLayout();
/// The help file path, set once by the main window.
QString& HelpFilePath();

struct LanguageFiles
{
    QString library; // bundle file name, e.g. "kvx3300dalvenade.rcc"
    QString help;    // help file name, e.g. "kvx3300faxde.html"
};

/// The files of a language name (exact, case-sensitive); English files for any other name.
[[nodiscard]] LanguageFiles FilesForLanguage(const QString& name);
/// The machine's language value, or empty text; writes "Language = " and the value to the
/// debug channel when there is one.
[[nodiscard]] QString ReadLanguageName();
/// The name of the system language table for a Windows language id.
[[nodiscard]] QString SystemLanguageName(unsigned langId);
/// The name for the system default language id.
[[nodiscard]] QString SystemLanguageName();
/// ReadLanguageName, or SystemLanguageName when that is empty.
[[nodiscard]] QString ChosenLanguageName();
/// The printer driver's files folder followed by "/3/", or empty text.
[[nodiscard]] QString DriverFilesFolder();
/// Chooses the language and loads its bundle; 1 when a bundle was loaded, else 0.
int LoadResourceLibrary();
/// The help file path of the chosen language (its existence is not checked).
[[nodiscard]] QString ResolveHelpFile();
