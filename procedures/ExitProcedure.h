#pragma once

#include "procedures/Outcome.h"

#include <QString>

#include <functional>

namespace ve715 {

class ProcedureRun;
class ProcedureView;
class Link;

// Leaving the tool, by the Exit button or by a close request: asks first, and on Yes sends
// the tracker the exit request twice and ends the program at once.
class ExitProcedure {
public:
    // endProgram ends the process without returning; tests replace it.
    ExitProcedure(
        ProcedureView &view, Link &link, ProcedureRun &run, std::function<void()> endProgram);

    // Both return only when the program goes on: Stopped on No, Superseded when another exit
    // question is open already. (A test's endProgram returns: Done then.)
    Outcome Command3_Click();
    // A close request, which the caller has refused already: on Yes the program ends anyway.
    Outcome Form_Unload();

private:
    Outcome run(const QString &question);

    ProcedureView &m_view;
    Link &m_link;
    ProcedureRun &m_run;
    std::function<void()> m_endProgram;
    bool m_running = false;
};

} // namespace ve715
