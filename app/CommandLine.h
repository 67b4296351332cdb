#pragma once

#include <QString>

#include <variant>

namespace ve715 {

// What the window opens with.
struct WindowStart {
    QString configFile;          // to open at once; empty for none
    QString logFile;             // to append the serial log to; empty for none
    bool platformChosen = false; // by -platform NAME, not left to Qt's guess
};

// The program's command line, decided before any window system is reached so that every
// answer works without a display: "--help" (or "-h"; on Windows "-?" and "/?" too) and
// "--version" print their answer; a command as the first argument runs it (see cli/);
// otherwise the arguments are left for the window, which takes Qt's standard options, --log FILE
// and one configuration file named among them, and anything else is refused with one line on
// standard error and exit code 2. Returns the exit status when the program ends here, or what the
// window is to open with.
std::variant<int, WindowStart> handleCommandLine(int &argc, char **argv);

// Says on standard error, as the commands say it, what the window's user started from a shell
// should know there too: a log file that cannot be kept.
void reportToShell(const QString &message);

} // namespace ve715
