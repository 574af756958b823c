// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhonebookTool.h"
#include "platform/StandardDescriptors.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    platform::OpenStandardDescriptors(); // a list must never go to a device's socket
    // Qt takes none of the arguments: they are all the tool's.
    int qtArgc = 1;
    QCoreApplication app(qtArgc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return RunPhonebookTool(arguments);
}
