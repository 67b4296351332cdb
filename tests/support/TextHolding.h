#pragma once

#include "fields/Field.h"

#include <QString>

// A text for the field that passes its other checks of Write, with `inner` in the middle of
// it: for the tests that a character in any text field is refused, whatever else it holds.
inline QString textHolding(ve715::Field field, const QString &inner)
{
    using ve715::Field;
    switch (field) {
    case Field::DelayTime:
        return QStringLiteral("00") + inner + QStringLiteral("5");
    case Field::Frequency:
        return QStringLiteral("144.") + inner + QStringLiteral("400");
    case Field::Overlay:
        return inner;
    default:
        return QStringLiteral("AB") + inner + QStringLiteral("CD");
    }
}
