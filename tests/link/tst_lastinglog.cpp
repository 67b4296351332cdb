/*
 * Checks that the lines of a SerialLog reach a file that lasts across runs, grouped under an
 * opening line for each procedure. A LastingLog is attached to a SerialLog and a path;
 * beginProcedure writes its opening line at once, while recorded lines follow from the event loop
 * or, at the latest, when the objects go. The remaining tests cover the default path, rotation,
 * and the failed signal for a file that cannot or must not be written. Each test has a temporary
 * folder of its own.
 */
#include "link/LastingLog.h"
#include "link/SerialLog.h"
#include "link/StateFolder.h"
#include "tests/support/FileContents.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace ve715;

// The serial log kept in the state folder across runs: what goes in, where, rotation, and a
// file that cannot be written.
class LastingLogTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void theStateFolderFollowsXdgStateHome();
    void keepsEveryLineAfterItsProcedureLine();
    void linesMadeJustBeforeTheEndAreKept();
    void rotatesAtOneMebibyteKeepingThreeFiles();
    void aFileThatCannotBeWrittenIsReportedOnce();
    void aLinkIsFollowedOnlyWhenAllTheUsersOwn_data();
    void aLinkIsFollowedOnlyWhenAllTheUsersOwn();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void LastingLogTest::init()
{
    // Qt Test runs init() before each test function. Replacing the pointer also deletes the
    // previous test's folder, so no log, link or rotated file carries over.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void LastingLogTest::theStateFolderFollowsXdgStateHome()
{
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", m_dir->path().toUtf8());
    QCOMPARE(stateFolderPath(), m_dir->filePath(QStringLiteral("ve715-config")));
    QCOMPARE(LastingLog::defaultPath(), m_dir->filePath(QStringLiteral("ve715-config/serial.log")));
    // A relative value is no XDG base directory; the default takes its place.
    qputenv("XDG_STATE_HOME", "relative/state");
    // The expected path is the default below the home folder, not something below the current
    // directory.
    QCOMPARE(stateFolderPath(), QDir::homePath() + QStringLiteral("/.local/state/ve715-config"));
    qputenv("XDG_STATE_HOME", before);
}

void LastingLogTest::keepsEveryLineAfterItsProcedureLine()
{
    // The folder "state" does not exist yet; the log has to create it.
    const QString path = m_dir->filePath(QStringLiteral("state/serial.log"));
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("earlier")), {}));
    SerialLog log;
    log.record(LinkDirection::Sent, "@SETUP"); // before the lasting log: not its business
    LastingLog lasting(log, path);
    lasting.beginProcedure(
        QStringLiteral("Read Config"), QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0"));
    log.record(LinkDirection::Sent, "@SETUP");
    log.record(LinkDirection::Received, "SETUP OK\r\n");
    // Recorded lines are written later, so this runs the event loop until they are there. Three
    // line ends are the opening line and two records; the "@SETUP" recorded before the LastingLog
    // existed would make a fourth.
    QTRY_VERIFY(fileBytes(path).count('\n') == 3);
    lasting.beginProcedure(QStringLiteral("Write Config"), QStringLiteral("/dev/ttyACM0"),
        QStringLiteral("/dev/ttyACM0"));

    // Read without another wait: the second opening line must be in the file as soon as
    // beginProcedure returns.
    const QStringList lines = QString::fromUtf8(fileBytes(path)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    const QRegularExpression opening(QStringLiteral(
        R"(^=== \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3} Read Config on COM1 \(/dev/ttyUSB0\)$)"));
    QVERIFY2(opening.match(lines[0]).hasMatch(), qPrintable(lines[0]));
    QVERIFY2(lines[1].contains(QStringLiteral("-> @SETUP")), qPrintable(lines[1]));
    QVERIFY2(lines[2].contains(QStringLiteral("<- SETUP OK<CR><LF>")), qPrintable(lines[2]));
    // A device path given as the port is named once.
    QVERIFY2(
        lines[3].endsWith(QStringLiteral(" Write Config on /dev/ttyACM0")), qPrintable(lines[3]));
}

// The command line ends before the event loop passes again: what the log made still goes in.
void LastingLogTest::linesMadeJustBeforeTheEndAreKept()
{
    const QString path = m_dir->filePath(QStringLiteral("serial.log"));
    {
        SerialLog log;
        // Declared after the SerialLog it refers to, so it is destroyed first, while that log
        // still exists. No event loop runs in this block, so the line can get into the file only
        // as the objects go.
        LastingLog lasting(log, path);
        log.record(LinkDirection::Sent, "@EXIT");
    }
    QVERIFY2(fileBytes(path).contains("-> @EXIT"), fileBytes(path).constData());
}

void LastingLogTest::rotatesAtOneMebibyteKeepingThreeFiles()
{
    const QString path = m_dir->filePath(QStringLiteral("serial.log"));
    // With its line end the file is 9 bytes short of RotateAt. The opening line is longer than
    // that, so the file has to move aside before the line is written, and .1 holds exactly the old
    // content.
    const QByteArray full = QByteArray(LastingLog::RotateAt - 10, 'x') + '\n';
    QVERIFY(writeFile(path, full));
    QVERIFY(writeFile(path + QStringLiteral(".1"), "the one before\n"));
    QVERIFY(writeFile(path + QStringLiteral(".2"), "the oldest\n"));

    SerialLog log;
    LastingLog lasting(log, path);
    lasting.beginProcedure(QStringLiteral("Verify"), QStringLiteral("COM1"), {});

    QVERIFY(fileBytes(path).startsWith("=== "));
    QCOMPARE(fileBytes(path + QStringLiteral(".1")), full);
    // Each file moves up by one: .1 becomes .2, and what .2 held before is dropped, as there is no
    // .3.
    QCOMPARE(fileBytes(path + QStringLiteral(".2")), QByteArray("the one before\n"));
    QVERIFY(!QFile::exists(path + QStringLiteral(".3")));
    // Below the limit, nothing moves.
    lasting.beginProcedure(QStringLiteral("Exit"), QStringLiteral("COM1"), {});
    QCOMPARE(fileBytes(path).count("=== "), 2);
    QCOMPARE(fileBytes(path + QStringLiteral(".1")), full);
}

void LastingLogTest::aFileThatCannotBeWrittenIsReportedOnce()
{
    // A file where the log's folder should be.
    const QString blocker = m_dir->filePath(QStringLiteral("state"));
    QVERIFY(writeFile(blocker, "not a folder"));
    SerialLog log;
    LastingLog lasting(log, blocker + QStringLiteral("/serial.log"));
    // Attached before the first write, since the failure is signalled by the first beginProcedure
    // and would be missed later.
    QSignalSpy failed(&lasting, &LastingLog::failed);
    lasting.beginProcedure(QStringLiteral("Read Config"), QStringLiteral("COM1"), {});
    log.record(LinkDirection::Sent, "@SETUP");
    lasting.beginProcedure(QStringLiteral("Write Config"), QStringLiteral("COM1"), {});
    // The record and the second procedure fail for the same reason but add no further signal.
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed.first().first().toString().contains(blocker),
        qPrintable(failed.first().first().toString()));
}

