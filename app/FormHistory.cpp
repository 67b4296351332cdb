/*
 * Keeps copies of the form in a list and copies them back. A caller pushes the state before a
 * replacement, may drop it again if sameForm() finds no change, and otherwise takes the newest
 * back, whose fields restoreForm() can apply.
 */
#include "app/FormHistory.h"

#include "fields/FieldTable.h"

namespace ve715 {

void FormHistory::push(const QString &replacedBy, FormState before)
{
    m_entries.append({ replacedBy, std::move(before) });
    // Trimmed after the append: an eleventh entry makes the size 11, and the oldest goes.
    if (m_entries.size() > Capacity)
        m_entries.removeFirst();
}

bool FormHistory::dropIfUnchanged(const FieldValues &form)
{
    // File path and modified flag are not compared, so a difference in them alone does not keep
    // the entry.
    if (!canUndo() || !sameForm(m_entries.last().before.fields, form))
        return false;
    m_entries.removeLast();
    return true;
}

QString FormHistory::lastReplacedBy() const
{
    return canUndo() ? m_entries.last().replacedBy : QString();
}

FormState FormHistory::takeLast()
{
    Q_ASSERT(canUndo());
    return m_entries.takeLast().before;
}

bool sameForm(const FieldValues &a, const FieldValues &b)
{
    for (const FieldInfo &info : fieldTable()) {
        if (valueOf(a, info.field) != valueOf(b, info.field)
            || a.isEnabled(info.field) != b.isEnabled(info.field))
            return false;
    }
    return a.versionText() == b.versionText();
}

void restoreForm(const FieldValues &state, FieldValues &form)
{
    for (const FieldInfo &info : fieldTable())
        setValue(form, info.field, valueOf(state, info.field));
    for (const FieldInfo &info : fieldTable())
        form.setEnabled(info.field, state.isEnabled(info.field));
    form.setVersionText(state.versionText());
}

} // namespace ve715
