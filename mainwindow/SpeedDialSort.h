// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QStringList>

/// The new order of list rows sorted by one column, stable (equal keys keep their order either
/// way): column 0 by the integer value of its text, any other column by UTF-16 code units
/// (unsigned, case-sensitive, a prefix first). Returns row positions in their new order.
[[nodiscard]] QList<int> SpeedDialSortOrder(const QList<QStringList>& rows, int column,
                                            Qt::SortOrder direction = Qt::AscendingOrder);
