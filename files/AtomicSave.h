#pragma once

#include <QByteArray>
#include <QString>

namespace ve715::files {

// How the bytes of a save end their lines on disk.
enum class LineEnds {
    AsGiven,
    Native, // a text for the platform's editors: CR LF on Windows
};

// Replaces the file at path with the bytes, all or nothing: they go to a temporary file
// beside it, and only when every write and the final flush succeeded does the temporary take
// the file's place. Otherwise the temporary goes and the old file stays exactly as it was
// (a full disk never leaves an empty file where the old one was). A symbolic link stays and
// its target is replaced, and the file replaced keeps its owner, group and mode where this
// user may give them. A target that outputTargetProblem() refuses is never touched. The
// folder must exist. False with the reason (without the path) in *reason.
bool saveAtomically(const QString &path, const QByteArray &bytes, QString *reason,
    LineEnds lineEnds = LineEnds::AsGiven);

} // namespace ve715::files
