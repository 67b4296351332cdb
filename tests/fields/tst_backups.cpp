#include "fields/Backups.h"
#include "fields/ConfigFile.h"
#include "tests/support/FactoryRecord.h"
#include "tests/support/FileContents.h"

#include <QDir>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace ve715;

// The backups of trackers: their names, how a name is claimed, and which files pruning takes.
class BackupsTest : public QObject {
    Q_OBJECT

private slots:
    void namesAreReducedToCapitalsDigitsAndDashes_data();
    void namesAreReducedToCapitalsDigitsAndDashes();
    void aTakenNameGetsASuffixAndTheFirstFileStays();
    void aLinkToNothingAtTheNameIsPassedOver();
    void pruningRemovesOnlyTheOldestBackups();
    void aFolderThatCannotBeMadeIsSaid();
    void futureNamedBackupsGoInTheOrderTheyWereMade();
    void aBackupIsCompleteOrAbsent();
    void aFolderLinkedToAnotherUsersIsNotUsed();
};

namespace {

// The milliseconds are part of the name: 15:31:46.123 on 25 December 2026 becomes
// "20261225-153146-123".
const QDateTime When(QDate(2026, 12, 25), QTime(15, 31, 46, 123));

} // namespace

void BackupsTest::namesAreReducedToCapitalsDigitsAndDashes_data()
{
    QTest::addColumn<QString>("callsign");
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("name");

    QTest::newRow("an adapter") << "DL1ABC"
                                << "9"
                                << "/dev/ttyUSB0"
                                << "20261225-153146-123-DL1ABC-9-TTYUSB0.ve715";
    // The tracker pads its callsign to six characters.
    QTest::newRow("padding and lower case") << "dl1ab "
                                            << "05"
                                            << "COM3"
                                            << "20261225-153146-123-DL1AB-05-COM3.ve715";
    // A run of characters outside A-Z and 0-9 gives a single dash: in "D/L ä..1" the slash is one
    // run and the blank, ä and two dots are another, which leaves "D-L-1".
    QTest::newRow("separators and letters beyond A-Z, one dash a run")
        << "D/L ä..1"
        << "1 5"
        << "/dev/serial/by-id/usb-Silicon_Labs-if00"
        << "20261225-153146-123-D-L-1-1-5-SERIAL-BY-ID-USB-SILICON-LABS-IF00.ve715";
    // Nothing can climb out of the folder.
    QTest::newRow("a path in the callsign") << "../../x"
                                            << "9"
                                            << "/dev/pts/3"
                                            << "20261225-153146-123-X-9-PTS-3.ve715";
    // The dashes between the parts stay even when the parts are empty, so three of them end the
    // name here.
    QTest::newRow("nothing left of a part") << ""
                                            << ""
                                            << "/dev/"
                                            << "20261225-153146-123---.ve715";
}

void BackupsTest::namesAreReducedToCapitalsDigitsAndDashes()
{
    QFETCH(QString, callsign);
    QFETCH(QString, ssid);
    QFETCH(QString, device);
    QFETCH(QString, name);
    QCOMPARE(backupFileName(When, callsign, ssid, device), name);
    // A name that is built must also be recognised, or the two functions would disagree on what a
    // backup is.
    QVERIFY(isBackupFileName(name));
}

// Two backups in the same millisecond from the same tracker: the second takes "_2", and each
// holds its own tracker's configuration.
void BackupsTest::aTakenNameGetsASuffixAndTheFirstFileStays()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    FieldRecord first = factoryRecord({ { Field::Callsign, QStringLiteral("DL1ABC") } });
    first.setVersionText(QStringLiteral("VE715 V1.3"));
    FieldRecord second = factoryRecord({ { Field::Callsign, QStringLiteral("DL1ABC") },
        { Field::StatusText, QStringLiteral("second") } });

    // Both calls pass the same time, callsign, SSID and device, so they ask for the same name.
    const BackupSave a = saveBackup(folder.path(), first, QStringLiteral("/dev/ttyUSB0"), When);
    const BackupSave b = saveBackup(folder.path(), second, QStringLiteral("/dev/ttyUSB0"), When);
    QCOMPARE(a.error, QString());
    QCOMPARE(b.error, QString());
    const QString name = QStringLiteral("20261225-153146-123-DL1ABC-9-TTYUSB0");
    QCOMPARE(a.path, QDir(folder.path()).filePath(name + ".ve715"));
    QCOMPARE(b.path, QDir(folder.path()).filePath(name + "_2.ve715"));
    QVERIFY(isBackupFileName(QFileInfo(b.path).fileName()));
    // Read after the second save, so an overwritten first file would show here. Only the first
    // record has a version text, so the second file is expected with an empty one.
    QCOMPARE(fileBytes(a.path), configBytes(first, QStringLiteral("VE715 V1.3")));
    QCOMPARE(fileBytes(b.path), configBytes(second, QString()));
}

