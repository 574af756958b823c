// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "directory/CardDav.h"

#include "directory/Credentials.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QTimer>
#include <QXmlStreamReader>
#include <memory>
#include <vector>

namespace directory {
namespace {

// Every element lookup in this file pairs one of these namespace URIs with a local name, so the
// prefix a server picks ("d:", "D:" or a default namespace) does not matter.
const QString kDav = QStringLiteral("DAV:");
const QString kCardDav = QStringLiteral("urn:ietf:params:xml:ns:carddav");
// Send's loop runs hops 0 to 10, so it follows up to ten redirects; an eleventh ends the request
// with the "more than 10 redirects" error.
constexpr int kMaxRedirects = 10;
// The root element is depth 0. A start tag met while reading an element at depth 64 raises an
// error instead of recursing, so a deeply nested answer cannot exhaust the stack.
constexpr int kMaxXmlDepth = 64;
// MultigetCards asks for at most this many cards per REPORT: 250 card addresses make three
// requests, of 100, 100 and 50.
constexpr int kMultigetBatch = 100;
// Sent at depth 0 by FindAddressBook, this asks for the three properties it steers by: the
// resource type, the principal to move to, and the home that holds address books.
const QByteArray kFindBody = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">
 <d:prop><d:resourcetype/><d:current-user-principal/><c:addressbook-home-set/></d:prop>
</d:propfind>
)";
// Sent at depth 1 by ListMembers, this asks for each member's type, to tell address books and
// cards from collections, and its display name, for the error that lists several books.
const QByteArray kListBody = R"(<?xml version="1.0" encoding="utf-8"?>
<d:propfind xmlns:d="DAV:"><d:prop><d:resourcetype/><d:displayname/></d:prop></d:propfind>
)";
// The empty filter matches every card, and address-data brings each card's text in the same
// answer. A server that refuses this query is served by MultigetCards.
const QByteArray kQueryBody = R"(<?xml version="1.0" encoding="utf-8"?>
<c:addressbook-query xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">
 <d:prop><d:getetag/><c:address-data/></d:prop>
 <c:filter/>
</c:addressbook-query>
)";

// Fail stores the text (passed through OneLine) when a place for it is given and returns false, so
// callers can write `return Fail(error, ...)`; with a null `error` only the text is dropped.
bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = OneLine(text);
    return false;
}

// ---- XML ------------------------------------------------------------------------------------

struct XmlNode
{
    // Ns is the namespace URI and Name the local name. Text is all character data directly inside
    // the element, joined; Children are the child elements in document order.
    QString Ns;
    QString Name;
    QString Text;
    std::vector<XmlNode> Children;

    [[nodiscard]] bool Is(const QString& ns, const char* name) const
    {
        return Ns == ns && Name == QLatin1String(name);
    }
    // Only direct children are searched, and the first match wins. The pointer is into Children
    // and stays valid while that vector is not changed.
    [[nodiscard]] const XmlNode* Child(const QString& ns, const char* name) const
    {
        for (const XmlNode& c : Children)
            if (c.Is(ns, name))
                return &c;
        return nullptr;
    }
};

// Expects the reader on a start element. It records that element's name, then reads up to the
// matching end tag, recursing with depth + 1 into each child. Returns true at the end tag, and
// false for nesting that is too deep or for input that ends first.
bool ReadElement(QXmlStreamReader& reader, XmlNode& node, int depth)
{
    node.Ns = reader.namespaceUri().toString();
    node.Name = reader.name().toString();
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth >= kMaxXmlDepth) {
                reader.raiseError(QStringLiteral("elements nested too deeply"));
                return false;
            }
            // The child is appended before it is read so that it is filled in place; on failure
            // ParseXml returns false, and the whole tree is not used.
            node.Children.emplace_back();
            if (!ReadElement(reader, node.Children.back(), depth + 1))
                return false;
            break;
        case QXmlStreamReader::Characters:
            // Text can arrive in several tokens (split by entities, CDATA or child elements), so
            // it is appended. Whitespace between children is kept, which is why callers trim or
            // simplify it.
            node.Text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            return true;
        default:
            break;
        }
    }
    // The input ended (or the reader failed) before this element's end tag.
    return false;
}

