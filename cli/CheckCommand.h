#pragma once

#include "cli/Command.h"

namespace ve715::cli {

// "check": Write's checks on a configuration file, with no tracker: every value Write would
// refuse, named (exit code 5), or that Write takes them all. For files kept in version control.
class CheckCommand final : public Command {
public:
    CheckCommand();

    QList<PositionalArgument> positionalArguments() const override;
    QList<QCommandLineOption> options() const override;
    int execute(const QStringList &arguments) override;
};

} // namespace ve715::cli
