// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>

namespace platform {

/// Adds the font aliases of a fontconfig file to the current configuration, so that families
/// named there resolve the same way on every machine; false when the file cannot be loaded.
bool InstallFontAliases(const QString& confPath);

/// The family fontconfig picks for a family name under the current configuration; empty when
/// none.
[[nodiscard]] QString MatchFontFamily(const QString& family);

/// True when the current configuration asks for the face matched by a family at a weight (a Qt
/// weight, 100..900) to be emboldened, as it does for a face without a bold cut.
[[nodiscard]] bool FontEmboldened(const QString& family, int weight);

} // namespace platform
