#include "app/DalvenaApp.h"
#include "app/JobParams.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The command line is the driver's: Qt gets none of it (a printer named "platform" or
    // "display" must not be read as a Qt option). Qt options still come from the environment.
    const QString commandLine = BuildCommandLine(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    CDalvenaApp theApp;
    return theApp.Run(commandLine);
}
