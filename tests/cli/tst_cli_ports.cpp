/*
 * Tests how a PORT argument becomes a device and what the "ports" command prints. Most cases run
 * against a made-up computer: a PortEnvironment whose callbacks return fixed settings, devices,
 * adapters and check results, which is handed to resolvePort() or to a PortsCommand. The tables in
 * the _data slots supply one such computer per row, along with the exact text expected back. The
 * last test uses the real system environment instead, with a pseudo-terminal as the port and a
 * child process that holds it.
 */
#include "CapturedStreams.h"
#include "cli/PortArgument.h"
#include "cli/PortsCommand.h"
#include "tests/support/Pty.h"
#include "tests/support/SettingsFixture.h"

#include <QProcess>
#include <QtTest>

using namespace ve715;
using namespace ve715::cli;

using Devices = QList<SerialDevice>;
using Entries = QList<IniEntry>;
using Adapters = QHash<QString, UsbAdapter>;
using Checks = QHash<QString, PortCheck>; // by device

// PORT as the commands resolve it, and the "ports" listing.
class CliPortsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // added there.
    void resolves_data();
    void resolves();
    void listsPorts_data();
    void listsPorts();
    void listsDevicesWhileTheSettingsFileIsUnusable();
    void checksTheRealPort();
};

namespace {

// A settings file that is a folder, a FIFO or a device, which is never read.
const IniFileStatus NotAFile { IniFileStatus::Problem::NotRegularFile, "/cfg/ZIVIver.ini" };
// Errors and warnings both begin with this text, so the path in it has to match the one in
// NotAFile.
const QString NotAFileReason
    = QStringLiteral("Settings file /cfg/ZIVIver.ini is not a regular file .");

// A computer with this settings file, these [Ports] entries, devices and adapters; every port
// opens unless `checks` says otherwise.
PortEnvironment computer(const Entries &ports, const Devices &present,
    const Adapters &adapters = {}, const Checks &checks = {}, const IniFileStatus &settings = {})
{
    // The lambdas capture copies, so the environment stays usable after the caller's temporary
    // lists are gone. A device without an entry in the hashes gets a default-constructed value: no
    // adapter text, and a check result that the listing prints as "free".
    return {
        .settingsFile = [settings] { return settings; },
        .portsSection = [ports] { return ports; },
        .pinFaults = {},
        .presentDevices = [present] { return present; },
        .describeAdapter = [adapters](const QString &device) { return adapters.value(device); },
        .checkDevice = [checks](const QString &device) { return checks.value(device); },
        .wouldOpen = {},
        .numbering = {},
    };
}

} // namespace

