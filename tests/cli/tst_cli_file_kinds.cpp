/*
 * Starts the built program as a process of its own and compares its exit code and printed text
 * when a path is a FIFO, a folder, a device or empty, when standard input or output takes the
 * place of a file, and when the disk has no room. initTestCase makes the odd files once, and the
 * later tests share them. Each _data function fills a table whose rows the function of the same
 * name runs one by one. The runs go through runIn with the fixture's folder as working directory,
 * so arguments can be relative paths and messages can be compared as typed.
 */
#include "ConfigFixture.h"
#include "tests/support/FileContents.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <sys/stat.h>

// What the commands do with files that are no regular file, with standard input and output
// as files, and with a disk that is full: as processes of their own, each run ended after
// 30 seconds, so that one that blocks on a FIFO fails instead of holding the suite.
class CliFileKindsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void savesOnlyToRegularFiles_data();
    void savesOnlyToRegularFiles();
    void standardInputAndOutput();
    void aFullDiskLeavesTheOldFile();

private:
    ConfigFixture m_files;
    QTemporaryDir m_configHome;
};

namespace {

// No tracker is there: a command that got as far as the port would end with exit code 3.
const QString NoPort = QStringLiteral("/nonexistent/tty");

// The program run in `folder`, so that relative paths are the user's, with `input` (a file)
// as its standard input when given.
ProgramOutcome runIn(const QString &folder, const QStringList &arguments, const QString &configHome,
    const QString &input = {})
{
    QProcess program;
    program.setProcessEnvironment(environmentWithoutDisplay(configHome));
    program.setWorkingDirectory(folder);
    // Without a file, standard input is a pipe that QProcess holds open, so a command that read it
    // would wait until the time limit.
    if (!input.isEmpty())
        program.setStandardInputFile(input);
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    // A program that could not be started also ends up here: the outcome's exit code stays -1,
    // which no test expects.
    if (!program.waitForFinished(30'000) || program.exitStatus() != QProcess::NormalExit)
        return {}; // blocked or crashed; the QProcess ends it
    return { program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError() };
}

// Type and permission bits together, with links followed; 0 when the path cannot be examined.
mode_t modeOf(const QString &path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

} // namespace

void CliFileKindsTest::initTestCase()
{
    QVERIFY(m_files.isValid() && m_configHome.isValid());
    QVERIFY(!m_files.factoryFile("factory.ve715").isEmpty());
    // Nothing opens the other end, so a plain open of this FIFO for reading would block.
    QCOMPARE(::mkfifo(QFile::encodeName(m_files.path("fifo.ve715")).constData(), 0600), 0);
    QVERIFY(QDir().mkdir(m_files.path("folder.ve715")));
    // A link whose target is endless: reading it to the end would never finish.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_files.path("zero")));
}

void CliFileKindsTest::readsOnlyRegularFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");

    const QString fifo = " : it is a FIFO, not a regular file .\n";
    QTest::newRow("check, a FIFO") << QStringList { "check", "fifo.ve715" }
                                   << "ve715-config check: Cannot open fifo.ve715" + fifo;
    // The refusal repeats the path as typed, "./" included.
    QTest::newRow("show, a FIFO by another path") << QStringList { "show",
        "./fifo.ve715" } << "ve715-config show: Cannot open ./fifo.ve715" + fifo;
    QTest::newRow("diff, a FIFO second") << QStringList { "diff", "factory.ve715", "fifo.ve715" }
                                         << "ve715-config diff: Cannot open fifo.ve715" + fifo;
    // Exit code 7 instead of 3 shows that the file is examined before the port.
    QTest::newRow("write, a FIFO") << QStringList { "write", "fifo.ve715", "-p", NoPort }
                                   << "ve715-config write: Cannot open fifo.ve715" + fifo;
    QTest::newRow("verify, a FIFO") << QStringList { "verify", "fifo.ve715", "-p", NoPort }
                                    << "ve715-config verify: Cannot open fifo.ve715" + fifo;
    QTest::newRow("check, a link to /dev/zero") << QStringList { "check",
        "zero" } << "ve715-config check: Cannot open zero : it is a device, not a regular file .\n";
    QTest::newRow("check, a folder")
        << QStringList { "check", "folder.ve715" }
        << "ve715-config check: Cannot open folder.ve715 : it is a folder, not a regular file .\n";
    // The two spaces before the colon are where the empty name stands. Standard error is compared
    // whole, so an extra warning line would fail the row.
    QTest::newRow("write, no name: no Qt warning either") << QStringList { "write", "", "-p",
        NoPort } << "ve715-config write: Cannot open  : no file name was given .\n";
}

void CliFileKindsTest::readsOnlyRegularFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const ProgramOutcome outcome = runIn(m_files.path({}), arguments, m_configHome.path());
    QCOMPARE(outcome.exitCode, 7);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(QString::fromUtf8(outcome.err), refusal);
}

void CliFileKindsTest::savesOnlyToRegularFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");

