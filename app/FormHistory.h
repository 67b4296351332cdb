#pragma once

#include "fields/FieldRecord.h"

#include <QList>
#include <QString>

namespace ve715 {

// The form as a replacement found it: every field's value and enabled state, the version
// text, the file the form belonged to and whether it was modified.
struct FormState {
    FieldRecord fields;
    QString filePath;
    bool modified = false;
};

// Undo of the last ten replacements of the whole form (Load Default, Read Config, Open), each
// under the name of what replaced it. A text box's own Ctrl+Z is no business of this.
class FormHistory {
public:
    static constexpr int Capacity = 10;

    // Before a replacement: the form as it still is. The oldest beyond ten falls off.
    void push(const QString &replacedBy, FormState before);
    // After a replacement that may have changed nothing (a read the tracker did not answer):
    // the last entry goes when the form still holds what it held. True when it went.
    bool dropIfUnchanged(const FieldValues &form);

    bool canUndo() const { return !m_entries.isEmpty(); }
    QString lastReplacedBy() const; // empty when there is nothing to undo
    // The state before the last replacement, which leaves the history. Needs canUndo().
    FormState takeLast();

private:
    struct Entry {
        QString replacedBy;
        FormState before;
    };
    QList<Entry> m_entries; // oldest first
};

// Every value, enabled state and the version text of both are the same.
bool sameForm(const FieldValues &a, const FieldValues &b);

// Puts every value, enabled state and the version text of `state` into `form`. The values go
// first, so that the enabling rules they set off cannot undo the enabled states that follow.
void restoreForm(const FieldValues &state, FieldValues &form);

} // namespace ve715
