#include "MainWindowRig.h"
#include "app/MainActions.h"
#include "app/PortListWatch.h"
#include "app/PortsWindow.h"
#include "editor/ConfigWindow.h"
#include "link/IniFile.h"
#include "link/PortRows.h"
#include "link/PortSurvey.h"
#include "link/PresentDevices.h"
#include "link/SettingsFile.h"
#include "tests/support/Pty.h"
#include "tests/support/SettingsFixture.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ve715;

namespace {

// A computer whose devices the test plugs in and out: `present` is what a look finds, the
// pseudo-terminals being the adapters. Numbered as one run numbers them.
struct Computer {
    QList<IniEntry> ports;
    QList<SerialDevice> present;
    QHash<QString, UsbAdapter> adapters;
    QHash<QString, PortCheck> checks;
    IniFileStatus settingsFile;
    std::shared_ptr<PortNumbering> numbering = std::make_shared<PortNumbering>();

    PortEnvironment environment() const
    {
        return {
            .settingsFile = [this] { return settingsFile; },
            .portsSection = [this] { return ports; },
            .pinFaults = {},
            .presentDevices = [this] { return present; },
            .describeAdapter = [this](const QString &device) { return adapters.value(device); },
            .checkDevice = [this](const QString &device) { return checks.value(device); },
            .wouldOpen = {},
            .numbering = numbering,
        };
    }
};

QComboBox &portName(const MainWindowRig &rig)
{
    return *qobject_cast<QComboBox *>(rig.form().widget(Control::PortName));
}

QStringList toolTips(const QComboBox &box)
{
    QStringList tips;
    for (int i = 0; i < box.count(); ++i)
        tips << box.itemData(i, Qt::ToolTipRole).toString();
    return tips;
}

QList<QStringList> cells(const QTableWidget &table)
{
    QList<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList line;
        for (int column = 0; column < table.columnCount(); ++column)
            line << table.item(row, column)->text();
        rows << line;
    }
    return rows;
}

// Which files a process opens, as strace sees it from outside: attached to a running process
// (this one) or around a program it starts.
class OpenTrace {
public:
    explicit OpenTrace(const QStringList &target)
    {
        m_strace.setReadChannel(QProcess::StandardError);
        m_strace.start(QStringLiteral("strace"),
            QStringList { "-f", "-e", "trace=open,openat,openat2", "-o", m_log } + target);
    }
    // Attached to this process once strace says so.
    bool attached()
    {
        if (!m_strace.waitForStarted())
            return false;
        QByteArray said;
        while (!said.contains("attached") && m_strace.waitForReadyRead(5000))
            said += m_strace.readAllStandardError();
        return said.contains("attached");
    }
    // The paths opened, once strace has ended (detached by SIGINT, or its program ended).
    QStringList openedPaths(bool detach)
    {
        if (detach)
            ::kill(pid_t(m_strace.processId()), SIGINT);
        m_strace.waitForFinished(30000);
        QFile log(m_log);
        if (!log.open(QIODevice::ReadOnly))
            return {};
        static const QRegularExpression opened(
            QStringLiteral(R"re(open(?:at2?)?\([^"]*"([^"]+)")re"));
        QStringList paths;
        for (const QByteArray &line : log.readAll().split('\n')) {
            const QRegularExpressionMatch match = opened.match(QString::fromLocal8Bit(line));
            if (match.hasMatch())
                paths << match.captured(1);
        }
        return paths;
    }

private:
    // Never left running, whatever the test came to.
    struct Ender {
        QProcess &strace;
        ~Ender()
        {
            if (strace.state() != QProcess::NotRunning) {
                ::kill(pid_t(strace.processId()), SIGINT);
                strace.waitForFinished(30000);
            }
        }
    };

    QTemporaryDir m_folder;
    QString m_log = m_folder.filePath(QStringLiteral("trace"));
    QProcess m_strace;
    Ender m_ender { m_strace };
};

// A serial device: a tty or a pseudo-terminal slave, or what [Ports] pins.
QStringList serialDevicesAmong(const QStringList &paths, const QStringList &pinned)
{
    static const QRegularExpression serial(
        QStringLiteral(R"(^/dev/(tty[A-Za-z]+[0-9]*|pts/[0-9]+|serial/))"));
    QStringList found;
    for (const QString &path : paths) {
        if (serial.match(path).hasMatch() || pinned.contains(path))
            found << path;
    }
    return found;
}

} // namespace

// Tracker > Ports... and PortName's list as devices come and go.
class PortsTest : public QObject {
    Q_OBJECT

private slots:
    void listFollowsDevicesAndKeepsTheText();
    void listFollowsTheSettingsFilesEntries();
    void checkPausesWhileAProcedureRuns();
    void heldPortNamesTheProgramAndTheFix();
    void flockedPortLeavesTheListOnceTheWindowShows();
    void aLookReadsTheSettingsFileOnce();
    void deniedPortNamesTheGroupAndTheFix();
    void portsWindowShowsTheTable();
    void portsWindowOpensFromTheMenuAndCloses();
    void noSerialDeviceIsOpenedUnasked();
};

