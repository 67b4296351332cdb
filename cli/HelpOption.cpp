/*
 * Builds the help option and recognises its spellings. A "/?" must pass through
 * withHelpForParser() before parsing, where the "?" name registered here then matches it.
 */
#include "cli/HelpOption.h"

#include "cli/HelpSpelling.h"
#include "cli/Texts.h"

namespace ve715::cli {
namespace {

QStringList helpNames()
{
    QStringList names { QStringLiteral("h"), QStringLiteral("help") };
    if (takesWindowsHelpSpelling())
        names.prepend(QStringLiteral("?"));
    return names;
}

} // namespace

const QCommandLineOption &helpOption()
{
    // Built on the first call and shared afterwards, so the description is fetched once, in the
    // language then in force.
    static const QCommandLineOption help(helpNames(), texts::helpOptionDescription());
    return help;
}

bool isHelpArgument(const QString &argument)
{
    if (argument == u"--help" || argument == u"-h")
        return true;
    return takesWindowsHelpSpelling() && (argument == u"-?" || argument == u"/?");
}

QStringList withHelpForParser(QStringList arguments)
{
    if (!takesWindowsHelpSpelling())
        return arguments;
    for (QString &argument : arguments) {
        if (argument == u"/?")
            argument = QStringLiteral("-?");
    }
    return arguments;
}

} // namespace ve715::cli
