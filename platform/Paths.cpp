// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>

namespace platform {

QString PrinterDriverDirectory()
{
    QString base = qEnvironmentVariable("DALVENA_DRIVER_DIR");
    if (base.isEmpty()) {
        // The installation the executable belongs to comes first: <prefix>/bin/dalvena next to
        // <prefix>/share/dalvena/driver, wherever the prefix was moved. Then the configured one.
        if (QCoreApplication::instance()) {
            const QString rel =
                QCoreApplication::applicationDirPath() + QStringLiteral("/../share/dalvena/driver");
            if (QFileInfo(rel).isDir())
                base = QDir::cleanPath(rel);
        }
#ifdef DALVENA_DATADIR
        if (base.isEmpty())
            base = QStringLiteral(DALVENA_DATADIR "/driver");
#endif
        if (!QFileInfo(base).isDir())
            return QString();
    }
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("3/");
}

QString UserAppDataFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dir.isEmpty())
        return QString();
    QDir().mkpath(dir);
    if (!QFileInfo(dir).isDir())
        return QString();
    return dir;
}

bool CreateFolder(const QString& path)
{
    return QDir().mkdir(path);
}

QStringList MachineSettingsFiles()
{
    // The XDG configuration folders, most important first; /etc/xdg, where the documents place
    // the file, is searched last even when a session leaves it out of $XDG_CONFIG_DIRS.
    QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const QString etcXdg = QStringLiteral("/etc/xdg");
    if (!dirs.contains(etcXdg) && !dirs.contains(etcXdg + QLatin1Char('/')))
        dirs << etcXdg;
    QStringList files;
    for (const QString& dir : dirs)
        if (QDir::isAbsolutePath(dir)) // relative entries are invalid and ignored
            files << QDir::cleanPath(dir) + QStringLiteral("/Orvane KX210 Series.conf");
    return files;
}

QString ReadMachineLanguageValue()
{
    for (const QString& file : MachineSettingsFiles()) {
        if (!QFileInfo(file).isFile())
            continue;
        const QSettings settings(file, QSettings::IniFormat);
        const QVariant v = settings.value(QStringLiteral("Language"));
        if (!v.isValid())
            continue;
        const QString text = v.toString();
        return text.size() > 127 ? QString() : text;
    }
    return QString();
}

} // namespace platform
