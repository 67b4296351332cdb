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
#include <QScopedValueRollback>

namespace ve715 {

ExitProcedure::ExitProcedure(
    ConfigWindow &window, SerialLink &link, ProcedureRun &run, std::function<void()> endProgram)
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
    // One question at a time: an Exit click or a close request during this procedure's own
    // waits is refused.
    if (m_running)
        return;
    const QScopedValueRollback running(m_running, true);

    // Inside a running Read Config or Write Config the link is open and belongs to that
    // procedure: it is neither reconfigured now nor closed on No.
    const bool insideProcedure = m_run.isRunning();
    const bool readEnabled = m_window.isControlEnabled(Control::ReadConfig);
    const bool writeEnabled = m_window.isControlEnabled(Control::WriteConfig);
    ProcedureRun::Ticket ticket = 0;
    if (!insideProcedure) {
        ticket = m_run.begin();
        holdProcedureButtons();
        START(m_window, m_link);
    }

    if (askYes(question)) {
        // Nothing may close the link between the two exit requests.
        holdProcedureButtons();
        // Only a link configured for the tracker is opened: the one the tool starts with
        // may name any device.
        if (!m_link.isOpen() && m_link.rThreshold() > 0)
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
        m_window.setControlEnabled(Control::ReadConfig, readEnabled);
        m_window.setControlEnabled(Control::WriteConfig, writeEnabled);
        m_run.release(ticket);
    }
}

void ExitProcedure::holdProcedureButtons()
{
    m_window.setControlEnabled(Control::ReadConfig, false);
    m_window.setControlEnabled(Control::WriteConfig, false);
}

bool ExitProcedure::askYes(const QString &question)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), question,
        QMessageBox::Yes | QMessageBox::No, &m_window);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace ve715
