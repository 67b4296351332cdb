/*
 * Creates the command objects, finds them by name and lays out their list for the general help.
 * The registry owns the commands, so a pointer from command() is valid only while the registry
 * lives. The order of the push_back() calls is the order of the help list.
 */
#include "cli/CommandRegistry.h"

#include "cli/CheckCommand.h"
#include "cli/DefaultsCommand.h"
#include "cli/DiffCommand.h"
#include "cli/PortsCommand.h"
#include "cli/PositionCommand.h"
#include "cli/ReadCommand.h"
#include "cli/ShowCommand.h"
#include "cli/Texts.h"
#include "cli/VerifyCommand.h"
#include "cli/WriteCommand.h"

#include <algorithm>

namespace ve715::cli {

CommandRegistry::CommandRegistry()
{
    // Taken once and handed to the four commands that work with ports; the others are built
    // without it.
    const PortEnvironment system = PortEnvironment::ofSystem();
    m_commands.push_back(std::make_unique<ReadCommand>(system));
    m_commands.push_back(std::make_unique<WriteCommand>(system));
    m_commands.push_back(std::make_unique<VerifyCommand>(system));
    m_commands.push_back(std::make_unique<CheckCommand>());
    m_commands.push_back(std::make_unique<DefaultsCommand>());
    m_commands.push_back(std::make_unique<ShowCommand>());
    m_commands.push_back(std::make_unique<DiffCommand>());
    m_commands.push_back(std::make_unique<PositionCommand>());
    m_commands.push_back(std::make_unique<PortsCommand>(system));
}

Command *CommandRegistry::command(QStringView name) const
{
    // The name must match whole and in case: "Check" or "che" does not find "check".
    const auto found = std::find_if(m_commands.begin(), m_commands.end(),
        [name](const std::unique_ptr<Command> &command) { return command->name() == name; });
    return found == m_commands.end() ? nullptr : found->get();
}

QString CommandRegistry::overviewHelp() const
{
    // The longest name sets the column: if it has 8 characters, each name is padded to 10, so that
    // the descriptions line up with at least two spaces before them.
    qsizetype width = 0;
    for (const std::unique_ptr<Command> &command : m_commands)
        width = std::max(width, command->name().size());
    QString list;
    for (const std::unique_ptr<Command> &command : m_commands)
        list += QStringLiteral("  ") + command->name().leftJustified(width + 2)
            + command->description() + u'\n';
    return texts::overviewHelp(list);
}

} // namespace ve715::cli
