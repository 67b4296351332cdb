#pragma once

#include "procedures/Procedure.h"

namespace ve715 {

class Link;
struct ReceiveState;

// The display request after an acknowledged connection: sends it, empties lineSoFar, clears
// setupAck and the record of whole lines, and waits 1000 ms while the receive handler decodes
// the tracker's lines.
class ConfigurationRequest final : public Procedure {
    Q_OBJECT

public:
    ConfigurationRequest(Clock &clock, Link &link, ReceiveState &rx, QObject *parent);

    void start();
    // Whether configuration lines arrived in the wait.
    bool linesCame() const { return m_linesCame; }

private:
    void proceed() override;

    Link &m_link;
    ReceiveState &m_rx;
    quint32 m_linesBefore = 0;
    bool m_linesCame = false;
};

} // namespace ve715
