#include "files/MoveWithoutReplacing.h"

#include <QDir>

#include <windows.h>

namespace ve715::files {

// Without MOVEFILE_REPLACE_EXISTING the move fails where a file stands, and without
// MOVEFILE_COPY_ALLOWED it is never a copy.
bool moveWithoutReplacing(const QString &from, const QString &to, QString *reason)
{
    const QString source = QDir::toNativeSeparators(from);
    const QString target = QDir::toNativeSeparators(to);
    if (::MoveFileExW(reinterpret_cast<const wchar_t *>(source.utf16()),
            reinterpret_cast<const wchar_t *>(target.utf16()), 0))
        return true;
    if (reason)
        *reason = qt_error_string(int(::GetLastError()));
    return false;
}

} // namespace ve715::files
