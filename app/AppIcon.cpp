#include "app/AppIcon.h"

#include <QDirIterator>

namespace ve715 {

QIcon applicationIcon()
{
    // PNGs rather than the SVG: Qt draws PNGs without the optional SVG module.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"));
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace ve715
