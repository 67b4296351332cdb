/*
 * Finds no problem with any path, links included, without looking.
 */
#include "files/OwnLink.h"

namespace ve715::files {

QString foreignLinkProblem(const QString &)
{
    return {};
}

} // namespace ve715::files
