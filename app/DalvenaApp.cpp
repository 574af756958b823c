/*
 * Runs the program in a fixed order: message dialog, sockets, language bundle, command line,
 * application font and direction, then the modal main window. The window's result sets the exit
 * code. If socket start-up fails, Run returns before any bundle is loaded, so ExitCode keeps its
 * initial -1.
 */
#include "app/DalvenaApp.h"
#include "app/JobParams.h"
#include "app/Language.h"
#include "app/Log.h"
#include "app/Messages.h"
#include "app/ResourceBundle.h"
#include "dialogs/MsgTipDlg.h"
#include "job/JobInfoFile.h"
#include "mainwindow/DalvenaDlg.h"
#include "platform/SocketStartup.h"

#include <QApplication>
#include <QFile>

int CDalvenaApp::Run(const QString& commandLine)
{
    InstallMessageDialog();
    if (!platform::SocketStartup()) {
        // No bundle is loaded yet: the built-in texts speak.
        ShowMessageById(169, 165, false);
        return ExitCode;
    }
    // This must come before the font and direction calls below, because FontFamily, FontPixelSize
    // and RightToLeft read whichever bundle is current.
    LoadResourceLibrary();
    JobParams& job = Job();
    ParseJobCommandLine(commandLine, job);
    // The transport can only be derived after parsing, since PortName comes from the fifth
    // command-line field.
    job.Transport = TransportForPort(job.PortName);
    WriteLog(QStringLiteral("CommandLine = ") + commandLine, kLogPlain);
    QCoreApplication::setOrganizationName(QStringLiteral("应用程序向导生成的本地应用程序"));
    QFont font(resources::FontFamily());
    font.setPixelSize(resources::FontPixelSize());
    QApplication::setFont(font);
    QApplication::setLayoutDirection(resources::RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // The cover page's fonts are set up when a cover is first drawn, not before the window shows.

    auto* dlg = new CDalvenaDlg;
    const int result = dlg->DoModal();
    // Result 1 maps to exit code 0, 2 to exit code 2, and anything else to -1.
    if (result == 1) {
        ExitCode = 0;
    } else if (result == 2) {
        ExitCode = 2;
        // On result 2 the job's cover file is deleted. Its name comes from the numeric JobId and
        // it sits in the JobFolder the main window set.
        QFile::remove(JobFilePath(job.JobFolder, CoverFileName(JobNumber(job))));
    } else {
        ExitCode = -1;
    }
    delete dlg;
    return ExitCode;
}
