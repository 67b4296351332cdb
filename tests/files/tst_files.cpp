/*
 * Runs the save, read and move functions against real file system objects: FIFOs, sockets,
 * folders, links, a full disk and files of another owner. init() gives every run a new temporary
 * folder, and make() places the awkward object in it by name. A refusal is usually checked twice,
 * by the exact reason text and by what is left on disk afterwards. Calls that could block on such
 * an object run under a HangGuard, so a mistake ends the test instead of stalling it. The signal
 * test changes the process's SIGTERM action and the missing-folder test its current directory, and
 * both put the old one back.
 */
#include "files/AtomicSave.h"
#include "files/MoveWithoutReplacing.h"
#include "files/OutputTarget.h"
#include "files/RegularFile.h"
#include "files/TerminationDelay.h"
#include "tests/support/FileContents.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HangGuard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace ve715::files;

class FilesTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row, so names such as
    // "link" or "target" can be reused freely.
    void init();
    void aFailedSaveLeavesTheOldFile();
    void savesOnlyToARegularFileOrANewName_data();
    void savesOnlyToARegularFileOrANewName();
    void namesTheFolderThatIsMissing_data();
    void namesTheFolderThatIsMissing();
    void readsOnlyARegularFileAndNeverBlocks_data();
    void readsOnlyARegularFileAndNeverBlocks();
    void readsAtMostTheLimitAndOneByte();
    void aTerminationSignalWaitsForTheSave();
    void aSaveKeepsTheFilesOwnerAndMode();
    void aLinkToNothingIsNoTarget();
    void aMoveNeverReplacesNorFollows();

private:
    // Owns the folder of the current run. Assigning the next one destroys this one, which removes
    // the folder with its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

const QByteArray OldBytes = "the old file, exactly\n";

// Follows links, so for a link to a device this is the device's mode. 0 means that stat() failed;
// an existing file never gives 0, because its type bits are part of the mode.
mode_t modeOf(const QString &path)
{
    struct stat status { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// What can stand where a file is read or saved: the path of the thing, made in the folder.
QString make(const QString &thing, const QTemporaryDir &dir)
{
    // The thing's name doubles as its file name, which lets a test compare the folder's listing
    // with it. An empty result means that it could not be made or that the name is unknown, so
    // callers check for that first.
    const QString path = dir.filePath(thing);
    const QByteArray name = QFile::encodeName(path);
    if (thing == u"fifo")
        return ::mkfifo(name.constData(), 0600) == 0 ? path : QString();
    if (thing == u"folder")
        return QDir().mkdir(path) ? path : QString();
    if (thing == u"link-to-null")
        return QFile::link(QStringLiteral("/dev/null"), path) ? path : QString();
    if (thing == u"link-to-zero")
        return QFile::link(QStringLiteral("/dev/zero"), path) ? path : QString();
    if (thing == u"socket") {
        // The socket file stays when the descriptor is closed.
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // The length must stay below the array's size so that a terminating zero from the cleared
        // structure remains: with 108 bytes, as on Linux, a path of 107 bytes fits and one of 108
        // is refused.
        if (name.size() >= qsizetype(sizeof address.sun_path))
            return {};
        std::memcpy(address.sun_path, name.constData(), name.size());
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // bind() is what creates the socket file. If socket() failed and gave -1, bind() fails too
        // and the result is an empty path.
        const bool bound
            = ::bind(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        ::close(socket);
        return bound ? path : QString();
    }
    return {};
}

// volatile sig_atomic_t is the type that a signal handler may portably write while the interrupted
// code reads it.
volatile std::sig_atomic_t g_terminations = 0;

extern "C" void countTermination(int)
{
    g_terminations = g_terminations + 1;
}

} // namespace

void FilesTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void FilesTest::aFailedSaveLeavesTheOldFile()
{
    FullDisk disk;
    // Without a disk that can be filled there is nothing to test, so the test is skipped with the
    // reason and does not fail.
    if (!disk.whyNot().isEmpty())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.path(QStringLiteral("old.ve715"));
    // The old file has to be written before the disk is filled, or there would be no room for it.
    QVERIFY(writeFile(path, OldBytes));
    QVERIFY(disk.fill());

    QString reason;
    // The new content, 16384 bytes, is far larger than the old, so it cannot fit into space the
    // old file already holds.
    QVERIFY(!saveAtomically(path, QByteArray(16 * 1024, 'n'), &reason));
    QCOMPARE(reason, qt_error_string(ENOSPC));
    QCOMPARE(fileBytes(path), OldBytes);
    QCOMPARE(disk.entries(), QStringList { QStringLiteral("old.ve715") }); // no temporary
}

void FilesTest::savesOnlyToARegularFileOrANewName_data()
{
    QTest::addColumn<QString>("thing");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a FIFO") << "fifo"
                            << "it is a FIFO, not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "it is a folder, not a regular file";
    // The link is followed before the type is judged: the reason names the device, not the link.
    QTest::newRow("a link to /dev/null") << "link-to-null"
                                         << "it is a device, not a regular file";
    QTest::newRow("a socket") << "socket"
                              << "it is a socket, not a regular file";
}

void FilesTest::savesOnlyToARegularFileOrANewName()
{
    QFETCH(QString, thing);
    QFETCH(QString, reason);
    const QString path = make(thing, *m_dir);
    QVERIFY(!path.isEmpty());
    const mode_t before = modeOf(path);
    QString said;
    {
        // Opening a FIFO for writing normally waits for a reader, and none ever comes here.
        const HangGuard guard(30);
        QVERIFY(!saveAtomically(path, OldBytes, &said));
    }
    QCOMPARE(said, reason);
    // The mode includes the file type, so this also fails if the object was replaced by a regular
    // file.
    QCOMPARE(modeOf(path), before);
    // QDir::System is needed, as Qt otherwise leaves FIFOs and sockets out of the listing. The
    // check comes before the saves below, which add files of their own.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
        QStringList { thing });

    // A new name and a link to a regular file take the save; the link stays a link.
    const QString target = m_dir->filePath(QStringLiteral("target"));
    QVERIFY(saveAtomically(target, OldBytes, &said));
    const QString link = m_dir->filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(saveAtomically(link, "new\n", &said));
    // Renaming a temporary file onto the link's own path would turn the link into a regular file
    // and leave the target with the old bytes.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(target), QByteArray("new\n"));
}

// The outermost folder that is not there, spelled as the path gives it.
void FilesTest::namesTheFolderThatIsMissing_data()
{
    QTest::addColumn<QString>("path"); // below the test's folder, "~" for it
    QTest::addColumn<QString>("reason");
    QTest::newRow("the file's own folder") << "~/gone/x.ve715"
                                           << "the folder ~/gone does not exist";
    // Both "gone" and "gone/deeper" are missing; the outer one is named.
    QTest::newRow("folders below it too") << "~/gone/deeper/x.ve715"
                                          << "the folder ~/gone does not exist";
    QTest::newRow("a relative path, as given") << "gone/x.ve715"
                                               << "the folder gone does not exist";
    // An empty reason stands for no problem, and the save at the end of the test is left out for
    // it.
    QTest::newRow("its folder is there") << "~/x.ve715" << QString();
}

void FilesTest::namesTheFolderThatIsMissing()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    const QString given = QString(path).replace(u'~', m_dir->path());
    const QString said = outputTargetProblem(given);
    // The current directory belongs to the whole process. It is restored before the comparison
    // because a failing QCOMPARE returns at once and would leave later tests in the wrong folder.
    QDir::setCurrent(before);
    QCOMPARE(said, QString(reason).replace(u'~', m_dir->path()));
    if (!reason.isEmpty()) {
        QString saveReason;
        // filePath() returns an absolute path unchanged and puts the folder before a relative one,
        // so "gone/x.ve715" still points below the test's folder now that the current directory is
        // back.
        QVERIFY(!saveAtomically(m_dir->filePath(given), OldBytes, &saveReason));
    }
}