// Skips what comes before the first start element (declaration, comments) and parses that element
// as the root. It fails when there is no element or the reader reports an error; nothing after the
// root's end tag is read.
bool ParseXml(const QByteArray& bytes, XmlNode& root)
{
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return ReadElement(reader, root, 0) && !reader.hasError();
    return false;
}

/// One <response> of a multistatus: its address and the properties the server gave (2xx).
struct DavResponse
{
    // RawHref is the href as the server wrote it, trimmed; MultigetCards sends it back unchanged.
    // Href is the same href resolved against the address the answer came from.
    QString RawHref;
    QUrl Href;
    // These pointers are into the XmlNode tree of the reply the responses were made from, which
    // must outlive them. A property reported with a non-2xx status is absent here.
    std::vector<const XmlNode*> Props;

    [[nodiscard]] const XmlNode* Prop(const QString& ns, const char* name) const
    {
        for (const XmlNode* p : Props)
            if (p->Is(ns, name))
                return p;
        return nullptr;
    }
    // A server may mark an address book as a collection too, so FindAddressBook tests
    // IsAddressBook before IsCollection.
    [[nodiscard]] bool IsAddressBook() const
    {
        const XmlNode* type = Prop(kDav, "resourcetype");
        return type && type->Child(kCardDav, "addressbook");
    }
    [[nodiscard]] bool IsCollection() const
    {
        const XmlNode* type = Prop(kDav, "resourcetype");
        return type && type->Child(kDav, "collection");
    }
    /// The address in a property that holds a <href>, e.g. current-user-principal.
    [[nodiscard]] QUrl HrefIn(const QString& ns, const char* name, const QUrl& base) const
    {
        const XmlNode* prop = Prop(ns, name);
        const XmlNode* href = prop ? prop->Child(kDav, "href") : nullptr;
        // A relative href such as "/principals/u1/" is resolved against `base`. A missing
        // property, or one without an <href>, gives an invalid QUrl, which callers test with
        // isValid.
        return href ? base.resolved(QUrl(href->Text.trimmed())) : QUrl();
    }
};

// A status line reads like "HTTP/1.1 200 OK". simplified() collapses the whitespace and the second
// word is the code, 200 here, so the result is true. A line with no second word, or one that is
// not a number, gives 0, which counts as failure.
bool IsSuccess(const QString& statusLine)
{
    const QStringList parts = statusLine.simplified().split(QLatin1Char(' '));
    const int code = parts.size() > 1 ? parts[1].toInt() : 0;
    return code >= 200 && code < 300;
}

// Each <response> that has an <href> becomes one DavResponse, in the server's order; other
// children are skipped. A root that is not a multistatus gives an empty list.
std::vector<DavResponse> Responses(const XmlNode& multistatus, const QUrl& base)
{
    std::vector<DavResponse> responses;
    if (!multistatus.Is(kDav, "multistatus"))
        return responses;
    for (const XmlNode& r : multistatus.Children) {
        const XmlNode* href = r.Is(kDav, "response") ? r.Child(kDav, "href") : nullptr;
        if (!href)
            continue;
        DavResponse response;
        response.RawHref = href->Text.trimmed();
        // Callers pass reply.Url, the address after redirects, so relative hrefs are read relative
        // to where the answer actually came from.
        response.Href = base.resolved(QUrl(response.RawHref));
        for (const XmlNode& propstat : r.Children) {
            const XmlNode* status = propstat.Child(kDav, "status");
            const XmlNode* prop = propstat.Child(kDav, "prop");
            // A response can carry several propstats, for example a 200 one for found properties
            // and a 404 one for the rest. Only properties from the 2xx ones are gathered, all into
            // one list.
            if (propstat.Is(kDav, "propstat") && status && prop && IsSuccess(status->Text))
                for (const XmlNode& p : prop->Children)
                    response.Props.push_back(&p);
        }
        responses.push_back(response);
    }
    return responses;
}

/// Same collection, with or without the closing slash.
bool SamePlace(const QUrl& a, const QUrl& b)
{
    return a.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments) ==
           b.adjusted(QUrl::StripTrailingSlash | QUrl::NormalizePathSegments);
}

// ---- HTTP -----------------------------------------------------------------------------------

