#pragma once

#include <QLabel>

namespace ve715 {

// The brand label at the foot of the window (Label20): reports every movement of the
// pointer over it, with no button needed.
class HoverLabel : public QLabel {
    Q_OBJECT

public:
    HoverLabel(const QString &text, QWidget *parent);

signals:
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace ve715
