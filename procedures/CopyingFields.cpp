/*
 * Makes each change twice, first in the fields and then in the copy; since the getters ask only
 * the fields, a value in which the two differed beforehand goes unnoticed until it is set through
 * here.
 */
#include "procedures/CopyingFields.h"

namespace ve715 {

void CopyingFields::setText(Field field, const QString &value)
{
    m_fields.setText(field, value);
    m_copy.setText(field, value);
}

void CopyingFields::setCheckValue(Field field, CheckValue value)
{
    m_fields.setCheckValue(field, value);
    m_copy.setCheckValue(field, value);
}

void CopyingFields::setOutputMode(OutputMode mode)
{
    m_fields.setOutputMode(mode);
    m_copy.setOutputMode(mode);
}

void CopyingFields::setEnabled(Field field, bool enabled)
{
    m_fields.setEnabled(field, enabled);
    m_copy.setEnabled(field, enabled);
}

void CopyingFields::setVersionText(const QString &text)
{
    m_fields.setVersionText(text);
    m_copy.setVersionText(text);
}

} // namespace ve715
