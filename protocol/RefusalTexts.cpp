/*
 * Builds the reasons that name a field: each puts the field's caption before a translated
 * sentence, which therefore begins with its own blank.
 */
#include "protocol/RefusalTexts.h"

#include "fields/FieldTable.h"

#include <QCoreApplication>

namespace ve715::refusal {

// Fields are named by their caption in the window, which is what the user looks for.

QString unstorableCharactersReason(Field field)
{
    return fieldDisplayName(field)
        + QCoreApplication::translate(
            "RefusalTexts", " holds characters the tracker cannot store .");
}

QString commandMarkReason(Field field)
{
    return fieldDisplayName(field)
        + QCoreApplication::translate(
            "RefusalTexts", " holds \"@\" , which the tracker reads as a command .");
}

// The limit is filled into the translated sentence before the caption is joined on, so a percent
// sign in a caption would not be taken for a marker.
QString tooLongReason(Field field, qsizetype limit)
{
    return fieldDisplayName(field)
        + QCoreApplication::translate("RefusalTexts",
            " is longer than %1 characters , the tracker would not give it back whole .")
              .arg(limit);
}

QString notAListedValueReason(Field field)
{
    return fieldDisplayName(field)
        + QCoreApplication::translate("RefusalTexts", " takes only the values of its list .");
}

// The length replaces %1 and the limit %2, so a translation may swap the two markers and still
// show the right numbers.
QString longerThanBox(Field field, qsizetype length, int limit)
{
    return fieldDisplayName(field)
        + QCoreApplication::translate(
            "RefusalTexts", " is %1 characters; the window takes %2, the tracker may keep fewer")
              .arg(length)
              .arg(limit);
}

} // namespace ve715::refusal
