#include "procedures/Session.h"

#include "editor/ConfigWindow.h"
#include "link/StartUp.h"

#include <QCloseEvent>

#include <cstdio>
#include <cstdlib>

namespace ve715 {

namespace {

// Nothing may run after the tracker has been told to exit: no pending event, no waiting
// procedure, no second close question. So the process ends here, not through the event loop.
void endProcessNow()
{
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

Session::Session(ConfigWindow &window, std::function<void()> endProgram)
    : m_window(window)
    , m_receiveHandler(window, m_rx)
    , m_run(window)
    , m_read(window, m_link, m_rx, m_run)
    , m_write(window, m_link, m_rx, m_run)
    , m_exit(window, m_link, m_run, endProgram ? std::move(endProgram) : endProcessNow)
{
    connect(&m_link, &SerialLink::received, this,
        [this] { m_receiveHandler.MSComm1_OnComm(m_link.takeReceived()); });
    connect(&m_link, &SerialLink::lost, this, [this] { m_read.linkLost(); });
    connect(&window, &ConfigWindow::readConfigClicked, this, [this] { m_read.Command1_Click(); });
    connect(&window, &ConfigWindow::writeConfigClicked, this, [this] { m_write.Command2_Click(); });
    connect(&window, &ConfigWindow::exitClicked, this, [this] { m_exit.Command3_Click(); });
    connect(&window, &ConfigWindow::closeRequested, this,
        [this](QCloseEvent *event) { m_exit.Form_Unload(event); });

    window.Form_Load(
        { .savedPortName = savedPortName, .probePorts = [this] { probePorts(m_window, m_link); } });
}

} // namespace ve715
