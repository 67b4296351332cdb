/*
 * Treats a device as openable when its resolved path exists, and names no holders.
 */
#include "link/PortSurveyPlatform.h"

#include <QFileInfo>

namespace ve715 {

QList<PortHolder> holdersOf(const QString &)
{
    return {};
}

bool wouldOpen(const QString &device)
{
    return QFileInfo::exists(realPath(device));
}

} // namespace ve715
