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
using Adapters = QHash<QString, QString>;
using Checks = QHash<QString, PortCheck>;

// PORT as the commands resolve it, and the "ports" listing.
class CliPortsTest : public QObject {
    Q_OBJECT

private slots:
    void resolves_data();
    void resolves();
    void listsPorts_data();
    void listsPorts();
    void checksTheRealPort();
};

namespace {

// A computer with these [Ports] entries, devices and adapters; every device is free unless
// `checks` says otherwise.
PortEnvironment computer(const Entries &ports, const Devices &present,
    const Adapters &adapters = {}, const Checks &checks = {})
{
    return {
        .portsSection = [ports] { return ports; },
        .presentDevices = [present] { return present; },
        .describeAdapter = [adapters](const QString &device) { return adapters.value(device); },
        .checkDevice = [checks](const QString &device) { return checks.value(device); },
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

    const Devices oneUsb = { { "/dev/ttyS0", false }, { "/dev/ttyUSB0", true } };
    QTest::newRow("auto: the one USB adapter, whatever else is there")
        << "auto" << Entries {} << oneUsb << "/dev/ttyUSB0"
        << "/dev/ttyUSB0" << QString();
    QTest::newRow("auto: none at all")
        << "auto" << Entries {} << Devices {} << QString() << QString()
        << "-p auto: no USB serial adapter is present. Check the cable.";
    QTest::newRow("auto: none, but other serial devices")
        << "auto" << Entries {} << Devices { { "/dev/ttyS1", false }, { "/dev/ttyS0", false } }
        << QString() << QString()
        << "-p auto: no USB serial adapter is present, only /dev/ttyS0, /dev/ttyS1. Name the "
           "port with -p COMn or -p DEVICE.";
    QTest::newRow("auto: several, listed by path")
        << "auto" << Entries {}
        << Devices { { "/dev/ttyUSB1", true }, { "/dev/ttyACM0", true }, { "/dev/ttyUSB0", true } }
        << QString() << QString()
        << "-p auto: 3 USB serial adapters are present: /dev/ttyACM0, /dev/ttyUSB0, "
           "/dev/ttyUSB1. Name one with -p.";
    QTest::newRow("COMn as the window maps it: USB first")
        << "COM2" << Entries {} << oneUsb << "COM2"
        << "/dev/ttyS0" << QString();
    QTest::newRow("COMn in any letter case, from [Ports]")
        << "com7" << Entries { { "COM7", "/tmp/ve715-sim" } } << oneUsb << "COM7"
        << "/tmp/ve715-sim" << QString();
    QTest::newRow("COMn that maps to nothing")
        << "COM3" << Entries {} << oneUsb << QString() << QString()
        << "COM3: No such port . \"ve715-config ports\" lists the ports there are.";
    QTest::newRow("a device path, as it stands") << "/dev/serial/by-id/usb-FTDI-if00" << Entries {}
                                                 << Devices {} << "/dev/serial/by-id/usb-FTDI-if00"
                                                 << "/dev/serial/by-id/usb-FTDI-if00" << QString();
    QTest::newRow("not quite COMn: a device path")
        << "COM01" << Entries { { "COM1", "/dev/ttyUSB0" } } << Devices {} << "COM01"
        << "COM01" << QString();
}

void CliPortsTest::resolves()
{
    QFETCH(QString, argument);
    QFETCH(Entries, ports);
    QFETCH(Devices, present);
    QFETCH(QString, name);
    QFETCH(QString, device);
    QFETCH(QString, error);

    const PortResolution resolution = resolvePort(argument, computer(ports, present));
    QCOMPARE(resolution.error, error);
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
    QTest::newRow("USB adapters first, with their description; one held")
        << Entries {}
        << Devices { { "/dev/ttyS0", false }, { "/dev/ttyUSB0", true }, { "/dev/ttyACM0", true } }
        << Adapters { { "/dev/ttyUSB0", "FTDI FT232R USB UART (0403:6001), serial A50285BI" } }
        << Checks { { "/dev/ttyUSB0", { LinkError::Busy, {}, {} } },
               { "/dev/ttyS0", { LinkError::Busy, {}, "minicom (pid 812)" } } }
        << "Port  Device        State                        Adapter\n"
           "COM1  /dev/ttyACM0  free\n"
           "COM2  /dev/ttyUSB0  in use                       FTDI FT232R USB UART (0403:6001), "
           "serial A50285BI\n"
           "COM3  /dev/ttyS0    in use by minicom (pid 812)\n"
           "in use: another program holds the port.\n";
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
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.err, QString());
}

// The system's own check looks at the device without opening it (the line's settings stay
// untouched), and names another program that holds it.
void CliPortsTest::checksTheRealPort()
{
    Pty pty;
    QVERIFY(pty.isValid());
    QVERIFY(putSettingsFile("[Ports]\r\n" + portLine(9, pty.slavePath())));
    const PortEnvironment system = PortEnvironment::ofSystem();
    QCOMPARE(system.portsSection().size(), 1);
    const termios before = pty.lineSettings();
    QCOMPARE(system.checkDevice(pty.slavePath()).error, LinkError::None);

    QProcess otherProgram;
    otherProgram.setStandardInputFile(pty.slavePath());
    otherProgram.start(QStringLiteral("sleep"), { QStringLiteral("30") });
    QVERIFY(otherProgram.waitForStarted());
    const PortCheck held = system.checkDevice(pty.slavePath());
    const qint64 holderPid = otherProgram.processId();
    otherProgram.kill();
    otherProgram.waitForFinished();
    QCOMPARE(held.error, LinkError::Busy);
    QCOMPARE(held.holder, QStringLiteral("sleep (pid %1)").arg(holderPid));
    QCOMPARE(pty.lineSettings().c_cflag, before.c_cflag);
    QCOMPARE(system.describeAdapter(pty.slavePath()), QString());
}

QTEST_GUILESS_MAIN(CliPortsTest)
#include "tst_cli_ports.moc"
