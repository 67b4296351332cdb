/*
 * Leaves the grey state out of the user's toggling: any state but checked becomes checked.
 */
#include "editor/GreyCheckBox.h"

namespace ve715 {

GreyCheckBox::GreyCheckBox(const QString &caption, QWidget *parent)
    : QCheckBox(caption, parent)
{
}

void GreyCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

} // namespace ve715
