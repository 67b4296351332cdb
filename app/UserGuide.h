#pragma once

#include <QString>
#include <QStringList>

namespace ve715 {

// The user guide's file names to look for, most wanted first: the guide in one of the user's
// languages where the tool has one (guide.de.md, guide.zh_CN.md), then the English guide.md.
QStringList userGuideNames();
// The first of them found in the data folders (beside the executable, then the installed
// data folder); empty when none is.
QString userGuidePath();
// Where the English guide belongs once installed, for the message that says it is missing.
QString installedUserGuidePath();

} // namespace ve715
