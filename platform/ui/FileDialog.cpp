// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <optional>

namespace ui {
namespace {

std::optional<QString> g_nextFileName;
FileDialogRequest g_lastRequest;

QString Run(QWidget* parent, const FileDialogRequest& request)
{
    g_lastRequest = request;
    if (g_nextFileName) {
        const QString path = *g_nextFileName;
        g_nextFileName.reset();
        return path;
    }
    QFileDialog dialog(parent);
    dialog.setNameFilters(request.NameFilters);
    if (request.Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.selectFile(request.DefaultName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace

QStringList NameFiltersFromFilterText(const QString& filterText)
{
    const QStringList parts = filterText.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& text = parts[i];
        QString patterns = parts[i + 1];
        if (text.isEmpty() && patterns.isEmpty())
            break;
        patterns.replace(u';', u' ');
        filters << (text.contains(u'(' + patterns + u')') ? text
                                                          : text + QStringLiteral(" (") + patterns + u')');
    }
    return filters;
}

QString GetOpenFileName(QWidget* parent, const QString& filterText)
{
    return Run(parent, {false, NameFiltersFromFilterText(filterText), QString()});
}

QString GetSaveFileName(QWidget* parent, const QString& defaultName, const QString& filterText)
{
    return Run(parent, {true, NameFiltersFromFilterText(filterText), defaultName});
}

void SetNextFileName(const QString& path)
{
    g_nextFileName = path;
}

FileDialogRequest LastFileDialogRequest()
{
    return g_lastRequest;
}

} // namespace ui