void CliPortsTest::resolves_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<Entries>("ports");
    QTest::addColumn<Devices>("present");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("settingsUnusable");
    QTest::addColumn<QString>("warning");

    // The plain serial port comes first on purpose: taking the first device present would give
    // /dev/ttyS0, and the rows below would fail.
    const Devices oneUsb = { { "/dev/ttyS0", false }, { "/dev/ttyUSB0", true } };
    QTest::newRow("auto: the one USB adapter, whatever else is there")
        << "auto" << Entries {} << oneUsb << "/dev/ttyUSB0"
        << "/dev/ttyUSB0" << QString() << false << QString();
    QTest::newRow("auto: none at all")
        << "auto" << Entries {} << Devices {} << QString() << QString()
        << "-p auto: no USB serial adapter is present. Check the cable." << false << QString();
    // ttyS1 is given before ttyS0, yet the message must name ttyS0 first, so the order of
    // detection does not show.
    QTest::newRow("auto: none, but other serial devices")
        << "auto" << Entries {} << Devices { { "/dev/ttyS1", false }, { "/dev/ttyS0", false } }
        << QString() << QString()
        << "-p auto: no USB serial adapter is present, only /dev/ttyS0, /dev/ttyS1. Name the "
           "port with -p COMn or -p DEVICE."
        << false << QString();
    QTest::newRow("auto: several, listed by path")
        << "auto" << Entries {}
        << Devices { { "/dev/ttyUSB1", true }, { "/dev/ttyACM0", true }, { "/dev/ttyUSB0", true } }
        << QString() << QString()
        << "-p auto: 3 USB serial adapters are present: /dev/ttyACM0, /dev/ttyUSB0, "
           "/dev/ttyUSB1. Name one with -p."
        << false << QString();
    // USB adapters are numbered ahead of other ports, so /dev/ttyUSB0 is COM1 and /dev/ttyS0 is
    // COM2, although ttyS0 is first in the list.
    QTest::newRow("COMn as the window maps it: USB first")
        << "COM2" << Entries {} << oneUsb << "COM2"
        << "/dev/ttyS0" << QString() << false << QString();
    // The resolved name is the upper-case COM7, not what was typed. The pinned device need not be
    // among those present.
    QTest::newRow("COMn in any letter case, from [Ports]")
        << "com7" << Entries { { "COM7", "/tmp/ve715-sim" } } << oneUsb << "COM7"
        << "/tmp/ve715-sim" << QString() << false << QString();
    // The two devices take COM1 and COM2, which makes COM3 the first number with nothing behind
    // it.
    QTest::newRow("COMn that maps to nothing")
        << "COM3" << Entries {} << oneUsb << QString() << QString()
        << "COM3: No such port , COM3 maps to no device . \"ve715-config ports\" lists the ports "
           "there are."
        << false << QString();
    QTest::newRow("a device path, as it stands")
        << "/dev/serial/by-id/usb-FTDI-if00" << Entries {} << Devices {}
        << "/dev/serial/by-id/usb-FTDI-if00"
        << "/dev/serial/by-id/usb-FTDI-if00" << QString() << false << QString();
    // The COM1 entry is there as a trap: if the leading zero were dropped, the argument would
    // resolve to /dev/ttyUSB0.
    QTest::newRow("not quite COMn: a device path")
        << "COM01" << Entries { { "COM1", "/dev/ttyUSB0" } } << Devices {} << "COM01"
        << "COM01" << QString() << false << QString();

    // An unreadable settings file: a COMn the user may have pinned in it is not guessed at.
    const QString notUsed
        = NotAFileReason + " Its [Ports] section is not used, and COM ports are not mapped.";
    // With a usable file COM1 would map to /dev/ttyUSB0 here. It is refused because an entry that
    // cannot be read might name another device, and the command would then talk to the wrong one.
    QTest::newRow("unusable settings: COMn refused, naming the file")
        << "COM1" << Entries {} << oneUsb << QString() << QString()
        << "COM1: " + NotAFileReason
            + " Its [Ports] section may pin COM1 to another device than the one it would map "
              "to, so COM ports are not used: give the device instead, -p DEVICE "
              "(\"ve715-config ports\" lists them)."
        << true << QString();
    // A warning does not stop resolution: the port is returned along with it, since neither auto
    // nor a device path depends on [Ports].
    QTest::newRow("unusable settings: auto still finds the adapter")
        << "auto" << Entries {} << oneUsb << "/dev/ttyUSB0"
        << "/dev/ttyUSB0" << QString() << true << notUsed;
    QTest::newRow("unusable settings: a device path as it stands")
        << "/dev/ttyUSB0" << Entries {} << oneUsb << "/dev/ttyUSB0"
        << "/dev/ttyUSB0" << QString() << true << notUsed;
}

void CliPortsTest::resolves()
{
    QFETCH(QString, argument);
    QFETCH(Entries, ports);
    QFETCH(Devices, present);
    QFETCH(QString, name);
    QFETCH(QString, device);
    QFETCH(QString, error);
    QFETCH(bool, settingsUnusable);
    QFETCH(QString, warning);

    const PortResolution resolution = resolvePort(
        argument, computer(ports, present, {}, {}, settingsUnusable ? NotAFile : IniFileStatus {}));
    QCOMPARE(resolution.error, error);
    QCOMPARE(resolution.warning, warning);
    // A port is present exactly when there is no error. For rows that expect an error, the name
    // and device columns are therefore not compared.
    QCOMPARE(resolution.port.has_value(), error.isEmpty());
    if (resolution.port) {
        QCOMPARE(resolution.port->name, name);
        QCOMPARE(resolution.port->device, device);
    }
}

void CliPortsTest::listsPorts_data()
{
    QTest::addColumn<Entries>("ports");
    QTest::addColumn<Devices>("present");
    QTest::addColumn<Adapters>("adapters");
    QTest::addColumn<Checks>("checks");
    QTest::addColumn<QString>("out");

    QTest::newRow("nothing there")
        << Entries {} << Devices {} << Adapters {} << Checks {}
        << "No serial port found. Check the cable; on Linux, that your user is in the dialout "
           "group.\n";
    // The numbers follow USB first, then path: ttyACM0, ttyUSB0, ttyS0. A known holder is named in
    // the state, while an unknown one leaves a bare "in use". Each column is two blanks wider than
    // its longest cell, so the 27 characters of the minicom state put Adapter 29 places after
    // State.
    QTest::newRow("USB adapters first, with their description; one held")
        << Entries {}
        << Devices { { "/dev/ttyS0", false }, { "/dev/ttyUSB0", true }, { "/dev/ttyACM0", true } }
        << Adapters { { "/dev/ttyUSB0", { "FTDI FT232R USB UART (0403:6001)", "A50285BI" } } }
        << Checks { { "/dev/ttyUSB0", { LinkError::Busy, {}, {} } },
               { "/dev/ttyS0", { LinkError::Busy, {}, "minicom (pid 812)" } } }
        << "Port  Device        State                        Adapter\n"
           "COM1  /dev/ttyACM0  free\n"
           "COM2  /dev/ttyUSB0  in use                       FTDI FT232R USB UART (0403:6001), "
           "serial A50285BI\n"
           "COM3  /dev/ttyS0    in use by minicom (pid 812)\n"
           "in use: another program holds the port.\n";
    // The unpinned adapter takes COM1, the lowest number that no entry claims. Rows sort by
    // number, as text order would put COM12 before COM2. A "fails" state carries its own reason
    // and gets no line below the table, unlike "missing" and "denied".
    QTest::newRow("[Ports] entries, a high number among them, and what keeps ports shut")
        << Entries { { "COM12", "/dev/pts/3" }, { "COM2", "/nonexistent/tty" } }
        << Devices { { "/dev/ttyUSB0", true } } << Adapters {}
        << Checks { { "/dev/ttyUSB0", { LinkError::Other, "Inappropriate ioctl for device", {} } },
               { "/nonexistent/tty", { LinkError::NoSuchPort, {}, {} } },
               { "/dev/pts/3", { LinkError::PermissionDenied, {}, {} } } }
        << "Port   Device            State                                  Adapter\n"
           "COM1   /dev/ttyUSB0      fails: Inappropriate ioctl for device\n"
           "COM2   /nonexistent/tty  missing\n"
           "COM12  /dev/pts/3        denied\n"
           "missing: the [Ports] entry names a device that is not there.\n"
           "denied: you may not use the device; on Linux add your user to the dialout group and "
           "log in again.\n";
}

