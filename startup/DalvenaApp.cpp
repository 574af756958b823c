// SPDX-FileCopyrightText: 2026 The Dalvena developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/DalvenaApp.h"
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Log.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "device/DeviceAddress.h"
#include "device/UsbTransport.h"
#include "dialogs/MsgTipDlg.h"
#include "job/JobInfoFile.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/DebugChannel.h"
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
    // In the user's language: the bundle's folder is found once an application object exists.
    if (QCoreApplication::instance())
        LoadResourceLibrary();
    std::fputs(NoDesktopLine().toLocal8Bit().constData(), stderr);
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

// Qt's own messages once it runs: in the diagnostic channel for whoever listens, and otherwise
// only the ones that report a failure, so that a terminal the program was started from stays quiet.
void PassQtMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& text)
{
    if (platform::DebugChannelListened()) {
        platform::DebugChannelWrite(QStringLiteral("[Qt] ") + text + QLatin1Char('\n'));
        return;
    }
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
    }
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
        const QCoreApplication core(argc, argv);
        SayNoDesktop();
        return nullptr;
    }
    QList<HeldMessage> held;
    g_held = &held;
    qInstallMessageHandler(HoldStartMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(PassQtMessage);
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

CDalvenaApp::CDalvenaApp() = default;
CDalvenaApp::~CDalvenaApp() = default;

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

    // Where the device is, read once: $DALVENA_DEVICE_PORT moves the network link off port 9100
    // and $DALVENA_USB_DEVICE names a device file that stands for the queue's USB printer (the
    // emulator's pseudo-terminal, for runs without one).
    const QString fixedUsb = qEnvironmentVariable("DALVENA_USB_DEVICE");
    if (!fixedUsb.isEmpty())
        m_usb = std::make_unique<FixedUsbSystem>(job.PrinterName, fixedUsb);
    m_store = std::make_unique<PhoneBookStore>();
    // SIGTERM from the driver, or Ctrl+C: the job is cancelled as by Cancel, without a question,
    // and the device link is shut down (the printer given back) before the process ends.
    platform::TerminationSignals termination;
    auto* dlg = new CDalvenaDlg(*m_store, AddressOfJob(job, qgetenv("DALVENA_DEVICE_PORT")), m_usb.get());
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
