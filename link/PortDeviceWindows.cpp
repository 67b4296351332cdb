#include "link/PortNames.h"

namespace ve715 {

// The system names its serial ports "COMn" itself.
QString portDevice(quint16 port, IniFileStatus *settingsFile)
{
    if (settingsFile)
        *settingsFile = {};
    return port == 0 ? QString() : QStringLiteral("COM%1").arg(port);
}

} // namespace ve715
