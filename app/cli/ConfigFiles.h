#pragma once

#include "fields/ConfigFile.h"

#include <QString>

#include <optional>

namespace ve715::cli {

// What a command makes of the fields a file lacks: show, diff and verify note them and go on;
// check and write refuse the file, as Write would empty those fields on the tracker.
enum class MissingFields { Noted, Refused };

// A configuration file named on the command line of `command`: the configuration, or nothing
// after its refusal has been said on standard error (exit code 7). The fields it lacks and
// the keys it holds beyond the format are said there too, as notes. `given` are the fields the
// command line sets (--set): they count as present, and are no longer in `missing`.
std::optional<LoadedConfig> loadConfigArgument(const QString &command, const QString &path,
    MissingFields missingFields = MissingFields::Noted, const QList<Field> &given = {});

// The configuration written to `path` (atomically), or to standard output when path is
// empty; false after saying on standard error why it could not be saved.
bool putConfig(const QString &command, const FieldValues &fields, const QString &trackerVersion,
    const QString &path);

} // namespace ve715::cli
