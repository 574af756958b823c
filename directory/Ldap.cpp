// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "directory/Ldap.h"

#include "directory/Credentials.h"

#include <QDeadlineTimer>
#include <QFile>
#include <cstring>
#include <ldap.h>
#include <memory>
#include <sys/time.h>

namespace directory {
namespace {

// The extension OID for StartTLS; an LDAP URL may name the extension either by this OID or by the
// word StartTLS.
constexpr char kStartTlsOid[] = "1.3.6.1.4.1.1466.20037";

// Passes the message through OneLine, since it may carry the server's diagnostic text or parts of
// the URL.
bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = OneLine(text);
    return false;
}

// The deleters below let unique_ptr hand each kind of library allocation to the matching libldap
// or liblber free call on every return path.
struct UrlFree
{
    void operator()(LDAPURLDesc* d) const { ldap_free_urldesc(d); }
};
struct Unbind
{
    void operator()(LDAP* ld) const { ldap_unbind_ext_s(ld, nullptr, nullptr); }
};
struct MessageFree
{
    void operator()(LDAPMessage* m) const { ldap_msgfree(m); }
};
struct ValuesFree
{
    void operator()(berval** v) const { ldap_value_free_len(v); }
};
struct CookieFree
{
    void operator()(berval* b) const { ber_bvfree(b); }
};

/// The library's words for a result code, with the server's diagnostic message when it sent one.
QString Reason(LDAP* ld, int rc)
{
    // ldap_err2string gives the library's fixed text for the code, so only the diagnostic needs
    // freeing.
    QString reason = QString::fromUtf8(ldap_err2string(rc));
    char* diagnostic = nullptr;
    if (ld && ldap_get_option(ld, LDAP_OPT_DIAGNOSTIC_MESSAGE, &diagnostic) == LDAP_OPT_SUCCESS &&
        diagnostic) {
        // The library leaves its own placeholder when nobody said more.
        if (*diagnostic && std::strcmp(diagnostic, "(unknown error code)") != 0)
            reason += QStringLiteral(" (%1)").arg(QString::fromUtf8(diagnostic));
        // The diagnostic string is a copy made by ldap_get_option and must go back through
        // ldap_memfree.
        ldap_memfree(diagnostic);
    }
    return reason;
}

QString Value(const berval* value)
{
    return QString::fromUtf8(value->bv_val, static_cast<qsizetype>(value->bv_len));
}

std::vector<QString> Values(LDAP* ld, LDAPMessage* entry, const QByteArray& attribute)
{
    std::vector<QString> values;
    // An absent attribute gives a null list, and so an empty vector; the list is null-terminated.
    const std::unique_ptr<berval*, ValuesFree> list(ldap_get_values_len(ld, entry, attribute.constData()));
    if (list)
        for (berval** v = list.get(); *v; ++v)
            values.push_back(Value(*v));
    return values;
}

/// A group value: the value itself, or for a DN (memberOf) the value of its first RDN.
QString GroupName(const QString& value)
{
    if (!value.contains(QLatin1Char('=')))
        return value;
    LDAPDN dn = nullptr;
    const QByteArray bytes = value.toUtf8();
    QString name = value;
    // Only a value holding "=" is parsed as a DN: "cn=Sales,ou=Groups,dc=x" gives "Sales". A value
    // that fails to parse as a DN is kept whole.
    if (ldap_str2dn(bytes.constData(), &dn, LDAP_DN_FORMAT_LDAPV3) == LDAP_SUCCESS && dn && dn[0] && dn[0][0])
        name = Value(&dn[0][0]->la_value);
    ldap_dnfree(dn);
    return name;
}

ContactRecord Contact(LDAP* ld, LDAPMessage* entry, const QByteArray& groupAttribute)
{
    ContactRecord contact;
    // displayName wins over cn, and the first value that is not blank is taken, so a contact whose
    // values are all blank keeps an empty Name.
    for (const char* attribute : {"displayName", "cn"}) {
        for (const QString& v : Values(ld, entry, attribute))
            if (!v.trimmed().isEmpty()) {
                contact.Name = v;
                break;
            }
        if (!contact.Name.isEmpty())
            break;
    }
    // A facsimile number may carry fax parameters after "$" (RFC 4517).
    for (const QString& v : Values(ld, entry, "facsimileTelephoneNumber"))
        if (const QString number = v.section(QLatin1Char('$'), 0, 0).trimmed(); !number.isEmpty()) {
            contact.FaxNumber = number;
            break;
        }
    // Every non-blank group value is added in the server's order; repeated values are kept.
    if (!groupAttribute.isEmpty())
        for (const QString& v : Values(ld, entry, groupAttribute))
            if (const QString group = GroupName(v); !group.trimmed().isEmpty())
                contact.Categories << group;
    return contact;
}

timeval TimeVal(std::chrono::milliseconds timeout)
{
    timeval tv{};
    // 2500 ms splits into tv_sec 2 and tv_usec 500000.
    tv.tv_sec = static_cast<time_t>(timeout.count() / 1000);
    tv.tv_usec = static_cast<suseconds_t>((timeout.count() % 1000) * 1000);
    return tv;
}

/// The URL's extensions: StartTLS is known, other critical ones are refused.
bool ReadExtensions(const LDAPURLDesc& desc, bool& startTls, QString* error)
{
    // lud_exts is a null-terminated list of strings such as "!StartTLS" or "bindname=cn=x". An
    // unknown extension without "!" is ignored.
    for (char** ext = desc.lud_exts; ext && *ext; ++ext) {
        QString text = QString::fromUtf8(*ext);
        const bool critical = text.startsWith(QLatin1Char('!'));
        if (critical)
            text.remove(0, 1);
        const QString type = text.section(QLatin1Char('='), 0, 0);
        if (type.compare(QLatin1String("StartTLS"), Qt::CaseInsensitive) == 0 ||
            type == QLatin1String(kStartTlsOid))
            startTls = true;
        else if (critical)
            return Fail(error,
                        QStringLiteral("the LDAP URL asks for the extension \"%1\", which is not supported%2")
                            .arg(type, type.compare(QLatin1String("bindname"), Qt::CaseInsensitive) == 0
                                           ? QStringLiteral(": give the bind DN with --user")
                                           : QString()));
    }
    return true;
}

/// Per-connection TLS: the certificate demanded and checked, against CaFile when given.
bool SetUpTls(LDAP* ld, const SourceOptions& options, QString* error)
{
    // DEMAND makes the handshake fail unless the server shows a certificate that checks out.
    int demand = LDAP_OPT_X_TLS_DEMAND;
    if (ldap_set_option(ld, LDAP_OPT_X_TLS_REQUIRE_CERT, &demand) != LDAP_OPT_SUCCESS)
        return Fail(error, QStringLiteral("TLS cannot be set up for LDAP"));
    if (!options.CaFile.isEmpty()) {
        if (!QFile::exists(options.CaFile))
            return Fail(error, QStringLiteral("%1: no such file").arg(options.CaFile));
        const QByteArray path = QFile::encodeName(options.CaFile);
        // The certificate directory is cleared so that only CaFile is used to check the server.
        ldap_set_option(ld, LDAP_OPT_X_TLS_CACERTDIR, nullptr);
        if (ldap_set_option(ld, LDAP_OPT_X_TLS_CACERTFILE, path.constData()) != LDAP_OPT_SUCCESS)
            return Fail(error,
                        QStringLiteral("%1: cannot be used to check certificates").arg(options.CaFile));
    }
    int server = 0;
    // Settings made before this point take effect only in a new TLS context on this handle; 0 asks
    // for a client context. This must come after the CA options.
    if (ldap_set_option(ld, LDAP_OPT_X_TLS_NEWCTX, &server) != LDAP_OPT_SUCCESS)
        return Fail(error, QStringLiteral("TLS cannot be set up for LDAP%1")
                               .arg(options.CaFile.isEmpty() ? QString()
                                                             : QStringLiteral(" with ") + options.CaFile));
    return true;
}

/// The addresses of the search continuation references among a search's results.
QStringList References(LDAP* ld, LDAPMessage* result)
{
    QStringList urls;
    for (LDAPMessage* ref = ldap_first_reference(ld, result); ref; ref = ldap_next_reference(ld, ref)) {
        char** refs = nullptr;
        if (ldap_parse_reference(ld, ref, &refs, nullptr, 0) == LDAP_SUCCESS && refs)
            for (char** r = refs; *r; ++r)
                urls << QString::fromUtf8(*r);
        // After each reference, a placeholder is added while the list is still empty, so a
        // reference whose URLs cannot be read still makes the list non-empty and stops the sync.
        ber_memvfree(reinterpret_cast<void**>(refs));
        if (urls.isEmpty())
            urls << QStringLiteral("unnamed");
    }
    return urls;
}

/// Whether an LDAP URL names a scope: ldap_url_parse reads a missing one as base. "?" stands
/// unescaped only between the URL's parts, the scope being the third after the base.
bool NamesScope(const QString& url)
{
    const qsizetype query = url.indexOf(QLatin1Char('?'));
    if (query < 0)
        return false;
    const QStringList parts = url.mid(query + 1).split(QLatin1Char('?'));
    return parts.size() >= 2 && !parts[1].isEmpty();
}

} // namespace

