/*
 * Checks how the INI reader and writer behave at the edges: a wrong kind of file, one at or over
 * the size limit, a link, a locked folder, a full disk. Each test prepares a path, calls the
 * functions, and compares the status and what is on disk. A failed write must be reported with the
 * path asked for and leave everything as it was. The last test goes through storePortSettings,
 * whose folder lies under XDG_CONFIG_HOME, so initTestCase has to set that variable first.
 */
#include "link/IniFile.h"
#include "link/SettingsFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/UnusableFiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace ve715;
using Problem = IniFileStatus::Problem;

namespace {

const QString Section = QStringLiteral("ZIVIver");
const QString Key = QStringLiteral("par5");
// The value COM3 differs from the COM2 that the tests try to write, so a write that went through
// shows.
const QByteArray Settings = "[ZIVIver]\r\npar5=COM3\r\n";

bool putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // With no bytes this still creates an empty file and returns true, which the probe of the
    // read-only folder uses.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Everything in the folder: names, kinds, link targets, sizes and what files hold.
QStringList snapshot(const QString &dir)
{
    QStringList entries;
    // System brings in FIFOs and links to nothing, which would otherwise be left out. Linked
    // folders are not entered.
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        QString entry = info.fileName();
        // Links are tested first, because isDir and isFile look through to the target. A FIFO ends
        // in the last branch and is not opened, since reading it could block the test.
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

Q_DECLARE_METATYPE(Unusable)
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
    void storingPortSettingsReportsItsFile();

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
    QTest::addColumn<Unusable>("thing");
    QTest::addColumn<Problem>("readProblem");
    QTest::addColumn<Problem>("writeProblem");

    QTest::newRow("a folder") << Unusable::Folder << Problem::NotRegularFile
                              << Problem::NotRegularFile;
    QTest::newRow("a FIFO, which would block an open")
        << Unusable::Fifo << Problem::NotRegularFile << Problem::NotRegularFile;
    QTest::newRow("a link to /dev/zero, which never ends")
        << Unusable::LinkToDevZero << Problem::NotRegularFile << Problem::NotRegularFile;
    QTest::newRow("a file of 1 MiB and one byte")
        << Unusable::OverLargeFile << Problem::TooLarge << Problem::TooLarge;
    QTest::newRow("a link to nothing")
        << Unusable::LinkToNothing << Problem::Unreadable << Problem::Unreadable;
    // The one row where reading and writing differ: with a file in place of the folder there is
    // nothing to read, and nowhere to write either.
    QTest::newRow("a file where the folder should be")
        << Unusable::FileAsFolder << Problem::Unreadable << Problem::Unwritable;
}

void TestUnusableSettings::reportedNamingThePathAndNeverWritten()
{
    QFETCH(Unusable, thing);
    QFETCH(Problem, readProblem);
    QFETCH(Problem, writeProblem);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ve715-config/ZIVIver.ini"));
    QVERIFY(makeUnusable(thing, path));
    const QStringList before = snapshot(dir.path());
    QVERIFY(!before.isEmpty());

    const IniFileStatus read = checkIniFile(path);
    QCOMPARE(read.problem, readProblem);
    QCOMPARE(read.path, path);
    // These readers return no status; an unusable file looks to their caller like one without the
    // value or section.
    QCOMPARE(readIniValue(Section, Key, path), QString());
    QVERIFY(readIniSection(Section, path).isEmpty());

    const IniFileStatus written = writeIniValue(Section, Key, QStringLiteral("COM2"), path);
    QCOMPARE(written.problem, writeProblem);
    QCOMPARE(written.path, path);
    QCOMPARE(snapshot(dir.path()), before);
}

void TestUnusableSettings::fileOfExactlyTheLimitReads()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZIVIver.ini"));
    // Pads with semicolons to the exact limit: Settings has 22 bytes, so MaxIniFileSize - 22 are
    // added.
    QVERIFY(putFile(path, Settings + QByteArray(MaxIniFileSize - Settings.size(), ';')));
    QVERIFY(checkIniFile(path).ok());
    QCOMPARE(readIniValue(Section, Key, path), QStringLiteral("COM3"));
    // COM4 is as long as COM3, so the new value adds no byte that would push the file over the
    // limit.
    QVERIFY(writeIniValue(Section, Key, QStringLiteral("COM4"), path).ok());
    QCOMPARE(readIniValue(Section, Key, path), QStringLiteral("COM4"));
}

