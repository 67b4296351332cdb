/*
 * Lists the serial ports through QSerialPortInfo, counting a port as USB when it reports a vendor
 * identifier.
 */
#include "link/PresentDevices.h"

#include <QSerialPortInfo>

namespace ve715 {

QList<SerialDevice> listSerialDevices()
{
    QList<SerialDevice> devices;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        devices.append({ info.systemLocation(), info.hasVendorIdentifier() });
    return devices;
}

} // namespace ve715