// A link to nothing under the backup's name takes the name as a file would: the backup goes
// to the next name, never to where the link points.
void BackupsTest::aLinkToNothingAtTheNameIsPassedOver()
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    const QString pointedAt = elsewhere.filePath("made-through-the-link.ve715");
    const QString name = QStringLiteral("20261225-153146-123-DL1ABC-9-TTYUSB0");
    const QString link = QDir(folder.path()).filePath(name + ".ve715");
    QVERIFY(QFile::link(pointedAt, link));
    const FieldRecord tracker = factoryRecord({ { Field::Callsign, QStringLiteral("DL1ABC") } });

    const BackupSave save
        = saveBackup(folder.path(), tracker, QStringLiteral("/dev/ttyUSB0"), When);
    QCOMPARE(save.error, QString());
    QCOMPARE(save.path, QDir(folder.path()).filePath(name + "_2.ve715"));
    QCOMPARE(fileBytes(save.path), configBytes(tracker, QString()));
    QVERIFY(!QFile::exists(pointedAt));
    QCOMPARE(QFileInfo(link).symLinkTarget(), pointedAt);
}

// Of six backups made before the sequence three stay, the newest by their files' times, not by
// the time in their names; a file of the user's and names that only look alike stay.
void BackupsTest::pruningRemovesOnlyTheOldestBackups()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    const QStringList backups { "20261225-090000-000-DL1ABC-9-TTYUSB0.ve715",
        "20240101-000000-000-NOCALL-9-COM1.ve715", "20261225-090000-000-DL1ABC-9-TTYUSB0_2.ve715",
        "20251231-235959-999---PTS-3.ve715", "20261224-120000-500-DL1ABC-9-TTYUSB0.ve715",
        "20261225-100000-000-DL2XYZ-1-TTYACM0.ve715" };
    const QStringList others { "club.ve715", "20240101-000000-000-nocall-9-COM1.ve715",
        "20240101-000000-000-NOCALL-9-COM1.ve715.txt", "20240101-NOCALL.ve715" };
    for (const QString &name : backups + others)
        QVERIFY(writeFile(dir.filePath(name), "{}"));
    // Made in this order, whatever the clock said.
    const QDateTime made(QDate(2026, 1, 1), QTime(12, 0));
    const QStringList madeInOrder { "20261225-090000-000-DL1ABC-9-TTYUSB0_2.ve715",
        "20261225-100000-000-DL2XYZ-1-TTYACM0.ve715", "20261225-090000-000-DL1ABC-9-TTYUSB0.ve715",
        "20240101-000000-000-NOCALL-9-COM1.ve715", "20251231-235959-999---PTS-3.ve715",
        "20261224-120000-500-DL1ABC-9-TTYUSB0.ve715" };
    for (qsizetype i = 0; i < madeInOrder.size(); ++i) {
        QFile file(dir.filePath(madeInOrder[i]));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(made.addSecs(i), QFileDevice::FileModificationTime));
    }
    QStringList all = backups + others;
    all.sort();

    // While another program holds the folder's lock, nothing goes.
    {
        QLockFile held(dir.filePath(".lock"));
        QVERIFY(held.lock());
        pruneBackups(folder.path(), 3);
        QCOMPARE(dir.entryList(QDir::Files, QDir::Name), all);
    }

    pruneBackups(folder.path(), 3);
    const QStringList left = dir.entryList(QDir::Files, QDir::Name);
    QStringList expected = others + madeInOrder.mid(3);
    expected.sort();
    QCOMPARE(left, expected);

    // At the limit nothing goes.
    pruneBackups(folder.path(), 3);
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name), expected);
}

