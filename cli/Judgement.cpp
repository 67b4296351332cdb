/*
 * Runs the checks on a set of values once and keeps the refusals and warnings for look-up by
 * field. The pointers handed out point into the Judgement's own lists, so they hold only while it
 * lives and those lists are unchanged.
 */
#include "cli/Judgement.h"

#include "files/Languages.h"

#include <algorithm>

namespace ve715::cli {

const Refusal *Judgement::refusalOf(Field field) const
{
    // The first match in list order is given when a field has several refusals.
    const auto found = std::find_if(refusals.begin(), refusals.end(),
        [field](const Refusal &refusal) { return refusal.field == field; });
    return found == refusals.end() ? nullptr : &*found;
}

const TextWarning *Judgement::warningOf(Field field) const
{
    const auto found = std::find_if(warnings.begin(), warnings.end(),
        [field](const TextWarning &warning) { return warning.field == field; });
    return found == warnings.end() ? nullptr : &*found;
}

Judgement judge(const FieldValues &fields, bool forJson)
{
    // Lives until the result is built, so it spans both calls below.
    const EnglishTexts english(forJson);
    return { allRefusals(fields), textWarnings(fields) };
}

} // namespace ve715::cli
