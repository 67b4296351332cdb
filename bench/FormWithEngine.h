#pragma once

#include "app/FormView.h"
#include "editor/ConfigWindow.h"
#include "link/SerialLink.h"
#include "procedures/Engine.h"
#include "procedures/StartUp.h"
#include "procedures/WindowEnds.h"

#include <QObject>

// The form alone with the engine behind it, its buttons wired as the main window wires them,
// without the main window's menus, document and logs: what the benchmarks measure the
// procedures and the start-up probe with.
class FormWithEngine : public QObject {
public:
    explicit FormWithEngine(ve715::ConfigWindow &window)
        : m_view(window)
        , m_engine(m_link, window, m_view, [] {})
    {
        using ve715::ConfigWindow;
        connect(&window, &ConfigWindow::readConfigClicked, this, [this] {
            if (m_link.isOpen())
                m_engine.stop();
            else
                ve715::showReadEnd(m_view, m_link, m_engine.readConfig());
        });
        connect(&window, &ConfigWindow::writeConfigClicked, this,
            [this] { ve715::showWriteEnd(m_view, m_engine.writeConfig()); });
        connect(
            &window, &ConfigWindow::defaultsLoaded, this, [this] { m_engine.defaultsLoaded(); });
        window.Form_Load({ .savedPortName = ve715::savedPortName,
            .probePorts = [this] { m_engine.probePorts(); } });
    }

    ve715::SerialLink &link() { return m_link; }
    ve715::Engine &engine() { return m_engine; }

private:
    ve715::FormView m_view;
    ve715::SerialLink m_link;
    ve715::Engine m_engine;
};
