/*
 * Gives Qt's generic data location, empty when Qt determines none.
 */
#include "link/SystemStateFolder.h"

#include <QStandardPaths>

namespace ve715 {

QString systemStateFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace ve715
