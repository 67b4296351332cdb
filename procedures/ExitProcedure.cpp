#include "procedures/ExitProcedure.h"

#include "editor/ConfigWindow.h"
#include "link/SerialLink.h"
#include "link/Start.h"
#include "link/WaitMs.h"
#include "procedures/ProcedureRun.h"
#include "procedures/StatusTexts.h"
#include "protocol/Commands.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>

namespace ve715 {

ExitProcedure::ExitProcedure(ConfigWindow &window, SerialLink &link, ProcedureRun &run,
                             std::function<void()> endProgram)
    : m_window(window)
    , m_link(link)
    , m_run(run)
    , m_endProgram(std::move(endProgram))
{
}

void ExitProcedure::Command3_Click()
{
    run(status::ExitButtonQuestion);
}

void ExitProcedure::Form_Unload(QCloseEvent *event)
{
    // The request is refused whatever happens next; on Yes the program ends anyway.
    event->ignore();
    run(status::CloseBoxQuestion);
}

// Returns only when the user said No.
void ExitProcedure::run(const QString &question)
{
    // Inside a running Read Config or Write Config the link is open and belongs to that
    // procedure: it is neither reconfigured now nor closed on No.
    const bool insideProcedure = m_run.isRunning();
    ProcedureRun::Ticket ticket = 0;
    if (!insideProcedure) {
        ticket = m_run.begin();
        START(m_window, m_link);
    }

    if (askYes(question)) {
        if (!m_link.isOpen())
            m_link.open();
        WaitMs(200);
        if (m_link.isOpen())
            m_link.send(commands::Exit);
        WaitMs(200);
        if (m_link.isOpen())
            m_link.send(commands::Exit);
        m_link.close();
        m_endProgram();
    }

    if (!insideProcedure) {
        m_link.close();
        m_run.release(ticket);
    }
}

bool ExitProcedure::askYes(const QString &question)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question,
                    QMessageBox::Yes | QMessageBox::No, &m_window);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace ve715
