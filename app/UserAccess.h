#pragma once

#include <QString>
#include <QStringList>

namespace ve715 {

// What the diagnostics tell of this user's access to serial devices, on POSIX systems
// (UserAccessPosix.cpp); Windows has no groups or modes to show (UserAccessWindows.cpp).

// The groups of this process, which a login gives: a group joined since needs a new login.
QStringList groupsOfThisLogin();

// The device's mode, owner ("you" when it is this user) and group, "crw-rw---- root dialout";
// empty when unknown.
QString accessOf(const QString &device);

} // namespace ve715