// The probe's list stays where nothing changed; a device that appears is inserted in number
// order and announced, one that goes is removed, and its number waits for it: a later one
// takes the next. The user's text, typed or picked, stays through all of it.
void PortsTest::listFollowsDevicesAndKeepsTheText()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    Pty first;
    Pty second;
    QVERIFY(first.isValid() && second.isValid());
    // This machine's own serial devices stay where the probe put them.
    Computer computer;
    computer.ports = { { "COM1", rig.tracker->slavePath() } };
    computer.present = presentSerialDevices();
    computer.adapters = { { first.slavePath(), { "CP2102 USB to UART", "0001" } } };
    rig.window->portWatch().watch([&] { return computer.environment(); });
    QVERIFY(rig.window->portWatch().isChecking());
    const QStringList probed = rig.form().portNames();
    QVERIFY(probed.contains(QStringLiteral("COM1")));
    const QString firstName
        = QStringLiteral("COM%1").arg(computer.environment().mapPorts().size() + 1);
    const QString secondName
        = QStringLiteral("COM%1").arg(computer.environment().mapPorts().size() + 2);
    QComboBox &box = portName(rig);
    box.setEditText(QStringLiteral("COM99"));

    const QList<SerialDevice> machine = computer.present;
    computer.present = machine + QList<SerialDevice> { { first.slavePath(), true } };
    rig.window->portWatch().check();
    QCOMPARE(rig.form().portNames(), probed + QStringList { firstName });
    QCOMPARE(toolTips(box).last(), first.slavePath());
    QCOMPARE(rig.window->statusBar()->currentMessage(),
        QStringLiteral("%1 is now %2, CP2102 USB to UART").arg(firstName, first.slavePath()));
    QCOMPARE(box.currentText(), QStringLiteral("COM99"));

    // Picked from the list, then gone: the name stays in the box.
    box.setCurrentIndex(int(probed.size()));
    QCOMPARE(box.currentText(), firstName);
    computer.present = machine;
    rig.window->portWatch().check();
    QCOMPARE(rig.form().portNames(), probed);
    QCOMPARE(box.currentText(), firstName);

    computer.present = machine + QList<SerialDevice> { { second.slavePath(), false } };
    rig.window->portWatch().check();
    QCOMPARE(rig.form().portNames(), probed + QStringList { secondName });
    QCOMPARE(rig.window->statusBar()->currentMessage(),
        QStringLiteral("%1 is now %2").arg(secondName, second.slavePath()));
    computer.present = machine
        + QList<SerialDevice> { { second.slavePath(), false }, { first.slavePath(), true } };
    rig.window->portWatch().check();
    QCOMPARE(rig.form().portNames(), (probed + QStringList { firstName, secondName }));
    QCOMPARE(box.currentText(), firstName);
}

// The system's own look, through the settings file: an entry for a pseudo-terminal written
// after start-up shows as the device appears, and goes with it. No port is opened.
void PortsTest::listFollowsTheSettingsFilesEntries()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    const QStringList probed = rig.form().portNames();
    auto pty = std::make_unique<Pty>();
    QVERIFY(pty->isValid());
    const QString device = pty->slavePath();
    const termios before = pty->lineSettings();
    QVERIFY(
        writeIniValue(QStringLiteral("Ports"), QStringLiteral("COM12"), device, settingsFilePath())
            .ok());
    rig.window->portWatch().check();
    QCOMPARE(rig.form().portNames(), probed + QStringList { "COM12" });
    QCOMPARE(rig.window->statusBar()->currentMessage(), QStringLiteral("COM12 is now ") + device);
    QCOMPARE(pty->lineSettings().c_cflag, before.c_cflag);
    pty.reset();
    if (QFile::exists(device))
        QSKIP("the pseudo-terminal's slave path stays after it closed");
    rig.window->portWatch().check();
    QCOMPARE(rig.form().portNames(), probed);
}

// While Read Config runs, the list is left alone; afterwards the check goes on.
void PortsTest::checkPausesWhileAProcedureRuns()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    QCOMPARE(PortListWatch::Interval, std::chrono::seconds(2));
    QVERIFY(rig.window->portWatch().isChecking());
    bool checkingDuringRead = true;
    QTimer::singleShot(
        300, rig.window.get(), [&] { checkingDuringRead = rig.window->portWatch().isChecking(); });
    rig.click(Control::ReadConfig);
    QVERIFY(rig.form().statusText().endsWith(QStringLiteral("Read successfully")));
    QVERIFY(!checkingDuringRead);
    QVERIFY(rig.window->portWatch().isChecking());
}

