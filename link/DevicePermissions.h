#pragma once

#include "link/PortSurvey.h"

#include <QString>

namespace ve715 {

// Into `state`: the device's type and permissions as ls shows them and whether access(2)
// refuses this user to read and write it (DevicePermissionsPosix.cpp); Windows has neither
// and leaves both as they are (DevicePermissionsWindows.cpp).
void readPermissions(const QString &real, DeviceState &state);

} // namespace ve715
