// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The phonebooks a device held before each write, kept per device so that a write can be undone:
// $XDG_DATA_HOME/dalvena/history/<device>/<UTC time>.json, each a backup file.
#include "phonebook/PhoneBookData.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace history {

/// How many copies a device keeps; the oldest go.
inline constexpr int kKeptCopies = 20;

/// A device as a file name that the window and the tool share: "tcp-HOST-PORT" (the host in
/// lower case) and "usb-QUEUE". Letters, digits, "." and "-" stand as they are; every other byte
/// of the UTF-8 text is written "_XX", so no name holds a separator or begins with a dot, and two
/// devices never share a name. A name longer than 120 bytes is cut and ends with a hash of the whole.
[[nodiscard]] QString NetworkDeviceName(const QString& host, int port);
[[nodiscard]] QString UsbDeviceName(const QString& queue);

/// The device's history folder; empty when there is no per-user data folder.
[[nodiscard]] QString DeviceFolder(const QString& deviceName);

/// One kept copy.
struct Copy
{
    QString Path;
    QDateTime Time; ///< UTC
    int Entries = 0;
    int Groups = 0;
    QString Error; ///< why the file cannot be read back; empty when it can
};

/// Saves the phonebook the device held, in the backup format with its texts read in `codePage`,
/// then removes all but the newest kKeptCopies. A copy is never named older than the newest one
/// already kept (a clock set back), nor replaces one. False with the reason when it could not be
/// written; the older copies are then left alone.
bool Save(const QString& deviceName, const PhoneBookData& data, int codePage, QString* error,
          const QDateTime& now = QDateTime::currentDateTimeUtc());

/// The device's copies, newest first: the first is copy 1.
[[nodiscard]] std::vector<Copy> List(const QString& deviceName);

/// Reads copy `number` (1 = the latest). False with the reason for a number that names no copy
/// or a damaged file.
bool Load(const QString& deviceName, int number, PhoneBookData& data, QString* error);

} // namespace history
