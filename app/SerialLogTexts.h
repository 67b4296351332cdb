#pragma once

#include <QCoreApplication>
#include <QString>

// Every text of the serial log window, in one place.
namespace ve715::logview {

inline QString WindowTitle()
{
    return QCoreApplication::translate("SerialLogTexts", "Serial Log");
}
inline QString Copy()
{
    return QCoreApplication::translate("SerialLogTexts", "Copy");
}
inline QString Save()
{
    return QCoreApplication::translate("SerialLogTexts", "Save");
}
inline QString Clear()
{
    return QCoreApplication::translate("SerialLogTexts", "Clear");
}
inline QString Close()
{
    return QCoreApplication::translate("SerialLogTexts", "Close");
}
inline QString SaveDialogTitle()
{
    return QCoreApplication::translate("SerialLogTexts", "Save Serial Log");
}
inline const QString SaveFileName = QStringLiteral("ve715-serial.log");
inline QString SaveFilter()
{
    return QCoreApplication::translate("SerialLogTexts", "Log files (*.log);;All files (*)");
}

// E.g. "The serial log cannot be saved to /tmp/x/a.log , Permission denied ."
inline QString saveFailure(const QString &path, const QString &systemReason)
{
    return QCoreApplication::translate(
        "SerialLogTexts", "The serial log cannot be saved to %1 , %2 .")
        .arg(path, systemReason);
}

} // namespace ve715::logview
