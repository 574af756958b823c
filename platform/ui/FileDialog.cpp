// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <optional>

namespace ui {
namespace {

// A test's answer for the next dialog, as a path and a filter index. Run clears it after one use,
// so each SetNextFileName answers exactly one dialog.
std::optional<std::pair<QString, int>> g_nextFileName;
FileDialogRequest g_lastRequest;

QString Run(QWidget* parent, const FileDialogRequest& request, int* filterIndex = nullptr)
{
    // Recorded before the test answer is checked, so LastFileDialogRequest also describes dialogs
    // a test answered.
    g_lastRequest = request;
    if (g_nextFileName) {
        const auto [path, filter] = *g_nextFileName;
        g_nextFileName.reset();
        if (filterIndex)
            *filterIndex = filter;
        return path;
    }
    QFileDialog dialog(parent);
    dialog.setNameFilters(request.NameFilters);
    if (request.Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The caller asks before overwriting, for the name the file will end up with.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(request.DefaultName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (filterIndex)
        *filterIndex = static_cast<int>(request.NameFilters.indexOf(dialog.selectedNameFilter()));
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

QStringList NameFiltersFromFilterText(const QString& filterText)
{
    // The text "Text|*.txt|All|*.*|" splits into five parts. The pair loop stops before the final
    // empty part because it has no partner.
    const QStringList parts = filterText.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& text = parts[i];
        QString patterns = parts[i + 1];
        // An empty text with empty patterns, as in "A|*.a|||", ends the list, so nothing after it
        // is read.
        if (text.isEmpty() && patterns.isEmpty())
            break;
        patterns.replace(u';', u' ');
        // "Text|*.txt;*.log" gives "Text (*.txt *.log)". "Text (*.txt)|*.txt" is kept unchanged
        // because its text already contains "(*.txt)".
        filters << (text.contains(u'(' + patterns + u')') ? text
                                                          : text + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

QString GetOpenFileName(QWidget* parent, const QString& filterText)
{
    return Run(parent, {false, NameFiltersFromFilterText(filterText), QString()});
}

QString GetSaveFileName(QWidget* parent, const QString& defaultName, const QString& filterText,
                        int* filterIndex)
{
    return Run(parent, {true, NameFiltersFromFilterText(filterText), defaultName}, filterIndex);
}

void SetNextFileName(const QString& path, int filterIndex)
{
    g_nextFileName = std::make_pair(path, filterIndex);
}

FileDialogRequest LastFileDialogRequest()
{
    return g_lastRequest;
}

} // namespace ui
