// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

/// The path of a file in the job folder. An empty job folder gives the bare name, relative to the
/// current directory (never the file system root).
[[nodiscard]] QString JobFolderFile(const QString& folder, const QString& name);

/// The local settings file "phonebook.dat" in the job folder.
[[nodiscard]] QString SettingsFilePath(const QString& folder);

inline constexpr char kSettingsSignature[] = "000000-PHONEBOOK-0010";
inline constexpr int kSettingsSignatureSize = 21;
inline constexpr int kSettingsFileSize = 2309;

/// Loads the cover settings record from the settings file. A missing file, one that cannot be
/// opened for update, or a wrong signature leaves the record as it is.
void LoadSettingsFile(const QString& folder);
/// Writes the signature and the record (all zero when Remember is 0); false when the file cannot
/// be written (the window then shows IDS_SETTINGS_NOT_WRITTEN).
[[nodiscard]] bool SaveSettingsFile(const QString& folder);
