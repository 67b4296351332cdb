#pragma once

#include <QWidget>

namespace ve715 {

// Command9: lies beneath every other control and covers the whole client area, so it
// receives a pointer movement only where the pointer is over the bare background. Frames
// and controls are its siblings, not its children: a movement over them that they do not
// take goes to the window, never here.
class BackgroundArea : public QWidget {
    Q_OBJECT

public:
    explicit BackgroundArea(QWidget *parent);

signals:
    void pointerMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace ve715
