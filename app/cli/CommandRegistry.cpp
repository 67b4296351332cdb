/*
 * Owns the command objects, finds one by name and lists them for the general help.
 */
#include "app/cli/CommandRegistry.h"

#include "app/cli/PortsCommand.h"
#include "app/cli/Texts.h"

#include <algorithm>

namespace ve715::cli {

CommandRegistry::CommandRegistry()
{
    m_commands.push_back(std::make_unique<PortsCommand>(PortEnvironment::ofSystem()));
}

// The match is exact. The registry keeps ownership of the returned command; an unknown name gives
// a null pointer.
Command *CommandRegistry::command(QStringView name) const
{
    const auto found = std::find_if(m_commands.begin(), m_commands.end(),
        [name](const std::unique_ptr<Command> &command) { return command->name() == name; });
    return found == m_commands.end() ? nullptr : found->get();
}

QString CommandRegistry::overviewHelp() const
{
    // The longest name sets the column: at 5 characters, names are padded to 7 and, after the
    // indent of 2, descriptions start after 9 characters.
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
