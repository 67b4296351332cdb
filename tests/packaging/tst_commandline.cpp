#include "editor/Layout.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibraryInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QtTest>

// Runs the built ve715-config as a user's shell would.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersWithOneLine_data();
    void answersWithOneLine();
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

} // namespace

void CommandLineTest::answersWithOneLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("outStart");
    QTest::addColumn<QByteArray>("errPart");

    QTest::newRow("version") << QStringList { "--version" } << 0
                             << QByteArray("ve715-config " VE715_VERSION "\n") << QByteArray();
    QTest::newRow("help") << QStringList { "--help" } << 0
                          << QByteArray("Usage: ve715-config [--help | --version]") << QByteArray();
    QTest::newRow("unknown option")
        << QStringList { "--verbose" } << 2 << QByteArray() << QByteArray("\"--verbose\"");
    QTest::newRow("a file name") << QStringList { "ZIVIver.ini" } << 2 << QByteArray()
                                 << QByteArray("\"ZIVIver.ini\"");
    QTest::newRow("empty argument")
        << QStringList { "" } << 2 << QByteArray() << QByteArray("\"\"");
    QTest::newRow("Qt's own option") << QStringList { "-platform", "offscreen" } << 2
                                     << QByteArray() << QByteArray("at most one argument");
    QTest::newRow("two answers") << QStringList { "--version", "--help" } << 2 << QByteArray()
                                 << QByteArray("at most one argument");
}

void CommandLineTest::answersWithOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, outStart);
    QFETCH(QByteArray, errPart);

    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    if (exitCode == 0) {
        QVERIFY2(isOneLine(outcome.out), outcome.out.constData());
        QVERIFY2(outcome.out.startsWith(outStart), outcome.out.constData());
        QCOMPARE(outcome.err, QByteArray());
    } else {
        QCOMPARE(outcome.out, QByteArray());
        QVERIFY2(isOneLine(outcome.err), outcome.err.constData());
        QVERIFY2(outcome.err.contains(errPart), outcome.err.constData());
    }
}

// Without an argument the window opens and stays; nothing closes it here, so the test ends
// the program. On Qt's minimal platform with QT_DEBUG_BACKINGSTORE set, every frame that a
// window shows is saved as an image in the working folder (output0000.png, ...): a frame of
// the window's size is the window, shown and painted.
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
    QTRY_VERIFY2_WITH_TIMEOUT(QImage(firstFrame).size() == ve715::clientSize(),
        program.readAllStandardError().constData(), 60'000);
    QCOMPARE(program.state(), QProcess::Running);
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