struct HttpReply
{
    // Status is the final code after redirects. Xml is filled only for 207 and is otherwise empty.
    int Status = 0;
    QString Reason;
    QUrl Url; ///< after redirects
    QByteArray Body;
    XmlNode Xml;
    [[nodiscard]] bool IsMultistatus() const { return Status == 207; }
};

// Each Send runs a local event loop and blocks until its answer ends, so requests go one after
// another. The Authorization header is built once and checked against the starting origin on every
// hop.
class Http
{
public:
    // m_options is a reference, so the options must outlive this object. The header is "Basic"
    // followed by the base64 of "user:password" in UTF-8; with no user, no header is built and no
    // credentials are ever sent.
    Http(const QUrl& origin, const SourceOptions& options, const QSslConfiguration& tls)
        : m_origin(origin), m_options(options), m_tls(tls)
    {
        if (!options.User.isEmpty())
            m_authorization =
                "Basic " + (options.User + QLatin1Char(':') + options.Password).toUtf8().toBase64();
    }

    /// One request, its redirects followed. False for a failure below HTTP (connection, TLS,
    /// time-out, redirects); an HTTP status is the caller's to judge.
    bool Send(const QByteArray& method, QUrl url, const QByteArray& depth, const QByteArray& body,
              HttpReply& reply, QString* error)
    {
        // hop 0 is the first request, so the loop makes at most 11 requests.
        for (int hop = 0; hop <= kMaxRedirects; ++hop) {
            QNetworkRequest request(url);
            // Qt does not follow redirects here, so every hop passes the origin check below before
            // credentials are attached to it.
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::ManualRedirectPolicy);
            // The transfer time-out aborts a request that stays idle this many milliseconds; the
            // deadline timer below bounds the whole answer instead. Qt reports such an abort as
            // OperationCanceledError with no HTTP status.
            request.setTransferTimeout(static_cast<int>(m_options.Timeout.count()));
            request.setHeader(QNetworkRequest::ContentTypeHeader,
                              QByteArrayLiteral("application/xml; charset=utf-8"));
            // Depth "0" asks about the resource alone; "1" asks about it and its direct members.
            request.setRawHeader("Depth", depth);
            if (url.scheme() == QLatin1String("https"))
                request.setSslConfiguration(m_tls);
            // The password stays with the server it was given for, as curl keeps it.
            if (!m_authorization.isEmpty() && SameOrigin(url))
                request.setRawHeader("Authorization", m_authorization);

            // The unique_ptr deletes the reply at the end of each hop, on redirects and early
            // returns too. The lambdas below use `r` as their context object, so they are
            // disconnected with it.
            std::unique_ptr<QNetworkReply> r(m_nam.sendCustomRequest(request, method, body));
            QStringList tlsErrors;
            // TLS errors are only collected. Nothing ignores them, so the connection fails and
            // this list explains why.
            QObject::connect(r.get(), &QNetworkReply::sslErrors, r.get(),
                             [&tlsErrors](const QList<QSslError>& list) {
                                 for (const QSslError& e : list)
                                     tlsErrors << e.errorString();
                             });
            // The answer is taken as it comes (after any decompression), so its size is bounded.
            QByteArray answer;
            bool tooLarge = false;
            bool tooSlow = false;
            // take runs on each readyRead and once more after the reply finishes. The limit is
            // checked after each chunk, so the buffer can exceed it by one chunk before the abort.
            auto take = [&] {
                answer += r->readAll();
                if (answer.size() > m_options.MaxAnswerBytes && !tooLarge) {
                    tooLarge = true;
                    r->abort();
                }
            };
            QObject::connect(r.get(), &QNetworkReply::readyRead, r.get(), take);
            QTimer deadline;
            deadline.setSingleShot(true);
            // Aborting ends the reply, so finished is emitted and the loop below quits.
            QObject::connect(&deadline, &QTimer::timeout, r.get(), [&] {
                tooSlow = true;
                r->abort();
            });
            deadline.start(m_options.WholeAnswerTimeout());
            // A reply that has already finished will not emit finished again, so the loop would
            // never quit; it is entered only for a reply still running.
            if (!r->isFinished()) {
                QEventLoop loop;
                QObject::connect(r.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
                loop.exec();
            }
            deadline.stop();
            // The two aborts are checked before the status, since an aborted reply has no usable
            // one. The limit is shown in whole MB: 52428800 bytes gives 50.
            if (tooLarge)
                return Fail(error, QStringLiteral("%1: the server's answer is larger than %2 MB")
                                       .arg(url.toDisplayString())
                                       .arg(m_options.MaxAnswerBytes / (qint64{1024} * 1024)));
            if (tooSlow)
                return Fail(error,
                            QStringLiteral("%1: the server's answer did not end within %2 s")
                                .arg(url.toDisplayString())
                                .arg(static_cast<double>(m_options.WholeAnswerTimeout().count()) / 1000.0));
            // Picks up bytes that were still buffered when the reply finished.
            take();
            const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Status 0 means no HTTP answer arrived. TLS errors explain it first. A cancel here
            // can only be the transfer time-out, since both aborts were handled above. Anything
            // else gets Qt's own error text.
            if (status == 0) {
                if (!tlsErrors.isEmpty())
                    return Fail(error, QStringLiteral("%1: the server's certificate is not trusted: %2")
                                           .arg(url.host(), tlsErrors.join(QStringLiteral("; "))));
                if (r->error() == QNetworkReply::OperationCanceledError)
                    return Fail(error, QStringLiteral("%1: no answer within %2 s")
                                           .arg(url.toDisplayString())
                                           .arg(static_cast<double>(m_options.Timeout.count()) / 1000.0));
                return Fail(error, QStringLiteral("%1: %2").arg(url.toDisplayString(), r->errorString()));
            }
            // Only these codes are followed; others, such as 300 or 304, are returned for the
            // caller to judge. The method and body are sent again unchanged on every hop, 303
            // included.
            if (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) {
                const QUrl next = url.resolved(QUrl::fromEncoded(r->rawHeader("Location")));
                if (!r->hasRawHeader("Location") || !next.isValid() ||
                    (next.scheme() != QLatin1String("https") && next.scheme() != QLatin1String("http")))
                    return Fail(error, QStringLiteral("%1: HTTP %2 redirects to no web address")
                                           .arg(url.toDisplayString())
                                           .arg(status));
                url = next;
                continue;
            }
            // `reply` is written only for a final answer that is not a redirect; the failures
            // above leave it as it was.
            reply.Status = status;
            reply.Reason = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            reply.Url = url;
            reply.Body = answer;
            reply.Xml = {};
            // Only a 207 is parsed. A body that fails to parse is treated as a failure below HTTP;
            // answers with other statuses keep their body unparsed.
            if (status == 207 && !ParseXml(reply.Body, reply.Xml))
                return Fail(
                    error,
                    QStringLiteral("%1: the server's answer is not WebDAV XML").arg(url.toDisplayString()));
            return true;
        }
        return Fail(
            error,
            QStringLiteral("%1: more than %2 redirects").arg(url.toDisplayString()).arg(kMaxRedirects));
    }

