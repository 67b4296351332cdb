/*
 * Turns mouse moves into a signal; tracking makes them arrive with no button held.
 */
#include "editor/HoverLabel.h"

#include <QMouseEvent>

namespace ve715 {

HoverLabel::HoverLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setMouseTracking(true);
}

void HoverLabel::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit pointerMoved();
}

} // namespace ve715
