#include "procedures/ProcedureRun.h"

#include "procedures/ProcedureView.h"
#include "procedures/StatusTexts.h"

namespace ve715 {

void ProcedureRun::release()
{
    if (!m_running)
        return;
    m_running = false;
    m_view.showProgress(0, 0);
    if (m_enableWhenReleased) {
        m_enableWhenReleased = false;
        setButtons({ true, true });
    }
}

ProcedureRun::Buttons ProcedureRun::buttons() const
{
    return { m_view.isButtonEnabled(ProcedureButton::ReadConfig),
        m_view.isButtonEnabled(ProcedureButton::WriteConfig) };
}

void ProcedureRun::setButtons(Buttons buttons)
{
    m_view.setButtonEnabled(ProcedureButton::ReadConfig, buttons.readEnabled);
    m_view.setButtonEnabled(ProcedureButton::WriteConfig, buttons.writeEnabled);
}

void ProcedureRun::showReading()
{
    m_view.setButtonCaption(ProcedureButton::ReadConfig, status::StopCaption());
    m_view.setButtonEnabled(ProcedureButton::WriteConfig, false);
}

void ProcedureRun::holdButtons()
{
    setButtons({ false, false });
}

void ProcedureRun::showIdle()
{
    setButtons({ true, true });
    offerNewRead();
}

void ProcedureRun::offerNewRead()
{
    m_view.setButtonCaption(ProcedureButton::ReadConfig, status::ReadConfigCaption());
}

void ProcedureRun::enableReadButton()
{
    m_view.setButtonEnabled(ProcedureButton::ReadConfig, true);
}

void ProcedureRun::enableButtonsWhenFree()
{
    if (m_running)
        m_enableWhenReleased = true;
    else
        setButtons({ true, true });
}

} // namespace ve715
