#pragma once

#include <QStringList>

#include <functional>

namespace ve715::cli {

class CommandRegistry;

// Starts the command that arguments[0] names, with the arguments after it, under the running
// QCoreApplication: no window system is loaded and no display is needed. `finished` gets the
// exit code once the command has ended and its output has been flushed: at once for a
// command without the tracker, from the event loop for a tracker command.
void startCommand(const CommandRegistry &registry, const QStringList &arguments,
    const std::function<void(int exitCode)> &finished);

// The texts the commands build are in the user's language from now on.
void prepareCommandLine();

} // namespace ve715::cli
