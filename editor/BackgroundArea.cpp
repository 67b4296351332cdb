/*
 * Turns pointer movements over its surface into a signal and never takes the keyboard focus.
 */
#include "editor/BackgroundArea.h"

#include <QMouseEvent>

namespace ve715 {

BackgroundArea::BackgroundArea(QWidget *parent)
    : QWidget(parent)
{
    // Without tracking, Qt reports movements only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void BackgroundArea::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit pointerMoved();
}

} // namespace ve715
