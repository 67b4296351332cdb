#pragma once

#include "link/SerialLink.h"
#include "procedures/ExitProcedure.h"
#include "procedures/ProcedureRun.h"
#include "procedures/ReadConfig.h"
#include "procedures/WriteConfig.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"

#include <QObject>

#include <functional>

namespace ve715 {

class ConfigWindow;

// Everything the window owns besides its controls: the link, the receive state and the
// three procedures, wired to the window's buttons, its close request and the link's
// receive notification. It also runs the window's start-up.
class Session : public QObject {
    Q_OBJECT

public:
    // endProgram ends the process at once; the default does so without returning.
    explicit Session(ConfigWindow &window, std::function<void()> endProgram = {});

    SerialLink &link() { return m_link; }
    ReceiveState &receiveState() { return m_rx; }

private:
    ConfigWindow &m_window;
    SerialLink m_link;
    ReceiveState m_rx;
    ReceiveHandler m_receiveHandler;
    ProcedureRun m_run;
    ReadConfig m_read;
    WriteConfig m_write;
    ExitProcedure m_exit;
};

} // namespace ve715
