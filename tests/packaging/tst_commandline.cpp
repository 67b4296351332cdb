#include "editor/Layout.h"
#include "tests/support/FileContents.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>

// Runs the built ve715-config as a user's shell would.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void theWindowTakesQtOptionsAndAFile_data();
    void theWindowTakesQtOptionsAndAFile();
    void theWindowAppendsItsLogToTheFile_data();
    void theWindowAppendsItsLogToTheFile();
    void aLogThatCannotBeOpenedIsSaidAndTheWindowGoesOn();
    void withoutADisplayTheWindowPointsToTheCommands_data();
    void withoutADisplayTheWindowPointsToTheCommands();
    void withoutArgumentTheWindowOpens();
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

// The window on the offscreen platform, with a runtime folder of its own so that Qt has
// nothing to say about a missing one.
QProcessEnvironment forTheWindow(const QTemporaryDir &runtime)
{
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment;
}

// Whether the process sleeps in poll(2), as an event loop with nothing to do does: the
// window has got past its start.
bool waitsForEvents(qint64 pid)
{
    QFile state(QStringLiteral("/proc/%1/wchan").arg(pid));
    return state.open(QIODevice::ReadOnly) && state.readAll().contains("poll");
}

// Whether the process holds the file open for appending, as /proc shows its descriptors.
bool holdsOpenForAppending(qint64 pid, const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const QStringList numbers
        = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &number : numbers) {
        if (target.isEmpty() || QFile::symLinkTarget(descriptors.filePath(number)) != target)
            continue;
        QFile info(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(number));
        if (!info.open(QIODevice::ReadOnly))
            return false;
        for (const QByteArray &line : info.readAll().split('\n')) {
            if (line.startsWith("flags:")) // octal, as open(2) takes them
                return (line.mid(6).trimmed().toUInt(nullptr, 8) & O_APPEND) != 0;
        }
    }
    return false;
}

// Whether a frame is large enough to hold the form with the menu bar above it.
bool showsTheForm(const QSize &frame)
{
    return frame.width() >= ve715::clientSize().width()
        && frame.height() > ve715::clientSize().height();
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
    QTest::newRow("--log without its file")
        << QStringList { "--log" } << 2 << QByteArray() << QByteArray("--log needs a value");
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

// Without an argument the window opens and stays; nothing closes it here, so the test ends
// the program. On Qt's minimal platform with QT_DEBUG_BACKINGSTORE set, every frame that a
// window shows is saved as an image in the working folder (output0000.png, ...): a frame that
// holds the form and the menu bar above it is the main window, shown and painted.
void CommandLineTest::withoutArgumentTheWindowOpens()
{
    const QDir platforms(
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    if (platforms.entryList({ QStringLiteral("*qminimal*") }).isEmpty())
        QSKIP("needs Qt's minimal platform plugin");
    QTemporaryDir frames;
    QProcess program;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
    environment.insert(QStringLiteral("QT_DEBUG_BACKINGSTORE"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(frames.path());
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), {});
    QVERIFY(program.waitForStarted());

    const QString firstFrame = frames.filePath(QStringLiteral("output0000.png"));
    QTRY_VERIFY2_WITH_TIMEOUT(showsTheForm(QImage(firstFrame).size()),
        program.readAllStandardError().constData(), 60'000);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
}

void CommandLineTest::theWindowAppendsItsLogToTheFile_data()
{
    QTest::addColumn<QStringList>("arguments"); // LOG stands for the log file's path
    QTest::addColumn<bool>("fileExists");

    QTest::newRow("--log FILE, a file from an earlier run")
        << QStringList { "--log", "LOG" } << true;
    QTest::newRow("--log FILE, no file yet") << QStringList { "--log", "LOG" } << false;
    QTest::newRow("--log=FILE") << QStringList { "--log=LOG" } << true;
    QTest::newRow("among a Qt option and a configuration file")
        << QStringList { "-reverse", "--log", "LOG", "rover.ve715" } << true;
}

// The start-up sends nothing, so the file keeps what it held; the window holds it open to
// append the lines of the serial log as they come.
void CommandLineTest::theWindowAppendsItsLogToTheFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fileExists);

    QTemporaryDir runtime;
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("serial.log"));
    const QByteArray earlier = fileExists ? "an earlier run\n" : "";
    if (fileExists)
        QVERIFY(writeFile(log, earlier));
    arguments.replaceInStrings(QStringLiteral("LOG"), log);

    QProcess program;
    program.setProcessEnvironment(forTheWindow(runtime));
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(holdsOpenForAppending(program.processId(), log), 30'000);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

void CommandLineTest::withoutADisplayTheWindowPointsToTheCommands_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display"); // DISPLAY; empty for none
    QTest::newRow("no argument, no display") << QStringList {} << QString();
    QTest::newRow("a file and --log, over SSH")
        << QStringList { "--log", "serial.log", "club.ve715" } << QString();
    // A display number no X server listens on, as a stale DISPLAY after a logout.
    QTest::newRow("an X display nobody serves") << QStringList {} << QStringLiteral(":93");
}

// Without a display Qt would abort the program (exit 134) and tell the user to reinstall it;
// the tool says in one line that the window needs a display and where the commands are.
void CommandLineTest::withoutADisplayTheWindowPointsToTheCommands()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QTemporaryDir folder;
    QProcessEnvironment environment = withoutDisplay();
    if (!display.isEmpty())
        environment.insert(QStringLiteral("DISPLAY"), display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    QVERIFY(program.waitForFinished(60'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
    const QByteArray err = program.readAllStandardError();
    QVERIFY2(isOneLine(err), err.constData());
    QVERIFY2(err.contains("\"ve715-config --help\""), err.constData());
    // Nothing was created: the log file is the window's, and the window never started.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("serial.log"))));
}

// The window starts all the same: the log is the only thing lost, and it is said once.
void CommandLineTest::aLogThatCannotBeOpenedIsSaidAndTheWindowGoesOn()
{
    QTemporaryDir runtime;
    QTemporaryDir folder;
    const QString log = folder.filePath(QStringLiteral("none/serial.log"));
    QProcess program;
    program.setProcessEnvironment(forTheWindow(runtime));
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), { QStringLiteral("--log"), log });
    QVERIFY(program.waitForStarted());
    const QByteArray said = "ve715-config: The log file " + log.toUtf8()
        + " cannot be opened , No such file or directory .\n";
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT((err += program.readAllStandardError()).contains(said), 30'000);
    QTRY_VERIFY_WITH_TIMEOUT(waitsForEvents(program.processId()), 30'000);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished();
    err += program.readAllStandardError();
    QCOMPARE(err.count("The log file"), 1);
    QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("none"))));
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
