#include "app/AppIcon.h"
#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "editor/ControlTable.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const auto status = ve715::handleCommandLine(argc, argv))
        return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ve715-config"));
    // The title of the exit question, and the end of the window's title.
    QApplication::setApplicationDisplayName(ve715::form::TitleText);
    QApplication::setApplicationVersion(QStringLiteral(VE715_VERSION));
    QApplication::setWindowIcon(ve715::applicationIcon());

    ve715::MainWindow window;
    window.show();
    // A configuration file named on the command line, as a file manager passes it.
    if (const QStringList files = QApplication::arguments().mid(1); !files.isEmpty())
        window.openFile(files.first());
    return QApplication::exec();
}
