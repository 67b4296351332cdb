#include "link/DeviceAccess.h"

namespace ve715 {

// Windows opens a port for one program only.
bool lockOpenDevice(QSerialPort &)
{
    return true;
}

// Windows denies access to a port that another program holds.
bool deniedBecauseHeld(const QString &)
{
    return true;
}

} // namespace ve715
