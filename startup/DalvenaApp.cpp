// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/DalvenaApp.h"
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Log.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "dialogs/MsgTipDlg.h"
#include "job/JobInfoFile.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/SocketStartup.h"
#include "platform/TerminationSignals.h"
#include "resources/Ids.h"

#include <QApplication>
#include <QFile>
#include <QMutex>
#include <cstdio>
#include <cstdlib>

namespace {
/// A Qt message held back while the application object starts.
struct HeldMessage
{
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

QMutex g_heldLock;
QList<HeldMessage>* g_held = nullptr;

void SayNoDesktop()
{
    std::fputs(kNoDesktopLine, stderr);
    std::fflush(stderr);
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // No platform plugin could start (no display reachable): Qt would abort. The driver
        // expects 0, 2 or -1, and its job files are untouched at this point.
        SayNoDesktop();
        std::_Exit(-1);
    }
    const QMutexLocker lock(&g_heldLock);
    if (g_held)
        g_held->append({type, context.file, context.line, context.function, context.category, text});
}

bool DisplayNamed()
{
    // A platform named in the environment (offscreen, vnc, ...) is Qt's to judge.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}
} // namespace

std::unique_ptr<QApplication> CreateGuiApplication(int& argc, char** argv)
{
    if (!DisplayNamed()) {
        SayNoDesktop();
        return nullptr;
    }
    QList<HeldMessage> held;
    g_held = &held;
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    {
        const QMutexLocker lock(&g_heldLock);
        g_held = nullptr;
    }
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(),
                                         m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    return app;
}

int CDalvenaApp::Run(const QString& commandLine)
{
    InstallMessageDialog();
    if (!platform::SocketStartup()) {
        // No bundle is loaded yet: the built-in texts speak.
        ShowMessageById(IDS_NETWORK_NOT_STARTED, IDS_FAX, false);
        return ExitCode;
    }
    LoadResourceLibrary();
    JobParams& job = Job();
    ParseJobCommandLine(commandLine, job);
    job.Transport = TransportForPort(job.PortName);
    WriteLog(QStringLiteral("CommandLine = ") + commandLine, kLogPlain);
    QCoreApplication::setOrganizationName(QStringLiteral("应用程序向导生成的本地应用程序"));
    QFont font(resources::FontFamily());
    font.setPixelSize(resources::FontPixelSize());
    QApplication::setFont(font);
    QApplication::setLayoutDirection(resources::RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // The cover page's fonts are set up when a cover is first drawn, not before the window shows.

    // SIGTERM from the driver, or Ctrl+C: the job is cancelled as by Cancel, without a question,
    // and the device link is shut down (the printer given back) before the process ends.
    platform::TerminationSignals termination;
    auto* dlg = new CDalvenaDlg;
    QObject::connect(
        &termination, &platform::TerminationSignals::Arrived, dlg, [dlg] { dlg->CancelWithoutQuestions(); },
        Qt::SingleShotConnection);
    const int result = dlg->DoModal();
    if (result == 1) {
        ExitCode = 0;
    } else if (result == 2) {
        ExitCode = 2;
        QFile::remove(JobFilePath(job.JobFolder, CoverFileName(JobNumber(job))));
    } else {
        ExitCode = -1;
    }
    delete dlg;
    return ExitCode;
}