// The form's status line keeps its reason; the status bar adds the device, who holds it and
// the fix.
void PortsTest::heldPortNamesTheProgramAndTheFix()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    QProcess holder;
    holder.start(QStringLiteral("flock"),
        { QStringLiteral("-n"), rig.tracker->slavePath(), QStringLiteral("sleep"),
            QStringLiteral("30") });
    if (!holder.waitForStarted())
        QSKIP("flock(1) cannot be started here");
    const auto ends = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
    });
    // Until flock(1) holds it: the port no longer would open.
    QTRY_VERIFY_WITH_TIMEOUT(!wouldOpen(rig.tracker->slavePath()), 20000);
    rig.click(Control::ReadConfig);
    const QString held = QStringLiteral("flock (pid %1)").arg(holder.processId());
    QVERIFY2(
        rig.form().statusText().startsWith(
            QStringLiteral("ComPortCOM1 Open Error , Port in use by another program , ") + held),
        qPrintable(rig.form().statusText()));
    const QString advice = rig.window->statusBar()->currentMessage();
    QVERIFY2(advice.startsWith(rig.tracker->slavePath() + QStringLiteral(" is held by ") + held),
        qPrintable(advice));
    QVERIFY2(advice.endsWith(QStringLiteral("; close that program and try again .")),
        qPrintable(advice));
}

// Reading /proc/locks can take tens of milliseconds, which the window's start does not wait
// for: a port that another program holds by flock is listed at first and leaves the list as
// soon as the window shows.
void PortsTest::flockedPortLeavesTheListOnceTheWindowShows()
{
    Pty free, flocked;
    QFile holder(flocked.slavePath());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
    QVERIFY(putSettingsFile(
        "[Ports]\r\n" + portLine(1, free.slavePath()) + portLine(2, flocked.slavePath())));
    MainWindow window([] {});
    QVERIFY(window.form().portNames().contains("COM2"));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Well before the two-second look would find it.
    QTRY_VERIFY_WITH_TIMEOUT(!window.form().portNames().contains("COM2"), 1000);
    QVERIFY(window.form().portNames().contains("COM1"));
}

// Every two seconds the list looks at the devices again: it reads the settings file once for
// its check and its ports.
void PortsTest::aLookReadsTheSettingsFileOnce()
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("needs strace");
    Pty device;
    QVERIFY(putSettingsFile("[Ports]\r\n" + portLine(1, device.slavePath())));
    MainWindow window([] {});
    OpenTrace trace({ QStringLiteral("-p"), QString::number(QCoreApplication::applicationPid()) });
    if (!trace.attached())
        QSKIP("strace cannot attach to this process here");
    window.portWatch().check();
    QCOMPARE(trace.openedPaths(true).count(settingsFilePath()), 1);
}

// The status line keeps the description's words; the status bar names the device's group and
// says that a new login is needed.
void PortsTest::deniedPortNamesTheGroupAndTheFix()
{
    if (::geteuid() == 0)
        QSKIP("running as root, which may open any device: no open can be denied");
    MainWindowRig rig;
    QVERIFY(rig.ready());
    QCOMPARE(::chmod(QFile::encodeName(rig.tracker->slavePath()).constData(), 0), 0);
    rig.click(Control::ReadConfig);
    QCOMPARE(rig.form().statusText(),
        QStringLiteral("ComPortCOM1 Open Error , Permission denied , on Linux add your user to "
                       "the dialout group ."));
    const QString advice = rig.window->statusBar()->currentMessage();
    QVERIFY2(advice.startsWith(rig.tracker->slavePath() + QStringLiteral(" belongs to ")),
        qPrintable(advice));
}

