#include "link/IniFile.h"
#include "link/SettingsFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace ve715;
using Problem = IniFileStatus::Problem;

namespace {

const QString Section = QStringLiteral("ZIVIver");
const QString Key = QStringLiteral("par5");
const QByteArray Settings = "[ZIVIver]\r\npar5=COM3\r\n";

enum class Thing { Folder, Fifo, LinkToDevZero, OverLargeFile, LinkToNothing, FileAsFolder };

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Puts the thing in `dir` and returns the settings path that meets it.
QString make(Thing thing, const QString &dir)
{
    const QString path = dir + QStringLiteral("/ZIVIver.ini");
    switch (thing) {
    case Thing::Folder:
        QDir().mkpath(path);
        return path;
    case Thing::Fifo:
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
        return path;
    case Thing::LinkToDevZero:
        QFile::link(QStringLiteral("/dev/zero"), path);
        return path;
    case Thing::OverLargeFile:
        putFile(path, Settings + QByteArray(MaxIniFileSize - Settings.size() + 1, ';'));
        return path;
    case Thing::LinkToNothing:
        QFile::link(dir + QStringLiteral("/absent.ini"), path);
        return path;
    case Thing::FileAsFolder:
        putFile(dir + QStringLiteral("/ve715-config"), Settings);
        return dir + QStringLiteral("/ve715-config/ZIVIver.ini");
    }
    return {};
}

// Everything in the folder: names, kinds, link targets, sizes and what files hold.
QStringList snapshot(const QString &dir)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QString entry = info.fileName();
        if (info.isSymLink())
            entry += QStringLiteral(" -> ") + info.symLinkTarget();
        else if (info.isDir())
            entry += QStringLiteral("/");
        else if (info.isFile())
            entry += QStringLiteral(" ")
                + QCryptographicHash::hash(fileBytes(info.filePath()), QCryptographicHash::Md5)
                      .toHex();
        else
            entry += QStringLiteral(" (special)");
        entries << entry;
    }
    entries.sort();
    return entries;
}

} // namespace

Q_DECLARE_METATYPE(Thing)
Q_DECLARE_METATYPE(ve715::IniFileStatus::Problem)

class TestUnusableSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void reportedNamingThePathAndNeverWritten_data();
    void reportedNamingThePathAndNeverWritten();
    void fileOfExactlyTheLimitReads();
    void linkToAFileIsFollowedAndKept();
    void readOnlyFolderIsUnwritable();
    void fullDiskLeavesTheFileWhole();
    void writeCommSetReportsItsFile();
    void reasonsNameTheFile_data();
    void reasonsNameTheFile();

private:
    QTemporaryDir m_config;
};

void TestUnusableSettings::initTestCase()
{
    // The settings folder of this test, whoever runs it: never a real user's.
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TestUnusableSettings::reportedNamingThePathAndNeverWritten_data()
{
    QTest::addColumn<Thing>("thing");
    QTest::addColumn<Problem>("readProblem");
    QTest::addColumn<Problem>("writeProblem");

    QTest::newRow("a folder") << Thing::Folder << Problem::NotRegularFile
                              << Problem::NotRegularFile;
    QTest::newRow("a FIFO, which would block an open")
        << Thing::Fifo << Problem::NotRegularFile << Problem::NotRegularFile;
    QTest::newRow("a link to /dev/zero, which never ends")
        << Thing::LinkToDevZero << Problem::NotRegularFile << Problem::NotRegularFile;
    QTest::newRow("a file of 1 MiB and one byte")
        << Thing::OverLargeFile << Problem::TooLarge << Problem::TooLarge;
    QTest::newRow("a link to nothing")
        << Thing::LinkToNothing << Problem::Unreadable << Problem::Unreadable;
    QTest::newRow("a file where the folder should be")
        << Thing::FileAsFolder << Problem::Unreadable << Problem::Unwritable;
}

void TestUnusableSettings::reportedNamingThePathAndNeverWritten()
{
    QFETCH(Thing, thing);
    QFETCH(Problem, readProblem);
    QFETCH(Problem, writeProblem);

    QTemporaryDir dir;
    const QString path = make(thing, dir.path());
    const QStringList before = snapshot(dir.path());
    QVERIFY(!before.isEmpty());

    const IniFileStatus read = checkIniFile(path);
    QCOMPARE(read.problem, readProblem);
    QCOMPARE(read.path, path);
    QCOMPARE(ReadINI(Section, Key, path), QString());
    QVERIFY(readIniSection(Section, path).isEmpty());

    const IniFileStatus written = WriteINI(Section, Key, QStringLiteral("COM2"), path);
    QCOMPARE(written.problem, writeProblem);
    QCOMPARE(written.path, path);
    QCOMPARE(snapshot(dir.path()), before);
}

void TestUnusableSettings::fileOfExactlyTheLimitReads()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZIVIver.ini"));
    QVERIFY(putFile(path, Settings + QByteArray(MaxIniFileSize - Settings.size(), ';')));
    QVERIFY(checkIniFile(path).ok());
    QCOMPARE(ReadINI(Section, Key, path), QStringLiteral("COM3"));
    QVERIFY(WriteINI(Section, Key, QStringLiteral("COM4"), path).ok());
    QCOMPARE(ReadINI(Section, Key, path), QStringLiteral("COM4"));
}

