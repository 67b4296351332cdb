#pragma once

#include <QCommandLineOption>
#include <QStringList>

namespace ve715::cli {

// The help option as the platform's programs take it: -h and --help, and on Windows -? and
// /? too.
const QCommandLineOption &helpOption();

// Whether an argument asks for help by itself (the program's first argument).
bool isHelpArgument(const QString &argument);

// The arguments as QCommandLineParser takes them: on Windows "/?" is spelt "-?", since the
// parser knows options by their dash alone; elsewhere unchanged.
QStringList withHelpForParser(QStringList arguments);

} // namespace ve715::cli
