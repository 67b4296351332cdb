/*
 * Forms a field command without touching the caller's values: the map offsets are switched in a
 * separate record, and other field numbers go straight to formFieldCommand.
 */
#include "procedures/WrittenCommand.h"

#include "fields/FieldRecord.h"
#include "protocol/NumberReader.h"
#include "protocol/SmallNumberCoding.h"

namespace ve715 {

namespace {
constexpr int MapFixLine = 14;
}

void switchMapOffsets(FieldValues &fields, double from, int to)
{
    // Each offset is judged by itself, so one may change while the other stays.
    for (Field field : { Field::MapFixLon, Field::MapFixLat }) {
        if (readDecimal(fields.text(field)) == from)
            fields.setText(field, QString::number(to));
    }
}

FieldCommand writtenCommand(int fieldNumber, const FieldValues &fields)
{
    if (fieldNumber != MapFixLine)
        return formFieldCommand(fieldNumber, fields);
    FieldRecord sent(fields);
    switchMapOffsets(sent, coding::MarkOffset, coding::OffsetSentForMark);
    return formFieldCommand(MapFixLine, sent);
}

} // namespace ve715
