#pragma once

#include <QString>

namespace ve715 {

// A port name that does not begin with "COM" (exactly so, in capitals) stands for COM1.
inline QString comPortName(const QString &portName)
{
    return portName.startsWith(QLatin1String("COM")) ? portName : QStringLiteral("COM1");
}

} // namespace ve715
