#pragma once

#include <QtGlobal>

namespace ve715 {

class ProcedureView;

// Which procedure owns the procedure buttons and the link, and the one place that sets the
// buttons' captions and enabled states. Procedures run nested inside each other's waits, so a
// procedure that resumes must learn whether a newer one has started meanwhile; if so it stays
// silent and leaves the view to the newer one.
class ProcedureRun {
public:
    using Ticket = quint64;

    explicit ProcedureRun(ProcedureView &view)
        : m_view(view)
    {
    }

    // A procedure starts: it becomes the current one, and Load Default leaves the procedure
    // buttons in their running state until it ends.
    Ticket begin();
    // The procedure no longer holds the buttons (it ended, or a stop released it).
    void release(Ticket ticket);
    // A stop click: whichever procedure holds the buttons lets go of them.
    void releaseCurrent() { release(m_current); }

    bool isCurrent(Ticket ticket) const { return ticket == m_current; }
    bool isRunning() const { return m_running; }

    // The buttons' states, as the procedures set them.
    struct Buttons {
        bool readEnabled;
        bool writeEnabled;
    };
    Buttons buttons() const;
    void setButtons(Buttons buttons);
    void showReading();      // the first button becomes Stop, Write Config waits
    void holdButtons();      // neither button may start a procedure
    void showIdle();         // both enabled, "Read Config" on the first
    void offerNewRead();     // "Read Config" on the first button again
    void enableReadButton(); // after a stop

    // Load Default wants both buttons enabled: at once when no procedure runs, otherwise when
    // the running one lets go of them, so that no second procedure can start in its waits.
    void enableButtonsWhenFree();

private:
    ProcedureView &m_view;
    Ticket m_current = 0;
    bool m_running = false;
    bool m_enableWhenReleased = false;
};

} // namespace ve715
