#pragma once

#include "procedures/Outcome.h"
#include "procedures/Procedure.h"
#include "procedures/ProcedureRun.h"

#include <QString>

#include <functional>

namespace ve715 {

class ExitRequests;
class Settling;
struct EngineParts;

// Leaving the tool, by the Exit button or by a close request: asks first, and on Yes sends
// the tracker the exit request twice and ends the program at once. Outside a procedure it
// opens the link first as startLink() does; beside a running procedure it uses that one's link,
// and on Yes `takeOver` ends that procedure where it stands, so that nothing else goes out
// between the exit requests.
class ExitProcedure final : public Procedure {
    Q_OBJECT

public:
    // endProgram ends the process without returning; tests replace it.
    ExitProcedure(EngineParts &parts, std::function<void()> endProgram,
        std::function<void()> takeOver, QObject *parent);

    // Outcome Stopped on No; Done after the exit requests when endProgram returns (a test's).
    void start(const QString &question);
    const Outcome &outcome() const { return m_outcome; }

private:
    void proceed() override { }
    void ask();
    void exitRequestsSent();
    // What No leaves: the window as it was, startLink()'s report going with the link it opened.
    void restore();

    EngineParts &m_parts;
    std::function<void()> m_endProgram;
    std::function<void()> m_takeOver;
    Settling *m_settling;
    ExitRequests *m_exitRequests;
    QString m_question;
    bool m_insideProcedure = false;
    ProcedureRun::Buttons m_buttonsBefore {};
    QString m_statusBefore;
    Outcome m_outcome;
};

} // namespace ve715
