#include "cli/RunCommand.h"

#include "cli/CommandRegistry.h"
#include "cli/ExitCodes.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "files/Languages.h"

#include <QCoreApplication>
#include <QTextStream>

namespace ve715::cli {

int runCommand(int &argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ve715-config"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VE715_VERSION));
    // Before the commands build their texts.
    installTranslations();

    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const CommandRegistry registry;
    Command *command = registry.command(arguments.constFirst());
    int exitCode = command->execute(arguments);
    // A result that did not reach standard output is a failure whatever it said (differences
    // found, values refused); only a signal's code is kept, as the shell reports it.
    if (!flushOutput()) {
        standardError() << texts::outputFailed() << Qt::endl;
        if (exitCode < exitcode::ofSignal(0))
            exitCode = exitcode::Failure;
    }
    standardError().flush();
    return exitCode;
}

} // namespace ve715::cli
