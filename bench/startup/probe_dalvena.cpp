// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: the program's own start-up, ended as soon as the main window is shown.
#include "ProbeShown.h"
#include "app/JobParams.h"
#include "device/DeviceLink.h"
#include "mainwindow/DalvenaDlg.h"
#include "startup/DalvenaApp.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    TheAssembler().Start();
    const QString commandLine = BuildCommandLine(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Once the main window exists and has been shown, end it without an answer.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [] {
        if (CDalvenaDlg* dlg = MainDialog(); dlg && dlg->isVisible()) {
            TellShown();
            dlg->EndDialog(3);
        }
    });
    poll.start(0);
    CDalvenaApp theApp;
    theApp.Run(commandLine);
    TheAssembler().Stop();
    return 0;
}
