#include "procedures/StartUp.h"

#include "link/Link.h"
#include "link/PresentDevices.h"
#include "link/SettingsFile.h"
#include "procedures/ProcedureView.h"

namespace ve715 {

QString savedPortName()
{
    return readSetting(QStringLiteral("par5"));
}

void probePorts(ProcedureView &view, Link &link)
{
    constexpr quint16 LastProbedPort = 16;
    // The sixteen opens follow each other at once: the devices are listed once for all.
    const PresentDevicesSnapshot devices;
    for (quint16 port = 1; port <= LastProbedPort; ++port) {
        link.setCommPort(port);
        if (!link.open())
            continue;
        view.addPortName(link.portName(), link.lastDevice());
        link.close();
    }
}

} // namespace ve715
