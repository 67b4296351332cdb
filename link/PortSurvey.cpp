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

// The snapshot currentLocks() answers from; null while none lives.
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
    // A snapshot inside another reads nothing of its own: the outermost one holds the reading.
    LocksSnapshot *outermost = currentSnapshot;
    while (outermost->m_outer)
        outermost = outermost->m_outer;
    if (!outermost->m_locks)
        outermost->m_locks = readLocks();
    return *outermost->m_locks;
}

LocksSnapshot::LocksSnapshot(Reading reading)
    : m_outer(currentSnapshot)
{
    if (reading == Reading::NoneYet)
        m_locks = QByteArray();
    currentSnapshot = this;
}

LocksSnapshot::~LocksSnapshot()
{
    currentSnapshot = m_outer;
}

} // namespace ve715
