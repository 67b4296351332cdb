/*
 * Records each non-empty message and paints it shortened when it is too wide. messageRect measures
 * the free room and messageFits compares the text with it; the tooltip and the painting both go by
 * that answer, so a message drawn elided can be read in full in the tooltip.
 */
#include "app/ElidingStatusBar.h"

#include <QPainter>
#include <QStyleOption>

namespace ve715 {

ElidingStatusBar::ElidingStatusBar(QWidget *parent)
    : QStatusBar(parent)
{
    connect(this, &QStatusBar::messageChanged, this, &ElidingStatusBar::followMessage);
}

void ElidingStatusBar::followMessage(const QString &text)
{
    setToolTip(messageFits() ? QString() : text);
    // QStatusBar also signals when a message is cleared; that empties the tooltip but is no entry
    // in the list.
    if (text.isEmpty())
        return;
    m_messages.append({ QTime::currentTime(), text });
    emit messageAdded(m_messages.constLast());
}

// Where QStatusBar draws its message: from its margin to the first permanent widget shown
// (the others are hidden while a message shows).
QRect ElidingStatusBar::messageRect() const
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int left = 6;
    int right = width() - 12;
    // In a 400 pixel wide left-to-right bar with one visible child at x 300, right falls from 388
    // to 298 and the rectangle is 292 wide.
    for (const QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow())
            continue;
        if (rtl)
            left = qMax(left, child->x() + child->width() + 2);
        else
            right = qMin(right, child->x() - 2);
    }
    return QRect(left, 0, right - left, height());
}

bool ElidingStatusBar::messageFits() const
{
    return fontMetrics().horizontalAdvance(currentMessage()) <= messageRect().width();
}

void ElidingStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    // A new width can change whether the message fits without any messageChanged signal.
    setToolTip(messageFits() ? QString() : currentMessage());
}

void ElidingStatusBar::paintEvent(QPaintEvent *event)
{
    const QString message = currentMessage();
    // The base class draws whole text itself, and must do so before a QPainter is opened on this
    // widget here.
    if (message.isEmpty() || messageFits()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // As QStatusBar paints, with the message elided.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &painter, this);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow())
            continue;
        option.rect = child->geometry().adjusted(-1, -1, 1, 1);
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &option, &painter, child);
    }
    const QRect rect = messageRect();
    painter.setPen(palette().windowText().color());
    painter.drawText(rect, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
        fontMetrics().elidedText(message, Qt::ElideRight, rect.width()));
}

} // namespace ve715
