#include "app/CommandLine.h"

#include "cli/CommandRegistry.h"
#include "cli/ExitCodes.h"
#include "cli/HelpOption.h"
#include "cli/RunCommand.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "cli/WindowArguments.h"
#include "files/Languages.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace ve715 {

namespace {

namespace texts = cli::texts;

int print(const QString &text)
{
    cli::standardOutput() << text;
    if (cli::flushOutput())
        return cli::exitcode::Done;
    cli::standardError() << texts::outputFailed() << Qt::endl;
    return cli::exitcode::Failure;
}

// A command runs in the command line's one event loop; the program ends with its exit code.
int runCommandLine(int &argc, char **argv)
{
    QCoreApplication application(argc, argv);
    cli::prepareCommandLine();
    // Made after the translations are installed, so that the commands' texts are the user's.
    const cli::CommandRegistry registry;
    std::optional<int> exitCode;
    cli::startCommand(registry, QCoreApplication::arguments().mid(1), [&exitCode](int code) {
        exitCode = code;
        QCoreApplication::exit(code);
    });
    if (!exitCode)
        QCoreApplication::exec();
    return *exitCode;
}

int refuse(const QString &problem)
{
    cli::standardError() << texts::programError(problem) << u' ' << texts::helpHint({}) << Qt::endl;
    return cli::exitcode::Usage;
}

} // namespace

std::variant<int, WindowStart> handleCommandLine(int &argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.isEmpty())
        return WindowStart {};

    const cli::CommandRegistry registry;
    const QString &first = arguments.constFirst();
    if (registry.command(first))
        return runCommandLine(argc, argv);
    // The answers below are the command line's too, in the user's language; the object is
    // gone before the window's application starts.
    const QCoreApplication shell(argc, argv);
    installTranslations();
    if (cli::isHelpArgument(first) || first == u"--version") {
        if (arguments.size() > 1)
            return refuse(texts::answersAlone(first));
        // The commands' descriptions in the user's language: a registry made after the
        // translations.
        return print(first == u"--version" ? texts::versionLine() + u'\n'
                                           : cli::CommandRegistry().overviewHelp());
    }

    const cli::WindowArguments window = cli::parseWindowArguments(arguments);
    if (!window.problem.isEmpty())
        return refuse(window.problem);
    // The window opens one configuration file, as a file manager passes it; any other name
    // (a command in the wrong case, another file) is no argument of the window's.
    for (qsizetype i = 0; i < window.files.size(); ++i) {
        const QString &file = window.files.at(i);
        if (i > 0 || !file.endsWith(QLatin1StringView(".ve715"), Qt::CaseInsensitive))
            return refuse(texts::unknownArgument(file));
    }
    return WindowStart { window.files.value(0), window.logFile, window.platformChosen };
}

void reportToShell(const QString &message)
{
    cli::standardError() << texts::programError(message) << Qt::endl;
}

} // namespace ve715
