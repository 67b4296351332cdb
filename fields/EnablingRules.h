#pragma once

namespace ve715 {

class FieldValues;

// The window's two enabling rules, over any set of fields, so that the window and an
// in-memory record enable and disable alike.

// DelayTime counts only in the modes that are not Smart ones ("Smart", "Smart+Manual").
void applyTransModeRule(FieldValues &fields);

// A checked VirtualGps frees its text and DelayTime and locks the fields that a virtual
// position report does without; any other value does the reverse and runs the TransMode rule.
void applyVirtualGpsRule(FieldValues &fields);

} // namespace ve715
