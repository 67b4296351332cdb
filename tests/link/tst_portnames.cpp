/*
 * Checks how COM numbers are matched to serial devices, and how USB adapters are named.
 * deviceForPort answers for a single look at the [Ports] entries and the present devices, while
 * PortNumbering remembers the numbers it gave out from one look to the next. Both let the entries
 * win and fill the free numbers with USB and ACM devices before the others. One further test looks
 * at the devices of the machine it runs on and holds for any set of them, even none.
 */
#include "link/PortNames.h"
#include "link/PortNumbering.h"
#include "link/PresentDevices.h"
#include "link/UsbAdapter.h"

#include <QTest>

using namespace ve715;

using Devices = QList<SerialDevice>;
using Entries = QList<IniEntry>;

class PortNamesTest : public QObject {
    Q_OBJECT

private slots:
    void resolves_data();
    void resolves();
    void numbersNeverMove_data();
    void numbersNeverMove();
    void presentDevicesAreDevices();
    void adapterNames_data();
    void adapterNames();
};

// One look of a numbering: the [Ports] entries and the devices present then, and the mapping
// it gives as "COM1=/dev/ttyUSB0", with "(gone)" for a device that is not there.
struct Look {
    Entries ports;
    Devices present;
    // One text for each mapped number, in rising order; numbers that are free do not appear.
    QStringList mapping;
};
Q_DECLARE_METATYPE(QList<Look>)

void PortNamesTest::resolves_data()
{
    QTest::addColumn<Entries>("ports");
    QTest::addColumn<Devices>("present");
    QTest::addColumn<QStringList>("expected"); // COM1, COM2, ... in turn; "" for nothing

    // Out of order on purpose, so that the expected order must come from deviceForPort. The flag
    // is true for USB and ACM devices.
    const Devices mixed = { { "/dev/ttyS1", false }, { "/dev/ttyUSB1", true },
        { "/dev/ttyACM0", true }, { "/dev/ttyS0", false }, { "/dev/ttyUSB0", true } };

    QTest::newRow("no devices, no entries: nothing, port 0 is no port")
        << Entries {} << Devices {} << QStringList { "", "", "" };
    QTest::newRow("USB and ACM first, then the others, each by path")
        << Entries {} << mixed
        << QStringList { "/dev/ttyACM0", "/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyS0", "/dev/ttyS1",
               "" };
    QTest::newRow("a single USB cable is COM1")
        << Entries {} << Devices { { "/dev/ttyS0", false }, { "/dev/ttyUSB0", true } }
        << QStringList { "/dev/ttyUSB0", "/dev/ttyS0" };
    // COM2 and COM4 are taken by entries, the latter in lower case. The five devices go in order
    // to the numbers left, 1, 3, 5, 6 and 7, and COM8 is empty.
    QTest::newRow("entries win, the rest fill the numbers without entry")
        << Entries { { "COM2", "/dev/pts/4" }, { "com4", "/tmp/ve715" } } << mixed
        << QStringList { "/dev/ttyACM0", "/dev/pts/4", "/dev/ttyUSB0", "/tmp/ve715", "/dev/ttyUSB1",
               "/dev/ttyS0", "/dev/ttyS1", "" };
    // This holds for any entry, even one whose key is no port name: /dev/ttyS0 is named under
    // "Other" and gets no number at all, so COM4 is /dev/ttyS1 and COM5 is empty.
    QTest::newRow("a device named in an entry is not given out again")
        << Entries { { "COM3", "/dev/ttyUSB0" }, { "Other", "/dev/ttyS0" } } << mixed
        << QStringList { "/dev/ttyACM0", "/dev/ttyUSB1", "/dev/ttyUSB0", "/dev/ttyS1", "" };
    // An empty entry does not reserve its number either: COM1 goes to the USB device.
    QTest::newRow("empty entries and keys that are no port name are ignored") << Entries {
        { "COM1", "" }, { "COM01", "/dev/a" }, { "COM", "/dev/b" }, { "XCOM2", "/dev/c" }
    } << Devices { { "/dev/ttyUSB0", true } } << QStringList { "/dev/ttyUSB0", "" };
    // The list is left empty rather than filled with nineteen blanks; resolves() checks COM20 on
    // its own.
    QTest::newRow("high numbers map too")
        << Entries { { "COM20", "/dev/pts/9" } } << Devices {} << QStringList {};
}

void PortNamesTest::resolves()
{
    QFETCH(Entries, ports);
    QFETCH(Devices, present);
    QFETCH(QStringList, expected);

    const auto presentNow = [&] { return present; };
    QCOMPARE(deviceForPort(0, ports, presentNow), QString());
    // Index i stands for port i + 1. The "" at the end of most rows checks that nothing follows
    // the last device.
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(deviceForPort(quint16(i + 1), ports, presentNow), expected[i]);
    for (const IniEntry &entry : ports) {
        if (entry.key.compare(u"COM20", Qt::CaseInsensitive) == 0)
            QCOMPARE(deviceForPort(20, ports, presentNow), entry.value);
    }
}

