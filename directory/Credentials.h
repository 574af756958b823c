// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace directory {

/// The password for a user: the first line of `passwordFile` (refused unless only its owner can
/// read it), else the "password" of the first ~/.netrc entry for the host with that login (or of
/// its "default" entry). False with the reason when there is none.
bool ReadPassword(const QString& user, const QString& passwordFile, const QString& host, QString& password,
                  QString* error);

/// The password of the first .netrc entry (as curl reads one: "machine", "default", "login",
/// "password", "account", "macdef" bodies up to an empty line, lines beginning with "#", quoted
/// tokens with \" \\ \n \r \t) whose host equals `host` (case aside) and whose login is `user`.
[[nodiscard]] std::optional<QString> NetrcPassword(const QByteArray& netrc, const QString& host,
                                                   const QString& user);

/// Whether a host name or address is this machine's loopback: "localhost", 127.0.0.0/8, ::1.
[[nodiscard]] bool IsLoopbackHost(const QString& host);

/// Why a password may not be sent to this host over a link that is not encrypted, or empty when it
/// may: the link is encrypted, the host is on loopback, or the user allowed it.
[[nodiscard]] QString ClearTextRefusal(bool encrypted, const QString& host, bool allowInsecure);

/// A server's text for one line of a message: controls and line breaks become spaces.
[[nodiscard]] QString OneLine(const QString& text);

} // namespace directory
