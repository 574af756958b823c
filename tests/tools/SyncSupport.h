// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sync tests share: the tool run as a program, a device emulator that logs what it
// receives, and the device's phonebook read back through the tool.
#include "EmulatorSupport.h"
#include "ToolRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace synctest {

using toolrun::Run;

/// Runs the tool without a terminal, in a session of its own, standard input empty.
inline Run Tool(const QStringList& args)
{
    return toolrun::Tool(args);
}

/// A device on its own loopback address: the emulator, with a phonebook file and a message log.
class Device
{
public:
    /// Starts the emulator at 127.0.0.`host` on `port` (0: a free one); the tool finds the port
    /// in $DALVENA_DEVICE_PORT.
    bool Start(const QString& folder, int host, const QByteArray& book, const QByteArray& port = "0")
    {
        Address = QStringLiteral("127.0.0.%1").arg(host);
        m_log = QStringLiteral("%1/device-%2.log").arg(folder).arg(host);
        const QString file = QStringLiteral("%1/device-%2.txt").arg(folder).arg(host);
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(book) != book.size())
            return false;
        f.close();
        QFile::remove(m_log); // the emulator appends
        if (!m_emulator.Start(Address, {"--memory-only", "--phonebook", file, "--log", m_log}, port))
            return false;
        qputenv("DALVENA_DEVICE_PORT", m_emulator.Port);
        return true;
    }

    /// How many write messages (command 16) the device has received.
    [[nodiscard]] int Writes() const
    {
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        return static_cast<int>(log.readAll().count("RECV cmd=16 "));
    }

    QString Address;
    [[nodiscard]] int Port() const { return m_emulator.Port.toInt(); }

private:
    emutest::Emulator m_emulator;
    QString m_log;
};

/// "number|name|fax" of each entry and "id|name|members" of each group, as `list --json` shows
/// them, each list sorted: what the device holds, whatever its order.
struct Book
{
    QStringList Entries;
    QStringList Groups;
};

inline Book BookOf(const QJsonObject& list)
{
    Book book;
    for (const QJsonValue& e : list.value("speedDials").toArray())
        book.Entries << QStringLiteral("%1|%2|%3")
                            .arg(e["number"].toInt())
                            .arg(e["name"].toString(), e["fax"].toString());
    for (const QJsonValue& g : list.value("groups").toArray()) {
        QStringList members;
        for (const QJsonValue& m : g["members"].toArray())
            members << QString::number(m.toInt());
        members.sort();
        book.Groups
            << QStringLiteral("%1|%2|%3").arg(g["id"].toInt()).arg(g["name"].toString(), members.join(','));
    }
    book.Entries.sort();
    book.Groups.sort();
    return book;
}

/// What the device holds now, read by the tool.
inline Book Held(const Device& device)
{
    const Run list = Tool({device.Address, "list", "--json"});
    if (list.code != 0)
        qWarning("list failed: %s", list.err.constData());
    return BookOf(list.Json());
}

/// "number|name|fax" of each entry of a report list.
inline QStringList Entries(const QJsonValue& list)
{
    QStringList entries;
    for (const QJsonValue& e : list.toArray())
        entries << QStringLiteral("%1|%2|%3")
                       .arg(e["number"].toInt())
                       .arg(e["name"].toString(), e["fax"].toString());
    entries.sort();
    return entries;
}

/// A file only its owner can read.
inline QString PrivateFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(text);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return path;
}

/// The test's own folders for the history and for ~/.netrc, and the English texts and Western
/// code page, whatever the machine's settings.
inline bool PrivateEnvironment(const QTemporaryDir& dir)
{
    qputenv("LC_ALL", "C");
    qputenv("DALVENA_CODEPAGE", "1252");
    qunsetenv("DALVENA_DEBUG_CHANNEL");
    qunsetenv("DALVENA_USB_DEVICE");
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    return QDir().mkpath(dir.filePath("data"));
}

} // namespace synctest
