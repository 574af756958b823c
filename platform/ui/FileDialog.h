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

/// A save-file dialog owned by `parent` with a proposed file name. It neither adds an extension nor
/// asks before overwriting: the caller does both, for the name the file will have. The chosen path,
/// or empty text when the user cancels; `filterIndex` (when given) receives the chosen filter.
[[nodiscard]] QString GetSaveFileName(QWidget* parent, const QString& defaultName, const QString& filterText,
                                      int* filterIndex = nullptr);

/// For tests: the next dialog is not shown and answers `path` (empty text: as if cancelled) with
/// the filter `filterIndex` chosen.
void SetNextFileName(const QString& path, int filterIndex = 0);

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
