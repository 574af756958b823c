// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The contacts of an LDAP directory, through OpenLDAP's client library.
#include "directory/Source.h"
#include "phonebook/ContactRecord.h"

#include <QString>
#include <vector>

namespace directory {

/// Searches the directory that an LDAP URL (RFC 4516) names: ldap:// or ldaps://, the base, the
/// scope (when the URL gives none: base, or subtree with SubtreeByDefault) and the filter ("(objectClass=*)"
/// when none); the URL's attribute list is not used. The extension "StartTLS" (or its
/// OID 1.3.6.1.4.1.1466.20037) asks for StartTLS, as SourceOptions::StartTls does; an unknown critical ("!")
/// extension is refused. Binds anonymously, or as User with Password (simple bind), which never travels in
/// clear unless ClearTextRefusal allows it. The server's certificate must be valid for its
/// name, signed by the system's authorities or those of CaFile. Pages of PageSize entries
/// (RFC 2696) reach past a server's size limit; referrals are not followed.
///
/// Each entry becomes one contact: the name from displayName, else cn; the fax number from the
/// first facsimileTelephoneNumber value (its "$" fax parameters dropped; empty when it has
/// none); the categories from the values of GroupAttribute, a value that is a DN (memberOf)
/// standing for the value of its first RDN. Values are taken as they are, before any filter.
/// Entries come in the server's order. False with a one-line reason; no partial result.
bool FetchLdap(const QString& url, const SourceOptions& options, std::vector<ContactRecord>& contacts,
               QString* error);

} // namespace directory
