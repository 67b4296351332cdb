/*
 * Compares, word for word, the advice shown for a serial device that is denied or held, and checks
 * the survey that supplies the device's owner, group and mode. The advice functions work on plain
 * values, so their tables need no real device; only the survey test opens a pseudo-terminal. Any
 * change to a text has to be made here too.
 */
#include "link/LinkTexts.h"
#include "link/PortSurvey.h"
#include "tests/support/Pty.h"

#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace ve715;

using Holders = QList<PortHolder>;

// What the user reads about a device that is denied or held: the device, its group or its
// holder, and the fix.
class PortAdviceTest : public QObject {
    Q_OBJECT

private slots:
    void permission_data();
    void permission();
    void busy_data();
    void busy();
    void surveyReadsOwnerGroupAndMode();
};

void PortAdviceTest::permission_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("advice");

    QTest::newRow("the group may use it: join it, then log in again")
        << "dialout"
        << "crw-rw----"
        << "/dev/ttyUSB0 belongs to root , group dialout ( crw-rw---- ) . Add your user to the "
           "group dialout ( sudo usermod -aG dialout $USER ) , then log out and in again : a new "
           "group counts from the next login .";
    QTest::newRow("another distribution's group")
        << "uucp"
        << "crw-rw----"
        << "/dev/ttyUSB0 belongs to root , group uucp ( crw-rw---- ) . Add your user to the group "
           "uucp ( sudo usermod -aG uucp $USER ) , then log out and in again : a new group counts "
           "from the next login .";
    // The mode decides, not the group's name: with no rights in the group part, the usermod advice
    // would lead nowhere and a udev rule is named instead.
    QTest::newRow("not even the group may: joining it would not help")
        << "root"
        << "crw-------"
        << "/dev/ttyUSB0 belongs to root , group root ( crw------- ) . Not even its group may use "
           "it : a udev rule must give it to a group such as dialout , with MODE=\"0660\" .";
}

void PortAdviceTest::permission()
{
    QFETCH(QString, group);
    QFETCH(QString, mode);
    QFETCH(QString, advice);

    // Filled in by hand with what surveyDevice would report; the path is only text for the
    // message, so no such device need exist.
    DeviceState state;
    state.present = true;
    state.denied = true;
    state.owner = QStringLiteral("root");
    state.group = group;
    state.mode = mode;
    QCOMPARE(permissionAdvice(QStringLiteral("/dev/ttyUSB0"), state), advice);
}

void PortAdviceTest::busy_data()
{
    QTest::addColumn<Holders>("holders");
    QTest::addColumn<QString>("advice");

    // A holder is its process id, its name, and whether it is certain; false in the last place
    // puts "perhaps" before the name.
    QTest::newRow("a program that is found")
        << Holders { { 812, "minicom", true } }
        << "/dev/ttyUSB0 is held by minicom (pid 812) ; close that program and try again .";
    QTest::newRow("none found")
        << Holders {} << "/dev/ttyUSB0 is held by another program ; close it and try again .";
    // The further sentence depends on the program's name, as for brltty below: telling the user to
    // close a background service would not be enough.
    QTest::newRow("ModemManager, perhaps")
        << Holders { { 612, "ModemManager", false } }
        << "/dev/ttyUSB0 is held by perhaps ModemManager (pid 612) ; close that program and try "
           "again . ModemManager takes serial adapters it finds : sudo systemctl stop "
           "ModemManager , or disable it .";
    Holders many;
    // Process ids 100 to 149 make fifty holders. The first is named and the others are counted, 50
    // - 1 = 49, so the text stays short however long the list is. Only the first has a different
    // name, which shows that it is the one taken.
    for (qint64 pid = 100; pid < 150; ++pid)
        many.append({ pid, pid == 100 ? "ve715-sim" : "bash", true });
    QTest::newRow("fifty programs, as a device all hold")
        << many
        << "/dev/ttyUSB0 is held by ve715-sim (pid 100) and 49 more ; close that program and try "
           "again .";
    QTest::newRow("brltty")
        << Holders { { 433, "brltty", true } }
        << "/dev/ttyUSB0 is held by brltty (pid 433) ; close that program and try again . brltty "
           "takes USB serial adapters it finds : unless you use a braille display , sudo apt "
           "remove brltty .";
}

void PortAdviceTest::busy()
{
    QFETCH(Holders, holders);
    QFETCH(QString, advice);

    QCOMPARE(busyAdvice(QStringLiteral("/dev/ttyUSB0"), holders), advice);
}

// Told by stat(2), without opening the device.
void PortAdviceTest::surveyReadsOwnerGroupAndMode()
{
    Pty pty;
    QVERIFY(pty.isValid());
    const QByteArray path = QFile::encodeName(pty.slavePath());
    // The pseudo-terminal belongs to the test's user, so its mode can be set without root. 0620 is
    // read and write for the owner, write alone for the group and nothing for others:
    // "crw--w----", with c for a character device.
    QCOMPARE(::chmod(path.constData(), 0620), 0);
    const DeviceState state = surveyDevice(pty.slavePath());
    QCOMPARE(state.mode, QStringLiteral("crw--w----"));
    // Owner and group differ from machine to machine, so QFileInfo serves as a second source to
    // compare with.
    QCOMPARE(state.owner, QFileInfo(pty.slavePath()).owner());
    QCOMPARE(state.group, QFileInfo(pty.slavePath()).group());
    QVERIFY(!state.group.isEmpty());
    // A path that does not exist gives an empty mode, not an error.
    QCOMPARE(surveyDevice(QStringLiteral("/nonexistent/tty")).mode, QString());
}

QTEST_GUILESS_MAIN(PortAdviceTest)
#include "tst_portadvice.moc"
