/*
 * Holds the wording of the command line: the general help, usage errors, the automatic port choice
 * and the port list. The functions only build strings and print nothing, so the caller picks the
 * stream. Some messages carry the program's name already, while others are bare sentences for a
 * caller to prefix.
 */
#include "app/cli/Texts.h"

namespace ve715::cli::texts {

// "%1" takes the finished command list, whose lines must each end in a line break to keep the
// blank line after it. The exit statuses are plain text here, so a change to the codes needs a
// change here too. A signal's status is 128 plus its number: SIGINT is 2, giving 130, and SIGTERM
// is 15, giving 143.
QString overviewHelp(const QString &commandList)
{
    return QStringLiteral(
        "Usage: ve715-config [--help | --version]\n"
        "       ve715-config [Qt options, such as -style NAME or -platform NAME]\n"
        "       ve715-config COMMAND [options] [arguments]\n"
        "Configures the Duvidav VE715 APRS GPS tracker over a serial port. Without a\n"
        "command it opens its window; a command runs without a display.\n"
        "\n"
        "Commands:\n"
        "%1"
        "\n"
        "\"ve715-config COMMAND --help\" describes a command and its options.\n"
        "\n"
        "Exit status:\n"
        "  0      done\n"
        "  1      any other failure, such as output that cannot be written\n"
        "  2      usage: an unknown command, option, field or list value\n"
        "  3      the port cannot be opened or went away, or auto finds none or several\n"
        "  4      the tracker did not answer\n"
        "  5      a value refused before sending, or the tracker did not acknowledge\n"
        "  6      verify or diff found differences\n"
        "  7      a configuration file cannot be read or is not valid\n"
        "  128+n  stopped by signal n: Ctrl+C 130, SIGTERM 143, SIGHUP 129\n")
        .arg(commandList);
}

QString versionLine()
{
    // VE715_VERSION must be a string literal, as the compiler joins it to the text before it.
    return QStringLiteral("ve715-config " VE715_VERSION);
}

QString programError(const QString &message)
{
    return QStringLiteral("ve715-config: ") + message;
}

// Ends in a space so that the message can follow directly: "read" gives "ve715-config read: ".
QString commandPrefix(const QString &command)
{
    return QStringLiteral("ve715-config %1: ").arg(command);
}

QString outputFailed()
{
    // Already carries the program's name through programError(), so it needs no further prefix.
    return programError(QStringLiteral("could not write to standard output."));
}

QString helpHint(const QString &command)
{
    // No command means the error arose before one was known, so the hint points to the general
    // help.
    if (command.isEmpty())
        return QStringLiteral("See \"ve715-config --help\".");
    return QStringLiteral("See \"ve715-config %1 --help\".").arg(command);
}

QString helpOptionDescription()
{
    return QStringLiteral("Show this help.");
}

QString unknownArgument(const QString &argument)
{
    return QStringLiteral("unknown argument \"%1\".").arg(argument);
}

QString unknownOption(const QString &option)
{
    return QStringLiteral("unknown option \"%1\".").arg(option);
}

QString missingValue(const QString &option)
{
    return QStringLiteral("%1 needs a value.").arg(option);
}

QString missingArgument(const QString &name)
{
    return QStringLiteral("%1 is missing.").arg(name);
}

QString unexpectedArgument(const QString &argument)
{
    return QStringLiteral("unexpected argument \"%1\".").arg(argument);
}

QString answersAlone(const QString &option)
{
    return QStringLiteral("%1 takes no other argument.").arg(option);
}

QString noSuchComPort(const QString &name)
{
    return QStringLiteral("%1: No such port . \"ve715-config ports\" lists the ports there are.")
        .arg(name);
}

// Other serial devices are named if there are any, since the user may have meant one of them. With
// ttyS0 and ttyS1 the text reads "only ttyS0, ttyS1"; with none, only the cable is left to
// suggest.
QString autoFoundNone(const QStringList &otherDevices)
{
    const QString none = QStringLiteral("-p auto: no USB serial adapter is present");
    if (otherDevices.isEmpty())
        return none + QStringLiteral(". Check the cable.");
    return none
        + QStringLiteral(", only %1. Name the port with -p COMn or -p DEVICE.")
              .arg(otherDevices.join(QStringLiteral(", ")));
}

QString autoFoundSeveral(const QStringList &usbDevices)
{
    // Each arg() fills the lowest marker left, so the count must come before the names. Two
    // adapters give "2 USB serial adapters are present:" and then both names.
    return QStringLiteral("-p auto: %1 USB serial adapters are present: %2. Name one with -p.")
        .arg(usbDevices.size())
        .arg(usbDevices.join(QStringLiteral(", ")));
}

QString portsDescription()
{
    return QStringLiteral("List the COM ports: devices, USB adapters, which are in use.");
}

QString noPortFound()
{
    return QStringLiteral(
        "No serial port found. Check the cable; on Linux, that your user is in the dialout group.");
}

QStringList portsHeader()
{
    return { QStringLiteral("Port"), QStringLiteral("Device"), QStringLiteral("State"),
        QStringLiteral("Adapter") };
}

// A short state for the list. The errors without a word of their own share "fails", followed by
// the system's text when there is one.
QString portState(const PortCheck &check)
{
    // The cases are all spelled out without a default, so that a compiler can warn when LinkError
    // gains a value not handled here.
    switch (check.error) {
    case LinkError::None:
        return QStringLiteral("free");
    case LinkError::Busy:
        return QStringLiteral("in use");
    case LinkError::PermissionDenied:
        return QStringLiteral("denied");
    case LinkError::NoSuchPort:
        return QStringLiteral("missing");
    case LinkError::AlreadyOpen:
    case LinkError::NotAccepted:
    case LinkError::Lost:
    case LinkError::Other:
        break;
    }
    return check.systemText.isEmpty() ? QStringLiteral("fails")
                                      : QStringLiteral("fails: %1").arg(check.systemText);
}

// A longer explanation for the three states that the user can act on. Every other state, a free
// port included, gives an empty string, which means there is no note to show. Each note opens with
// the word portState() uses, so the two must be changed together.
QString portStateNote(LinkError state)
{
    switch (state) {
    case LinkError::Busy:
        return QStringLiteral("in use: another program holds the port.");
    case LinkError::PermissionDenied:
        return QStringLiteral("denied: you may not use the device; on Linux add your user to the "
                              "dialout group and log in again.");
    case LinkError::NoSuchPort:
        return QStringLiteral("missing: the [Ports] entry names a device that is not there.");
    default:
        return {};
    }
}

} // namespace ve715::cli::texts
