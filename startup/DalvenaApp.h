// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/ResourceBundle.h"
#include "resources/Ids.h"

#include <QString>
#include <memory>

class QApplication;
class PhoneBookStore;
namespace platform {
class UsbSystem;
}

/// The application: start-up in its fixed order, the modal main window and the exit code. It owns
/// the phonebook store and reads where the device is, once, and hands both to the window.
class CDalvenaApp
{
public:
    CDalvenaApp();
    ~CDalvenaApp();

    /// -1 until the main window ends with OK (0) or Cancel (2).
    int ExitCode = -1;

    /// Runs the whole program for a command line; returns the exit code.
    int Run(const QString& commandLine);

private:
    std::unique_ptr<PhoneBookStore> m_store;
    // Lives to the end of the process: a link thread stuck in a connect may still hold it.
    std::unique_ptr<platform::UsbSystem> m_usb;
};

/// The line on standard error when no window can be shown, in the language of the current bundle.
inline QString NoDesktopLine()
{
    return QStringLiteral("dalvena: ") + resources::String(IDS_NO_DESKTOP) + QLatin1Char('\n');
}

/// Creates the application object. Where no window can be shown (no display named in the
/// environment, or one that Qt cannot reach) it prints NoDesktopLine() in the user's language and either
/// returns null or, when Qt finds that out itself, ends the process with -1; no job file is written or
/// removed. Qt's messages while it starts are held back and passed on once it has started.
std::unique_ptr<QApplication> CreateGuiApplication(int& argc, char** argv);
