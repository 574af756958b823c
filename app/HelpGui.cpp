// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Help.h"
#include "app/Language.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
UrlOpener& Opener()
{
    static UrlOpener opener;
    return opener;
}

void Open(const QUrl& url)
{
    if (Opener()) {
        Opener()(url.toString());
        return;
    }
    QDesktopServices::openUrl(url); // false when no browser can be started: nothing more to do
}
} // namespace

UrlOpener SetUrlOpener(UrlOpener opener)
{
    return std::exchange(Opener(), std::move(opener));
}

void ShowContextHelp(QWidget* /*owner*/, int context)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(HelpFilePath()).absoluteFilePath());
    url.setFragment(QStringLiteral("context-%1").arg(context));
    Open(url);
}

void OpenDocument(const QString& path)
{
    Open(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}
