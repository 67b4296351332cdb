/*
 * Forwards the procedures' requests to the window's controls and keeps no copy of its own, so a
 * getter asks the form afresh at each call. Procedures name buttons by ProcedureButton, which
 * controlOf turns into the form's Control before each button call; questions go to the dialogs
 * instead, with the window passed along.
 */
#include "app/FormView.h"

#include "app/WindowDialogs.h"
#include "editor/ConfigWindow.h"

namespace ve715 {

namespace {

// Every value other than ReadConfig becomes WriteConfig, so a further button needs its own case
// here.
Control controlOf(ProcedureButton button)
{
    return button == ProcedureButton::ReadConfig ? Control::ReadConfig : Control::WriteConfig;
}

} // namespace

QString FormView::statusText() const
{
    return m_window.statusText();
}

void FormView::setStatusText(const QString &text)
{
    m_window.setStatusText(text);
}

void FormView::appendStatusText(const QString &text)
{
    m_window.appendStatusText(text);
}

QString FormView::portName() const
{
    return m_window.text(Control::PortName);
}

void FormView::setPortName(const QString &name)
{
    m_window.setText(Control::PortName, name);
}

void FormView::addPortName(const QString &name, const QString &device)
{
    m_window.appendPortName(name, device);
}

QString FormView::buttonCaption(ProcedureButton button) const
{
    return m_window.buttonCaption(controlOf(button));
}

void FormView::setButtonCaption(ProcedureButton button, const QString &caption)
{
    m_window.setButtonCaption(controlOf(button), caption);
}

bool FormView::isButtonEnabled(ProcedureButton button) const
{
    return m_window.isControlEnabled(controlOf(button));
}

void FormView::setButtonEnabled(ProcedureButton button, bool enabled)
{
    m_window.setControlEnabled(controlOf(button), enabled);
}

bool FormView::askYesNo(const QString &question)
{
    return m_dialogs.askYesOrNo(&m_window, question);
}

} // namespace ve715
