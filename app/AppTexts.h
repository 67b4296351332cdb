/*
 * Builds the words that the main window and its Verify, Backups, Messages and Ports windows show,
 * nearly all through functions that return a finished string. The translated ones are functions
 * and not constants because translate looks the words up at the call, so a text follows the
 * translators installed by then. The lookup goes by the context AppTexts and the English source,
 * so a reworded source loses its translation until the translation files follow. Values go in as
 * they are given, neither trimmed nor checked. Nothing here keeps state or acts: where a text says
 * that something happened, the caller has to do it.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Every text that the main window around the form shows its user, in one place.
namespace ve715::texts {

inline QString Untitled()
{
    return QCoreApplication::translate("AppTexts", "Untitled");
}
// A constant and no function, since a licence identifier reads the same in every language and
// needs no lookup.
inline const QString Licence = QStringLiteral("GPL-3.0-or-later");

inline QString about(const QString &version, const QString &settingsFile, const QString &qtVersion)
{
    // One arg call with four values replaces all the markers in a single pass. Chained calls would
    // search the text already filled in, so a settings path that holds "%4" would have the Qt
    // version put into it.
    return QCoreApplication::translate("AppTexts",
        "ve715-config %1\n"
        "Configuration tool for the Duvidav VE715 APRS GPS tracker\n"
        "\n"
        "Licence: %2\n"
        "Settings file: %3\n"
        "Qt %4")
        .arg(version, Licence, settingsFile, qtVersion);
}

// Tells the user that the entry is gone from the menu, so the caller has to take the path off its
// list as well.
inline QString recentFileGone(const QString &path)
{
    return QCoreApplication::translate(
        "AppTexts", "%1 is no longer there , it is taken off Open Recent .")
        .arg(path);
}

// The status bar: the texts Write sends whole though their boxes take fewer characters.
inline QString textWarnings(const QStringList &warnings)
{
    // The separator stands between the warnings and the closing stop after the last one: "a" and
    // "b" give "a . b .". An empty list gives a lone " .", so this text is meant for at least one
    // warning.
    return warnings.join(QStringLiteral(" . ")) + QStringLiteral(" .");
}

// What Undo names the replacements of the whole form by.
inline QString LoadDefaultName()
{
    // Also read inside longer texts: undoCaption makes "&Undo Load Default" of it, and undone puts
    // it after "Undone:".
    return QCoreApplication::translate("AppTexts", "Load Default");
}
inline QString ReadConfigName()
{
    return QCoreApplication::translate("AppTexts", "Read Config");
}
inline QString OpenName()
{
    return QCoreApplication::translate("AppTexts", "Open");
}
inline QString NewName()
{
    return QCoreApplication::translate("AppTexts", "New");
}
inline QString ApplyTemplateName()
{
    return QCoreApplication::translate("AppTexts", "Apply Template");
}
// What the lasting serial log names the other procedures by.
inline QString WriteConfigName()
{
    return QCoreApplication::translate("AppTexts", "Write Config");
}
inline QString VerifyName()
{
    return QCoreApplication::translate("AppTexts", "Verify");
}
inline QString ExitName()
{
    return QCoreApplication::translate("AppTexts", "Exit");
}
// The status bar, after Undo.
inline QString undone(const QString &replacedBy)
{
    return QCoreApplication::translate("AppTexts", "Undone: %1 . The form is as it was before it .")
        .arg(replacedBy);
}
inline QString undoCaption(const QString &replacedBy)
{
    // An empty name takes the bare "&Undo", a source string of its own, so no space is left
    // hanging after the word. "Open" gives "&Undo Open". The & makes U the key in both.
    return replacedBy.isEmpty()
        ? QCoreApplication::translate("AppTexts", "&Undo")
        : QCoreApplication::translate("AppTexts", "&Undo %1").arg(replacedBy);
}

// Configuration files.
inline const QString ConfigExtension = QStringLiteral(".ve715");
// Repeats the value of ConfigExtension by hand, as proposedFileName and UntitledFileName do, so a
// new extension has to be changed in each of them. A translation must keep the pattern in the
// brackets unchanged, because a file dialog filters by it.
inline QString ConfigFilter()
{
    return QCoreApplication::translate("AppTexts", "VE715 configuration (*.ve715)");
}
// Has the same context and source as OpenName, so the two share one translation. A language that
// needs different words for the title and for Undo's name would need a disambiguation in the
// translate call.
inline QString OpenTitle()
{
    return QCoreApplication::translate("AppTexts", "Open");
}
inline QString SaveAsTitle()
{
    return QCoreApplication::translate("AppTexts", "Save As");
}
inline QString OpenBackupTitle()
{
    return QCoreApplication::translate("AppTexts", "Open Backup");
}
inline QString ApplyTemplateTitle()
{
    return QCoreApplication::translate("AppTexts", "Apply Template");
}
inline QString opened(const QString &fileName)
{
    return QCoreApplication::translate("AppTexts", "Opened %1 .").arg(fileName);
}
inline QString FormName()
{
    return QCoreApplication::translate("AppTexts", "The form");
}
inline QString BackupsWindowTitle()
{
    return QCoreApplication::translate("AppTexts", "Backups");
}
// The Backups window takes its number of columns from this list and fills its cells in the same
// order, so a column added, removed or moved here has to change in BackupsWindow::refresh too.
inline QStringList backupsHeader()
{
    return { QCoreApplication::translate("AppTexts", "Date"),
        QCoreApplication::translate("AppTexts", "Callsign-SSID"),
        QCoreApplication::translate("AppTexts", "Device"),
        QCoreApplication::translate("AppTexts", "Tracker version") };
}
// The letters after & are the keys of the Backups window's buttons: F here, T and W in the next
// two. They share one window, so they must differ from each other in a translation as well.
inline QString CompareWithFormButton()
{
    return QCoreApplication::translate("AppTexts", "Compare with the &Form");
}
inline QString CompareTwoButton()
{
    return QCoreApplication::translate("AppTexts", "Compare the &Two");
}
inline QString WriteBackupButton()
{
    return QCoreApplication::translate("AppTexts", "&Write to the Tracker");
}
// The summary above the table of a comparison of backups: which record is in which column.
inline QString backupComparedWith(const QString &window, const QString &other)
{
    // The words in brackets stand for column headings, so they have to match VerifyWindowColumn
    // and VerifyTrackerColumn, also when translated; otherwise the reader can't tell which backup
    // is in which column.
    return QCoreApplication::translate("AppTexts", "%1 (Window) beside %2 (Tracker) :")
        .arg(window, other);
}
inline QString MessagesWindowTitle()
{
    return QCoreApplication::translate("AppTexts", "Messages");
}
inline QString copyOfBackup(const QString &backupName)
{
    return QCoreApplication::translate("AppTexts", "Untitled (copy of %1)").arg(backupName);
}
// Promises that Save asks for a name, so a form opened this way must not carry the backup's path
// as its own file.
inline QString openedCopyOfBackup(const QString &backupName)
{
    return QCoreApplication::translate("AppTexts",
        "Opened a copy of the backup %1 : backups are never rewritten , Save asks for a new name .")
        .arg(backupName);
}
inline QString backupNotRewritten(const QString &folder)
{
    return QCoreApplication::translate(
        "AppTexts", "Backups are never rewritten : save the form outside %1 .")
        .arg(folder);
}
inline QString templateApplied(const QString &fileName)
{
    return QCoreApplication::translate("AppTexts", "Applied %1 .").arg(fileName);
}
inline QString saved(const QString &fileName)
{
    return QCoreApplication::translate("AppTexts", "Saved %1 .").arg(fileName);
}
inline QString replaceQuestion(const QString &fileName)
{
    return QCoreApplication::translate("AppTexts", "%1 exists already . Replace it ?")
        .arg(fileName);
}
inline QString saveChangesQuestion(const QString &name)
{
    return QCoreApplication::translate(
        "AppTexts", "The configuration has changes that are not saved . Save them to %1 ?")
        .arg(name);
}
inline QString NoRecentFiles()
{
    return QCoreApplication::translate("AppTexts", "No recent files");
}
// The question's buttons, with a key each.
inline QString SaveButton()
{
    return QCoreApplication::translate("AppTexts", "&Save");
}
// D stands beside S for Save and C for Cancel. The three letters must stay different in a
// translation too, or a key no longer picks one button.
inline QString DiscardButton()
{
    return QCoreApplication::translate("AppTexts", "&Discard");
}
inline QString CancelButton()
{
    return QCoreApplication::translate("AppTexts", "&Cancel");
}
// What a save dialog proposes for a form that has no file yet, e.g. "DL1ABC-9.ve715".
inline QString proposedFileName(const QString &callsign, const QString &ssid)
{
    // Both parts go in as given: spaces around a callsign would end up in the proposed name.
    return QStringLiteral("%1-%2.ve715").arg(callsign, ssid);
}
// The same in every language, unlike Untitled, since it is a file name and not a caption.
inline const QString UntitledFileName = QStringLiteral("untitled.ve715");

// The status bar.
inline QString Modified()
{
    return QCoreApplication::translate("AppTexts", "Modified");
}
inline QString FormCleared()
{
    // Holds only as long as New is a step that Undo can take back, and it names the menu path, so
    // a renamed menu entry has to be renamed here too.
    return QCoreApplication::translate(
        "AppTexts", "New : the form is empty , as at start-up . Edit > Undo gives it back .");
}
inline QString ReadStopped()
{
    return QCoreApplication::translate("AppTexts", "Read Config was stopped .");
}
// After Apply Template, e.g. "Callsign DL1ABC and Ssid 9 kept from the form ."
inline QString templateKept(const QString &callsign, const QString &ssid)
{
    return QCoreApplication::translate("AppTexts", "Callsign %1 and Ssid %2 kept from the form .")
        .arg(callsign, ssid);
}
inline QString VerifyStopped()
{
    return QCoreApplication::translate("AppTexts", "Verify was stopped .");
}
inline QString noUserGuide(const QString &expected)
{
    return QCoreApplication::translate(
        "AppTexts", "The user guide is not installed ; it belongs at %1 .")
        .arg(expected);
}

// What a screen reader calls the status bar's widgets.
inline QString PathLabelName()
{
    return QCoreApplication::translate("AppTexts", "Configuration file");
}
inline QString ProgressName()
{
    return QCoreApplication::translate("AppTexts", "Progress");
}

// Help.
inline QString AboutTitle()
{
    return QCoreApplication::translate("AppTexts", "About ve715-config");
}
inline QString DiagnosticsCopied()
{
    return QCoreApplication::translate(
        "AppTexts", "Diagnostics copied to the clipboard , ready for a bug report .");
}

// Verify.
inline QString VerifySame()
{
    return QCoreApplication::translate(
        "AppTexts", "Verify: the tracker holds what the window shows .");
}
// Names each field in the order of the list. verifyDiffersSeeWindow is the short form, with the
// number of fields in place of their names.
inline QString verifyDiffers(const QStringList &fields)
{
    return QCoreApplication::translate(
        "AppTexts", "Verify: the tracker holds other values for %1 .")
        .arg(fields.join(QStringLiteral(", ")));
}
// The tracker's reply lacked lines: nothing was compared.
inline QString verifyLinesMissing(const QList<int> &lines)
{
    QStringList numbers;
    // Two digits at least, filled with a zero from the left: 3 becomes "03", 12 stays "12", and a
    // longer number isn't cut.
    for (const int line : lines)
        numbers << QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
    return (lines.size() == 1
            ? QCoreApplication::translate(
                "AppTexts", "Verify: the tracker's reply lacks line %1 , nothing was compared .")
            : QCoreApplication::translate(
                "AppTexts", "Verify: the tracker's reply lacks lines %1 , nothing was compared ."))
        .arg(numbers.join(QStringLiteral(", ")));
}
inline QString notCompared(const QStringList &fields)
{
    // The count fills %1 first and the names then fill %2: "Symbol" and "Overlay" give "2 not
    // compared , Write would not send them : Symbol, Overlay .". Chaining works in this order
    // because a number can't bring in a marker of its own.
    return QCoreApplication::translate(
        "AppTexts", "%1 not compared , Write would not send them : %2 .")
        .arg(fields.size())
        .arg(fields.join(QStringLiteral(", ")));
}
// The Verify window.
inline QString VerifyWindowTitle()
{
    return QCoreApplication::translate("AppTexts", "Verify");
}
inline QString VerifyFieldColumn()
{
    return QCoreApplication::translate("AppTexts", "Field");
}
inline QString VerifyWindowColumn()
{
    return QCoreApplication::translate("AppTexts", "Window");
}
inline QString VerifyTrackerColumn()
{
    return QCoreApplication::translate("AppTexts", "Tracker");
}
inline QString VerifyResultColumn()
{
    return QCoreApplication::translate("AppTexts", "Result");
}
inline QString VerifySameResult()
{
    return QCoreApplication::translate("AppTexts", "same");
}
inline QString VerifyDiffersResult()
{
    return QCoreApplication::translate("AppTexts", "differs");
}
inline QString notComparedResult(const QString &why)
{
    return QCoreApplication::translate("AppTexts", "not compared: %1").arg(why);
}
// A reason without a full stop, so that it fits behind the colon of notComparedResult: "not
// compared: Write would not send it".
inline QString WriteWouldNotSend()
{
    return QCoreApplication::translate("AppTexts", "Write would not send it");
}
inline QString CopyButton()
{
    return QCoreApplication::translate("AppTexts", "&Copy");
}
// Has no key letter. The Backups window uses it too, next to buttons that have theirs.
inline QString CloseButton()
{
    return QCoreApplication::translate("AppTexts", "Close");
}
// The status bar's word for a device plugged in: "COM3 is now /dev/ttyUSB0, CP2102 USB to UART".
inline QString portAppeared(const QString &port, const QString &device, const QString &adapter)
{
    // An adapter with no description takes the text without the second comma, "COM3 is now
    // /dev/ttyUSB0", so nothing trails after the device.
    return adapter.isEmpty()
        ? QCoreApplication::translate("AppTexts", "%1 is now %2").arg(port, device)
        : QCoreApplication::translate("AppTexts", "%1 is now %2, %3").arg(port, device, adapter);
}
// Tracker > Ports...: the table of the command line's "ports".
inline QString PortsWindowTitle()
{
    return QCoreApplication::translate("AppTexts", "Ports");
}
inline QString PortsTableName()
{
    return QCoreApplication::translate("AppTexts", "Serial ports");
}

// The status line's summary when the whole result does not fit its three lines.
inline QString verifyDiffersSeeWindow(qsizetype count)
{
    // Gives the number only, so its length hardly grows with the number of fields. It sends the
    // user to the window by name, which has to agree with VerifyWindowTitle.
    return QCoreApplication::translate(
        "AppTexts", "Verify: %1 fields differ ; see the Verify window .")
        .arg(count);
}

// A field's tooltip while Verify's mark is on it.
inline QString trackerHolds(const QString &value)
{
    return QCoreApplication::translate("AppTexts", "The tracker holds: %1").arg(value);
}

} // namespace ve715::texts
