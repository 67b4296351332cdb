/*
 * Connects the form's signals to the session's procedures, then starts the form up.
 */
#include "app/WindowSession.h"

#include "editor/ConfigWindow.h"
#include "procedures/StartUp.h"

#include <QCloseEvent>

namespace ve715 {

WindowSession::WindowSession(ConfigWindow &window, std::function<void()> endProgram)
    : m_view(window)
    , m_session(window, m_view, std::move(endProgram))
{
    // With this object as context, the connections end when it is destroyed, so no lambda reaches
    // a dead m_session.
    connect(&window, &ConfigWindow::readConfigClicked, this, [this] { m_session.readConfig(); });
    connect(&window, &ConfigWindow::writeConfigClicked, this, [this] { m_session.writeConfig(); });
    connect(&window, &ConfigWindow::exitClicked, this, [this] { m_session.exit(); });
    connect(&window, &ConfigWindow::closeRequested, this, [this](QCloseEvent *event) {
        // The request is refused whatever happens next; on Yes the program ends anyway.
        event->ignore();
        m_session.closeRequested();
    });
    connect(&window, &ConfigWindow::defaultsLoaded, this, [this] { m_session.defaultsLoaded(); });

    // Comes last: the signals are connected by now, and the probePorts callback needs the finished
    // m_session.
    window.Form_Load(
        { .savedPortName = savedPortName, .probePorts = [this] { m_session.probePorts(); } });
}

} // namespace ve715
