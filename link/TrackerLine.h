#pragma once

#include <QString>

namespace ve715::trackerline {

// The tracker's serial line, which Read stores in the settings file and every procedure
// configures: 9600 baud, no parity, 8 data bits, 1 stop bit, no handshaking, and buffers of
// 2048 bytes each way.
inline constexpr int BaudRate = 9600;
inline constexpr char Parity = 'n';
inline constexpr int DataBits = 8;
inline constexpr int StopBits = 1;
inline constexpr qint32 Handshaking = 0;
inline constexpr quint16 BufferSize = 2048;

// The line as the link's settings item spells it: "9600,n,8,1".
inline QString lineSettings()
{
    return QStringLiteral("%1,%2,%3,%4")
        .arg(BaudRate)
        .arg(QLatin1Char(Parity))
        .arg(DataBits)
        .arg(StopBits);
}

} // namespace ve715::trackerline
