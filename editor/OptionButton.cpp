#include "editor/OptionButton.h"

namespace ve715 {

OptionButton::OptionButton(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent)
{
}

void OptionButton::focusInEvent(QFocusEvent *event)
{
    // QAbstractButton's handler would take Tab focus from the other buttons of the group.
    QWidget::focusInEvent(event);
}

} // namespace ve715
