/*
 * Checks the about text, the diagnostics report, the numbering of serial ports and the gathering
 * of facts. The two texts are compared whole, built from sampleFacts(), so nothing of the machine
 * running the tests gets into them. The port mapping is tested from a table of entries and
 * devices. Only the last test looks at the real machine, and it writes the settings file that the
 * tool itself reads.
 */
#include "app/Diagnostics.h"
#include "app/Preferences.h"
#include "link/LastingLog.h"
#include "link/SettingsFile.h"
#include "tests/support/FileContents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace ve715;

namespace {

// Fixed facts that lead the report through its different port lines: COM1 is a USB device, COM2 a
// pinned path that is not present, COM3 a plain device. The three flags of a port are pinned, usb
// and present, in that order.
DiagnosticFacts sampleFacts()
{
    return {
        .toolVersion = QStringLiteral("1.0.0"),
        .qtVersion = QStringLiteral("6.4.2"),
        .qtBuildVersion = QStringLiteral("6.4.0"),
        .os = QStringLiteral("Debian GNU/Linux 12 (bookworm); linux 6.1.0; x86_64"),
        .settingsFilePath = QStringLiteral("/home/alice/.config/ve715-config/ZIVIver.ini"),
        .preferencesFilePath = QStringLiteral("/home/alice/.config/ve715-config/ve715-config.conf"),
        .homePath = QStringLiteral("/home/alice"),
        .lastingLogPath = QStringLiteral("/home/alice/.local/state/ve715-config/serial.log"),
        .groups = { QStringLiteral("users"), QStringLiteral("dialout") },
        .ports = {
            { 1, QStringLiteral("/dev/ttyUSB0"), false, true, true },
            { 2, QStringLiteral("/home/alice/ve715-link"), true, false, false },
            { 3, QStringLiteral("/dev/ttyS0"), false, false, true },
        },
        .devices = { { QStringLiteral("/dev/ttyUSB0"), true }, { QStringLiteral("/dev/ttyS0"), false } },
        .deviceAccess = { { QStringLiteral("/dev/ttyUSB0"), QStringLiteral("crw-rw---- root dialout") },
            { QStringLiteral("/dev/ttyS0"), QStringLiteral("crw-rw---- root dialout") } },
        .trackerVersion = QStringLiteral("VE715 V2.1"),
    };
}

// The folders above the file are made first, because opening a file for writing does not create
// them; if that fails, nothing is written.
bool putFile(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeFile(path, bytes);
}

} // namespace

class DiagnosticsTest : public QObject {
    Q_OBJECT

private slots:
    void about();
    void report();
    void reportOfABareMachine();
    void portMapping_data();
    void portMapping();
    void factsOfThisMachine();
};

// Unlike the report, this text shows the settings path in full, without "~", and names only the Qt
// version in use, not the one built with.
void DiagnosticsTest::about()
{
    QCOMPARE(aboutText(sampleFacts()),
        QStringLiteral("ve715-config 1.0.0\n"
                       "Configuration tool for the Duvidav VE715 APRS GPS tracker\n"
                       "\n"
                       "Licence: GPL-3.0-or-later\n"
                       "Settings file: /home/alice/.config/ve715-config/ZIVIver.ini\n"
                       "Qt 6.4.2"));
}

void DiagnosticsTest::report()
{
    QStringList log;
    for (int i = 1; i <= 250; ++i)
        log << QStringLiteral("00:00:%1.000 > @DISP").arg(i, 3, 10, QChar(u'0'));

    const QString text = diagnosticsText(sampleFacts(), log);
    // The facts list ttyUSB0 before ttyS0 and the expected line has them the other way round, so
    // the order of the devices must not simply be copied. COM2 has no entry in deviceAccess and so
    // ends without permissions.
    QString expected = QStringLiteral("ve715-config 1.0.0\n"
                                      "Qt 6.4.2 (built with 6.4.0)\n"
                                      "OS: Debian GNU/Linux 12 (bookworm); linux 6.1.0; x86_64\n"
                                      "Settings file: ~/.config/ve715-config/ZIVIver.ini\n"
                                      "Preferences file: ~/.config/ve715-config/ve715-config.conf\n"
                                      "Serial log file: ~/.local/state/ve715-config/serial.log\n"
                                      "Tracker version: VE715 V2.1\n"
                                      "Groups: users, dialout\n"
                                      "\n"
                                      "Ports:\n"
                                      "  COM1 = /dev/ttyUSB0 (USB) crw-rw---- root dialout\n"
                                      "  COM2 = ~/ve715-link ([Ports], not present)\n"
                                      "  COM3 = /dev/ttyS0 crw-rw---- root dialout\n"
                                      "Serial devices present: /dev/ttyS0, /dev/ttyUSB0 (USB)\n"
                                      "\n"
                                      "Serial log, last 200 lines:\n");
    // The list counts from 0, so i = 51 takes log[50], the line "00:00:051.000", and i = 250 takes
    // the last: 200 lines in all.
    for (int i = 51; i <= 250; ++i)
        expected += log[i - 1] + u'\n';
    QCOMPARE(text, expected);
    // The user's name is in the home folder only; the report shows that as "~".
    QVERIFY(!text.contains(u"alice"));
}

