/*
 * Leaves the file as it stands and never looks at the path.
 */
#include "files/OwnerAndMode.h"

namespace ve715::files {

void keepOwnerAndMode(const QString &, QSaveFile &) { }

} // namespace ve715::files