void PortNamesTest::numbersNeverMove_data()
{
    QTest::addColumn<QList<Look>>("looks");

    const SerialDevice usb0 { "/dev/ttyUSB0", true };
    const SerialDevice usb1 { "/dev/ttyUSB1", true };
    const SerialDevice acm0 { "/dev/ttyACM0", true };
    const SerialDevice s0 { "/dev/ttyS0", false };
    // Numbers are kept by device path. While /dev/ttyUSB1 is away COM1 stays reserved, so
    // /dev/ttyUSB0 gets COM3 although fewer devices are present than numbers given out; when
    // /dev/ttyUSB1 returns it is COM1 again.
    QTest::newRow("a device that goes keeps its number; a newcomer takes the next free one")
        << QList<Look> {
               { {}, { usb1, s0 }, { "COM1=/dev/ttyUSB1", "COM2=/dev/ttyS0" } },
               { {}, { s0 }, { "COM1=/dev/ttyUSB1 (gone)", "COM2=/dev/ttyS0" } },
               { {}, { usb0, s0 },
                   { "COM1=/dev/ttyUSB1 (gone)", "COM2=/dev/ttyS0", "COM3=/dev/ttyUSB0" } },
               { {}, { usb0, usb1, s0 },
                   { "COM1=/dev/ttyUSB1", "COM2=/dev/ttyS0", "COM3=/dev/ttyUSB0" } },
           };
    // In the second look COM1 is already given out and COM2 belongs to the entry, even though its
    // device is not there. The two newcomers start at COM3, ACM before USB by path.
    QTest::newRow("newcomers pass over the numbers that [Ports] holds, USB ones first")
        << QList<Look> {
               { { { "COM2", "/nonexistent/tty4" } }, { s0 },
                   { "COM1=/dev/ttyS0", "COM2=/nonexistent/tty4 (gone)" } },
               { { { "COM2", "/nonexistent/tty4" } }, { s0, usb0, acm0 },
                   { "COM1=/dev/ttyS0", "COM2=/nonexistent/tty4 (gone)", "COM3=/dev/ttyACM0",
                       "COM4=/dev/ttyUSB0" } },
           };
    // The one case here in which a device changes its number: COM1 now belongs to the entry, so
    // /dev/ttyUSB0 moves to the next free one, COM3, as COM2 stays with /dev/ttyS0.
    QTest::newRow("an entry written later wins over a number given out") << QList<Look> {
        { {}, { usb0, s0 }, { "COM1=/dev/ttyUSB0", "COM2=/dev/ttyS0" } },
        { { { "COM1", "/nonexistent/tty7" } }, { usb0, s0 },
            { "COM1=/nonexistent/tty7 (gone)", "COM2=/dev/ttyS0", "COM3=/dev/ttyUSB0" } },
    };
}

void PortNamesTest::numbersNeverMove()
{
    QFETCH(QList<Look>, looks);

    // One object for all looks of a row, as the numbers given out live in it. Created inside the
    // loop, it would forget the absent devices and number afresh each time.
    PortNumbering numbering;
    for (const Look &look : looks) {
        QStringList mapping;
        for (const PortMapping &port : numbering.map(look.ports, look.present))
            mapping << QStringLiteral("COM%1=%2%3")
                           .arg(port.port)
                           .arg(port.device, port.present ? QString() : QStringLiteral(" (gone)"));
        QCOMPARE(mapping, look.mapping);
    }
}

void PortNamesTest::presentDevicesAreDevices()
{
    // Whatever this machine has: device nodes, never virtual consoles or pseudo-terminals.
    for (const SerialDevice &device : presentSerialDevices()) {
        QVERIFY2(device.path.startsWith(u"/dev/tty"), qPrintable(device.path));
        // Rejects /dev/tty and names such as /dev/tty1, where only digits follow; /dev/ttyS0
        // passes because of its letter. Pseudo-terminals below /dev/pts already fail the check
        // before.
        QVERIFY2(!device.path.contains(QRegularExpression(QStringLiteral("^/dev/tty[0-9]*$"))),
            qPrintable(device.path));
    }
}

void PortNamesTest::adapterNames_data()
{
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("name");

    QTest::newRow("all known") << "FTDI"
                               << "FT232R USB UART"
                               << "0403:6001"
                               << "FTDI FT232R USB UART (0403:6001)";
    // A product equal to the manufacturer is named once, not as "Prolific Prolific".
    QTest::newRow("product as the manufacturer") << "Prolific"
                                                 << "Prolific"
                                                 << "067b:2303"
                                                 << "Prolific (067b:2303)";
    // The brackets around the ids appear only when a name stands before them.
    QTest::newRow("ids alone") << ""
                               << ""
                               << "1a86:7523"
                               << "1a86:7523";
    QTest::newRow("no ids") << ""
                            << "CP2102 USB to UART"
                            << ""
                            << "CP2102 USB to UART";
    QTest::newRow("nothing known") << ""
                                   << ""
                                   << ""
                                   << "";
}

// The words of the port list's adapter column, from sysfs as from Qt's port information.
void PortNamesTest::adapterNames()
{
    QFETCH(QString, manufacturer);
    QFETCH(QString, product);
    QFETCH(QString, ids);
    QFETCH(QString, name);

    QCOMPARE(adapterName(manufacturer, product, ids), name);
}

QTEST_GUILESS_MAIN(PortNamesTest)
#include "tst_portnames.moc"
