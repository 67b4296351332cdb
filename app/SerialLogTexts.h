#pragma once

#include <QString>

// Every text of the serial log window, in one place.
namespace ve715::logview {

inline const QString WindowTitle = QStringLiteral("Serial Log");
inline const QString Copy = QStringLiteral("Copy");
inline const QString Save = QStringLiteral("Save");
inline const QString Clear = QStringLiteral("Clear");
inline const QString Close = QStringLiteral("Close");
inline const QString SaveDialogTitle = QStringLiteral("Save Serial Log");
inline const QString SaveFileName = QStringLiteral("ve715-serial.log");
inline const QString SaveFilter = QStringLiteral("Log files (*.log);;All files (*)");

// E.g. "The serial log cannot be saved to /tmp/x/a.log , Permission denied ."
inline QString saveFailure(const QString &path, const QString &systemReason)
{
    return QStringLiteral("The serial log cannot be saved to %1 , %2 .").arg(path, systemReason);
}

} // namespace ve715::logview
