#include "tests/support/Pty.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The commands as processes of their own: the exit codes a script sees, with no display.
class CliProgramTest : public QObject {
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
    void portsReadsOnlyThePortsSection();
    void lostOutputIsAFailure();
};

void CliProgramTest::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("err");

    QTest::newRow("ports") << QStringList { "ports" } << 0 << QByteArray();
    QTest::newRow("a command's help") << QStringList { "ports", "--help" } << 0 << QByteArray();
    QTest::newRow("an option the command does not have")
        << QStringList { "ports", "--all" } << 2
        << QByteArray("ve715-config ports: unknown option \"--all\". See \"ve715-config ports "
                      "--help\".\n");
    QTest::newRow("a command's name in the wrong case is no command")
        << QStringList { "Ports" } << 2
        << QByteArray("ve715-config: unknown argument \"Ports\". See \"ve715-config --help\".\n");
}

void CliProgramTest::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, err);
    QTemporaryDir configHome;
    const ProgramOutcome outcome = runProgram(arguments, configHome.path());
    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.err, err);
    QCOMPARE(outcome.out.isEmpty(), exitCode != 0);
}

// The port of a [Ports] entry is listed; the settings file stays exactly as it was, and
// without one none is made.
void CliProgramTest::portsReadsOnlyThePortsSection()
{
    QTemporaryDir configHome;
    QCOMPARE(runProgram({ "ports" }, configHome.path()).exitCode, 0);
    QCOMPARE(
        QDir(configHome.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    Pty pty;
    QVERIFY(pty.isValid());
    QVERIFY(QDir(configHome.path()).mkpath("ve715-config"));
    QFile settings(configHome.filePath("ve715-config/ZIVIver.ini"));
    const QByteArray bytes
        = "[ZIVIver]\r\npar5=COM2\r\n[Ports]\r\nCOM9=" + pty.slavePath().toLocal8Bit() + "\r\n";
    QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write(bytes) == bytes.size());
    settings.close();

    const ProgramOutcome outcome = runProgram({ "ports" }, configHome.path());
    QCOMPARE(outcome.exitCode, 0);
    const QRegularExpression line(
        "^COM9 +" + QRegularExpression::escape(pty.slavePath()) + " +free$",
        QRegularExpression::MultilineOption);
    QVERIFY2(line.match(QString::fromLocal8Bit(outcome.out)).hasMatch(), outcome.out.constData());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QCOMPARE(settings.readAll(), bytes);
    QCOMPARE(QDir(configHome.filePath("ve715-config"))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList { "ZIVIver.ini" });
}

void CliProgramTest::lostOutputIsAFailure()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full, a device on which every write fails");
    QTemporaryDir configHome;
    const ProgramOutcome outcome = runProgram({ "ports" }, configHome.path(), "/dev/full");
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.err, QByteArray("ve715-config: could not write to standard output.\n"));
}

QTEST_GUILESS_MAIN(CliProgramTest)
#include "tst_cli_program.moc"
