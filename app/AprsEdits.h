#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace ve715 {

class ConfigDocument;
class ConfigWindow;
class VerifyMarks;

// Edit > Choose Symbol… and Edit > Virtual GPS Position…: each opens its dialog over the form
// and makes what the user chose one step of Undo. The picker sets Symbol and Overlay, or, with
// Virtual GPS checked, the table and the code inside the Virtual GPS text, which the tracker
// then sends instead.
class AprsEdits : public QObject {
    Q_OBJECT

public:
    AprsEdits(ConfigWindow &form, ConfigDocument &document, VerifyMarks &marks,
        std::function<void(const QString &)> tell, QObject *parent);

    void chooseSymbol();
    void editVirtualGpsPosition();

private:
    ConfigWindow &m_form;
    ConfigDocument &m_document;
    VerifyMarks &m_marks;
    std::function<void(const QString &)> m_tell;
};

} // namespace ve715