    /// The reason for an HTTP status that ends the fetch.
    [[nodiscard]] QString StatusError(const HttpReply& reply) const
    {
        // A 401 with reason "Unauthorized" gives "HTTP 401 Unauthorized"; trimmed() drops the
        // space left when the reason is empty.
        const QString status = QStringLiteral("HTTP %1 %2").arg(reply.Status).arg(reply.Reason).trimmed();
        const QString where = reply.Url.toDisplayString();
        // The 401 cases are told apart: credentials were held back because the address is on
        // another origin, none were given, or they were sent and refused.
        if (reply.Status == 401 && !m_options.User.isEmpty() && !SameOrigin(reply.Url))
            return QStringLiteral("%1 asks for a user name and password (%2), which go only to %3")
                .arg(where, status, m_origin.toDisplayString(QUrl::RemovePath | QUrl::RemoveQuery));
        if (reply.Status == 401 && m_options.User.isEmpty())
            return QStringLiteral("%1 asks for a user name and password (%2): give --user")
                .arg(where, status);
        if (reply.Status == 401)
            return QStringLiteral("%1 did not accept the user name or password of %2 (%3)")
                .arg(where, m_options.User, status);
        if (reply.Status == 403)
            return QStringLiteral("%1: access denied (%2)").arg(where, status);
        return QStringLiteral("%1: %2").arg(where, status);
    }

private:
    [[nodiscard]] bool SameOrigin(const QUrl& url) const
    {
        return url.scheme() == m_origin.scheme() &&
               url.host().compare(m_origin.host(), Qt::CaseInsensitive) == 0 &&
               url.port(url.scheme() == QLatin1String("https") ? 443 : 80) ==
                   m_origin.port(m_origin.scheme() == QLatin1String("https") ? 443 : 80);
    }

