#include "link/PortSurvey.h"

#include "link/DevicePermissions.h"
#include "link/PortSurveyPlatform.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ve715 {

bool DeviceState::inUse() const
{
    return std::any_of(
        holders.cbegin(), holders.cend(), [](const PortHolder &holder) { return holder.certain; });
}

// The real path: a link such as /dev/serial/by-id/... names the device it points to.
QString realPath(const QString &device)
{
    const QString real = QFileInfo(device).canonicalFilePath();
    return real.isEmpty() ? device : real;
}

DeviceState surveyDevice(const QString &device)
{
    DeviceState state;
    const QString real = realPath(device);
    state.present = QFileInfo::exists(real);
    if (!state.present)
        return state;
    const QFileInfo file(real);
    state.owner = file.owner();
    state.group = file.group();
    readPermissions(real, state);
    state.holders = holdersOf(real);
    return state;
}

namespace {

// The outermost living snapshot, which currentLocks() answers from; null while none lives.
LocksSnapshot *currentSnapshot = nullptr;

QByteArray readLocks()
{
    QFile locks(QStringLiteral("/proc/locks"));
    return locks.open(QIODevice::ReadOnly) ? locks.readAll() : QByteArray();
}

} // namespace

QByteArray currentLocks()
{
    if (!currentSnapshot)
        return readLocks();
    if (!currentSnapshot->m_locks)
        currentSnapshot->m_locks = readLocks();
    return *currentSnapshot->m_locks;
}

// One inside another reads nothing of its own: the outermost one holds the reading.
LocksSnapshot::LocksSnapshot(Reading reading)
{
    if (currentSnapshot)
        return;
    if (reading == Reading::NoneYet)
        m_locks = QByteArray();
    currentSnapshot = this;
}

LocksSnapshot::~LocksSnapshot()
{
    if (currentSnapshot == this)
        currentSnapshot = nullptr;
}

} // namespace ve715
