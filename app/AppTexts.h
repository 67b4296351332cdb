#pragma once

#include <QString>
#include <QStringList>

// Every text that the main window around the form shows its user, in one place.
namespace ve715::texts {

inline const QString Untitled = QStringLiteral("Untitled");
inline const QString Licence = QStringLiteral("GPL-3.0-or-later");

inline QString about(const QString &version, const QString &settingsFile, const QString &qtVersion)
{
    return QStringLiteral("ve715-config %1\n"
                          "Configuration tool for the Duvidav VE715 APRS GPS tracker\n"
                          "\n"
                          "Licence: %2\n"
                          "Settings file: %3\n"
                          "Qt %4")
        .arg(version, Licence, settingsFile, qtVersion);
}

inline QString recentFileGone(const QString &path)
{
    return QStringLiteral("%1 is no longer there , it is taken off Open Recent .").arg(path);
}

// What Undo names the replacements of the whole form by.
inline const QString LoadDefaultName = QStringLiteral("Load Default");
inline const QString ReadConfigName = QStringLiteral("Read Config");
inline const QString OpenName = QStringLiteral("Open");
inline const QString NewName = QStringLiteral("New");
inline const QString ApplyTemplateName = QStringLiteral("Apply Template");
// What the lasting serial log names the other procedures by.
inline const QString WriteConfigName = QStringLiteral("Write Config");
inline const QString VerifyName = QStringLiteral("Verify");
inline const QString ExitName = QStringLiteral("Exit");
// The status bar, after Undo.
inline QString undone(const QString &replacedBy)
{
    return QStringLiteral("Undone: %1 . The form is as it was before it .").arg(replacedBy);
}
inline QString undoCaption(const QString &replacedBy)
{
    return replacedBy.isEmpty() ? QStringLiteral("&Undo")
                                : QStringLiteral("&Undo %1").arg(replacedBy);
}

// Configuration files.
inline const QString ConfigExtension = QStringLiteral(".ve715");
inline const QString ConfigFilter = QStringLiteral("VE715 configuration (*.ve715)");
inline const QString OpenTitle = QStringLiteral("Open");
inline const QString SaveAsTitle = QStringLiteral("Save As");
inline const QString OpenBackupTitle = QStringLiteral("Open Backup");
inline const QString ApplyTemplateTitle = QStringLiteral("Apply Template");
inline QString opened(const QString &fileName)
{
    return QStringLiteral("Opened %1 .").arg(fileName);
}
inline QString templateApplied(const QString &fileName)
{
    return QStringLiteral("Applied %1 .").arg(fileName);
}
inline QString saved(const QString &fileName)
{
    return QStringLiteral("Saved %1 .").arg(fileName);
}
inline QString replaceQuestion(const QString &fileName)
{
    return QStringLiteral("%1 exists already . Replace it ?").arg(fileName);
}
inline QString saveChangesQuestion(const QString &name)
{
    return QStringLiteral("The configuration has changes that are not saved . Save them to %1 ?")
        .arg(name);
}
inline const QString NoRecentFiles = QStringLiteral("No recent files");
// The question's buttons, with a key each.
inline const QString SaveButton = QStringLiteral("&Save");
inline const QString DiscardButton = QStringLiteral("&Discard");
inline const QString CancelButton = QStringLiteral("&Cancel");
// What a save dialog proposes for a form that has no file yet, e.g. "DL1ABC-9.ve715".
inline QString proposedFileName(const QString &callsign, const QString &ssid)
{
    return QStringLiteral("%1-%2.ve715").arg(callsign, ssid);
}
inline const QString UntitledFileName = QStringLiteral("untitled.ve715");

// The status bar.
inline const QString Modified = QStringLiteral("Modified");
inline const QString FormCleared
    = QStringLiteral("New : the form is empty , as at start-up . Edit > Undo gives it back .");
inline const QString ReadStopped = QStringLiteral("Read Config was stopped .");
// After Apply Template, e.g. "Callsign DL1ABC and Ssid 9 kept from the form ."
inline QString templateKept(const QString &callsign, const QString &ssid)
{
    return QStringLiteral("Callsign %1 and Ssid %2 kept from the form .").arg(callsign, ssid);
}
inline const QString VerifyStopped = QStringLiteral("Verify was stopped .");
inline QString noUserGuide(const QString &expected)
{
    return QStringLiteral("The user guide is not installed ; it belongs at %1 .").arg(expected);
}

// What a screen reader calls the status bar's widgets.
inline const QString PathLabelName = QStringLiteral("Configuration file");
inline const QString ProgressName = QStringLiteral("Progress");

// Help.
inline const QString AboutTitle = QStringLiteral("About ve715-config");
inline const QString DiagnosticsCopied
    = QStringLiteral("Diagnostics copied to the clipboard , ready for a bug report .");

// Verify.
inline const QString VerifySame
    = QStringLiteral("Verify: the tracker holds what the window shows .");
inline QString verifyDiffers(const QStringList &fields)
{
    return QStringLiteral("Verify: the tracker holds other values for %1 .")
        .arg(fields.join(QStringLiteral(", ")));
}
inline QString notCompared(const QStringList &fields)
{
    return QStringLiteral("%1 not compared , Write would not send them : %2 .")
        .arg(fields.size())
        .arg(fields.join(QStringLiteral(", ")));
}
// The Verify window.
inline const QString VerifyWindowTitle = QStringLiteral("Verify");
inline const QString VerifyFieldColumn = QStringLiteral("Field");
inline const QString VerifyWindowColumn = QStringLiteral("Window");
inline const QString VerifyTrackerColumn = QStringLiteral("Tracker");
inline const QString VerifyResultColumn = QStringLiteral("Result");
inline const QString VerifySameResult = QStringLiteral("same");
inline const QString VerifyDiffersResult = QStringLiteral("differs");
inline QString notComparedResult(const QString &why)
{
    return QStringLiteral("not compared: %1").arg(why);
}
inline const QString WriteWouldNotSend = QStringLiteral("Write would not send it");
inline const QString CopyButton = QStringLiteral("&Copy");
inline const QString CloseButton = QStringLiteral("Close");
// The status line's summary when the whole result does not fit its three lines.
inline QString verifyDiffersSeeWindow(qsizetype count)
{
    return QStringLiteral("Verify: %1 fields differ ; see the Verify window .").arg(count);
}

// A field's tooltip while Verify's mark is on it.
inline QString trackerHolds(const QString &value)
{
    return QStringLiteral("The tracker holds: %1").arg(value);
}

} // namespace ve715::texts
