#pragma once

#include "protocol/Commands.h"

namespace ve715 {

class FieldValues;

// "@" begins every command, so the map offset -16, whose character would be "@", travels as
// the character of -47, which the tracker reads back as -16. Write Config switches the boxes
// for its command and back; this replaces every map offset that reads as `from` by `to`.
void switchMapOffsets(FieldValues &fields, double from, int to);

// Field command fieldNumber exactly as Write Config sends it, with the map offsets switched
// as it switches them; the fields stay as they are.
FieldCommand writtenCommand(int fieldNumber, const FieldValues &fields);

} // namespace ve715