void TestUnusableSettings::linkToAFileIsFollowedAndKept()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept/real.ini"));
    const QString path = dir.filePath(QStringLiteral("ZIVIver.ini"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("kept"))));
    QVERIFY(putFile(target, Settings));
    QVERIFY(QFile::link(target, path));

    QCOMPARE(ReadINI(Section, Key, path), QStringLiteral("COM3"));
    QVERIFY(WriteINI(Section, Key, QStringLiteral("COM2"), path).ok());
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    QCOMPARE(fileBytes(target), QByteArray("[ZIVIver]\r\npar5=COM2\r\n"));
    QCOMPARE(snapshot(dir.path()).size(), 3); // the link, the folder and its file: no leftovers
}

void TestUnusableSettings::readOnlyFolderIsUnwritable()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    const QString path = folder + QStringLiteral("/ZIVIver.ini");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(putFile(path, Settings));
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (putFile(folder + QStringLiteral("/probe"), {}))
        QSKIP("The folder's permissions are not enforced (running as root); the file where the "
              "folder should be and the full disk cover the failed write.");

    const IniFileStatus written = WriteINI(Section, Key, QStringLiteral("COM2"), path);
    QCOMPARE(written.problem, Problem::Unwritable);
    QCOMPARE(written.path, path);
    QCOMPARE(fileBytes(path), Settings);
}

// A file size limit fails the write as a full disk does, and holds for root too.
void TestUnusableSettings::fullDiskLeavesTheFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZIVIver.ini"));
    const QByteArray before = Settings + QByteArray(200, ';') + "\r\n";
    QVERIFY(putFile(path, before));

    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 100;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    IniFileStatus written = WriteINI(Section, Key, QStringLiteral("COM2"), path);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousSignal);

    QCOMPARE(written.problem, Problem::Unwritable);
    QCOMPARE(written.path, path);
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(snapshot(dir.path()).size(), 1); // no half-written copy left beside it
}

void TestUnusableSettings::writeCommSetReportsItsFile()
{
    const QString folder
        = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/ve715-config");
    QDir(folder).removeRecursively();
    QVERIFY(putFile(folder, "not a folder"));
    const auto cleanUp = qScopeGuard([&] { QFile::remove(folder); });

    const QString settings = QStringLiteral("2048");
    const IniFileStatus written
        = WriteCommSet(QStringLiteral("COM2"), QStringLiteral("9600"), QStringLiteral("1"),
            QStringLiteral("n"), QStringLiteral("8"), QStringLiteral("0"), settings, settings);
    QCOMPARE(written.problem, Problem::Unwritable);
    QCOMPARE(written.path, settingsFilePath());
    QCOMPARE(checkSettingsFile().problem, Problem::Unreadable);
    QCOMPARE(fileBytes(folder), QByteArray("not a folder"));
}

void TestUnusableSettings::reasonsNameTheFile_data()
{
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("reason");

    QTest::newRow("none") << Problem::None << QString();
    QTest::newRow("not a regular file")
        << Problem::NotRegularFile
        << QStringLiteral("Settings file /home/ann/ZIVIver.ini is not a regular file .");
    QTest::newRow("too large") << Problem::TooLarge
                               << QStringLiteral(
                                      "Settings file /home/ann/ZIVIver.ini is larger than 1 MiB .");
    QTest::newRow("unreadable") << Problem::Unreadable
                                << QStringLiteral(
                                       "Settings file /home/ann/ZIVIver.ini cannot be read .");
    QTest::newRow("unwritable") << Problem::Unwritable
                                << QStringLiteral(
                                       "Settings file /home/ann/ZIVIver.ini cannot be written .");
}

void TestUnusableSettings::reasonsNameTheFile()
{
    QFETCH(Problem, problem);
    QFETCH(QString, reason);

    QCOMPARE(settingsFileReason({ problem, QStringLiteral("/home/ann/ZIVIver.ini") }), reason);
}

QTEST_GUILESS_MAIN(TestUnusableSettings)
#include "tst_unusable_settings.moc"