// The command line's table, cell for cell, with what the states mean below it.
void PortsTest::portsWindowShowsTheTable()
{
    Computer computer;
    computer.ports = { { "COM2", "/dev/serial/by-id/usb-gone" } };
    computer.present
        = { { "/dev/ttyUSB0", true }, { "/dev/ttyS0", false }, { "/dev/ttyACM0", true } };
    computer.adapters = { { "/dev/ttyUSB0", { "FTDI FT232R USB UART (0403:6001)", "A50285BI" } } };
    computer.checks = { { "/dev/ttyUSB0", { LinkError::Busy, {}, "ModemManager (pid 612)" } },
        { "/dev/ttyS0", { LinkError::PermissionDenied, {}, {} } },
        { "/dev/serial/by-id/usb-gone", { LinkError::NoSuchPort, {}, {} } } };
    PortsWindow window([&] { return portRows(computer.environment()); });
    window.show();
    QCOMPARE(window.windowTitle(), QStringLiteral("Ports"));
    const QTableWidget &table = *window.findChild<QTableWidget *>();
    QCOMPARE(table.accessibleName(), QStringLiteral("Serial ports"));
    QCOMPARE(table.horizontalHeaderItem(2)->text(), QStringLiteral("State"));
    QCOMPARE(cells(table),
        (QList<QStringList> {
            { "COM1", "/dev/ttyACM0", "free", "" },
            { "COM2", "/dev/serial/by-id/usb-gone", "missing", "" },
            { "COM3", "/dev/ttyUSB0", "in use by ModemManager (pid 612)",
                "FTDI FT232R USB UART (0403:6001), serial A50285BI" },
            { "COM4", "/dev/ttyS0", "denied", "" },
        }));
    const QLabel &notes = *window.findChild<QLabel *>();
    QCOMPARE(notes.text(),
        QStringLiteral("missing: the [Ports] entry names a device that is not there.\n"
                       "in use: another program holds the port.\n"
                       "denied: you may not use the device; on Linux add your user to the dialout "
                       "group and log in again."));

    // The next look: an adapter went, the numbers stay.
    computer.present.removeAt(2);
    computer.checks.insert("/dev/ttyACM0", { LinkError::NoSuchPort, {}, {} });
    window.refresh();
    QCOMPARE(table.rowCount(), 4);
    QCOMPARE(table.item(0, 2)->text(), QStringLiteral("missing"));
    QCOMPARE(table.item(2, 2)->text(), QStringLiteral("in use by ModemManager (pid 612)"));
    QVERIFY2(notes.text().endsWith(QStringLiteral(
                 "\nmissing: the device was unplugged; its COM number waits for it.")),
        qPrintable(notes.text()));
    computer.present = {};
    computer.ports = {};
    computer.numbering = std::make_shared<PortNumbering>();
    window.refresh();
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(notes.text(),
        QStringLiteral("No serial port found. Check the cable; on Linux, that your user is in "
                       "the dialout group."));
}

// Ports are opened only when the user chose them: neither the window's start (the probe that
// fills PortName's list), nor the Ports window, nor "ports" (which Tab completion after -p
// runs) opens a serial device, neither the pinned tracker nor this machine's own.
void PortsTest::noSerialDeviceIsOpenedUnasked()
{
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("needs strace");
    sim::SimTracker tracker;
    QVERIFY(tracker.start());
    Pty second;
    QVERIFY(second.isValid());
    const QStringList pinned { tracker.slavePath(), second.slavePath() };
    QFile::remove(settingsFilePath());
    writeIniValue(QStringLiteral("Ports"), QStringLiteral("COM1"), pinned[0], settingsFilePath());
    writeIniValue(QStringLiteral("Ports"), QStringLiteral("COM2"), pinned[1], settingsFilePath());
    QFile::remove(Preferences::defaultFilePath());

    OpenTrace window({ QStringLiteral("-p"), QString::number(QCoreApplication::applicationPid()) });
    if (!window.attached())
        QSKIP("strace cannot attach to this process here");
    {
        MainWindow main([] {});
        const QStringList probed = main.form().portNames();
        main.actions().ports->trigger();
        auto *ports = main.findChild<PortsWindow *>();
        QVERIFY(ports);
        QTRY_VERIFY(ports->findChild<QTableWidget *>()->rowCount() >= 2);
        QVERIFY(probed.contains(QStringLiteral("COM1")) && probed.contains(QStringLiteral("COM2")));
    }
    const QStringList windowOpened = window.openedPaths(true);
    QVERIFY(windowOpened.contains(settingsFilePath())); // the trace saw the window start
    QCOMPARE(serialDevicesAmong(windowOpened, pinned), QStringList());

    OpenTrace ports({ QStringLiteral(VE715_CONFIG_PROGRAM), QStringLiteral("ports") });
    const QStringList portsOpened = ports.openedPaths(false);
    QVERIFY(portsOpened.contains(settingsFilePath()));
    QCOMPARE(serialDevicesAmong(portsOpened, pinned), QStringList());
}

// Tracker > Ports... opens it, looking anew every two seconds while shown; Esc, Ctrl+W and
// Close close it.
void PortsTest::portsWindowOpensFromTheMenuAndCloses()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    for (const QKeySequence &keys :
        { QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence() }) {
        rig.window->actions().ports->trigger();
        auto *window = rig.window->findChild<PortsWindow *>();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QTableWidget &table = *window->findChild<QTableWidget *>();
        QCOMPARE(table.item(0, 0)->text(), QStringLiteral("COM1"));
        QCOMPARE(table.item(0, 1)->text(), rig.tracker->slavePath());
        if (keys.isEmpty()) {
            for (QPushButton *button : window->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Close"))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        } else {
            window->activateWindow();
            QTest::keySequence(window->findChild<QTableWidget *>(), keys);
        }
        QTRY_VERIFY(!window->isVisible());
    }
}

QTEST_MAIN(PortsTest)
#include "tst_ports.moc"
