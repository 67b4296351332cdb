#pragma once

#include "app/FormView.h"
#include "app/MessageBoxDialogs.h"
#include "editor/ConfigWindow.h"
#include "link/Clock.h"
#include "link/SerialLink.h"
#include "procedures/Engine.h"
#include "procedures/StartUp.h"
#include "procedures/WindowEnds.h"

#include <QEventLoop>
#include <QObject>

// The form alone with the engine behind it, its buttons wired as the main window wires them,
// without the main window's menus, document and logs: what the benchmarks measure the
// procedures and the start-up probe with.
class FormWithEngine : public QObject {
public:
    explicit FormWithEngine(ve715::ConfigWindow &window)
        : m_view(window, m_dialogs)
        , m_engine(m_link, ve715::systemClock(), window, m_view, [] {})
    {
        using ve715::ConfigWindow;
        // Write Config's own pacing: the read before a write is a Read's, measured as one.
        m_engine.setReadBeforeWrite(false);
        connect(&window, &ConfigWindow::readConfigClicked, this, [this] {
            if (m_link.isOpen())
                m_engine.stop();
            else
                m_engine.readConfig([this](const ve715::ReadOutcome &outcome) {
                    ve715::showReadEnd(m_view, m_link, outcome);
                    ended();
                });
        });
        connect(&window, &ConfigWindow::writeConfigClicked, this, [this] {
            m_engine.writeConfig([this](const ve715::Outcome &outcome) {
                ve715::showWriteEnd(m_view, outcome);
                ended();
            });
        });
        connect(
            &window, &ConfigWindow::defaultsLoaded, this, [this] { m_engine.defaultsLoaded(); });
        window.runStartUp({ .savedPortName = ve715::savedPortName,
            .probePorts = [this] { m_engine.probePorts(); } });
    }

    ve715::SerialLink &link() { return m_link; }
    ve715::Engine &engine() { return m_engine; }

    // Runs the event loop until the running procedure has ended; at once when none runs.
    void waitForEnd()
    {
        if (!m_engine.isRunning())
            return;
        QEventLoop loop;
        m_waiting = &loop;
        loop.exec();
        m_waiting = nullptr;
    }

private:
    void ended()
    {
        if (m_waiting)
            m_waiting->quit();
    }

    QEventLoop *m_waiting = nullptr;
    ve715::MessageBoxDialogs m_dialogs;
    ve715::FormView m_view;
    ve715::SerialLink m_link;
    ve715::Engine m_engine;
};