void TestUnusableSettings::linkToAFileIsFollowedAndKept()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept/real.ini"));
    const QString path = dir.filePath(QStringLiteral("ZIVIver.ini"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("kept"))));
    QVERIFY(putFile(target, Settings));
    QVERIFY(QFile::link(target, path));

    QCOMPARE(readIniValue(Section, Key, path), QStringLiteral("COM3"));
    QVERIFY(writeIniValue(Section, Key, QStringLiteral("COM2"), path).ok());
    // Still a link: the write must change the target, not replace the link with a file of its own.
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
    // Only the folder loses its write permission; the file keeps its own. The write must fail all
    // the same, while the old content can still be read.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // Runs on every way out, the skip included, and before dir is destroyed, which needs the
    // permission back to delete the file.
    const auto unlock = qScopeGuard([&] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (putFile(folder + QStringLiteral("/probe"), {}))
        QSKIP("The folder's permissions are not enforced (running as root); the file where the "
              "folder should be and the full disk cover the failed write.");

    const IniFileStatus written = writeIniValue(Section, Key, QStringLiteral("COM2"), path);
    QCOMPARE(written.problem, Problem::Unwritable);
    QCOMPARE(written.path, path);
    QCOMPARE(fileBytes(path), Settings);
}

// A file size limit fails the write as a full disk does, and holds for root too.
void TestUnusableSettings::fullDiskLeavesTheFileWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZIVIver.ini"));
    // 22 + 200 + 2 = 224 bytes, well over the limit of 100 set below, so a write of the whole file
    // cannot finish.
    const QByteArray before = Settings + QByteArray(200, ';') + "\r\n";
    QVERIFY(putFile(path, before));

    IniFileStatus written;
    {
        // The limit belongs to this block, so that it covers the one write and not the checks;
        // written is declared outside to outlive it.
        const FileSizeLimit full(100);
        QVERIFY(full.isActive());
        written = writeIniValue(Section, Key, QStringLiteral("COM2"), path);
    }

    QCOMPARE(written.problem, Problem::Unwritable);
    QCOMPARE(written.path, path);
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(snapshot(dir.path()).size(), 1); // no half-written copy left beside it
}

void TestUnusableSettings::storingPortSettingsReportsItsFile()
{
    const QString folder
        = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/ve715-config");
    // A file is to take the place of the settings folder, as in the last row of the table. A
    // folder left there has to go first, or the file could not be created.
    QDir(folder).removeRecursively();
    QVERIFY(putFile(folder, "not a folder"));
    const auto cleanUp = qScopeGuard([&] { QFile::remove(folder); });

    const QString settings = QStringLiteral("2048");
    const IniFileStatus written
        = storePortSettings(QStringLiteral("COM2"), QStringLiteral("9600"), QStringLiteral("1"),
            QStringLiteral("n"), QStringLiteral("8"), QStringLiteral("0"), settings, settings);
    // The same pair as in that row: Unwritable on storing, Unreadable on checking.
    QCOMPARE(written.problem, Problem::Unwritable);
    QCOMPARE(written.path, settingsFilePath());
    QCOMPARE(checkSettingsFile().problem, Problem::Unreadable);
    QCOMPARE(fileBytes(folder), QByteArray("not a folder"));
}

QTEST_GUILESS_MAIN(TestUnusableSettings)
#include "tst_unusable_settings.moc"
