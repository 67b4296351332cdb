/*
 * Turns the process's group ids and a device's ownership into words for the diagnostics.
 */
#include "app/UserAccess.h"
#include "link/PortSurvey.h"

#include <QFileInfo>

#include <grp.h>
#include <unistd.h>
#include <vector>

namespace ve715 {

QStringList groupsOfThisLogin()
{
    // With size 0 getgroups only returns the count; a failure, -1, becomes 0 here.
    std::vector<gid_t> ids(std::size_t(qMax(0, ::getgroups(0, nullptr))));
    ids.resize(std::size_t(qMax(0, ::getgroups(int(ids.size()), ids.data()))));
    // POSIX leaves open whether getgroups lists the effective group, so it is added; the name
    // check below drops a repeat.
    ids.push_back(::getegid());
    QStringList names;
    for (const gid_t id : ids) {
        const struct group *entry = ::getgrgid(id);
        // A group without an entry in the database is shown by its number.
        const QString name = entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(id);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QString accessOf(const QString &device)
{
    const DeviceState state = surveyDevice(device);
    if (state.mode.isEmpty())
        return {};
    const bool yours = QFileInfo(device).ownerId() == ::geteuid();
    return QStringLiteral("%1 %2 %3")
        .arg(state.mode, yours ? QStringLiteral("you") : state.owner, state.group);
}

} // namespace ve715