void FilesTest::readsOnlyARegularFileAndNeverBlocks_data()
{
    QTest::addColumn<QString>("thing");
    QTest::addColumn<QString>("reason");
    // A plain blocking open for reading would wait here until some process opened the FIFO for
    // writing.
    QTest::newRow("a FIFO without a writer") << "fifo"
                                             << "it is a FIFO, not a regular file";
    QTest::newRow("a folder") << "folder"
                              << "it is a folder, not a regular file";
    QTest::newRow("a link to /dev/zero") << "link-to-zero"
                                         << "it is a device, not a regular file";
    // open() itself refuses a socket file with ENXIO, so the system's text is expected here and
    // not the wording that a save gives.
    QTest::newRow("a socket") << "socket" << qt_error_string(ENXIO);
    QTest::newRow("no name") << ""
                             << "no file name was given";
    QTest::newRow("nothing") << "absent" << qt_error_string(ENOENT);
}

void FilesTest::readsOnlyARegularFileAndNeverBlocks()
{
    QFETCH(QString, thing);
    QFETCH(QString, reason);
    const QString path = thing.isEmpty() ? QString()
        : thing == u"absent"             ? m_dir->filePath(thing)
                                         : make(thing, *m_dir);
    // Only the "no name" row may have an empty path; in the others it means that make() failed.
    QVERIFY(thing.isEmpty() || !path.isEmpty());
    const HangGuard guard(30);
    const FileRead read = readRegularFile(path, 64);
    QVERIFY(!read.ok());
    QCOMPARE(read.error, reason);
    // A failed read hands back no partial content beside its error.
    QCOMPARE(read.bytes, QByteArray());
}