bool FetchLdap(const QString& url, const SourceOptions& options, std::vector<ContactRecord>& contacts,
               QString* error)
{
    LDAPURLDesc* parsed = nullptr;
    if (ldap_url_parse(url.toUtf8().constData(), &parsed) != LDAP_URL_SUCCESS)
        return Fail(
            error,
            QStringLiteral("\"%1\" is no LDAP URL (ldap://host/base?attributes?scope?filter)").arg(url));
    const std::unique_ptr<LDAPURLDesc, UrlFree> desc(parsed);
    const QString scheme = QString::fromUtf8(desc->lud_scheme).toLower();
    const QString host = QString::fromUtf8(desc->lud_host ? desc->lud_host : "");
    if ((scheme != QLatin1String("ldap") && scheme != QLatin1String("ldaps")) || host.isEmpty())
        return Fail(error, QStringLiteral("\"%1\" names no LDAP server (ldap:// or ldaps://)").arg(url));
    const bool ldaps = scheme == QLatin1String("ldaps");
    bool startTls = options.StartTls;
    if (!ReadExtensions(*desc, startTls, error))
        return false;
    // An anonymous bind sends no password, so the clear-text check applies only when a user is
    // given.
    if (!options.User.isEmpty())
        if (const QString refusal = ClearTextRefusal(ldaps || startTls, host, options.AllowInsecure);
            !refusal.isEmpty())
            return Fail(error, refusal);

    // An IPv6 host is bracketed: host ::1 with no port in the URL gives "[::1]:389". The handle is
    // opened on scheme, host and port only, since base, scope and filter are read from `desc`.
    const int port = desc->lud_port > 0 ? desc->lud_port : (ldaps ? LDAPS_PORT : LDAP_PORT);
    const QString where = (host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host) +
                          QLatin1Char(':') + QString::number(port);
    LDAP* handle = nullptr;
    if (ldap_initialize(&handle, (scheme + QStringLiteral("://") + where).toUtf8().constData()) !=
        LDAP_SUCCESS)
        return Fail(error, QStringLiteral("%1: cannot be used as an LDAP server").arg(where));
    const std::unique_ptr<LDAP, Unbind> ld(handle);
    const int version = LDAP_VERSION3;
    ldap_set_option(ld.get(), LDAP_OPT_PROTOCOL_VERSION, &version);
    // Referrals are not chased; a search reference instead ends the fetch with an error below.
    ldap_set_option(ld.get(), LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
    timeval timeout = TimeVal(options.Timeout);
    // The network timeout bounds the connect, and the operation timeout bounds each synchronous
    // call.
    ldap_set_option(ld.get(), LDAP_OPT_NETWORK_TIMEOUT, &timeout);
    ldap_set_option(ld.get(), LDAP_OPT_TIMEOUT, &timeout);
    // TLS must be set on the handle before StartTLS runs, and before the first operation that
    // opens an ldaps connection, which is the bind.
    if ((ldaps || startTls) && !SetUpTls(ld.get(), options, error))
        return false;

    const QString caHint = options.CaFile.isEmpty() ? QStringLiteral(" (--ca-file)") : QString();
    if (startTls && !ldaps)
        if (const int rc = ldap_start_tls_s(ld.get(), nullptr, nullptr); rc != LDAP_SUCCESS)
            return Fail(error,
                        QStringLiteral("%1: StartTLS failed: %2%3")
                            .arg(where, Reason(ld.get(), rc),
                                 rc == LDAP_CONNECT_ERROR
                                     ? QStringLiteral(": the server's certificate is not trusted or not made "
                                                      "out to %1%2")
                                           .arg(host, caHint)
                                     : QString()));

    const QByteArray user = options.User.toUtf8();
    QByteArray password = options.Password.toUtf8();
    // An empty user and password give an anonymous simple bind.
    berval credentials{static_cast<ber_len_t>(password.size()), password.data()};
    const int bound = ldap_sasl_bind_s(ld.get(), user.constData(), LDAP_SASL_SIMPLE, &credentials, nullptr,
                                       nullptr, nullptr);
    if (bound == LDAP_INVALID_CREDENTIALS)
        return Fail(error,
                    QStringLiteral("%1 did not accept the DN or password of %2").arg(where, options.User));
    // A failed ldaps handshake looks like a server that cannot be reached; say both.
    if (bound == LDAP_SERVER_DOWN && ldaps)
        return Fail(error, QStringLiteral("%1: %2, or its certificate is not trusted or not made out to %3%4")
                               .arg(where, Reason(ld.get(), bound), host, caHint));
    if (bound != LDAP_SUCCESS)
        return Fail(error, QStringLiteral("%1: %2").arg(where, Reason(ld.get(), bound)));

    const QByteArray groupAttribute = options.GroupAttribute.toUtf8();
    // The group attribute's bytes stay alive in groupAttribute until the searches end, and the
    // array must end in a null pointer.
    std::vector<char*> attributes{const_cast<char*>("displayName"), const_cast<char*>("cn"),
                                  const_cast<char*>("facsimileTelephoneNumber")};
    if (!groupAttribute.isEmpty())
        attributes.push_back(const_cast<char*>(groupAttribute.constData()));
    attributes.push_back(nullptr);
    // A scope written in the URL always wins. Without one, ldap_url_parse gives base, and
    // SubtreeByDefault turns that into subtree.
    const int scope = NamesScope(url) || !options.SubtreeByDefault ? desc->lud_scope : LDAP_SCOPE_SUBTREE;
    const char* filter = desc->lud_filter && *desc->lud_filter ? desc->lud_filter : "(objectClass=*)";

    // Entries gather here and reach `contacts` only once every page is read, so the caller's
    // vector is left as it was on any failure.
    std::vector<ContactRecord> found;
    std::unique_ptr<berval, CookieFree> cookie;
    // One deadline covers all the pages together, while `timeout` covers each single search.
    const QDeadlineTimer deadline(options.WholeAnswerTimeout());
    do {
        if (deadline.hasExpired())
            return Fail(error, QStringLiteral("%1: the search of \"%2\" did not end within %3 s")
                                   .arg(where, QString::fromUtf8(desc->lud_dn ? desc->lud_dn : ""))
                                   .arg(static_cast<double>(options.WholeAnswerTimeout().count()) / 1000.0));
        LDAPControl* page = nullptr;
        // The first page goes out with no cookie; each later one carries the cookie from the
        // previous response.
        if (ldap_create_page_control(ld.get(), options.PageSize, cookie.get(), 0, &page) != LDAP_SUCCESS)
            return Fail(error, QStringLiteral("%1: cannot ask for a page of results").arg(where));
        LDAPControl* requestControls[] = {page, nullptr};
        LDAPMessage* result = nullptr;
        const int rc = ldap_search_ext_s(ld.get(), desc->lud_dn, scope, filter, attributes.data(), 0,
                                         requestControls, nullptr, &timeout, LDAP_NO_LIMIT, &result);
        // The request control is no longer needed once the synchronous search has returned.
        ldap_control_free(page);
        const std::unique_ptr<LDAPMessage, MessageFree> message(result);
        if (rc != LDAP_SUCCESS)
            return Fail(error, QStringLiteral("%1: the search of \"%2\" failed: %3")
                                   .arg(where, QString::fromUtf8(desc->lud_dn ? desc->lud_dn : ""),
                                        Reason(ld.get(), rc)));
        for (LDAPMessage* entry = ldap_first_entry(ld.get(), result); entry;
             entry = ldap_next_entry(ld.get(), entry))
            found.push_back(Contact(ld.get(), entry, groupAttribute));
        // A part of the tree kept on another server would be missing from the result, and a
        // sync would take its people off the device.
        if (const QStringList elsewhere = References(ld.get(), result); !elsewhere.isEmpty())
            return Fail(error,
                        QStringLiteral("%1: the search of \"%2\" leads in part to other servers (%3), "
                                       "whose entries would be missing: give a base below or beside it")
                            .arg(where, QString::fromUtf8(desc->lud_dn ? desc->lud_dn : ""),
                                 elsewhere.join(QStringLiteral(", "))));

        LDAPControl** responseControls = nullptr;
        int code = LDAP_SUCCESS;
        // The final 0 leaves `result` to its unique_ptr rather than freeing it here.
        if (ldap_parse_result(ld.get(), result, &code, nullptr, nullptr, nullptr, &responseControls, 0) !=
            LDAP_SUCCESS)
            return Fail(error, QStringLiteral("%1: the search's result cannot be read").arg(where));
        // The cookie is cleared before the response is read, so a response without the paging
        // control, or with an empty cookie, ends the loop.
        cookie.reset();
        if (LDAPControl* response = ldap_control_find(LDAP_CONTROL_PAGEDRESULTS, responseControls, nullptr)) {
            ber_int_t estimate = 0;
            berval next{0, nullptr};
            if (ldap_parse_pageresponse_control(ld.get(), response, &estimate, &next) == LDAP_SUCCESS &&
                next.bv_len > 0)
                cookie.reset(ber_bvdup(&next));
            ber_memfree(next.bv_val);
        }
        ldap_controls_free(responseControls);
    } while (cookie);
    contacts = std::move(found);
    return true;
}

} // namespace directory
