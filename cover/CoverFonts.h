#pragma once
#include <QString>

inline constexpr const char* kFontAliasFile = "60-dalvena-songti.conf";

/// Makes the cover page's face "宋体" resolve to the shipped choice of installed faces: loads the
/// fontconfig aliases from the driver files folder and registers the same families as Qt
/// substitutes. Runs once; later calls do nothing. Call it at start-up, before fonts are used.
void InstallCoverFonts();

/// The families "宋体" stands for, best first.
[[nodiscard]] QStringList CoverFontFamilies();
