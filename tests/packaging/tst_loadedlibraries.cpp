#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The commands run on Qt Core and Qt SerialPort alone: the window's Qt Widgets and Qt Gui are
// loaded only when the window opens. The dynamic loader itself says what it loads
// (LD_DEBUG=files), every library a program links and every one it loads later.
class LoadedLibrariesTest : public QObject {
    Q_OBJECT

private slots:
    void onlyTheWindowLoadsWidgets_data();
    void onlyTheWindowLoadsWidgets();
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

// The file names of the libraries the loader reports in the files it wrote into the folder.
QStringList loadedLibraries(const QDir &folder)
{
    static const QRegularExpression loaded(QStringLiteral(R"(\bfile=(\S+))"));
    QStringList libraries;
    for (const QString &name : folder.entryList(QDir::Files)) {
        QFile report(folder.filePath(name));
        if (!report.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray &line : report.readAll().split('\n')) {
            const QRegularExpressionMatch match = loaded.match(QString::fromLocal8Bit(line));
            if (match.hasMatch())
                libraries << QFileInfo(match.captured(1)).fileName();
        }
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

    QTemporaryDir reports;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), reports.filePath(QStringLiteral("ld")));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    program.closeWriteChannel();
    QVERIFY(program.waitForFinished(60'000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);

    const QStringList libraries = loadedLibraries(QDir(reports.path()));
    QVERIFY2(libraries.contains(u"libQt6Core.so.6"), qPrintable(libraries.join(u' ')));
    for (const char *library : { "libQt6Widgets.so.6", "libQt6Gui.so.6" }) {
        QVERIFY2(libraries.contains(QLatin1StringView(library)) == window,
            qPrintable(libraries.join(u' ')));
    }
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
