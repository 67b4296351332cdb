#pragma once

#include <QByteArray>
#include <QString>

namespace ve715 {

// What the receive handler keeps between receive notifications, shared with the procedures
// that poll the two acknowledgement flags.
struct ReceiveState {
    QByteArray received; // the bytes of the latest receive notification
    QString lineSoFar;   // the reply line being assembled
    quint8 setupAck = 0; // an "SE" line arrived
    quint8 writeAck = 0; // an "OK" line arrived
    // Passes that interpreted an "SE" line, and the device (its real path) of the link they
    // came over, which whoever feeds the handler notes: setupAck counts only on that device.
    quint32 setupLines = 0;
    QString setupAckDevice;
    // OK lines interpreted so far: Write Config reports success only when this grew by at
    // least as many as it sent commands.
    quint32 okLines = 0;
    // Passes that interpreted a configuration line ("00" to "17"): Read Config reports
    // success only when this grew while it waited for the tracker's configuration.
    quint32 configLines = 0;
    // Bit n: a configuration line "nn" came whole, up to its line feed. The display request
    // clears it, so that a read can tell a complete reply from one cut short.
    quint32 wholeConfigLines = 0;
};

} // namespace ve715