void FilesTest::readsAtMostTheLimitAndOneByte()
{
    const QString path = m_dir->filePath(QStringLiteral("large"));
    QVERIFY(writeFile(path, QByteArray(1000, 'x')));
    // Limit 10 on a file of 1000 bytes gives 11, and that extra byte tells the caller that the
    // file is longer than allowed.
    QCOMPARE(readRegularFile(path, 10).bytes, QByteArray(11, 'x'));
    // A file exactly as long as the limit gives 1000 bytes, not 1001, and so is not mistaken for
    // one that is too long.
    QCOMPARE(readRegularFile(path, 1000).bytes, QByteArray(1000, 'x'));
    const QString link = m_dir->filePath(QStringLiteral("link"));
    QVERIFY(QFile::link(path, link));
    QCOMPARE(readRegularFile(link, 2000).bytes, QByteArray(1000, 'x'));
}

void FilesTest::aTerminationSignalWaitsForTheSave()
{
    struct sigaction counting { };
    counting.sa_handler = countTermination;
    sigemptyset(&counting.sa_mask);
    struct sigaction before { };
    // The counting handler has to be in place before the signal is raised, since SIGTERM's default
    // action would end the test program. The earlier action is kept to be restored at the end.
    QCOMPARE(::sigaction(SIGTERM, &counting, &before), 0);
    g_terminations = 0;
    {
        const TerminationDelay delay;
        ::raise(SIGTERM);
        // raise() returns only after an unblocked signal's handler has run, so 0 here shows that
        // the signal is being held back.
        QCOMPARE(int(g_terminations), 0);
    }
    // The end of the block destroys the delay, and the held signal arrives then, once and not
    // lost.
    QCOMPARE(int(g_terminations), 1);
    ::sigaction(SIGTERM, &before, nullptr);
}

// Root saving over a user's file leaves it the user's, with its mode.
void FilesTest::aSaveKeepsTheFilesOwnerAndMode()
{
    const QString path = m_dir->filePath("owned.ve715");
    QVERIFY(writeFile(path, OldBytes));
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const uid_t other = 4321;
    // Giving a file away needs privileges that an ordinary user lacks, so this part runs only with
    // them.
    if (::chown(QFile::encodeName(path).constData(), other, other) != 0)
        QSKIP("needs root to give the file to another user");
    QVERIFY(saveAtomically(path, "new\n", nullptr));
    struct stat info { };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    // A new file put in the old one's place would belong to the saving user unless the owner is
    // carried over.
    QCOMPARE(info.st_uid, other);
    QCOMPARE(info.st_gid, gid_t(other));
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    QCOMPARE(fileBytes(path), QByteArray("new\n"));
}

// "-o" onto a dangling link would make a file wherever the link points.
void FilesTest::aLinkToNothingIsNoTarget()
{
    const QString pointedAt = m_dir->filePath("elsewhere/made-here");
    // The target's folder exists, so only the last name is missing and a save that followed the
    // link could really create the file.
    QVERIFY(QDir().mkpath(m_dir->filePath("elsewhere")));
    const QString link = m_dir->filePath("dangling.ve715");
    QVERIFY(QFile::link(pointedAt, link));
    QString said;
    QVERIFY(!saveAtomically(link, OldBytes, &said));
    QCOMPARE(said, QStringLiteral("it is a symbolic link to nothing"));
    QVERIFY(!QFile::exists(pointedAt));
}

// What stands at the new name, a file or a link to nothing, stays as it is, and so does the
// file that was to move; a free name takes the file.
void FilesTest::aMoveNeverReplacesNorFollows()
{
    const QString from = m_dir->filePath("written");
    QVERIFY(writeFile(from, "backup\n"));
    const QString taken = m_dir->filePath("taken");
    QVERIFY(writeFile(taken, OldBytes));
    const QString pointedAt = m_dir->filePath("made-through-the-link");
    const QString dangling = m_dir->filePath("dangling");
    QVERIFY(QFile::link(pointedAt, dangling));

    QString reason;
    // A plain rename() would silently replace the file at the new name.
    QVERIFY(!moveWithoutReplacing(from, taken, &reason));
    QVERIFY(!reason.isEmpty());
    QCOMPARE(fileBytes(taken), OldBytes);
    QVERIFY(!moveWithoutReplacing(from, dangling, &reason));
    // exists() looks at the path the link points to, so this catches a move that went through the
    // link.
    QVERIFY(!QFile::exists(pointedAt));
    QCOMPARE(QFileInfo(dangling).symLinkTarget(), pointedAt);
    // Checked after both refusals, so neither attempt may have removed or emptied the source.
    QCOMPARE(fileBytes(from), QByteArray("backup\n"));

    const QString free = m_dir->filePath("free");
    QVERIFY(moveWithoutReplacing(from, free, &reason));
    QCOMPARE(fileBytes(free), QByteArray("backup\n"));
    QVERIFY(!QFile::exists(from));
}

// Supplies a main() with a QCoreApplication and no GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(FilesTest)
#include "tst_files.moc"
