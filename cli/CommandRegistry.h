#pragma once

#include "cli/Command.h"

#include <QStringView>

#include <memory>
#include <vector>

namespace ve715::cli {

// Every command of the command line, in the order in which --help lists them.
class CommandRegistry {
public:
    CommandRegistry();

    // The command of that name, or null.
    Command *command(QStringView name) const;
    const std::vector<std::unique_ptr<Command>> &commands() const { return m_commands; }

    // What "ve715-config --help" prints: the ways to start the program, the commands and the
    // exit codes.
    QString overviewHelp() const;

private:
    std::vector<std::unique_ptr<Command>> m_commands;
};

} // namespace ve715::cli
