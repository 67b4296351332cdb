#pragma once

#include "app/cli/PortEnvironment.h"

#include <QString>
#include <QStringList>

// Every text of the command line that a user reads, in one place.
namespace ve715::cli::texts {

// The program and its commands.
QString overviewHelp(const QString &commandList);
QString versionLine();
QString programError(const QString &message);  // "ve715-config: " and the message
QString commandPrefix(const QString &command); // "ve715-config NAME: "
QString outputFailed();

// Usage errors.
QString helpHint(const QString &command); // for the program itself when empty
QString helpOptionDescription();
QString unknownArgument(const QString &argument);
QString unknownOption(const QString &option);
QString missingValue(const QString &option);
QString missingArgument(const QString &name);
QString unexpectedArgument(const QString &argument);
QString answersAlone(const QString &option);

// PORT.
QString noSuchComPort(const QString &name);
QString autoFoundNone(const QStringList &otherDevices);
QString autoFoundSeveral(const QStringList &usbDevices);

// ports.
QString portsDescription();
QString noPortFound();
QStringList portsHeader();
QString portState(const PortCheck &check);
QString portStateNote(LinkError state); // empty for a state that needs none

} // namespace ve715::cli::texts
