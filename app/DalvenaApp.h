#pragma once
#include <QString>

/// The application: start-up in its fixed order, the modal main window and the exit code.
class CDalvenaApp
{
public:
    /// -1 until the main window ends with OK (0) or Cancel (2).
    int ExitCode = -1;

    /// Runs the whole program for a command line; returns the exit code.
    int Run(const QString& commandLine);
};
