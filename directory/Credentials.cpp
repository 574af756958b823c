// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "directory/Credentials.h"

#include "platform/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>

namespace directory {
namespace {

// Stores `text` in `error` when the caller passed one, and returns false, so that each failing
// path can end in a single return statement.
bool Fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

/// The tokens of a .netrc text; a "macdef" body and comment lines are left out.
class NetrcTokens
{
public:
    // The text is kept by value, and m_pos walks it once from the start, so each token is handed
    // out exactly one time.
    explicit NetrcTokens(const QByteArray& text) : m_text(text) {}

    // Skips blanks, CR and LF, then returns the next token, or nullopt once the text is used up. A
    // "#" starts a comment only when it is the first non-blank character of a line, so a "#"
    // inside a token such as pass#word stays part of that token.
    std::optional<QByteArray> Next()
    {
        for (;;) {
            while (m_pos < m_text.size() && IsSpace(m_text[m_pos])) {
                if (m_text[m_pos] == '\n')
                    m_lineStart = true;
                ++m_pos;
            }
            if (m_pos >= m_text.size())
                return std::nullopt;
            if (m_lineStart && m_text[m_pos] == '#') {
                SkipLine();
                continue;
            }
            m_lineStart = false;
            // A token that begins with a quote runs to the next unescaped quote and may hold
            // blanks; any other token runs to the next blank.
            return m_text[m_pos] == '"' ? Quoted() : Plain();
        }
    }

    /// Skips a macro definition: the rest of its line, then lines up to an empty one.
    void SkipMacro()
    {
        // Takes the rest of the "macdef" line, then whole lines until one begins with LF, that is,
        // an empty line. For "macdef init\ncd /\n\nmachine h", this skips "cd /" and stops at the
        // empty line, which Next then passes over as blanks before reading "machine".
        SkipLine();
        while (m_pos < m_text.size() && m_text[m_pos] != '\n')
            SkipLine();
    }

private:
    // Only these four bytes separate tokens; a form feed or vertical tab stays inside a token.
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    void SkipLine()
    {
        while (m_pos < m_text.size() && m_text[m_pos] != '\n')
            ++m_pos;
        if (m_pos < m_text.size())
            ++m_pos;
        // Skipping always ends at the start of a line, so a "#" that follows there is again read
        // as a comment.
        m_lineStart = true;
    }

    QByteArray Plain()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && !IsSpace(m_text[m_pos]))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    QByteArray Quoted()
    {
        QByteArray token;
        ++m_pos;
        // Inside quotes, a backslash takes the next byte: n, r and t become LF, CR and TAB, and
        // any other byte, such as " or \, stands for itself. An unclosed quote runs the token to
        // the end of the text.
        while (m_pos < m_text.size() && m_text[m_pos] != '"') {
            char c = m_text[m_pos++];
            if (c == '\\' && m_pos < m_text.size()) {
                c = m_text[m_pos++];
                c = c == 'n' ? '\n' : c == 'r' ? '\r' : c == 't' ? '\t' : c;
            }
            token += c;
        }
        // With an unclosed quote this leaves m_pos past the end; every loop compares it with the
        // size, so the next call returns nullopt.
        ++m_pos; // the closing quote
        return token;
    }

    QByteArray m_text;
    qsizetype m_pos = 0;
    bool m_lineStart = true;
};

} // namespace

std::optional<QString> NetrcPassword(const QByteArray& netrc, const QString& host, const QString& user)
{
    NetrcTokens tokens(netrc);
    bool inEntry = false; // an entry for this host (or the default one) is being read
    std::optional<QByteArray> login;
    std::optional<QByteArray> password;
    auto matched = [&]() -> std::optional<QString> {
        // The login must equal `user` exactly, with case counting, while the host comparison below
        // ignores case.
        if (inEntry && login && password && QString::fromUtf8(*login) == user)
            return QString::fromUtf8(*password);
        return std::nullopt;
    };
    while (const std::optional<QByteArray> token = tokens.Next()) {
        // Each "machine" or "default" closes the entry before it, which is checked first, so the
        // earliest match wins. For "machine h1 login bob password x default login bob password y"
        // with host h2 and user bob, the h1 entry never matches, "default" opens an entry, and the
        // final check returns "y".
        if (*token == "machine" || *token == "default") {
            if (auto found = matched())
                return found;
            login.reset();
            password.reset();
            if (*token == "default") {
                inEntry = true;
            } else {
                const std::optional<QByteArray> name = tokens.Next();
                // A "machine" at the very end of the text, with no name after it, opens no entry.
                inEntry = name && QString::fromUtf8(*name).compare(host, Qt::CaseInsensitive) == 0;
            }
        } else if (*token == "login") {
            login = tokens.Next();
        } else if (*token == "password") {
            password = tokens.Next();
        } else if (*token == "account") {
            // The value of "account" is read and dropped so that it is never taken for a keyword.
            tokens.Next();
        } else if (*token == "macdef") {
            tokens.SkipMacro();
        }
    }
    // The last entry has no later keyword to close it, so it is checked here.
    return matched();
}

bool ReadPassword(const QString& user, const QString& passwordFile, const QString& host, QString& password,
                  QString* error)
{
    if (!passwordFile.isEmpty()) {
        QByteArray bytes;
        if (!platform::ReadOwnerOnlyFile(passwordFile, bytes, error))
            return false;
        // Only the first line counts, and a CR before its LF is dropped: "secret\r\nrest" gives
        // "secret".
        const qsizetype end = bytes.indexOf('\n');
        QByteArray line = end < 0 ? bytes : bytes.left(end);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            return Fail(error, QStringLiteral("%1: the first line holds no password").arg(passwordFile));
        password = QString::fromUtf8(line);
        return true;
    }
    const QString netrcPath = QDir::homePath() + QStringLiteral("/.netrc");
    QFile netrc(netrcPath);
    if (!netrc.open(QIODevice::ReadOnly))
        return Fail(error, QStringLiteral("no password for %1: give --password-file, or put it in %2 (%3)")
                               .arg(user, netrcPath, netrc.errorString()));
    const std::optional<QString> found = NetrcPassword(netrc.readAll(), host, user);
    if (!found)
        return Fail(error, QStringLiteral("no password for %1 at %2 in %3").arg(user, host, netrcPath));
    password = *found;
    return true;
}

bool IsLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QString address = host;
    if (address.startsWith(QLatin1Char('[')) && address.endsWith(QLatin1Char(']')))
        address = address.mid(1, address.size() - 2);
    // A name other than "localhost" does not parse as an address, so it is never reported as
    // loopback. "[::1]" is unbracketed first and then counts.
    const QHostAddress parsed(address);
    return !parsed.isNull() && parsed.isLoopback();
}

QString ClearTextRefusal(bool encrypted, const QString& host, bool allowInsecure)
{
    // An empty result means the password may be sent; callers test for emptiness rather than
    // reading the text.
    if (encrypted || allowInsecure || IsLoopbackHost(host))
        return {};
    return QStringLiteral("the password would travel in clear to %1: use an encrypted link (https://, "
                          "ldaps:// or StartTLS), or --allow-insecure")
        .arg(host);
}

QString OneLine(const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    // simplified() then merges the runs of spaces this creates and trims the ends, so "a\r\n  b"
    // becomes "a b".
    return line.simplified();
}

} // namespace directory
