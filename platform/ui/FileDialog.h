// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open and save file dialogs behind one seam, so tests can answer them without a window.
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

/// Name filters for QFileDialog from a filter text in the "Text|pattern|Text|pattern|" form. A
/// text that already shows its pattern in brackets is kept as it is.
[[nodiscard]] QStringList NameFiltersFromFilterText(const QString& filterText);

/// An open-file dialog owned by `parent` for an existing file; the chosen path, or empty text
/// when the user cancels.
[[nodiscard]] QString GetOpenFileName(QWidget* parent, const QString& filterText);

/// A save-file dialog owned by `parent` with a proposed file name; it asks before overwriting.
/// The chosen path, or empty text when the user cancels.
[[nodiscard]] QString GetSaveFileName(QWidget* parent, const QString& defaultName, const QString& filterText);

/// For tests: the next dialog is not shown and answers `path` (empty text: as if cancelled).
void SetNextFileName(const QString& path);

/// What the last dialog was asked for (also when a test answered it): its name filters and proposed
/// file name.
struct FileDialogRequest
{
    bool Save = false;
    QStringList NameFilters;
    QString DefaultName;
};
[[nodiscard]] FileDialogRequest LastFileDialogRequest();

} // namespace ui
