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
            const QString rel = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/dalvena/driver");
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

bool CreateFolder(const QString& path) { return QDir().mkdir(path); }

QString ReadMachineLanguageValue()
{
    QSettings settings(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("Orvane KX210 Series"));
    const QVariant v = settings.value(QStringLiteral("Language"));
    if (!v.isValid())
        return QString();
    const QString text = v.toString();
    if (text.size() > 127)
        return QString();
    return text;
}

} // namespace platform
