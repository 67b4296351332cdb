#pragma once

#include "link/PortSurvey.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace ve715 {

// What the system tells of a device without opening it: who holds it (holdersOf(), for
// surveyDevice()) and whether it would open (wouldOpen() of link/PortSurvey.h). On Linux from
// /proc, sysfs and the lock folders (PortSurveyLinux.cpp); elsewhere no holder is known
// and a present device would open (PortSurveyElsewhere.cpp). realPath() and
// currentLocks() come from link/PortSurvey.cpp and serve both.

// The real path: a link such as /dev/serial/by-id/... names the device it points to.
QString realPath(const QString &device);

// The programs that hold the device at `real`, or may; certain ones first, never this process.
QList<PortHolder> holdersOf(const QString &real);

// /proc/locks as it is now, or as the living LocksSnapshot read it.
QByteArray currentLocks();

} // namespace ve715
