#pragma once

#include <QString>
#include <QStringList>

namespace ve715::cli {

// The arguments of a start without a command, which opens the window.
struct WindowArguments {
    QStringList files;           // the arguments that are no option, in their order
    QString logFile;             // of --log FILE, given at most once; empty for none
    bool platformChosen = false; // -platform NAME: Qt's platform plugin is the user's choice
    QString problem;             // why the arguments are refused; empty when the window may open
};

// Checks the arguments for the window before any window system is reached, so that a wrong
// one is refused without a display: the window's own --log FILE (or --log=FILE), Qt's
// standard options (-style NAME, -platform NAME, -reverse, ... with one dash or two), which
// QApplication then takes, and file names.
WindowArguments parseWindowArguments(const QStringList &arguments);

} // namespace ve715::cli