    const QString device = "it is a device, not a regular file";
    const QString fifo = "it is a FIFO, not a regular file";
    QTest::newRow("/dev/null") << QStringList { "defaults", "-o", "/dev/null" } << "/dev/null"
                               << device;
    QTest::newRow("a FIFO") << QStringList { "defaults", "--output", "fifo.ve715" } << "fifo.ve715"
                            << fifo;
    QTest::newRow("a folder") << QStringList { "defaults", "-o", "folder.ve715" } << "folder.ve715"
                              << "it is a folder, not a regular file";
    // Standard output is a pipe here.
    QTest::newRow("/dev/stdout") << QStringList { "defaults", "-o", "/dev/stdout" } << "/dev/stdout"
                                 << fifo;
    QTest::newRow("no name") << QStringList { "defaults", "-o", "" } << QString()
                             << "no file name was given";
    // Refused before the port is tried: exit code 1, not 3.
    QTest::newRow("read onto /dev/null")
        << QStringList { "read", "-p", NoPort, "-o", "/dev/null" } << "/dev/null" << device;
}

void CliFileKindsTest::savesOnlyToRegularFiles()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    // The test process may have another working directory than the program, so a relative target
    // is resolved here; an empty one gives the folder itself.
    const QString path = target.startsWith(u'/') ? target : m_files.path(target);
    const mode_t before = modeOf(path);
    const ProgramOutcome outcome = runIn(m_files.path({}), arguments, m_configHome.path());
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(QString::fromUtf8(outcome.err),
        QStringLiteral("ve715-config %1: Cannot save %2 : %3 .\n")
            .arg(arguments.constFirst(), target, reason));
    // The file type is part of the mode: a save that renamed a new file over the FIFO would turn
    // it into a regular file and change this value.
    QCOMPARE(modeOf(path), before); // /dev/null is still a device, the FIFO a FIFO
}

void CliFileKindsTest::standardInputAndOutput()
{
    const QByteArray factory = fileBytes(m_files.path("factory.ve715"));
    const ProgramOutcome printed
        = runIn(m_files.path({}), { "defaults", "-o", "-" }, m_configHome.path());
    QCOMPARE(printed.exitCode, 0);
    QCOMPARE(printed.out, factory);
    // A "-" taken as a file name would have left such a file in the working directory.
    QVERIFY(!QFile::exists(m_files.path("-")));

    const ProgramOutcome checked = runIn(
        m_files.path({}), { "check", "-" }, m_configHome.path(), m_files.path("factory.ve715"));
    // Compared before the exit code, so that a failure shows the program's own words.
    QCOMPARE(checked.err, QByteArray());
    QCOMPARE(checked.exitCode, 0);

    // 65,537 bytes, one more than 64 KiB (65,536); blanks alone are not JSON either, so the
    // message shows that the size is judged first.
    const QString large = m_files.bytesFile("large", QByteArray(64 * 1024 + 1, ' '));
    const ProgramOutcome refused
        = runIn(m_files.path({}), { "show", "-" }, m_configHome.path(), large);
    QCOMPARE(refused.exitCode, 7);
    QCOMPARE(refused.err,
        QByteArray("ve715-config show: Cannot open standard input : it is larger than 64 KiB .\n"));
}

void CliFileKindsTest::aFullDiskLeavesTheOldFile()
{
    FullDisk disk;
    if (!disk.whyNot().isEmpty())
        QSKIP(qPrintable(disk.whyNot()));
    const QString old = disk.path("old.ve715");
    const QByteArray oldBytes = "{\"the old file\": true}\n";
    // Written before the disk is filled, while there is still room for it.
    QVERIFY(writeFile(old, oldBytes));
    QVERIFY(disk.fill());
    const ProgramOutcome outcome
        = runIn(m_files.path({}), { "defaults", "-o", old }, m_configHome.path());
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(QString::fromUtf8(outcome.err),
        "ve715-config defaults: Cannot save " + old + " : No space left on device .\n");
    // The old bytes are still whole, and the listing below would show a partly written file left
    // beside them.
    QCOMPARE(fileBytes(old), oldBytes);
    QCOMPARE(disk.entries(), QStringList { "old.ve715" });
}

QTEST_GUILESS_MAIN(CliFileKindsTest)
#include "tst_cli_file_kinds.moc"
