#include "link/PresentDevices.h"

namespace ve715 {
namespace {

// The snapshot presentSerialDevices() answers from; null while none lives.
const PresentDevicesSnapshot *currentSnapshot = nullptr;

} // namespace

QList<SerialDevice> presentSerialDevices()
{
    return currentSnapshot ? currentSnapshot->m_devices : listSerialDevices();
}

PresentDevicesSnapshot::PresentDevicesSnapshot()
    : m_outer(currentSnapshot)
    , m_devices(listSerialDevices())
{
    currentSnapshot = this;
}

PresentDevicesSnapshot::~PresentDevicesSnapshot()
{
    currentSnapshot = m_outer;
}

} // namespace ve715