void LastingLogTest::aLinkIsFollowedOnlyWhenAllTheUsersOwn_data()
{
    QTest::addColumn<bool>("targetAnothers");
    QTest::addColumn<bool>("linkAnothers");
    QTest::newRow("link and target the user's") << false << false;
    QTest::newRow("the target another user's") << true << false;
    QTest::newRow("the link another user's") << false << true;
}

// serial.log as a symbolic link: its lines go through it only when the link and its target
// are the user's; otherwise the target is left alone and the reason said.
void LastingLogTest::aLinkIsFollowedOnlyWhenAllTheUsersOwn()
{
    QFETCH(bool, targetAnothers);
    QFETCH(bool, linkAnothers);
    const QString target = m_dir->filePath(QStringLiteral("target"));
    QVERIFY(writeFile(target, "mine\n"));
    const QString path = m_dir->filePath(QStringLiteral("serial.log"));
    QVERIFY(QFile::link(target, path));
    // Any user id other than that of the running test will do; no such account needs to exist.
    const uid_t other = 4321;
    // chown follows a link, so the target is named directly, while lchown changes the link itself.
    // The flags are tested first, so the row where both are the user's calls neither and runs
    // without root.
    if ((targetAnothers && ::chown(QFile::encodeName(target).constData(), other, other) != 0)
        || (linkAnothers && ::lchown(QFile::encodeName(path).constData(), other, other) != 0))
        QSKIP("needs root to give a file to another user");
    SerialLog log;
    LastingLog lasting(log, path);
    QSignalSpy failed(&lasting, &LastingLog::failed);
    lasting.beginProcedure(QStringLiteral("Read Config"), QStringLiteral("COM1"), {});
    // The other rows run as root, whom file permissions would not stop from writing, so ownership
    // alone must decide here.
    const bool followed = !targetAnothers && !linkAnothers;
    QCOMPARE(failed.size(), followed ? 0 : 1);
    // Also shows that the log appends: the earlier "mine" stays in front of the opening line.
    QCOMPARE(fileBytes(target).startsWith("mine\n=== "), followed);
    if (!followed)
        QCOMPARE(fileBytes(target), QByteArray("mine\n"));
}

QTEST_GUILESS_MAIN(LastingLogTest)
#include "tst_lastinglog.moc"
