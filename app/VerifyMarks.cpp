/*
 * Puts the tracker's value in the tooltips of a field's widgets and later restores the old text. A
 * stored tooltip is also the sign that a field is marked.
 */
#include "app/VerifyMarks.h"

#include "app/AppTexts.h"
#include "editor/ConfigWindow.h"

namespace ve715 {

VerifyMarks::VerifyMarks(ConfigWindow &form)
    : m_form(form)
{
}

QList<QWidget *> VerifyMarks::widgetsOf(Field field) const
{
    // One field, but three widgets on the form show it.
    if (field == Field::OutputMode) {
        return { m_form.widget(Control::KissOut), m_form.widget(Control::WaypointOut),
            m_form.widget(Control::UiOut) };
    }
    return { m_form.widget(field) };
}

void VerifyMarks::mark(Field field, const QString &trackerValue)
{
    // Only the first mark saves the tooltip; a second would otherwise save the first mark's text
    // as the original.
    std::optional<QString> &before = m_toolTipBefore[std::size_t(field)];
    if (!before)
        before = widgetsOf(field).first()->toolTip();
    for (QWidget *widget : widgetsOf(field))
        widget->setToolTip(texts::trackerHolds(trackerValue));
}

void VerifyMarks::clear(Field field)
{
    std::optional<QString> &before = m_toolTipBefore[std::size_t(field)];
    // Nothing to restore, so clearAll() may call this for unmarked fields too.
    if (!before)
        return;
    for (QWidget *widget : widgetsOf(field))
        widget->setToolTip(*before);
    before.reset();
}

void VerifyMarks::clearAll()
{
    for (int i = 0; i < FieldCount; ++i)
        clear(Field(i));
}

} // namespace ve715
