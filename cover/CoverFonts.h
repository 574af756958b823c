// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

class QFont;

inline constexpr const char* kFontAliasFile = "60-dalvena-songti.conf";

/// Makes the cover page's face "宋体" resolve to the shipped choice of installed faces: loads the
/// fontconfig aliases from the driver files folder and registers the same families as Qt
/// substitutes. Runs once; later calls do nothing. Call it at start-up, before fonts are used.
void InstallCoverFonts();

/// The families "宋体" stands for, best first.
[[nodiscard]] QStringList CoverFontFamilies();

/// How many pixels a text drawn in a font is to be thickened by: the font configuration asks for
/// a face without a bold cut to be emboldened when a bold weight is wanted. 0 when none of the
/// faces that draw the text (the font's own or a fallback) is emboldened.
[[nodiscard]] int EmboldenPixels(const QFont& font, const QString& text);
