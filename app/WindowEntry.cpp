#include "app/WindowEntry.h"

#include "app/AppIcon.h"
#include "app/DisplayCheck.h"
#include "app/MainWindow.h"
#include "cli/Texts.h"
#include "editor/ControlTable.h"
#include "files/Languages.h"

#include <QApplication>

#include <type_traits>

namespace {

int runWindow(int &argc, char **argv, const ve715::WindowStart &start)
{
    // Over SSH or in a script the window has nowhere to go; the commands need no display.
    const bool platformChosen
        = start.platformChosen || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (!platformChosen && !ve715::displayReachable()) {
        const QCoreApplication shell(argc, argv);
        ve715::installTranslations();
        ve715::reportToShell(ve715::cli::texts::noDisplay());
        return 1;
    }

    QApplication app(argc, argv);
    // Before the first text of the window is built.
    ve715::installTranslations();
    QApplication::setApplicationName(QStringLiteral("ve715-config"));
    // The title of the exit question, and the end of the window's title.
    QApplication::setApplicationDisplayName(ve715::form::TitleText());
    QApplication::setApplicationVersion(QStringLiteral(VE715_VERSION));
    QApplication::setWindowIcon(ve715::applicationIcon());

    ve715::MainWindow window;
    // A log that cannot be kept is said once, on standard error and in the status bar (the
    // window says it there itself when a later write fails); the window works on without it.
    QObject::connect(&window.serialLog(), &ve715::SerialLog::fileFailed, &window,
        [](const QString &message) { ve715::reportToShell(message); });
    if (QString error; !window.serialLog().setLogFile(start.logFile, &error)) {
        ve715::reportToShell(error);
        window.showWarning(error);
    }
    window.show();
    // A configuration file named on the command line, as a file manager passes it.
    if (!start.configFile.isEmpty())
        window.openFile(start.configFile);
    return QApplication::exec();
}

} // namespace

extern "C" Q_DECL_EXPORT int ve715RunWindow(int &argc, char **argv, const ve715::WindowStart &start)
{
    return runWindow(argc, argv, start);
}
// The loader calls it through this type.
static_assert(std::is_same_v<decltype(&ve715RunWindow), ve715::RunWindow>);
