#pragma once

#include <QCheckBox>

namespace ve715 {

// A check box that only the program can set grey. A user's click or Space toggles between
// unchecked and checked; on a grey box it checks.
class GreyCheckBox : public QCheckBox {
    Q_OBJECT

public:
    GreyCheckBox(const QString &caption, QWidget *parent);

protected:
    void nextCheckState() override;
};

} // namespace ve715