void CliPortsTest::listsPorts()
{
    QFETCH(Entries, ports);
    QFETCH(Devices, present);
    QFETCH(Adapters, adapters);
    QFETCH(Checks, checks);
    QFETCH(QString, out);

    PortsCommand command(computer(ports, present, adapters, checks));
    const CommandOutcome outcome = runCommand(command, {});
    // Ports that are busy, missing or denied, or no ports at all, are still a successful listing:
    // exit code 0 and nothing on the error stream.
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.err, QString());
}

// While the settings file cannot be read the devices are listed by path alone, after a warning.
void CliPortsTest::listsDevicesWhileTheSettingsFileIsUnusable()
{
    // The COM1 entry is supplied although the file is unusable, to show that it is ignored: both
    // rows get "-" for a port. With no numbering, ttyS0 comes before ttyUSB0 by path.
    PortsCommand command(computer({ { "COM1", "/dev/ttyS0" } },
        { { "/dev/ttyS0", false }, { "/dev/ttyUSB0", true } }, {},
        { { "/dev/ttyUSB0", { LinkError::Busy, {}, {} } } }, NotAFile));
    const CommandOutcome outcome = runCommand(command, {});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out,
        "Port  Device        State   Adapter\n"
        "-     /dev/ttyS0    free\n"
        "-     /dev/ttyUSB0  in use\n"
        "in use: another program holds the port.\n");
    // The warning goes to the error stream, so the table on standard output stays free of it.
    QCOMPARE(outcome.err,
        "ve715-config ports: " + NotAFileReason
            + " Its [Ports] section is not used, and COM ports are not mapped.\n");
}

// The system's own check looks at the device without opening it (the line's settings stay
// untouched), and names another program that holds it.
void CliPortsTest::checksTheRealPort()
{
    Pty pty;
    QVERIFY(pty.isValid());
    // The file must be in place before [Ports] is read. The size check that follows shows that its
    // one entry was found despite the CRLF line ending.
    QVERIFY(putSettingsFile("[Ports]\r\n" + portLine(9, pty.slavePath())));
    const PortEnvironment system = PortEnvironment::ofSystem();
    QCOMPARE(system.portsSection().size(), 1);
    // Taken before the first check, so the comparison at the end covers both the free and the held
    // case.
    const termios before = pty.lineSettings();
    QCOMPARE(system.checkDevice(pty.slavePath()).error, LinkError::None);

    QProcess otherProgram;
    // The child has the pseudo-terminal as its standard input and so keeps it open for as long as
    // it runs. sleep does not read from it.
    otherProgram.setStandardInputFile(pty.slavePath());
    otherProgram.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    // Waiting until the program has started matters because the check below must find it under the
    // name sleep.
    QVERIFY(otherProgram.waitForStarted());
    // Both the check and the process id have to be taken while the child runs. It is killed before
    // the comparisons, because a failing QCOMPARE returns from the test at once.
    const PortCheck held = system.checkDevice(pty.slavePath());
    const qint64 holderPid = otherProgram.processId();
    otherProgram.kill();
    otherProgram.waitForFinished();
    QCOMPARE(held.error, LinkError::Busy);
    QCOMPARE(held.holder, QStringLiteral("sleep (pid %1)").arg(holderPid));
    QCOMPARE(pty.lineSettings().c_cflag, before.c_cflag);
    // A pseudo-terminal is not a USB device, so there is no adapter to describe.
    QCOMPARE(system.describeAdapter(pty.slavePath()).name, QString());
}

// No GUI application is created, so the test runs without a display. The moc file is included
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_GUILESS_MAIN(CliPortsTest)
#include "tst_cli_ports.moc"
