#pragma once

#include "fields/ConfigFile.h"

#include <QString>

#include <optional>

namespace ve715::cli {

// The file argument that stands for standard input, and for -o standard output.
inline const QString StandardStream = QStringLiteral("-");

// What a command makes of the fields a file lacks: show, diff and verify note them and go on;
// check and write refuse the file, as Write would empty those fields on the tracker; write
// --keep-missing keeps them as the tracker holds them, and says so itself.
enum class MissingFields { Noted, Refused, Kept };

// A configuration file named on the command line of `command` ("-" reads standard input):
// the configuration, or nothing after its refusal has been said on standard error (exit code
// 7). The fields it lacks and the keys it holds beyond the format are said there too, as
// notes. Messages name the file as the user gave it. `given` are the fields the command line
// sets (--set): they count as present, and are no longer in `missing`.
std::optional<LoadedConfig> loadConfigArgument(const QString &command, const QString &path,
    MissingFields missingFields = MissingFields::Noted, const QList<Field> &given = {});

// Whether a configuration can be saved at `path` ("-" prints it); false after saying on
// standard error why not, so that a command can refuse before it does its work.
bool outputUsable(const QString &command, const QString &path);

// The configuration written to `path` (atomically), or to standard output for "-"; false
// after saying on standard error why it could not be saved.
bool putConfig(const QString &command, const FieldValues &fields, const QString &trackerVersion,
    const QString &path);

} // namespace ve715::cli
