#include "app/MainActions.h"
#include "fields/Backups.h"
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "link/LastingLog.h"
#include "link/StateFolder.h"
#include "tests/app/MainWindowRig.h"
#include "tests/support/FileContents.h"
#include "tests/support/FileDialogAnswerer.h"

#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStatusBar>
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
// Config sends nothing for a backup of its own; File > Open Backup opens the folder.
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

    FileDialogAnswerer answerer(kept.first());
    rig.window->actions().openBackup->trigger();
    QCOMPARE(answerer.folders, QStringList { QDir(backupFolderPath()).absolutePath() });
    QCOMPARE(rig.window->document().state().filePath(), kept.first());
    QCOMPARE(rig.form().text(Field::StatusText), held.text(Field::StatusText));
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
    QTemporaryDir stateHome;
    QVERIFY(stateHome.isValid());
    QVERIFY(writeFile(stateHome.filePath("ve715-config"), "not a folder"));
    const QByteArray ownStateHome = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", stateHome.path().toUtf8());
    const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", ownStateHome); });

    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    QVERIFY(rig.form().statusText().endsWith(QStringLiteral("Read successfully")));
    QCOMPARE(rig.window->statusBar()->currentMessage(),
        "No backup of the tracker was kept : Cannot make the folder " + stateHome.path()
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

QTEST_MAIN(LastingFilesTest)
#include "tst_lastingfiles.moc"
