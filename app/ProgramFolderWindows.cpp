/*
 * Asks Windows for the path of the process's own executable, which a null module handle means, and
 * drops the file name.
 */
#include "app/ProgramFolder.h"

#include <QFileInfo>

#include <windows.h>

namespace ve715 {

QString programFolder(const char *)
{
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(path, int(length))).absolutePath();
}

} // namespace ve715
