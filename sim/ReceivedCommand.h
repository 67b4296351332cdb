#pragma once

#include <QByteArray>
#include <QList>

namespace ve715::sim {

// One command as the simulated tracker received it, with the times at which its first and
// its last byte arrived (milliseconds of a monotonic clock since the tracker started).
struct ReceivedCommand {
    QByteArray bytes;
    qint64 firstByteMs = 0;
    qint64 lastByteMs = 0;

    bool operator==(const ReceivedCommand &other) const = default;
};

using ReceivedCommands = QList<ReceivedCommand>;

} // namespace ve715::sim
