#pragma once

#include "fields/FieldTable.h"
#include "fields/FieldValues.h"

#include <QStringList>

// Fields by their names, so that a failing comparison says which fields differ.
namespace ve715::test {

inline QStringList namesOf(const QList<Field> &fields)
{
    QStringList names;
    for (Field field : fields)
        names << fieldInfo(field).name;
    return names;
}

inline QStringList disabledFields(const FieldValues &fields)
{
    QStringList names;
    for (const FieldInfo &info : fieldTable()) {
        if (!fields.isEnabled(info.field))
            names << info.name;
    }
    return names;
}

} // namespace ve715::test
