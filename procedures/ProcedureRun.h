#pragma once

#include <QtGlobal>

namespace ve715 {

class ConfigWindow;

// Which procedure owns the window's procedure buttons and the link. Procedures run nested
// inside each other's waits, so a procedure that resumes must learn whether a newer one
// has started meanwhile; if so it stays silent and leaves the window to the newer one.
class ProcedureRun {
public:
    using Ticket = quint64;

    explicit ProcedureRun(ConfigWindow &window)
        : m_window(window)
    {
    }

    // A procedure starts: it becomes the current one, and Load Default leaves the
    // procedure buttons in their running state until it ends.
    Ticket begin();
    // The procedure no longer holds the buttons (it ended, or a stop released it).
    void release(Ticket ticket);
    // A stop click: whichever procedure holds the buttons lets go of them.
    void releaseCurrent() { release(m_current); }

    bool isCurrent(Ticket ticket) const { return ticket == m_current; }
    bool isRunning() const { return m_running; }

private:
    ConfigWindow &m_window;
    Ticket m_current = 0;
    bool m_running = false;
};

} // namespace ve715
