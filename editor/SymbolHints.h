#pragma once

#include <QObject>

namespace ve715 {

class ConfigWindow;

// What Symbol and Overlay mean, where the user looks for it without a control of the form
// moving: their tooltips show the APRS symbol they make with its picture and name, and their
// accessible descriptions say the same in words, kept up to date as the values change. A
// tooltip another part of the tool gave them (Verify's) shows above it.
class SymbolHints : public QObject {
    Q_OBJECT

public:
    explicit SymbolHints(ConfigWindow &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void describe();

    ConfigWindow &m_form;
};

} // namespace ve715
