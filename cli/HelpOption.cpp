/*
 * Defines the help option and recognises it both as a bare argument and in the list meant for the
 * parser. One compile-time constant switches the Windows spellings for all these functions, so
 * they accept the same ones.
 */
#include "cli/HelpOption.h"

#include "cli/Texts.h"

namespace ve715::cli {
namespace {

#ifdef Q_OS_WIN
constexpr bool WindowsSpelling = true;
#else
constexpr bool WindowsSpelling = false;
#endif

QStringList helpNames()
{
    QStringList names { QStringLiteral("h"), QStringLiteral("help") };
    // Names carry no dash here: "?" is what the parser matches for "-?".
    if (WindowsSpelling)
        names.prepend(QStringLiteral("?"));
    return names;
}

} // namespace

const QCommandLineOption &helpOption()
{
    static const QCommandLineOption help(helpNames(), texts::helpOptionDescription());
    return help;
}

bool isHelpArgument(const QString &argument)
{
    if (argument == u"--help" || argument == u"-h")
        return true;
    return WindowsSpelling && (argument == u"-?" || argument == u"/?");
}

QStringList withHelpForParser(QStringList arguments)
{
    if (!WindowsSpelling)
        return arguments;
    // Only an argument that is exactly "/?" changes; the list is a copy, so the caller's stays as
    // it was.
    for (QString &argument : arguments) {
        if (argument == u"/?")
            argument = QStringLiteral("-?");
    }
    return arguments;
}

} // namespace ve715::cli
