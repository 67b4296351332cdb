#pragma once

#include "fields/FieldValues.h"

#include <span>

namespace ve715 {

struct FactoryValue {
    Field field;
    FieldValue value;
};

// The tracker's factory settings, in the order in which Load Default sets them.
std::span<const FactoryValue> factoryValues();

// Sets every field to its factory value as Load Default does: DelayTime is enabled beside
// the "Manual" just loaded, and VirtualGpsText is disabled beside the unchecked VirtualGps.
void loadFactoryValues(FieldValues &fields);

} // namespace ve715
