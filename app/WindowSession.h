#pragma once

#include "app/FormView.h"
#include "procedures/Session.h"

#include <QObject>

#include <functional>

namespace ve715 {

class ConfigWindow;

// The procedures' session wired to the window: its buttons, its close request and Load
// Default go to the session, which shows itself through a FormView. It also runs the
// window's start-up.
class WindowSession : public QObject {
    Q_OBJECT

public:
    // endProgram ends the process at once; the default does so without returning.
    explicit WindowSession(ConfigWindow &window, std::function<void()> endProgram = {});

    Session &session() { return m_session; }

private:
    FormView m_view;
    Session m_session;
};

} // namespace ve715
