// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QString>
#include <QStringList>

enum class TransportKind : int { Usb = 1, Network = 2 };

/// The job's description from the command line; complete before any worker thread starts.
struct JobParams
{
    QString PrinterName;
    int ResolutionMode = 1; // a command line with fewer than two fields means fine resolution
    int PaperSize = 0;
    QString JobId;
    QString PortName;
    TransportKind Transport = TransportKind::Network;
    QString JobFolder; // set by the main window; ends with a separator, or empty
};

/// The one process-wide job record.
JobParams& Job();

/// Splits a command line into the five fields at " -" separators (the fifth takes the rest).
/// Fields the line does not carry keep their previous values.
void ParseJobCommandLine(const QString& commandLine, JobParams& params);

/// Usb when the port contains "USB" (case-sensitive), else Network.
[[nodiscard]] TransportKind TransportForPort(const QString& portName);

/// The base-10 value of a text as wcstol gives it: leading white space, sign, digits; 0 without digits.
[[nodiscard]] long TextToLong(const QString& text);

/// JobNumber: the value of JobId.
[[nodiscard]] inline long JobNumber(const JobParams& p)
{
    return TextToLong(p.JobId);
}

/// The command line as Windows would deliver it: the program path and the arguments joined by
/// single spaces.
[[nodiscard]] QString BuildCommandLine(int argc, const char* const* argv);
