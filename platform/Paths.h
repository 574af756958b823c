#pragma once
#include <QString>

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

/// The language value of the machine settings ("Language" for the organisation
/// "Orvane KX210 Series", system scope); empty when missing or longer than 127 characters.
[[nodiscard]] QString ReadMachineLanguageValue();

} // namespace platform