    QNetworkAccessManager m_nam;
    QUrl m_origin;
    const SourceOptions& m_options;
    QSslConfiguration m_tls;
    QByteArray m_authorization;
};

/// Whether a multistatus holds all it was asked for. A <response> with a failure status of its
/// own (507 for results the server cut short, 404 for a card gone meanwhile) means part is
/// missing, and a sync from part of the book would remove the rest from the device.
bool Complete(const HttpReply& reply, QString* error)
{
    // An answer that is not a multistatus counts as complete. Only each response's own status is
    // checked here, not its propstat statuses, and the first failing one is named with its href.
    if (!reply.Xml.Is(kDav, "multistatus"))
        return true;
    for (const XmlNode& r : reply.Xml.Children) {
        const XmlNode* status = r.Is(kDav, "response") ? r.Child(kDav, "status") : nullptr;
        if (status && !IsSuccess(status->Text)) {
            const XmlNode* href = r.Child(kDav, "href");
            return Fail(error, QStringLiteral("%1: the server's answer is incomplete (%2: %3)")
                                   .arg(reply.Url.toDisplayString(),
                                        href ? href->Text.trimmed() : QStringLiteral("?"),
                                        status->Text.simplified()));
        }
    }
    return true;
}

// ---- Finding the address book ---------------------------------------------------------------

/// The members of a collection (PROPFIND, depth 1) without the collection itself. They point into
/// `reply`, which must outlive them.
bool ListMembers(Http& http, const QUrl& collection, HttpReply& reply, std::vector<DavResponse>& members,
                 QString* error)
{
    // A depth-1 listing includes the collection itself; SamePlace removes it even when the server
    // writes it with or without the closing slash.
    if (!http.Send("PROPFIND", collection, "1", kListBody, reply, error))
        return false;
    if (!reply.IsMultistatus())
        return Fail(error, http.StatusError(reply));
    if (!Complete(reply, error))
        return false;
    // Moving a DavResponse keeps its Props pointers valid, since they point into reply.Xml, not
    // into the response.
    for (DavResponse& r : Responses(reply.Xml, reply.Url))
        if (!SamePlace(r.Href, reply.Url))
            members.push_back(std::move(r));
    return true;
}

/// The address books of a collection: exactly one is taken, several are an error naming them.
bool OneAddressBookIn(Http& http, const QUrl& home, QUrl& book, bool& none, QString* error)
{
    // The members point into this local reply, but only URLs and strings leave the function.
    HttpReply reply;
    std::vector<DavResponse> members;
    if (!ListMembers(http, home, reply, members, error))
        return false;
    QStringList names;
    QList<QUrl> books;
    for (const DavResponse& r : members)
        if (r.IsAddressBook()) {
            books << r.Href;
            const XmlNode* name = r.Prop(kDav, "displayname");
            names << (name && !name->Text.trimmed().isEmpty()
                          ? QStringLiteral("%1 (%2)").arg(name->Text.trimmed(), r.Href.toDisplayString())
                          : r.Href.toDisplayString());
        }
    // `none` tells FindAddressBook whether the failure was "no book", after which it may look
    // further, or "several books". When ListMembers fails, `none` keeps the caller's value.
    none = books.isEmpty();
    if (books.size() == 1) {
        book = books.front();
        return true;
    }
    if (none)
        return Fail(error, QStringLiteral("%1 holds no address book").arg(reply.Url.toDisplayString()));
    return Fail(error, QStringLiteral("%1 holds %2 address books, give the one to follow: %3")
                           .arg(reply.Url.toDisplayString())
                           .arg(books.size())
                           .arg(names.join(QStringLiteral(", "))));
}

