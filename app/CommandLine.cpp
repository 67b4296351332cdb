#include "app/CommandLine.h"

#include <ostream>
#include <string_view>

namespace ve715 {

namespace {

constexpr std::string_view kUsage = "Usage: ve715-config [--help | --version | FILE.ve715]; "
                                    "without an option it opens the window, and the file in it.";

// A full disk must not pass for a printed answer.
int print(std::ostream &out, std::ostream &err, std::string_view line)
{
    if (out << line << '\n' && out.flush())
        return 0;
    err << "ve715-config: could not write to standard output\n";
    return 1;
}

} // namespace

std::optional<int> handleCommandLine(
    int argc, const char *const *argv, std::ostream &out, std::ostream &err)
{
    if (argc <= 1)
        return std::nullopt;

    if (argc > 2) {
        err << "ve715-config: takes at most one argument. " << kUsage << '\n';
        return 2;
    }
    const std::string_view argument = argv[1];
    if (argument == "--version")
        return print(out, err, "ve715-config " VE715_VERSION);
    if (argument == "--help")
        return print(out, err, kUsage);
    // Anything but an option is a configuration file for the window to open.
    if (!argument.empty() && !argument.starts_with('-'))
        return std::nullopt;
    err << "ve715-config: unknown argument \"" << argument << "\". " << kUsage << '\n';
    return 2;
}

} // namespace ve715
