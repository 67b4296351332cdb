#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The commands run on Qt Core and Qt SerialPort alone: the window's Qt Widgets and Qt Gui are
// loaded only when the window opens. The dynamic loader itself says what it loads
// (LD_DEBUG=files), every library a program links and every one it loads later, and where it
// looks for them (LD_DEBUG=libs).
class LoadedLibrariesTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheWindowLoadsWidgets_data();
    void onlyTheWindowLoadsWidgets();
    void noLibraryIsLookedForInTheCurrentFolder_data();
    void noLibraryIsLookedForInTheCurrentFolder();
    void theCommandsNeedNoWindowLibrary();
};

namespace {

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    return environment;
}

// Runs the program without a display, in an empty working folder, with the loader's report of
// the given kind (LD_DEBUG), and returns that report's lines.
QStringList loaderReport(const QStringList &arguments, const QString &kind)
{
    QTemporaryDir reports;
    QTemporaryDir workingFolder;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("LD_DEBUG"), kind);
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), reports.filePath(QStringLiteral("ld")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(workingFolder.path());
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    program.closeWriteChannel();
    if (!program.waitForFinished(60'000) || program.exitStatus() != QProcess::NormalExit)
        return {};
    QStringList lines;
    const QDir folder(reports.path());
    for (const QString &name : folder.entryList(QDir::Files)) {
        QFile report(folder.filePath(name));
        if (!report.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &line : report.readAll().split('\n'))
            lines << QString::fromLocal8Bit(line);
    }
    return lines;
}

// The file names of the libraries the loader reports as loaded.
QStringList loadedLibraries(const QStringList &report)
{
    static const QRegularExpression loaded(QStringLiteral(R"(\bfile=(\S+))"));
    QStringList libraries;
    for (const QString &line : report) {
        const QRegularExpressionMatch match = loaded.match(line);
        if (match.hasMatch())
            libraries << QFileInfo(match.captured(1)).fileName();
    }
    return libraries;
}

} // namespace

void LoadedLibrariesTest::onlyTheWindowLoadsWidgets_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("window");

    QTest::newRow("defaults") << QStringList { "defaults" } << false;
    QTest::newRow("defaults -o -") << QStringList { "defaults", "-o", "-" } << false;
    QTest::newRow("show a file from standard input") << QStringList { "show", "-" } << false;
    QTest::newRow("ports") << QStringList { "ports" } << false;
    QTest::newRow("read from a port that is not there")
        << QStringList { "read", "-p", "/dev/ve715-none", "--attempts", "1" } << false;
    QTest::newRow("--help") << QStringList { "--help" } << false;
    QTest::newRow("--version") << QStringList { "--version" } << false;
    QTest::newRow("a command's --help") << QStringList { "write", "--help" } << false;
    QTest::newRow("a usage error") << QStringList { "--verbose" } << false;
    QTest::newRow("a command's usage error") << QStringList { "defaults", "--bogus" } << false;
    // The window's start without a display loads the window's library, and so Qt Widgets,
    // before it says that there is nowhere to open it: that the report shows it proves that
    // the report sees the libraries loaded later too.
    QTest::newRow("the window, without a display") << QStringList {} << true;
}

void LoadedLibrariesTest::onlyTheWindowLoadsWidgets()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, window);

    const QStringList libraries = loadedLibraries(loaderReport(arguments, QStringLiteral("files")));
    QVERIFY2(libraries.contains(u"libQt6Core.so.6"), qPrintable(libraries.join(u' ')));
    for (const char *library : { "libQt6Widgets.so.6", "libQt6Gui.so.6" }) {
        QVERIFY2(libraries.contains(QLatin1StringView(library)) == window,
            qPrintable(libraries.join(u' ')));
    }
}

void LoadedLibrariesTest::noLibraryIsLookedForInTheCurrentFolder_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("a command") << QStringList { "defaults" };
    // The window's library and the libraries it brings are looked for too.
    QTest::newRow("the window, without a display") << QStringList {};
}

// An empty entry of a run path is the current folder to the loader: a library that someone
// put where the user starts the tool would be loaded. Every place tried is a full path.
void LoadedLibrariesTest::noLibraryIsLookedForInTheCurrentFolder()
{
    QFETCH(QStringList, arguments);

    const QStringList report = loaderReport(arguments, QStringLiteral("libs"));
    static const QRegularExpression trying(QStringLiteral(R"(\btrying file=(\S+))"));
    QStringList tried;
    for (const QString &line : report) {
        const QRegularExpressionMatch match = trying.match(line);
        if (match.hasMatch())
            tried << match.captured(1);
    }
    QVERIFY2(!tried.isEmpty(), "the loader reported no library it looked for");
    for (const QString &file : std::as_const(tried))
        QVERIFY2(QDir::isAbsolutePath(file), qPrintable(file));
}

// A copy of the program alone, without the window's library: the commands run all the same,
// and the window's start says in one line that it cannot open.
void LoadedLibrariesTest::theCommandsNeedNoWindowLibrary()
{
    QTemporaryDir folder;
    const QString alone = folder.filePath(QStringLiteral("ve715-config"));
    QVERIFY(QFile::copy(QStringLiteral(VE715_CONFIG_PROGRAM), alone));

    QProcess built;
    built.start(QStringLiteral(VE715_CONFIG_PROGRAM), { QStringLiteral("defaults") });
    QVERIFY(built.waitForFinished(60'000));
    QProcess copy;
    copy.start(alone, { QStringLiteral("defaults") });
    QVERIFY(copy.waitForFinished(60'000));
    QCOMPARE(copy.exitCode(), 0);
    QCOMPARE(copy.readAllStandardOutput(), built.readAllStandardOutput());

    QProcess window;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    window.setProcessEnvironment(environment);
    window.start(alone, {});
    QVERIFY(window.waitForFinished(60'000));
    QCOMPARE(window.exitStatus(), QProcess::NormalExit);
    QCOMPARE(window.exitCode(), 1);
    const QByteArray err = window.readAllStandardError();
    QVERIFY2(err.startsWith("ve715-config: the window cannot be opened: "), err.constData());
    QCOMPARE(err.count('\n'), 1);
}

QTEST_GUILESS_MAIN(LoadedLibrariesTest)
#include "tst_loadedlibraries.moc"
