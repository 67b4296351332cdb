#include "app/AppTexts.h"
#include "app/BackupsWindow.h"
#include "app/MainActions.h"
#include "app/Preferences.h"
#include "app/VerifyWindow.h"
#include "fields/Backups.h"
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "link/LastingLog.h"
#include "link/StateFolder.h"
#include "tests/app/MainWindowRig.h"
#include "tests/support/FileContents.h"
#include "tests/support/UnmakeableStateFolder.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace ve715;

// What the window keeps in the state folder beyond its own run.
class LastingFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void theSerialLogOutlivesTheWindow();
    void aReadKeepsWhatTheTrackerHeld();
    void onlyAWholeReplyIsKept();
    void aBackupThatCannotBeKeptIsSaidOnce();
    void theBackupsWindowListsComparesAndWrites();

private:
    QTemporaryDir m_files;
};

namespace {

// The backups kept in the state folder, oldest first.
QStringList backups()
{
    const QDir folder(backupFolderPath());
    QStringList paths;
    for (const QString &name : folder.entryList(QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

} // namespace

void LastingFilesTest::init()
{
    QFile::remove(LastingLog::defaultPath());
    QDir(backupFolderPath()).removeRecursively();
}

// Read Config keeps the tracker's configuration, whatever the user typed meanwhile; Write
// Config sends nothing for a backup of its own; File > Open Backup opens the folder, and the
// backup as a copy: an edit and a save leave its bytes as they were.
void LastingFilesTest::aReadKeepsWhatTheTrackerHeld()
{
    FieldRecord held;
    loadFactoryValues(held);
    held.setText(Field::Callsign, QStringLiteral("DL2XYZ"));
    held.setText(Field::Ssid, QStringLiteral("3"));
    held.setCheckValue(Field::Beep, CheckValue::Unchecked);
    const QString heldFile = m_files.filePath(QStringLiteral("held.ve715"));
    QVERIFY(saveConfigFile(heldFile, held, QString(), nullptr));
    MainWindowRig rig({ .configFile = heldFile });
    QVERIFY(rig.ready());
    // Typed once the reply's last line is in, before the read ends: the form's, not the
    // tracker's.
    SerialLog &log = rig.window->serialLog();
    connect(&log, &SerialLog::linesAdded, rig.window.get(), [&] {
        if (log.lastLines(1).value(0).contains(QStringLiteral("<- 17")))
            rig.form().setText(Field::StatusText, QStringLiteral("TYPED"));
    });
    rig.click(Control::ReadConfig);
    QVERIFY(rig.form().statusText().endsWith(QStringLiteral("Read successfully")));
    QCOMPARE(rig.form().text(Field::StatusText), QStringLiteral("TYPED"));

    QStringList kept = backups();
    QCOMPARE(kept.size(), 1);
    QVERIFY2(kept.first().endsWith(
                 "-DL2XYZ-3-" + backupNamePart(rig.tracker->slavePath().mid(5)) + ".ve715"),
        qPrintable(kept.first()));
    const ConfigLoad backup = loadConfigFile(kept.first());
    QVERIFY(backup.config);
    QCOMPARE(backup.config->trackerVersion, QStringLiteral("VE715 V1.3"));
    FieldRecord expected(rig.form());
    expected.setText(Field::StatusText, held.text(Field::StatusText));
    QCOMPARE(differingFields(backup.config->fields, expected), QList<Field>());
    QCOMPARE(backup.config->fields.text(Field::Callsign).trimmed(), QStringLiteral("DL2XYZ"));

    const qsizetype commandsBefore = rig.tracker->commands().size();
    rig.click(Control::WriteConfig);
    QCOMPARE(rig.form().statusText(), QStringLiteral("Write successful !"));
    QCOMPARE(rig.tracker->commands().size(), commandsBefore + 16);
    QVERIFY(!rig.commandBytes().mid(commandsBefore).contains("@DISP"));
    QCOMPARE(backups(), kept);

    const QByteArray keptBytes = fileBytes(kept.first());
    rig.dialogs.files << kept.first();
    rig.window->actions().openBackup->trigger();
    QCOMPARE(rig.dialogs.count(ScriptedDialogs::Ask::FileToOpen), 1);
    QCOMPARE(QDir(rig.dialogs.asked.last().file.start).absolutePath(),
        QDir(backupFolderPath()).absolutePath());
    QCOMPARE(rig.window->document().state().filePath(), QString());
    const QString name = QFileInfo(kept.first()).fileName();
    QCOMPARE(rig.window->windowTitle(),
        "Untitled (copy of " + name + ")[*] - Duvidav VE715 APRS Tracker");
    QVERIFY(!rig.window->isWindowModified());
    QCOMPARE(rig.form().text(Field::StatusText), held.text(Field::StatusText));
    QVERIFY(!Preferences().recentFiles().contains(kept.first()));

    // Saved over, through a link from elsewhere too: refused, the backup stays as it was.
    rig.form().setText(Field::StatusText, QStringLiteral("EDITED"));
    const QString link = m_files.filePath(QStringLiteral("link.ve715"));
    QVERIFY(QFile::link(kept.first(), link));
    for (const QString &path : { kept.first(), link }) {
        QVERIFY(!rig.window->saveFile(path));
        QCOMPARE(rig.form().statusText(),
            "Backups are never rewritten : save the form outside " + backupFolderPath() + " .");
    }
    QCOMPARE(fileBytes(kept.first()), keptBytes);
    // Opened through the link, it is a copy as well.
    QVERIFY(rig.window->openFile(link));
    QCOMPARE(rig.window->document().state().filePath(), QString());
    QVERIFY(!Preferences().recentFiles().contains(link));
    const QString elsewhere = m_files.filePath(QStringLiteral("mine.ve715"));
    QVERIFY(rig.window->saveFile(elsewhere));
    QCOMPARE(rig.window->document().state().filePath(), elsewhere);
    QCOMPARE(fileBytes(kept.first()), keptBytes);
}

// A reply cut short by a hang-up keeps no backup.
void LastingFilesTest::onlyAWholeReplyIsKept()
{
    MainWindowRig rig({ .hangupAfter = 3 });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    QCOMPARE(rig.tracker->commands().size(), 3);
    QCOMPARE(backups(), QStringList());
}

// A state folder that cannot be made: the backup's failure shows in the status bar after the
// first read, and not again.
void LastingFilesTest::aBackupThatCannotBeKeptIsSaidOnce()
{
    const UnmakeableStateFolder stateHome;
    QVERIFY(stateHome.ready());

    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    QVERIFY(rig.form().statusText().endsWith(QStringLiteral("Read successfully")));
    QCOMPARE(rig.window->statusBar()->currentMessage(),
        "No backup of the tracker was kept : Cannot make the folder " + stateHome.home()
            + "/ve715-config/backups .");
    rig.window->statusBar()->clearMessage();
    rig.click(Control::ReadConfig);
    QVERIFY(rig.form().statusText().endsWith(QStringLiteral("Read successfully")));
    QCOMPARE(rig.window->statusBar()->currentMessage(),
        QStringLiteral("COM1 is ") + rig.tracker->slavePath());
}

// Two runs of the tool, one Read Config each: both are in the log, each after its opening line,
// which names the port and its device.
void LastingFilesTest::theSerialLogOutlivesTheWindow()
{
    QString device;
    for (int run = 0; run < 2; ++run) {
        MainWindowRig rig;
        QVERIFY(rig.ready());
        device = rig.tracker->slavePath();
        rig.click(Control::ReadConfig);
        QVERIFY(rig.form().statusText().endsWith(QStringLiteral("Read successfully")));
    }
    const QString log = QString::fromUtf8(fileBytes(LastingLog::defaultPath()));
    const QRegularExpression opening(QStringLiteral("^=== \\S+ Read Config on COM1 \\((.+)\\)$"),
        QRegularExpression::MultilineOption);
    QStringList devices;
    for (const QRegularExpressionMatch &match : opening.globalMatch(log))
        devices << match.captured(1);
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.last(), device);
    QCOMPARE(log.count(QStringLiteral("-> @DISP")), 2);
    QVERIFY(log.lastIndexOf(QStringLiteral("-> @DISP")) > log.lastIndexOf(QStringLiteral("=== ")));
}

// Tracker > Backups…: the backups newest first with their date, callsign and SSID, device and
// tracker version; one beside the form or two beside each other in the Verify window's table;
// one written to the tracker as Open would put it in the form, then by the ordinary Write.
void LastingFilesTest::theBackupsWindowListsComparesAndWrites()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.window->actions().readBeforeWrite->setChecked(false);
    FieldRecord older;
    loadFactoryValues(older);
    older.setText(Field::Callsign, QStringLiteral("DL1OLD"));
    older.setVersionText(QStringLiteral("VE715 V1.2"));
    FieldRecord newer = older;
    newer.setText(Field::Callsign, QStringLiteral("DL2NEW"));
    newer.setText(Field::Ssid, QStringLiteral("7"));
    const QDateTime when(QDate(2026, 12, 25), QTime(15, 31, 46, 123));
    const BackupSave first = saveBackup(backupFolderPath(), older, "/dev/ttyUSB0", when);
    QFile made(first.path); // written a minute before the other
    QVERIFY(made.open(QIODevice::ReadWrite));
    QVERIFY(made.setFileTime(
        QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    made.close();
    const BackupSave second
        = saveBackup(backupFolderPath(), newer, "/dev/ttyACM1", when.addSecs(1));
    QVERIFY(first.error.isEmpty() && second.error.isEmpty());

    rig.window->actions().backups->trigger();
    auto *window = rig.window->findChild<BackupsWindow *>();
    QVERIFY(window);
    auto *table = window->findChild<QTableWidget *>();
    QCOMPARE(table->rowCount(), 2);
    const auto rowText = [table](int row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        return cells;
    };
    QCOMPARE(
        rowText(0), (QStringList { "2026-12-25 15:31:47", "DL2NEW-7", "TTYACM1", "VE715 V1.2" }));
    QCOMPARE(
        rowText(1), (QStringList { "2026-12-25 15:31:46", "DL1OLD-9", "TTYUSB0", "VE715 V1.2" }));

    const auto button = [window](const QString &text) {
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->text() == text)
                return button;
        }
        return static_cast<QPushButton *>(nullptr);
    };
    table->selectRow(0);
    rig.click(Control::LoadDefault);
    button(texts::CompareWithFormButton())->click();
    auto *verify = rig.window->findChild<VerifyWindow *>();
    QVERIFY(verify && verify->isVisible());
    QVERIFY2(verify->summary().startsWith(
                 "The form (Window) beside " + QFileInfo(second.path).fileName()),
        qPrintable(verify->summary()));
    QVERIFY2(verify->summary().contains("Callsign"), qPrintable(verify->summary()));

    table->selectAll();
    button(texts::CompareTwoButton())->click();
    QVERIFY2(verify->summary().contains("Callsign") && verify->summary().contains("SSID"),
        qPrintable(verify->summary()));

    table->clearSelection();
    table->selectRow(1);
    const qsizetype commandsBefore = rig.tracker->commands().size();
    // The form holds Load Default's values: Discard them.
    rig.dialogs.saveChoices << WindowDialogs::SaveChoice::Discard;
    button(texts::WriteBackupButton())->click();
    rig.settle();
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("DL1OLD"));
    QCOMPARE(rig.window->document().undoName(), texts::OpenName());
    QCOMPARE(rig.form().statusText(), QStringLiteral("Write successful !"));
    QCOMPARE(rig.tracker->commands().size(), commandsBefore + 16);
    QVERIFY(rig.tracker->config().value(1).startsWith("DL1OLD"));
}

QTEST_MAIN(LastingFilesTest)
#include "tst_lastingfiles.moc"
