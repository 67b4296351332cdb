/*
 * Each setter writes the same value to the form and then to the record, while the getters answer
 * from the form alone; a setter that missed one of the two would let them drift apart.
 */
#include "app/ReadRecording.h"

namespace ve715 {

void ReadRecording::setText(Field field, const QString &value)
{
    m_form.setText(field, value);
    m_record.setText(field, value);
}

void ReadRecording::setCheckValue(Field field, CheckValue value)
{
    m_form.setCheckValue(field, value);
    m_record.setCheckValue(field, value);
}

void ReadRecording::setOutputMode(OutputMode mode)
{
    m_form.setOutputMode(mode);
    m_record.setOutputMode(mode);
}

void ReadRecording::setEnabled(Field field, bool enabled)
{
    m_form.setEnabled(field, enabled);
    m_record.setEnabled(field, enabled);
}

void ReadRecording::setVersionText(const QString &text)
{
    m_form.setVersionText(text);
    m_record.setVersionText(text);
}

} // namespace ve715
