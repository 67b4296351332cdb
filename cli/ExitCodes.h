#pragma once

namespace ve715::cli {

// How a command ends, one code for each outcome a script may want to tell apart. Their
// meanings as --help gives them are in Texts.cpp (overviewHelp), and in the man page.
namespace exitcode {
enum : int {
    Done = 0,
    Failure = 1,     // anything else, such as output that cannot be written
    Usage = 2,       // an unknown command, option, field or list value
    Port = 3,        // the port cannot be opened or went away; auto finds none or several
    NoAnswer = 4,    // no "SE" after the attempts, or the reply lines missing
    Refused = 5,     // a check of Write refused a value, or the tracker did not acknowledge
    Differences = 6, // verify or diff found fields that differ
    ConfigFile = 7,  // a configuration file cannot be read or is not valid
};

// Stopped by a signal, as a shell reports it: SIGHUP 129, SIGINT 130, SIGTERM 143.
constexpr int ofSignal(int signal)
{
    return 128 + signal;
}
} // namespace exitcode

} // namespace ve715::cli
