#pragma once

#include <QtGlobal>

namespace ve715 {

class ConfigWindow;
class ProcedureRun;
class SerialLink;
struct ReceiveState;

// Read Config: asks the user to restart the tracker, repeats the setup request until the
// tracker acknowledges it, then asks for the whole configuration, which the receive
// handler writes into the fields. The same button stops a running read.
class ReadConfig {
public:
    ReadConfig(ConfigWindow &window, SerialLink &link, ReceiveState &rx, ProcedureRun &run);

    void Command1_Click();

    quint8 ConnectAttempt = 0;

private:
    void stop();
    bool linkLost() const;

    ConfigWindow &m_window;
    SerialLink &m_link;
    ReceiveState &m_rx;
    ProcedureRun &m_run;
};

} // namespace ve715
