/*
 * Answers both questions with empty results, so callers need no Windows case.
 */
#include "app/UserAccess.h"

namespace ve715 {

QStringList groupsOfThisLogin()
{
    return {};
}

QString accessOf(const QString &)
{
    return {};
}

} // namespace ve715
