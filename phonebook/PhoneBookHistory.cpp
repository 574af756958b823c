// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "phonebook/PhoneBookHistory.h"

#include "phonebook/PhoneBookBackup.h"
#include "platform/SaveFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace history {
namespace {

// The longest device name kept; Capped cuts longer names to exactly this length.
constexpr qsizetype kMaxNameBytes = 120;
const QString kTimeFormat = QStringLiteral("yyyyMMdd'T'HHmmss.zzz'Z'");
const QString kSuffix = QStringLiteral(".json");

// Escapes the UTF-8 text byte by byte: a-z, A-Z, 0-9, '.' and '-' stay, and every other byte, '_'
// included, becomes '_' and two uppercase hex digits, so escaped names cannot collide. For example
// "fax:1" becomes "fax_3A1".
QString SafeName(const QString& prefix, const QString& text)
{
    QByteArray name = prefix.toLatin1();
    for (const char c : text.toUtf8()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '-';
        if (plain)
            name += c;
        else
            name += '_' + QByteArray(1, c).toHex().toUpper();
    }
    return QString::fromLatin1(name);
}

QString Capped(const QString& name)
{
    if (name.size() <= kMaxNameBytes)
        return name;
    // A long name keeps its first 103 characters, then '-' and the first 16 hex digits of the
    // SHA-256 of the whole name: 103 + 1 + 16 = 120. The hash tells apart long names that share a
    // beginning.
    const QByteArray hash = QCryptographicHash::hash(name.toLatin1(), QCryptographicHash::Sha256).toHex();
    return name.left(kMaxNameBytes - 17) + QLatin1Char('-') + QString::fromLatin1(hash.left(16));
}

/// The copies' file names, oldest first; other files of the folder are not ours.
QStringList CopyNames(const QString& folder)
{
    // Matches only names that kTimeFormat plus the suffix produces; sorting them by name is
    // sorting by time, as every field is fixed-width and the most significant comes first.
    static const QRegularExpression pattern(QStringLiteral("^\\d{8}T\\d{6}\\.\\d{3}Z\\.json$"));
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        if (pattern.match(name).hasMatch())
            names << name;
    return names;
}

// Read as UTC field by field: a local-time parse could fall into a daylight-saving gap.
QDateTime TimeOf(const QString& name)
{
    // Characters 0..7 are the date, 8 is the 'T', and 9..18 are the "HHmmss.zzz" time.
    return QDateTime(QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")),
                     QTime::fromString(name.mid(9, 10), QStringLiteral("HHmmss.zzz")), Qt::UTC);
}

bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

} // namespace

QString NetworkDeviceName(const QString& host, int port)
{
    return Capped(SafeName(QStringLiteral("tcp-"), host.toLower()) + QLatin1Char('-') +
                  QString::number(port));
}

QString UsbDeviceName(const QString& queue)
{
    return Capped(SafeName(QStringLiteral("usb-"), queue));
}

QString DeviceFolder(const QString& deviceName)
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // An empty device name gives no folder, so copies never land in the history root itself.
    if (data.isEmpty() || deviceName.isEmpty())
        return {};
    return data + QStringLiteral("/dalvena/history/") + deviceName;
}

bool Save(const QString& deviceName, const PhoneBookData& data, int codePage, QString* error,
          const QDateTime& now)
{
    const QString folder = DeviceFolder(deviceName);
    if (folder.isEmpty())
        return Fail(error, QStringLiteral("there is no per-user data folder to keep the history in"));
    if (!QDir().mkpath(folder))
        return Fail(error, QStringLiteral("%1: the folder cannot be created").arg(folder));

    QStringList names = CopyNames(folder);
    QDateTime time = now.toUTC();
    // When the newest kept copy is not older than now, as after a clock was set back, the new copy
    // is dated 1 ms after it, so names keep rising and no file is overwritten.
    if (const QDateTime newest = names.isEmpty() ? QDateTime() : TimeOf(names.last()); newest.isValid())
        time = std::max(time, newest.addMSecs(1));
    const QString path = folder + QLatin1Char('/') + time.toString(kTimeFormat) + kSuffix;
    QString reason;
    if (!platform::SaveFile(path, backup::Write(data, codePage), &reason))
        return Fail(error, QStringLiteral("%1: %2").arg(path, reason));

    // Listed again after the save so the new copy counts; with 23 copies the loop removes indices
    // 0, 1 and 2, the oldest, leaving 20.
    names = CopyNames(folder);
    for (qsizetype i = 0; i + kKeptCopies < names.size(); ++i)
        QFile::remove(folder + QLatin1Char('/') + names[i]);
    return true;
}

std::vector<Copy> List(const QString& deviceName)
{
    std::vector<Copy> copies;
    const QString folder = DeviceFolder(deviceName);
    if (folder.isEmpty())
        return copies;
    const QStringList names = CopyNames(folder);
    // Reversed so that copy 1 is the newest, as Load numbers them.
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        Copy copy;
        copy.Path = folder + QLatin1Char('/') + *it;
        copy.Time = TimeOf(*it);
        QFile file(copy.Path);
        PhoneBookData data;
        QByteArray bytes;
        if (!file.open(QIODevice::ReadOnly))
            copy.Error = file.errorString();
        else if (backup::ReadBytes(file, bytes, &copy.Error) && backup::Read(bytes, data, &copy.Error)) {
            copy.Entries = static_cast<int>(data.SpeedDials.size());
            copy.Groups = static_cast<int>(data.Groups.size());
        }
        copies.push_back(copy);
    }
    return copies;
}

bool Load(const QString& deviceName, int number, PhoneBookData& data, QString* error)
{
    const QString folder = DeviceFolder(deviceName);
    const QStringList names = folder.isEmpty() ? QStringList() : CopyNames(folder);
    if (number < 1 || number > names.size())
        return Fail(error, names.isEmpty() ? QStringLiteral("no phonebook of this device is kept")
                                           : QStringLiteral("there is no copy %1: copies 1 to %2 are kept")
                                                 .arg(number)
                                                 .arg(names.size()));
    // Copy numbers count back from the newest: with 5 copies, number 2 is names[3].
    const QString path = folder + QLatin1Char('/') + names[names.size() - number];
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("%1: %2").arg(path, file.errorString()));
    QString reason;
    QByteArray bytes;
    if (!backup::ReadBytes(file, bytes, &reason) || !backup::Read(bytes, data, &reason))
        return Fail(error, QStringLiteral("%1: %2").arg(path, reason));
    return true;
}

} // namespace history