// An address book is taken as it is. Otherwise the search goes to the home set, then to the
// principal, then through a collection's own members, and finally, for a server-only address, to
// the well-known address. `visited` ends circles.
bool FindAddressBook(Http& http, const QUrl& start, QUrl& book, QString* error)
{
    QUrl url = start;
    QUrl wellKnown = start;
    // The well-known address keeps the scheme, host and port of `start`, but not its path or
    // query.
    wellKnown.setPath(QStringLiteral("/.well-known/carddav"));
    wellKnown.setQuery(QString());
    // Only a server named without a path is looked up at the well-known address: a path that
    // names nothing is a mistake to report, not a cue to follow another address book.
    const bool serverOnly = start.path().isEmpty() || start.path() == QLatin1String("/");
    // An address with a path starts with this set to true, so it never falls back to the
    // well-known address.
    bool triedWellKnown = !serverOnly;
    QString firstFailure; // what the address given said, when the well-known one says no better
    QList<QUrl> visited;
    while (!visited.contains(url)) {
        visited << url;
        HttpReply reply;
        if (!http.Send("PROPFIND", url, "0", kFindBody, reply, error))
            return false;
        if (!reply.IsMultistatus()) {
            // A 404 or 405 for the server root is followed by a try at the well-known address. If
            // that also fails without a multistatus, the error reported is the one from the
            // address given.
            if ((reply.Status == 404 || reply.Status == 405) && !triedWellKnown) {
                triedWellKnown = true;
                firstFailure = http.StatusError(reply);
                url = wellKnown;
                continue;
            }
            return Fail(error, firstFailure.isEmpty() ? http.StatusError(reply) : firstFailure);
        }
        const std::vector<DavResponse> responses = Responses(reply.Xml, reply.Url);
        if (responses.empty())
            return Fail(
                error,
                QStringLiteral("%1: the server's answer names nothing").arg(reply.Url.toDisplayString()));
        // At depth 0 the first response describes the requested resource itself.
        const DavResponse& here = responses.front();
        if (here.IsAddressBook()) {
            book = here.Href;
            return true;
        }
        bool none = false;
        // A home set decides the outcome: its single address book is taken or the error is
        // returned, without trying the principal or the well-known address.
        if (const QUrl home = here.HrefIn(kCardDav, "addressbook-home-set", reply.Url); home.isValid())
            return OneAddressBookIn(http, home, book, none, error);
        if (const QUrl principal = here.HrefIn(kDav, "current-user-principal", reply.Url);
            principal.isValid() && !SamePlace(principal, reply.Url)) {
            url = principal;
            continue;
        }
        // A plain collection, such as a home given directly, is searched one level deep. When it
        // holds no book, the search goes on to the well-known address if that has not been tried
        // yet.
        if (here.IsCollection()) {
            if (OneAddressBookIn(http, here.Href, book, none, error))
                return true;
            if (!none)
                return false;
        }
        if (triedWellKnown)
            return Fail(error, QStringLiteral("no address book found at %1").arg(start.toDisplayString()));
        triedWellKnown = true;
        url = wellKnown;
    }
    return Fail(error, QStringLiteral("no address book found at %1 (the server points in a circle)")
                           .arg(start.toDisplayString()));
}

// ---- The cards ------------------------------------------------------------------------------

/// The cards of a REPORT's answer, when it holds them all (see Complete).
bool CollectCards(const HttpReply& reply, QList<QByteArray>& cards, QString* error)
{
    if (!Complete(reply, error))
        return false;
    // Responses without address-data, such as a sub-collection, are skipped rather than treated as
    // failures.
    for (const DavResponse& r : Responses(reply.Xml, reply.Url))
        if (const XmlNode* data = r.Prop(kCardDav, "address-data")) {
            // XML has turned the card's CR LF into LF; a vCard's lines end in CR LF.
            QByteArray card = data->Text.toUtf8();
            // Turning CR LF into LF first keeps lines that already end in CR LF from becoming CR
            // CR LF: "A\r\nB\n" becomes "A\nB\n", then "A\r\nB\r\n".
            card.replace("\r\n", "\n").replace('\n', "\r\n");
            cards << card;
        }
    return true;
}

// The hrefs are sent as the server wrote them and HTML-escaped, so a "&" or "<" in a path still
// leaves valid XML.
QByteArray MultigetBody(const QStringList& hrefs)
{
    QByteArray body = R"(<?xml version="1.0" encoding="utf-8"?>
<c:addressbook-multiget xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:carddav">
 <d:prop><d:getetag/><c:address-data/></d:prop>
)";
    for (const QString& href : hrefs)
        body += " <d:href>" + href.toHtmlEscaped().toUtf8() + "</d:href>\n";
    return body + "</c:addressbook-multiget>\n";
}

