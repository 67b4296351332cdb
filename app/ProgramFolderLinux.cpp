/*
 * Resolves the kernel's link to the running executable; canonicalPath() leaves out the file name.
 */
#include "app/ProgramFolder.h"

#include <QFileInfo>

namespace ve715 {

QString programFolder(const char *)
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

} // namespace ve715
