#include "app/AppIcon.h"
#include "app/CommandLine.h"
#include "app/WindowSession.h"
#include "editor/ConfigWindow.h"
#include "editor/ControlTable.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto status = ve715::handleCommandLine(argc, argv))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ve715-config"));
    // The title of the exit question; the same as the window's, so it is not repeated there.
    QApplication::setApplicationDisplayName(ve715::form::TitleText);
    QApplication::setApplicationVersion(QStringLiteral(VE715_VERSION));
    QApplication::setWindowIcon(ve715::applicationIcon());

    ve715::ConfigWindow window;
    ve715::WindowSession session(window);
    window.show();
    return QApplication::exec();
}
