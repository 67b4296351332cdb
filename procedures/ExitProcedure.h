#pragma once

#include <QString>

#include <functional>

namespace ve715 {

class ProcedureRun;
class ProcedureView;
class SerialLink;

// Leaving the tool, by the Exit button or by a close request: asks first, and on Yes sends
// the tracker the exit request twice and ends the program at once.
class ExitProcedure {
public:
    // endProgram ends the process without returning; tests replace it.
    ExitProcedure(
        ProcedureView &view, SerialLink &link, ProcedureRun &run, std::function<void()> endProgram);

    void Command3_Click();
    // A close request, which the caller has refused already: on Yes the program ends anyway.
    void Form_Unload();

private:
    void run(const QString &question);

    ProcedureView &m_view;
    SerialLink &m_link;
    ProcedureRun &m_run;
    std::function<void()> m_endProgram;
    bool m_running = false;
};

} // namespace ve715
