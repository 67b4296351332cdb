/*
 * Keeps the values in arrays indexed by the field's number, one for texts and one for check
 * values, with the enabled states in a third. The kind in the field table decides which value
 * array a field uses; the output mode has a member of its own. The setters apply the window's
 * limits while storing, so the getters just read.
 */
#include "fields/FieldRecord.h"

#include "fields/EnablingRules.h"
#include "fields/FieldTable.h"

namespace ve715 {

FieldRecord::FieldRecord()
{
    // The member's own initializer leaves every state false.
    m_enabled.fill(true);
}

FieldRecord::FieldRecord(const FieldValues &copyOf)
{
    // Fills the arrays directly instead of calling setCheckValue(), so no enabling rule runs and
    // the copied enabled states stand.
    for (const FieldInfo &info : fieldTable()) {
        if (holdsText(info.field))
            m_texts[std::size_t(info.field)] = copyOf.text(info.field);
        else if (holdsCheck(info.field))
            m_checks[std::size_t(info.field)] = copyOf.checkValue(info.field);
        m_enabled[std::size_t(info.field)] = copyOf.isEnabled(info.field);
    }
    m_outputMode = copyOf.outputMode();
    m_versionText = copyOf.versionText();
}

QString FieldRecord::text(Field field) const
{
    Q_ASSERT(holdsText(field));
    return m_texts[std::size_t(field)];
}

void FieldRecord::setText(Field field, const QString &value)
{
    Q_ASSERT(holdsText(field));
    const bool takesAnyText = fieldInfo(field).kind != FieldKind::FixedList;
    // A fixed list given a text outside its items ends up empty; it does not keep its previous
    // text.
    m_texts[std::size_t(field)] = takesAnyText || isChoice(field, value) ? value : QString();
}

CheckValue FieldRecord::checkValue(Field field) const
{
    Q_ASSERT(holdsCheck(field));
    return m_checks[std::size_t(field)];
}

void FieldRecord::setCheckValue(Field field, CheckValue value)
{
    Q_ASSERT(holdsCheck(field));
    CheckValue &held = m_checks[std::size_t(field)];
    // Setting the value already held runs no rule, so enabled states set by hand survive it.
    if (held == value)
        return;
    // Stored before the rule runs, because the rule is handed only the record and can learn the
    // new value from nowhere else.
    held = value;
    if (field == Field::VirtualGps)
        applyVirtualGpsRule(*this);
}

bool FieldRecord::isEnabled(Field field) const
{
    return m_enabled[std::size_t(field)];
}

void FieldRecord::setEnabled(Field field, bool enabled)
{
    m_enabled[std::size_t(field)] = enabled;
}

} // namespace ve715
