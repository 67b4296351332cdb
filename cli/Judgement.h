#pragma once

#include "protocol/WriteChecks.h"

#include <QList>

namespace ve715::cli {

// What Write's checks say of a file's fields: the values Write would refuse; then the
// warnings, first the texts it would send whole though their boxes take fewer characters,
// then the advice on values that are unusual on the air (which never refuses).
struct Judgement {
    QList<Refusal> refusals;
    QList<TextWarning> warnings;

    const Refusal *refusalOf(Field field) const;
    const TextWarning *warningOf(Field field) const; // the first
    QList<TextWarning> warningsOf(Field field) const;
};

// The reasons in English for JSON, whose readers are scripts; else in the user's language.
Judgement judge(const FieldValues &fields, bool forJson);

} // namespace ve715::cli
