#pragma once

#include "cli/Command.h"

namespace ve715::cli {

// "show": a configuration file's fields as a two-column table under their captions in the
// window, each value that Write would refuse marked with the reason.
class ShowCommand final : public Command {
public:
    ShowCommand();

    QList<PositionalArgument> positionalArguments() const override;
    QList<QCommandLineOption> options() const override;
    int execute(const QStringList &arguments) override;
};

} // namespace ve715::cli
