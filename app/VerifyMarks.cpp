/*
 * Swaps the tooltips of a field's controls for the tracker's value and puts the old text back on
 * clear; a saved tooltip is also the sign that a field is marked.
 */
#include "app/VerifyMarks.h"

#include "app/AppTexts.h"
#include "editor/ConfigWindow.h"
#include "editor/FieldHelp.h"

namespace ve715 {

VerifyMarks::VerifyMarks(ConfigWindow &form)
    : m_form(form)
{
}

void VerifyMarks::mark(Field field, const QString &trackerValue)
{
    std::optional<QString> &before = m_toolTipBefore[std::size_t(field)];
    // Only the first mark saves the tooltip; a second would save the mark's own text as the
    // original.
    if (!before)
        before = fieldControls(m_form, field).first()->toolTip();
    for (QWidget *widget : fieldControls(m_form, field))
        widget->setToolTip(texts::trackerHolds(trackerValue));
}

void VerifyMarks::clear(Field field)
{
    std::optional<QString> &before = m_toolTipBefore[std::size_t(field)];
    if (!before)
        return;
    for (QWidget *widget : fieldControls(m_form, field))
        widget->setToolTip(*before);
    // Emptied again, so a repeated clear does nothing.
    before.reset();
}

void VerifyMarks::clearAll()
{
    for (int i = 0; i < FieldCount; ++i)
        clear(Field(i));
}

} // namespace ve715
