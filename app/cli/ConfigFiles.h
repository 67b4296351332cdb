#pragma once

#include "fields/ConfigFile.h"

#include <QString>

#include <optional>

namespace ve715::cli {

// A configuration file named on the command line of `command`: the configuration, or nothing
// after its refusal has been said on standard error (exit code 7). The fields it lacks and
// the keys it holds beyond the format are said there too, as notes.
std::optional<LoadedConfig> loadConfigArgument(const QString &command, const QString &path);

// The configuration written to `path` (atomically), or to standard output when path is
// empty; false after saying on standard error why it could not be saved.
bool putConfig(const QString &command, const FieldValues &fields, const QString &trackerVersion,
    const QString &path);

} // namespace ve715::cli
