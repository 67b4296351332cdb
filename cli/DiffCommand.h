#pragma once

#include "cli/Command.h"

namespace ve715::cli {

// "diff": the fields in which two configuration files differ, each with both values (exit
// code 6), or that they hold the same values.
class DiffCommand final : public Command {
public:
    DiffCommand();

    QList<PositionalArgument> positionalArguments() const override;
    QList<QCommandLineOption> options() const override;
    int execute(const QStringList &arguments) override;
};

} // namespace ve715::cli
