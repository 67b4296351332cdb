/*
 * Gathers arriving bytes in one pending command and cuts request words off its front, on each
 * arrival and again at a flush, which also hands out the rest.
 */
#include "sim/CommandSplitter.h"

#include <utility>

namespace ve715::sim {

namespace {

const QByteArray kRequestWords[] = { "@SETUP", "@DISP", "@EXIT" };

} // namespace

ReceivedCommands CommandSplitter::feed(const QByteArray &bytes, qint64 nowMs)
{
    if (bytes.isEmpty())
        return {};
    if (m_pending.bytes.isEmpty())
        m_pending.firstByteMs = nowMs;
    m_pending.bytes += bytes;
    m_pending.lastByteMs = nowMs;
    return takeRequestWords();
}

ReceivedCommands CommandSplitter::flush()
{
    ReceivedCommands commands = takeRequestWords();
    if (hasPending())
        commands.append(std::exchange(m_pending, {}));
    return commands;
}

ReceivedCommands CommandSplitter::takeRequestWords()
{
    ReceivedCommands commands;
    // Removing one word can bring another to the front, so the search starts over: "@SETUP@DISP"
    // yields two commands.
    for (bool found = true; found && hasPending();) {
        found = false;
        for (const QByteArray &word : kRequestWords) {
            if (!m_pending.bytes.startsWith(word))
                continue;
            commands.append({ word, m_pending.firstByteMs, m_pending.lastByteMs });
            m_pending.bytes.remove(0, word.size());
            // The arrival time of the remaining bytes is not kept apart, so the latest arrival
            // counts as their start.
            m_pending.firstByteMs = m_pending.lastByteMs;
            found = true;
            break;
        }
    }
    return commands;
}

} // namespace ve715::sim