// Each list or value emptied here must leave a word in the report ("none", "not read yet",
// "empty") rather than a bare heading. deviceAccess stays filled, but without ports no line uses
// it.
void DiagnosticsTest::reportOfABareMachine()
{
    DiagnosticFacts facts = sampleFacts();
    facts.ports.clear();
    facts.devices.clear();
    // Every absolute path begins with "/", so shortening by this home folder would alter all of
    // them; the expected text keeps them whole.
    facts.homePath = QStringLiteral("/"); // no home folder worth hiding
    facts.groups.clear();
    facts.trackerVersion.clear();
    QCOMPARE(diagnosticsText(facts, {}),
        QStringLiteral("ve715-config 1.0.0\n"
                       "Qt 6.4.2 (built with 6.4.0)\n"
                       "OS: Debian GNU/Linux 12 (bookworm); linux 6.1.0; x86_64\n"
                       "Settings file: /home/alice/.config/ve715-config/ZIVIver.ini\n"
                       "Preferences file: /home/alice/.config/ve715-config/ve715-config.conf\n"
                       "Serial log file: /home/alice/.local/state/ve715-config/serial.log\n"
                       "Tracker version: not read yet\n"
                       "Groups: none\n"
                       "\n"
                       "Ports:\n"
                       "  none\n"
                       "Serial devices present: none\n"
                       "\n"
                       "Serial log, last 200 lines:\n"
                       "  empty\n"));
}

void DiagnosticsTest::portMapping_data()
{
    QTest::addColumn<QList<IniEntry>>("ports");
    QTest::addColumn<QList<SerialDevice>>("devices");
    QTest::addColumn<QStringList>("expected"); // "COMn device pinned usb present"

    // The path of this source file serves as a pinned device that exists on any machine running
    // the test, without serial hardware.
    const QString here = QFINDTESTDATA("tst_diagnostics.cpp");
    QTest::newRow("nothing") << QList<IniEntry> {} << QList<SerialDevice> {} << QStringList {};
    // ttyS0 comes first in the input, yet ttyUSB0 is expected as COM1: the USB device is numbered
    // ahead of the other.
    QTest::newRow("present devices in the probe's order")
        << QList<IniEntry> {}
        << QList<SerialDevice> { { "/dev/ttyS0", false }, { "/dev/ttyUSB0", true } }
        << QStringList { "COM1 /dev/ttyUSB0 - usb present", "COM2 /dev/ttyS0 - - present" };
    // The key "com20" counts despite its lower case, while COM3 with its empty value and "Other",
    // which names no port, give no mapping. COM2 is taken by its pin, and ttyUSB0 gets COM1. The
    // pin on COM2 is present although the device list lacks it; COM20 is kept although its path
    // does not exist.
    QTest::newRow("pinned entries, present or not, high numbers too")
        << QList<IniEntry> { { "COM2", here }, { "com20", "/nonexistent/ve715" }, { "COM3", "" },
               { "Other", "/dev/x" } }
        << QList<SerialDevice> { { "/dev/ttyUSB0", true } }
        << QStringList { "COM1 /dev/ttyUSB0 - usb present", "COM2 " + here + " pinned - present",
               "COM20 /nonexistent/ve715 pinned - -" };
}

void DiagnosticsTest::portMapping()
{
    QFETCH(QList<IniEntry>, ports);
    QFETCH(QList<SerialDevice>, devices);
    QFETCH(QStringList, expected);

    QStringList mapped;
    // The namespace is needed: inside this class the plain name means the test slot.
    for (const PortMapping &m : ve715::portMapping(ports, devices)) {
        // The port number goes in first; the four texts then go in together, so a "%" and digit in
        // a device path would not be taken for a place to fill.
        mapped << QStringLiteral("COM%1 %2 %3 %4 %5")
                      .arg(m.port)
                      .arg(m.device, m.pinned ? "pinned" : "-", m.usb ? "usb" : "-",
                          m.present ? "present" : "-");
    }
    QCOMPARE(mapped, expected);
}

void DiagnosticsTest::factsOfThisMachine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString pinned = dir.filePath("tracker-link");
    // An empty ordinary file is enough here, as the test needs a path that exists, not a working
    // port.
    QVERIFY(putFile(pinned, {}));
    // Setting the permissions outright makes the expected "-rw-r--r--" independent of the umask
    // under which the file was made.
    QVERIFY(QFile::setPermissions(
        pinned, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    // This must be in place before diagnosticFacts() runs, since COM7 reaches the facts only
    // through this entry.
    QVERIFY(putFile(settingsFilePath(), "[Ports]\r\nCOM7=" + pinned.toUtf8() + "\r\n"));

    const DiagnosticFacts facts = diagnosticFacts();
    QCOMPARE(facts.toolVersion, QStringLiteral(VE715_VERSION));
    QCOMPARE(facts.qtVersion, QString::fromLatin1(qVersion()));
    QCOMPARE(facts.settingsFilePath, settingsFilePath());
    QCOMPARE(facts.preferencesFilePath, Preferences::defaultFilePath());
    QVERIFY(!facts.os.isEmpty());
    // Which other ports are listed depends on the machine, so COM7 is looked up by number, not by
    // position.
    const auto com7 = std::find_if(
        facts.ports.cbegin(), facts.ports.cend(), [](const PortMapping &m) { return m.port == 7; });
    QVERIFY(com7 != facts.ports.cend());
    QCOMPARE(com7->device, pinned);
    QVERIFY(com7->pinned && com7->present);
    // The file is the user's: the report says "you", not the user's name.
    QCOMPARE(facts.deviceAccess.value(pinned),
        QStringLiteral("-rw-r--r-- you %1").arg(QFileInfo(pinned).group()));
    QCOMPARE(facts.lastingLogPath, LastingLog::defaultPath());
    QVERIFY(!facts.groups.isEmpty());
    // Takes the COM7 entry away again, as its target vanishes with the temporary folder and later
    // readers of this path should not meet it.
    QVERIFY(QFile::remove(settingsFilePath()));
}

// Nothing here needs a window, so the test runs on a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(DiagnosticsTest)
#include "tst_diagnostics.moc"
