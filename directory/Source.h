// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an address book is reached: what CardDAV and LDAP share.
#include <QString>
#include <QtGlobal>
#include <chrono>

namespace directory {

struct SourceOptions
{
    QString User;     ///< the CardDAV user name or the LDAP bind DN; empty: anonymous
    QString Password; ///< from ReadPassword, never from the command line
    /// Certificates (PEM) of the certification authorities to trust instead of the system's.
    QString CaFile;
    /// Send the password even where it would travel in clear (http://, ldap:// without StartTLS).
    bool AllowInsecure = false;
    /// Each network step (connect, request, bind, search page) must finish within this.
    std::chrono::milliseconds Timeout{30000};
    /// A server that keeps answering (a trickle, pages without end) never trips Timeout: the
    /// whole answer must come within this.
    [[nodiscard]] std::chrono::milliseconds WholeAnswerTimeout() const { return Timeout * 4; }
    /// An endless answer must not take the machine's memory. Cards with photos can be large:
    /// 10000 cards without are a few MB, 1000 with a photo each some 100 MB.
    qint64 MaxAnswerBytes = qint64{256} * 1024 * 1024;

    // LDAP only
    QString GroupAttribute; ///< the attribute whose values are the contact's groups; empty: none
    bool StartTls = false;  ///< StartTLS on ldap:// (also asked by the URL extension "StartTLS")
    /// A URL without a scope searches the subtree, not the base alone: contacts sit below the base.
    bool SubtreeByDefault = false;
    int PageSize = 500; ///< entries per page of a paged search
};

} // namespace directory
