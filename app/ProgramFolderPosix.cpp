/*
 * Takes the folder from argv[0], resolving a relative one against the current directory, so call
 * it before that changes.
 */
#include "app/ProgramFolder.h"

#include <QFileInfo>

namespace ve715 {

QString programFolder(const char *argv0)
{
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

} // namespace ve715
