// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

namespace platform {

/// The printer driver's files folder followed by "/3/": $DALVENA_DRIVER_DIR, else
/// share/dalvena/driver of the installation the executable lies in, else that of the configured
/// install prefix; empty text when none exists.
[[nodiscard]] QString PrinterDriverDirectory();

/// The per-user roaming data folder ($XDG_DATA_HOME or ~/.local/share), as 8-bit local text;
/// empty when it cannot be had.
[[nodiscard]] QString UserAppDataFolder();

/// Creates one folder; existing folders are fine. The result is ignored by callers.
bool CreateFolder(const QString& path);

/// The machine settings files that may hold the language, most important first:
/// "<dir>/Orvane KX210 Series.conf" for each folder of $XDG_CONFIG_DIRS, then /etc/xdg.
[[nodiscard]] QStringList MachineSettingsFiles();

/// The key "Language" of the first machine settings file that has it (an INI file, the key at
/// the top or under [General]); empty when missing or longer than 127 characters.
[[nodiscard]] QString ReadMachineLanguageValue();

} // namespace platform
