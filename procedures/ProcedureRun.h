#pragma once

#include <QtGlobal>

namespace ve715 {

class ProcedureView;

// Whether a procedure holds the procedure buttons and the link, and the one place that sets
// the buttons' captions and enabled states.
class ProcedureRun {
public:
    explicit ProcedureRun(ProcedureView &view)
        : m_view(view)
    {
    }

    // A procedure starts (or takes over from one it supersedes): Load Default leaves the
    // procedure buttons in their running state until it ends.
    void begin() { m_running = true; }
    // The procedure no longer holds the buttons (it ended, or a stop released it); its
    // progress display ends. Nothing when none holds them.
    void release();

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
    bool m_running = false;
    bool m_enableWhenReleased = false;
};

} // namespace ve715
