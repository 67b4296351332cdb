#include "link/SystemStateFolder.h"

#include <QDir>

namespace ve715 {

// Qt 6.4 knows no state location; the XDG base directories define it.
QString systemStateFolder()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base;
}

} // namespace ve715
