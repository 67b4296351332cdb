#pragma once

#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"
#include "fields/FieldTable.h"

#include <initializer_list>
#include <utility>

using FieldChanges = std::initializer_list<std::pair<ve715::Field, ve715::FieldValue>>;

// The factory values as Load Default sets them, with some fields changed after.
inline ve715::FieldRecord factoryRecord(FieldChanges changes = {})
{
    ve715::FieldRecord record;
    ve715::loadFactoryValues(record);
    for (const auto &[field, value] : changes)
        ve715::setValue(record, field, value);
    return record;
}