/// The cards one by one by address, for a server that refuses addressbook-query.
bool MultigetCards(Http& http, const QUrl& book, QList<QByteArray>& cards, QString* error)
{
    // `list` must live through the loop, since `members` point into it.
    HttpReply list;
    std::vector<DavResponse> members;
    if (!ListMembers(http, book, list, members, error))
        return false;
    QStringList hrefs;
    for (const DavResponse& r : members)
        if (!r.IsCollection())
            hrefs << r.RawHref;
    // mid() returns fewer hrefs for the last batch. An empty book sends no REPORT and adds no
    // cards.
    for (qsizetype i = 0; i < hrefs.size(); i += kMultigetBatch) {
        HttpReply reply;
        // Each batch's cards are appended. When a batch fails, the fetch ends; FetchCardDav then
        // leaves `result` unchanged.
        if (!http.Send("REPORT", book, "1", MultigetBody(hrefs.mid(i, kMultigetBatch)), reply, error))
            return false;
        if (!reply.IsMultistatus())
            return Fail(error, http.StatusError(reply));
        if (!CollectCards(reply, cards, error))
            return false;
    }
    return true;
}

// Starts from the default configuration and requires a verified peer. A CA file replaces the
// default authorities rather than adding to them.
bool TlsConfiguration(const SourceOptions& options, QSslConfiguration& tls, QString* error)
{
    if (!QSslSocket::supportsSsl())
        return Fail(error, QStringLiteral("TLS is not available (%1)").arg(QSslSocket::activeBackend()));
    tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!options.CaFile.isEmpty()) {
        const QList<QSslCertificate> authorities = QSslCertificate::fromPath(options.CaFile, QSsl::Pem);
        if (authorities.isEmpty())
            return Fail(error, QStringLiteral("%1: no PEM certificate to trust").arg(options.CaFile));
        tls.setCaCertificates(authorities);
    }
    return true;
}

} // namespace

// Checks the address and the rules for credentials, sets up TLS, finds exactly one address book,
// then fetches every card. `result` is written only when everything succeeds.
bool FetchCardDav(const QUrl& url, const SourceOptions& options, CardDavResult& result, QString* error)
{
    const bool https = url.scheme() == QLatin1String("https");
    if (!url.isValid() || (!https && url.scheme() != QLatin1String("http")) || url.host().isEmpty())
        return Fail(error,
                    QStringLiteral("\"%1\" is no http:// or https:// address").arg(url.toDisplayString()));
    if (!url.password().isEmpty())
        return Fail(error,
                    QStringLiteral("a password in the address can be seen by every user of this machine: "
                                   "give it with --password-file or ~/.netrc"));
    // The plain-text check applies only when a user is given, since without one no credentials are
    // sent.
    if (!options.User.isEmpty())
        if (const QString refusal = ClearTextRefusal(https, url.host(), options.AllowInsecure);
            !refusal.isEmpty())
            return Fail(error, refusal);
    QSslConfiguration tls;
    if (https && !TlsConfiguration(options, tls, error))
        return false;

    // A user name in the address is dropped; credentials come from the options alone, and the
    // origin that guards them is this address.
    const QUrl start = url.adjusted(QUrl::RemoveUserInfo);
    Http http(start, options, tls);
    QUrl book;
    if (!FindAddressBook(http, start, book, error))
        return false;

    HttpReply reply;
    if (!http.Send("REPORT", book, "1", kQueryBody, reply, error))
        return false;
    QList<QByteArray> cards;
    // When the query is not answered with a multistatus, 401, 404 and 5xx other than 501 end the
    // fetch. Any other status, such as 200, 400, 403, 405 or 501, is taken as a refusal of
    // addressbook-query, and the cards are fetched with multiget.
    if (reply.IsMultistatus()) {
        if (!CollectCards(reply, cards, error))
            return false;
    } else if (reply.Status == 401 || reply.Status == 404 || (reply.Status >= 500 && reply.Status != 501))
        return Fail(error, http.StatusError(reply));
    else if (!MultigetCards(http, book, cards, error))
        return false;
    // The book's address, as found, can differ from the address given.
    result.AddressBook = book;
    result.Cards = cards;
    return true;
}

} // namespace directory
