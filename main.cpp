/*
 * Gives the command line the first say and opens the configuration window only when that returns
 * no status.
 */
#include "AppIcon.h"
#include "CommandLine.h"
#include "editor/ConfigWindow.h"

#include <QApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    // A status of 0 ends the program here too.
    if (const auto status = ve715::handleCommandLine(argc, argv, std::cout, std::cerr))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ve715-config"));
    QApplication::setApplicationVersion(QStringLiteral(VE715_VERSION));
    QApplication::setWindowIcon(ve715::applicationIcon());

    ve715::ConfigWindow window;
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
