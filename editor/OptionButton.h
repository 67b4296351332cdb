#pragma once

#include <QRadioButton>

namespace ve715 {

// An option button that keeps its own place in the window's tab order. Qt lets only one
// button of a group take Tab focus; the window's order visits each of the three.
class OptionButton : public QRadioButton {
    Q_OBJECT

public:
    OptionButton(const QString &caption, QWidget *parent);

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace ve715
