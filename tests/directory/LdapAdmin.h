// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changing the test slapd's directory between two reads, as its administrator.
#include <QString>
#include <ldap.h>
#include <memory>

namespace testsupport {

struct LdapFree
{
    void operator()(LDAP* ld) const { ldap_unbind_ext_s(ld, nullptr, nullptr); }
};
using LdapConnection = std::unique_ptr<LDAP, LdapFree>;

/// A connection to `url` bound as cn=admin,dc=example,dc=org; null when it cannot bind.
inline LdapConnection Administrator(const QString& url)
{
    LDAP* ld = nullptr;
    if (ldap_initialize(&ld, url.toUtf8().constData()) != LDAP_SUCCESS)
        return nullptr;
    LdapConnection connection(ld);
    const int version = LDAP_VERSION3;
    ldap_set_option(ld, LDAP_OPT_PROTOCOL_VERSION, &version);
    QByteArray password = "admin secret";
    berval credentials{static_cast<ber_len_t>(password.size()), password.data()};
    if (ldap_sasl_bind_s(ld, "cn=admin,dc=example,dc=org", LDAP_SASL_SIMPLE, &credentials, nullptr, nullptr,
                         nullptr) != LDAP_SUCCESS)
        return nullptr;
    return connection;
}

/// Adds Fay Fox, fax +49 30 6666, in Sales, at `dn`; the LDAP result code.
inline int AddFay(LDAP* ld, const char* dn)
{
    char* objectClass[] = {const_cast<char*>("inetOrgPerson"), nullptr};
    char* cn[] = {const_cast<char*>("Fay Fox"), nullptr};
    char* fax[] = {const_cast<char*>("+49 30 6666"), nullptr};
    char* ou[] = {const_cast<char*>("Sales"), nullptr};
    LDAPMod addClass{LDAP_MOD_ADD, const_cast<char*>("objectClass"), {objectClass}};
    LDAPMod addCn{LDAP_MOD_ADD, const_cast<char*>("cn"), {cn}};
    LDAPMod addSn{LDAP_MOD_ADD, const_cast<char*>("sn"), {cn}};
    LDAPMod addFax{LDAP_MOD_ADD, const_cast<char*>("facsimileTelephoneNumber"), {fax}};
    LDAPMod addOu{LDAP_MOD_ADD, const_cast<char*>("ou"), {ou}};
    LDAPMod* fay[] = {&addClass, &addCn, &addSn, &addFax, &addOu, nullptr};
    return ldap_add_ext_s(ld, dn, fay, nullptr, nullptr);
}

/// Gives the entry at `dn` the one fax number `number`; the LDAP result code.
inline int ReplaceFax(LDAP* ld, const char* dn, const char* number)
{
    char* fax[] = {const_cast<char*>(number), nullptr};
    LDAPMod replaceFax{LDAP_MOD_REPLACE, const_cast<char*>("facsimileTelephoneNumber"), {fax}};
    LDAPMod* mods[] = {&replaceFax, nullptr};
    return ldap_modify_ext_s(ld, dn, mods, nullptr, nullptr);
}

} // namespace testsupport
