// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JobParams.h"
#include "platform/CodePage.h"

#include <climits>
#include <cstdlib>

JobParams& Job()
{
    // A function-local static: one record per process, built on first use.
    static JobParams params;
    return params;
}

// Mirrors wcstol in base 10. It skips spaces and characters 9..13, takes one optional sign, then
// reads digits up to the first non-digit. " -42x" gives -42; "abc" or "" gives 0.
long TextToLong(const QString& text)
{
    int i = 0;
    const auto n = static_cast<int>(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || (text[i].unicode() >= 9 && text[i].unicode() <= 13)))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    long value = 0;
    bool overflow = false;
    for (; i < n && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'); ++i) {
        const int d = text[i].unicode() - '0';
        // Guards value*10+d > LONG_MAX. After an overflow the remaining digits are still consumed
        // but no longer added, and the result saturates by sign.
        if (value > (LONG_MAX - d) / 10)
            overflow = true;
        else
            value = value * 10 + d;
    }
    if (overflow) // wcstol saturates
        return negative ? LONG_MIN : LONG_MAX;
    return negative ? -value : value;
}

TransportKind TransportForPort(const QString& portName)
{
    // The match is case-sensitive, so "USB001" is Usb but "usb001" is Network.
    return portName.contains(QStringLiteral("USB"), Qt::CaseSensitive) ? TransportKind::Usb
                                                                       : TransportKind::Network;
}

// Trace: "prog -HP -1 -9 -17 -USB001" sets PrinterName "HP", ResolutionMode 1, PaperSize 9, JobId
// "17" and PortName "USB001". Missing separators end the loop early, leaving later fields
// untouched.
void ParseJobCommandLine(const QString& commandLine, JobParams& params)
{
    static const QString sep = QStringLiteral(" -");
    qsizetype search = 0;
    for (int field = 1; field <= 5; ++field) {
        const qsizetype at = commandLine.indexOf(sep, search);
        if (at < 0)
            return;
        const qsizetype begin = at + sep.size();
        qsizetype end = commandLine.size();
        if (field < 5) {
            // This searches from just past this separator's space, so it finds the next " -". Only
            // fields 1 to 4 are cut there; field 5 keeps the rest of the line.
            const qsizetype next = commandLine.indexOf(sep, at + 1);
            if (next >= 0)
                end = next;
        }
        const QString value = commandLine.mid(begin, end - begin);
        switch (field) {
        case 1:
            params.PrinterName = value;
            break;
        case 2:
            params.ResolutionMode =
                static_cast<int>(std::strtol(platform::ToCodePage(value).constData(), nullptr, 10));
            break;
        case 3:
            params.PaperSize =
                static_cast<int>(std::strtol(platform::ToCodePage(value).constData(), nullptr, 10));
            break;
        case 4:
            params.JobId = value;
            break;
        case 5:
            params.PortName = value;
            break;
        }
        search = at + 1;
    }
}

QString BuildCommandLine(int argc, const char* const* argv)
{
    QStringList parts;
    // Each argument is decoded with the local 8-bit codec. Arguments are joined without quoting,
    // so an argument containing " -" adds a field boundary.
    for (int i = 0; i < argc; ++i)
        parts << QString::fromLocal8Bit(argv[i]);
    return parts.join(QLatin1Char(' '));
}
