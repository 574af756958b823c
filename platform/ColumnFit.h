// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>

/// Column widths for a list `room` pixels wide whose columns want `wanted` pixels each (header and
/// cells). While they fit, each gets what it wants and the last takes what is left. When they do
/// not, the narrow columns still get theirs and the wide ones share the rest evenly, so no column
/// is cut while another keeps room it does not need; none gets less than `minimum` (the list
/// scrolls then).
[[nodiscard]] QList<int> FitColumnWidths(const QList<int>& wanted, int room, int minimum);
