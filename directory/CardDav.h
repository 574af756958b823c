// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards of a CardDAV address book (RFC 6352) over HTTP(S).
#include "directory/Source.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

namespace directory {

struct CardDavResult
{
    QUrl AddressBook;        ///< the address book the cards came from
    QList<QByteArray> Cards; ///< each card's vCard text: UTF-8, lines ending in CR LF, in the server's order
};

/// Finds the address book from `url` and fetches every card of it. `url` may be the address book
/// itself, a collection of address books, a principal, or only the server (found through
/// /.well-known/carddav, current-user-principal and addressbook-home-set); redirects are followed
/// (at most 10). When the place holds several address books the result is an error naming them.
/// The cards come from a REPORT addressbook-query, or from PROPFIND and addressbook-multiget
/// where the server refuses that. The password (Basic) goes only to the scheme, host and port
/// of `url`, and only over https unless ClearTextRefusal allows it; the server's certificate is
/// verified against the system's authorities or those of CaFile. Runs the event loop until done;
/// needs a QCoreApplication. False with a one-line reason (HTTP status, TLS, authentication).
bool FetchCardDav(const QUrl& url, const SourceOptions& options, CardDavResult& result, QString* error);

} // namespace directory
