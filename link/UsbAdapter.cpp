/*
 * Joins whichever of manufacturer, product and ids are known into one label.
 */
#include "link/UsbAdapter.h"

#include <QStringList>

namespace ve715 {

QString adapterName(const QString &manufacturer, const QString &product, const QString &ids)
{
    QStringList names;
    for (const QString &name : { manufacturer, product }) {
        if (!name.isEmpty() && !names.contains(name))
            names << name;
    }
    QString text = names.join(u' ');
    // Ids alone stand bare, as 0403:6001; after a name they take parentheses.
    if (!ids.isEmpty())
        text += text.isEmpty() ? ids : QStringLiteral(" (%1)").arg(ids);
    return text;
}

} // namespace ve715
