// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/JobParams.h"
#include "device/DeviceLink.h"
#include "platform/StandardDescriptors.h"
#include "startup/DalvenaApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    platform::OpenStandardDescriptors(); // the answer must never go to a device's socket
    // The receive assembler (thread 102) waits for device data from before the application starts.
    TheAssembler().Start();
    // The command line is the driver's: Qt gets none of it (a printer named "platform" or
    // "display" must not be read as a Qt option). Qt options still come from the environment.
    const QString commandLine = BuildCommandLine(argc, argv);
    int qtArgc = 1;
    const std::unique_ptr<QApplication> app = CreateGuiApplication(qtArgc, argv);
    int code = -1; // no desktop session: a failed start
    if (app) {
        CDalvenaApp theApp;
        code = theApp.Run(commandLine);
    }
    TheAssembler().Stop();
    return code;
}
