#include "procedures/StartUp.h"

#include "link/PortNames.h"
#include "link/PortSurvey.h"
#include "link/PresentDevices.h"
#include "link/SettingsFile.h"
#include "procedures/ProcedureView.h"

namespace ve715 {

QString savedPortName()
{
    return readSetting(QStringLiteral("par5"));
}

void probePorts(ProcedureView &view)
{
    constexpr quint16 LastProbedPort = 16;
    // The sixteen looks follow each other at once: the devices are listed once for all.
    const PresentDevicesSnapshot devices;
    for (quint16 port = 1; port <= LastProbedPort; ++port) {
        const QString device = portDevice(port);
        if (!device.isEmpty() && wouldOpen(device))
            view.addPortName(QStringLiteral("COM%1").arg(port), device);
    }
}

} // namespace ve715
