/*
 * Gathers what the write checks and the APRS advice say of a set of fields, and looks the results
 * up by field. judge() fills the refusals first, because they decide which advice is kept.
 */
#include "cli/Judgement.h"

#include "aprs/Advice.h"
#include "files/Languages.h"

#include <algorithm>

namespace ve715::cli {

const Refusal *Judgement::refusalOf(Field field) const
{
    const auto found = std::find_if(refusals.begin(), refusals.end(),
        [field](const Refusal &refusal) { return refusal.field == field; });
    // The pointer leads into the list itself, so it holds only while the Judgement lives and its
    // list is unchanged.
    return found == refusals.end() ? nullptr : &*found;
}

const TextWarning *Judgement::warningOf(Field field) const
{
    const auto found = std::find_if(warnings.begin(), warnings.end(),
        [field](const TextWarning &warning) { return warning.field == field; });
    return found == warnings.end() ? nullptr : &*found;
}

QList<TextWarning> Judgement::warningsOf(Field field) const
{
    QList<TextWarning> found;
    for (const TextWarning &warning : warnings) {
        if (warning.field == field)
            found << warning;
    }
    return found;
}

Judgement judge(const FieldValues &fields, bool forJson)
{
    // Must stand before the checks, since their reasons are built as texts while it is in scope.
    const EnglishTexts english(forJson);
    Judgement judgement { allRefusals(fields), textWarnings(fields) };
    // Advice on a value Write refuses would only say it twice.
    for (const aprs::Advice &advice : aprs::adviceOn(fields)) {
        if (!judgement.refusalOf(advice.field))
            judgement.warnings << TextWarning { advice.field, advice.reason, advice.code };
    }
    return judgement;
}

} // namespace ve715::cli
