#pragma once

#include "aprs/Advice.h"

#include <QList>
#include <QObject>
#include <QTimer>

namespace ve715 {

class ConfigWindow;

// The advice on the form, shown on its fields: a small triangle in the corner of each advised
// field's control, and the advice after the field's own help in its tooltip and accessible
// description. The SSID's tooltip also says what the chosen SSID customarily means, Symbol's
// and Overlay's name the symbol they make. It never
// changes a value and never stops a write.
class AdviceMarks : public QObject {
    Q_OBJECT

public:
    explicit AdviceMarks(ConfigWindow &form, QObject *parent = nullptr);

    // Judges the form again; after every edit and every replacement of the form.
    void refresh();
    const QList<aprs::Advice> &advice() const { return m_advice; }
    bool isMarked(Field field) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The widget that paints a field's control: an editable box's line edit, else the control.
    QWidget *paintedWidget(QWidget *control) const;

    ConfigWindow &m_form;
    QList<aprs::Advice> m_advice;
    QList<QWidget *> m_marked; // the painted widgets that carry a triangle
    QTimer m_symbolChanged;    // a refresh for the symbol's fields, once a pass
};

} // namespace ve715
