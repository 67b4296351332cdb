#pragma once

#include "fields/FieldValues.h"

#include <QList>

namespace ve715 {

// A field in which the tracker holds another value than the window.
struct Difference {
    Field field;
    FieldValue trackerValue;
};

// How the tracker's configuration stands against the window's, judged as Write judges it:
// two values are the same when Write would send the same bytes for them. A field that Write
// would not send (an empty text or list, a grey check box, no OutputMode selected, a value
// outside its list) or would refuse is not compared.
struct Comparison {
    QList<Difference> differences; // in the fields' order
    QList<Field> notCompared;      // in the fields' order
};

Comparison compareAsWritten(const FieldValues &window, const FieldValues &tracker);

} // namespace ve715
