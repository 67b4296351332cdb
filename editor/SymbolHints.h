#pragma once

#include <QObject>

namespace ve715 {

class ConfigWindow;

// The picture of the APRS symbol that Symbol and Overlay make, in their tooltips above the
// words of their accessible descriptions (what the fields mean and the symbol they name),
// where the user looks for it without a control of the form moving. A tooltip another part
// of the tool gave them (Verify's) shows above it.
class SymbolHints : public QObject {
    Q_OBJECT

public:
    explicit SymbolHints(ConfigWindow &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ConfigWindow &m_form;
};

} // namespace ve715
