#pragma once

#include <QString>
#include <QStringList>

namespace ve715 {

// Where Help > User Guide looks for the README, in order: beside the executable, where a
// build copies it, then the tool's data folder the package installs it in
// (/usr/share/ve715-config on Linux).
QStringList userGuideCandidates();
// The first of them that is there; empty when none is.
QString userGuidePath();

} // namespace ve715