void BackupsTest::aFolderThatCannotBeMadeIsSaid()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = QDir(folder.path()).filePath("plain");
    QVERIFY(writeFile(file, "x"));
    // The parent is a regular file, so the folder cannot be made, whatever rights the test runs
    // with.
    const BackupSave save = saveBackup(file + "/backups", factoryRecord(), "COM1", When);
    QCOMPARE(save.path, QString());
    QCOMPARE(save.error,
        "No backup of the tracker was kept : Cannot make the folder " + file + "/backups .");
}

// A clock once set ahead named some backups for 2099: pruning goes by the order the backups
// were made, so the backup just made stays and is the one named in the message, and of the
// numbered ones the first made goes first.
void BackupsTest::futureNamedBackupsGoInTheOrderTheyWereMade()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    const QDateTime ahead(QDate(2099, 1, 1), QTime(0, 0));
    // Made before the sequence, a full folder of them.
    for (int i = 0; i < KeptBackups; ++i) {
        const QString name = backupFileName(ahead.addSecs(i), "DL1ABC", "9", "/dev/ttyUSB0");
        QVERIFY(writeFile(dir.filePath(name), "{}"));
    }
    const BackupSave now = saveBackup(folder.path(), factoryRecord(), "/dev/ttyUSB0", When);
    QCOMPARE(now.error, QString());
    QVERIFY(QFile::exists(now.path));
    QCOMPARE(dir.entryList({ "*.ve715" }, QDir::Files).size(), KeptBackups);

    const BackupSave later
        = saveBackup(folder.path(), factoryRecord(), "/dev/ttyUSB0", ahead.addYears(-70));
    QVERIFY(QFile::exists(later.path));
    QVERIFY(QFile::exists(now.path)); // numbered: newer than any made before the sequence
    QCOMPARE(dir.entryList({ "*.ve715" }, QDir::Files).size(), KeptBackups);

    pruneBackups(folder.path(), 1);
    QCOMPARE(dir.entryList({ "*.ve715" }, QDir::Files),
        QStringList { QFileInfo(later.path).fileName() });
}

// Nothing but whole backups under backup names: the hidden file a killed program left goes
// once that program is gone, and no file of a backup's name is ever empty.
void BackupsTest::aBackupIsCompleteOrAbsent()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    // What a program killed while writing leaves: its pid is not running.
    const QString abandoned = dir.filePath(".partial-999999999-0123456789abcdef.ve715");
    QVERIFY(writeFile(abandoned, "{\"format\""));
    const BackupSave save = saveBackup(folder.path(), factoryRecord(), "/dev/ttyUSB0", When);
    QCOMPARE(save.error, QString());
    QCOMPARE(dir.entryList({ "*.ve715" }, QDir::Files | QDir::Hidden),
        QStringList { QFileInfo(save.path).fileName() });
    QCOMPARE(fileBytes(save.path), configBytes(factoryRecord(), QString()));
}

// The backups folder as a link to another user's folder: no backup goes there, nothing there
// is pruned.
void BackupsTest::aFolderLinkedToAnotherUsersIsNotUsed()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    QVERIFY(dir.mkdir("theirs"));
    const QString theirs = dir.filePath("theirs");
    const QString old = QDir(theirs).filePath("20240101-000000-000-NOCALL-9-COM1.ve715");
    QVERIFY(writeFile(old, "{}"));
    if (::chown(QFile::encodeName(theirs).constData(), 4321, 4321) != 0)
        QSKIP("needs root to give a folder to another user");
    const QString link = dir.filePath("backups");
    QVERIFY(QFile::link(theirs, link));
    const BackupSave save = saveBackup(link, factoryRecord(), "/dev/ttyUSB0", When);
    QCOMPARE(save.path, QString());
    QCOMPARE(save.error,
        "No backup of the tracker was kept : The folder " + link
            + " is not used : it is a symbolic link, and it or what it points to does not "
              "belong to you .");
    pruneBackups(link, 0);
    QCOMPARE(QDir(theirs).entryList(QDir::Files | QDir::Hidden),
        QStringList { QFileInfo(old).fileName() });
}

QTEST_GUILESS_MAIN(BackupsTest)
#include "tst_backups.moc"
