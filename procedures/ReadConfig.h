#pragma once

#include "procedures/ProcedureRun.h"

#include <QtGlobal>

namespace ve715 {

class ProcedureView;
class SerialLink;
struct ReceiveState;

// Read Config: asks the user to restart the tracker, repeats the setup request until the
// tracker acknowledges it, then asks for the whole configuration, which the receive
// handler writes into the fields. The same button stops a running read.
class ReadConfig {
public:
    ReadConfig(ProcedureView &view, SerialLink &link, ReceiveState &rx, ProcedureRun &run);

    void Command1_Click();
    // The link went away (cable pulled): says so at once and offers a new read on the
    // button; the running read ends at its next look at the link.
    void linkLost();

    quint8 ConnectAttempt = 0;

private:
    void stop();
    bool wasLost() const;

    ProcedureView &m_view;
    SerialLink &m_link;
    ReceiveState &m_rx;
    ProcedureRun &m_run;
    ProcedureRun::Ticket m_ticket = 0; // of the latest read started
};

} // namespace ve715
