// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: a minimal Qt dialog program, ended as soon as its dialog is shown.
#include "ProbeShown.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dlg;
    dlg.resize(430, 600);
    new QPushButton(QStringLiteral("OK"), &dlg);
    QTimer::singleShot(0, &dlg, [&dlg] {
        TellShown();
        dlg.done(0);
    });
    return dlg.exec();
}
