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

class FieldValues;
class ProcedureView;

// Nothing may run after the tracker has been told to exit: no pending event, no waiting
// procedure, no second close question. So the process ends here, not through the event loop.
[[noreturn]] void endProcessNow();

// Everything that runs the tracker's procedures on a set of fields, shown through a view: the
// link, the receive state and handler, and the procedures, with the link's notifications
// wired to them. Whoever offers the buttons (the window, the command line) calls the
// operations below.
class Session : public QObject {
    Q_OBJECT

public:
    // endProgram ends the process at once; the default does so without returning.
    Session(FieldValues &fields, ProcedureView &view, std::function<void()> endProgram = {});

    SerialLink &link() { return m_link; }
    ReceiveState &receiveState() { return m_rx; }

    // Start-up step 8: lists the ports that open in the view's PortName.
    void probePorts();

    void readConfig() { m_read.Command1_Click(); }
    // Verify's exchange: the Read exchange, with its handshake, attempts and Stop, but with the
    // tracker's lines decoded into `tracker` instead of the fields, which stay as they are.
    // True when the tracker's configuration arrived.
    bool readInto(FieldValues &tracker);
    // True when the tracker acknowledged the write.
    bool writeConfig() { return m_write.Command2_Click(); }
    void exit() { m_exit.Command3_Click(); }
    // A close request that the caller has refused: the program ends only on the user's Yes.
    void closeRequested() { m_exit.Form_Unload(); }
    // The factory values were loaded, which frees both procedure buttons once no procedure
    // holds them.
    void defaultsLoaded() { m_run.enableButtonsWhenFree(); }

private:
    FieldValues &m_fields;
    ProcedureView &m_view;
    SerialLink m_link;
    ReceiveState m_rx;
    ReceiveHandler m_receiveHandler;
    ProcedureRun m_run;
    ReadConfig m_read;
    WriteConfig m_write;
    ExitProcedure m_exit;
};

} // namespace ve715
