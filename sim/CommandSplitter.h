#pragma once

#include "sim/ReceivedCommand.h"

namespace ve715::sim {

// Cuts the byte stream from the tool into commands. Commands carry no delimiter: the tool
// leaves a pause after each, except that a display request may follow a setup request at
// once. So a request word ("@SETUP", "@DISP", "@EXIT") at the start of what has arrived is
// a command of its own as soon as it is complete, and everything else up to a silence of
// the line is one command; the owner says when the line has been silent long enough.
class CommandSplitter {
public:
    // Adds bytes that arrived at nowMs; returns the request words now complete at the start.
    ReceivedCommands feed(const QByteArray &bytes, qint64 nowMs);
    // The line has been silent: returns the request words at the start and then the rest
    // as one command, and leaves nothing pending.
    ReceivedCommands flush();
    bool hasPending() const { return !m_pending.bytes.isEmpty(); }

private:
    ReceivedCommands takeRequestWords();

    ReceivedCommand m_pending;
};

} // namespace ve715::sim
