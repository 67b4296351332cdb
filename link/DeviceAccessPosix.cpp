#include "link/DeviceAccess.h"

#include <QFileInfo>
#include <QSerialPort>

#include <cerrno>
#include <sys/file.h>

namespace ve715 {

// An advisory lock, which binds root too (the system's exclusive mode and the lock files do
// not, and lock files go by name). A system without flock on the device lets the open stand.
bool lockOpenDevice(QSerialPort &port)
{
    int result = 0;
    do
        result = ::flock(port.handle(), LOCK_EX | LOCK_NB);
    while (result != 0 && errno == EINTR);
    return result == 0 || errno != EWOULDBLOCK;
}

// Qt reports a port locked by another program as a permission error too; a device that we
// may read and write is such a port.
bool deniedBecauseHeld(const QString &device)
{
    const QFileInfo file(device);
    return file.isReadable() && file.isWritable();
}

} // namespace ve715
