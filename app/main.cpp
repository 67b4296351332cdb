#include "app/AppIcon.h"
#include "app/CommandLine.h"
#include "app/DisplayCheck.h"
#include "app/MainWindow.h"
#include "app/cli/Texts.h"
#include "editor/ControlTable.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const auto decided = ve715::handleCommandLine(argc, argv);
    if (const int *status = std::get_if<int>(&decided))
        return *status;
    const auto &start = std::get<ve715::WindowStart>(decided);
    // Over SSH or in a script the window has nowhere to go; the commands need no display.
    const bool platformChosen
        = start.platformChosen || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen && !ve715::displayReachable())
        return ve715::refuseWindowStart(ve715::cli::texts::noDisplay());

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ve715-config"));
    // The title of the exit question, and the end of the window's title.
    QApplication::setApplicationDisplayName(ve715::form::TitleText);
    QApplication::setApplicationVersion(QStringLiteral(VE715_VERSION));
    QApplication::setWindowIcon(ve715::applicationIcon());

    ve715::MainWindow window;
    // Before the window shows: a log that cannot be kept ends the start, as it ends a command.
    if (QString error; !window.serialLog().setLogFile(start.logFile, &error))
        return ve715::refuseWindowStart(error);
    window.show();
    // A configuration file named on the command line, as a file manager passes it.
    if (!start.configFile.isEmpty())
        window.openFile(start.configFile);
    return QApplication::exec();
}
