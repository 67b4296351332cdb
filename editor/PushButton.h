#pragma once

#include <QPushButton>

namespace ve715 {

// A push button that Enter (Return or the keypad's Enter) presses as Space does, when it has
// the keyboard focus. Outside a dialog QPushButton takes Enter only as a default button,
// which would also draw the focused button as the window's default.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    PushButton(const QString &caption, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};

} // namespace ve715
