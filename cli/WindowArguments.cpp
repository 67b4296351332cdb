/*
 * Sorts the arguments of a start without a command into file names, the log file and Qt's own
 * options, and stops at the first one it can't accept. Qt's options are checked against a table
 * that tells how each may carry its value, and are then left for Qt to take. A caller has to look
 * at problem first: after a refusal the other members hold only what came before it.
 */
#include "cli/WindowArguments.h"

#include "cli/Texts.h"

#include <QLatin1StringView>

#include <algorithm>

namespace ve715::cli {
namespace {

struct QtOption {
    QLatin1StringView name;
    bool nextIsValue;    // "-style Fusion"
    bool valueAfterSign; // "-style=Fusion"
};

// The options that QGuiApplication, QApplication and the X11 platform take out of the
// arguments for themselves.
constexpr QtOption QtOptions[] = {
    { QLatin1StringView("style"), true, true },
    { QLatin1StringView("stylesheet"), true, true },
    { QLatin1StringView("widgetcount"), false, false },
    { QLatin1StringView("reverse"), false, false },
    { QLatin1StringView("qmljsdebugger"), false, true },
    { QLatin1StringView("platform"), true, false },
    { QLatin1StringView("platformpluginpath"), true, false },
    { QLatin1StringView("platformtheme"), true, false },
    { QLatin1StringView("plugin"), true, false },
    { QLatin1StringView("qwindowgeometry"), true, false },
    { QLatin1StringView("qwindowicon"), true, false },
    { QLatin1StringView("qwindowtitle"), true, false },
    { QLatin1StringView("session"), true, false },
    { QLatin1StringView("display"), true, false },
    { QLatin1StringView("geometry"), true, false },
    { QLatin1StringView("title"), true, false },
    { QLatin1StringView("icon"), true, false },
    { QLatin1StringView("nograb"), false, false },
    { QLatin1StringView("dograb"), false, false },
};

const QtOption *qtOptionNamed(QStringView name)
{
    const auto found = std::find_if(std::begin(QtOptions), std::end(QtOptions),
        [name](const QtOption &option) { return option.name == name; });
    // Null stands for a name that is not in the table; the comparison is exact, so "Style" is not
    // found.
    return found == std::end(QtOptions) ? nullptr : found;
}

// The window's own option; with two dashes only, as the commands take it.
const QString LogOption = QStringLiteral("--log");

} // namespace

WindowArguments parseWindowArguments(const QStringList &arguments)
{
    WindowArguments result;
    // One log file takes the serial log: as on the commands, a repeated --log is refused
    // rather than one of the files silently left without it.
    bool logGiven = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // A single "-" counts as a file name, as does an empty argument.
        if (!argument.startsWith(u'-') || argument == u"-") {
            result.files << argument;
            continue;
        }
        const bool logOption = argument == LogOption || argument.startsWith(LogOption + u'=');
        // Both spellings count as the same option: "--log a --log=b" is refused at the second one.
        if (logOption && logGiven) {
            result.problem = texts::repeatedFileOption(LogOption);
            break;
        }
        logGiven = logGiven || logOption;
        if (argument == LogOption) {
            // The next argument is the value whatever it looks like, even with a dash in front;
            // stepping i here keeps the loop from judging it again.
            if (++i == arguments.size()) {
                result.problem = texts::missingValue(argument);
                break;
            }
            result.logFile = arguments[i];
            continue;
        }
        if (argument.startsWith(LogOption + u'=')) {
            // For "--log=a.txt" the option's 5 characters and the sign are skipped, which leaves
            // "a.txt".
            result.logFile = argument.mid(LogOption.size() + 1);
            continue;
        }
        // Qt reads "--style" as "-style".
        QStringView name = QStringView(argument).mid(argument.startsWith(u"--") ? 2 : 1);
        // From "-style=Fusion" the name is "style=Fusion" with the sign at 5, so the lookup is for
        // "style".
        const qsizetype sign = name.indexOf(u'=');
        const bool hasValue = sign >= 0;
        if (hasValue)
            name = name.left(sign);
        const QtOption *option = qtOptionNamed(name);
        // "-platform=xcb" is refused although the name is known, as the table allows its value
        // only as the next argument.
        if (!option || (hasValue && !option->valueAfterSign)) {
            result.problem = texts::unknownArgument(argument);
            break;
        }
        if (name == u"platform")
            result.platformChosen = true;
        // The value is stepped over, not examined; Qt reads it itself.
        if (option->nextIsValue && !hasValue) {
            if (++i == arguments.size()) {
                result.problem = texts::missingValue(argument);
                break;
            }
        } else if (!option->nextIsValue && option->valueAfterSign && !hasValue) {
            // This is for an option whose value can only follow a sign, such as "-qmljsdebugger"
            // given bare.
            result.problem = texts::missingValue(argument);
            break;
        }
    }
    return result;
}

} // namespace ve715::cli
