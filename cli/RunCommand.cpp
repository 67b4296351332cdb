#include "cli/RunCommand.h"

#include "cli/CommandRegistry.h"
#include "cli/ExitCodes.h"
#include "cli/Streams.h"
#include "cli/Texts.h"
#include "files/Languages.h"

#include <QCoreApplication>
#include <QTextStream>

namespace ve715::cli {

void prepareCommandLine()
{
    QCoreApplication::setApplicationName(QStringLiteral("ve715-config"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VE715_VERSION));
    // Before the commands build their texts.
    installTranslations();
}

void startCommand(const CommandRegistry &registry, const QStringList &arguments,
    const std::function<void(int exitCode)> &finished)
{
    Command *command = registry.command(arguments.constFirst());
    command->start(arguments, [finished](int exitCode) {
        // A result that did not reach standard output is a failure whatever it said
        // (differences found, values refused); only a signal's code is kept, as the shell
        // reports it.
        if (!flushOutput()) {
            standardError() << texts::outputFailed() << Qt::endl;
            if (exitCode < exitcode::ofSignal(0))
                exitCode = exitcode::Failure;
        }
        standardError().flush();
        finished(exitCode);
    });
}

} // namespace ve715::cli
