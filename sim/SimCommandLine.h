#pragma once

#include "sim/SimOptions.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ve715::sim {

// What the ve715-sim command line asks for.
struct SimCommandLine {
    SimOptions options;
    QString linkPath; // make a symbolic link to the slave here; empty: none
    bool log = false; // print every command received and every reply
};

// Parses the program's arguments. --help prints the usage and --version the program's
// version, each ending the program with status 0; a bad
// argument ends it with a message on stderr and exit status 2.
SimCommandLine parseSimCommandLine(const QStringList &arguments);

} // namespace ve715::sim
