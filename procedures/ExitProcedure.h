#pragma once

#include <QString>

#include <functional>

class QCloseEvent;

namespace ve715 {

class ConfigWindow;
class ProcedureRun;
class SerialLink;

// Leaving the tool, by the Exit button or by a close request: asks first, and on Yes sends
// the tracker the exit request twice and ends the program at once.
class ExitProcedure {
public:
    // endProgram ends the process without returning; tests replace it.
    ExitProcedure(ConfigWindow &window, SerialLink &link, ProcedureRun &run,
        std::function<void()> endProgram);

    void Command3_Click();
    void Form_Unload(QCloseEvent *event);

private:
    void run(const QString &question);
    bool askYes(const QString &question);
    void holdProcedureButtons();

    ConfigWindow &m_window;
    SerialLink &m_link;
    ProcedureRun &m_run;
    std::function<void()> m_endProgram;
    bool m_running = false;
};

} // namespace ve715
