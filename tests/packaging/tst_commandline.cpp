#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

// Runs the built ve715-config as a user's shell would.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void theWindowTakesQtOptionsAndAFile_data();
    void theWindowTakesQtOptionsAndAFile();
    void reportsAnAnswerThatCouldNotBeWritten();
};

namespace {

// No display at all: the answers must not need the window system.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Outcome run(const QStringList &arguments)
{
    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    if (!program.waitForFinished(60'000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    return { program.exitCode(), program.readAllStandardOutput(), program.readAllStandardError() };
}

bool isOneLine(const QByteArray &text)
{
    return text.endsWith('\n') && text.count('\n') == 1 && text.size() > 1;
}

} // namespace

void CommandLineTest::answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("outStart");
    QTest::addColumn<QByteArray>("errPart");

    QTest::newRow("version") << QStringList { "--version" } << 0
                             << QByteArray("ve715-config " VE715_VERSION "\n") << QByteArray();
    const QByteArray usage = "Usage: ve715-config [--help | --version]\n";
    QTest::newRow("help") << QStringList { "--help" } << 0 << usage << QByteArray();
    QTest::newRow("help, short") << QStringList { "-h" } << 0 << usage << QByteArray();
    QTest::newRow("unknown option")
        << QStringList { "--verbose" } << 2 << QByteArray() << QByteArray("\"--verbose\"");
    QTest::newRow("a file that is no configuration")
        << QStringList { "ZIVIver.ini" } << 2 << QByteArray() << QByteArray("\"ZIVIver.ini\"");
    QTest::newRow("empty argument")
        << QStringList { "" } << 2 << QByteArray() << QByteArray("\"\"");
    QTest::newRow("Qt's own option without its value")
        << QStringList { "-platform" } << 2 << QByteArray()
        << QByteArray("-platform needs a value");
    QTest::newRow("two files") << QStringList { "a.ve715", "b.ve715" } << 2 << QByteArray()
                               << QByteArray("\"b.ve715\"");
    QTest::newRow("two answers") << QStringList { "--version", "--help" } << 2 << QByteArray()
                                 << QByteArray("--version takes no other argument");
}

void CommandLineTest::answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, outStart);
    QFETCH(QByteArray, errPart);

    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY2(outcome.out.startsWith(outStart), outcome.out.constData());
        QCOMPARE(outcome.err, QByteArray());
    } else {
        QCOMPARE(outcome.out, QByteArray());
        QVERIFY2(isOneLine(outcome.err), outcome.err.constData());
        QVERIFY2(outcome.err.contains(errPart), outcome.err.constData());
    }
}

void CommandLineTest::theWindowTakesQtOptionsAndAFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no argument") << QStringList {};
    QTest::newRow("-platform, with no display at all") << QStringList { "-platform", "offscreen" };
    QTest::newRow("-style and -reverse") << QStringList { "-style", "Fusion", "-reverse" };
    QTest::newRow("two dashes, a joined value") << QStringList { "--style=Fusion" };
    // A configuration file is the window's to open; it says on its status line why it cannot.
    QTest::newRow("a configuration file") << QStringList { "rover.ve715" };
    QTest::newRow("in capitals, after a Qt option") << QStringList { "-reverse", "ROVER.VE715" };
}

// The window opens; nothing closes it here, so the test ends the program.
void CommandLineTest::theWindowTakesQtOptionsAndAFile()
{
    QFETCH(QStringList, arguments);
    QProcess program;
    QProcessEnvironment environment = withoutDisplay();
    if (!arguments.contains(u"-platform"))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    QVERIFY2(!program.waitForFinished(2000), program.readAllStandardError().constData());
    program.kill();
    program.waitForFinished();
}

void CommandLineTest::reportsAnAnswerThatCouldNotBeWritten()
{
    if (!QFile::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full, a device on which every write fails");
    QProcess program;
    program.setProcessEnvironment(withoutDisplay());
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), { QStringLiteral("--version") });
    QVERIFY(program.waitForFinished(60'000));
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(isOneLine(program.readAllStandardError()));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
