/*
 * Does nothing, so the caller's DeviceState keeps its earlier values.
 */
#include "link/DevicePermissions.h"

namespace ve715 {

void readPermissions(const QString &, DeviceState &) { }

} // namespace ve715
