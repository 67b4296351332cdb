/*
 * Sorts QSerialPort's errors with two separate switches, one for a refused open and one for a line
 * in use. The same code can mean different things: ResourceError is a missing port in the first
 * and a lost line in the second.
 */
#include "link/SerialErrorPolicy.h"

namespace ve715::serialpolicy {

LinkError openFailure(QSerialPort::SerialPortError error, bool heldWhenDenied)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
    case QSerialPort::ResourceError: // a device node without hardware behind it
        return LinkError::NoSuchPort;
    // Qt's error for a port object that is already open in this program.
    case QSerialPort::OpenError:
        return LinkError::AlreadyOpen;
    case QSerialPort::PermissionError:
        return heldWhenDenied ? LinkError::Busy : LinkError::PermissionDenied;
    default:
        return LinkError::Other;
    }
}

bool losesOpenLine(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        return true;
    default:
        return false;
    }
}

} // namespace ve715::serialpolicy
