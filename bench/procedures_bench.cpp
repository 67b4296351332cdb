// The procedures end to end, with the form and the engine: how long a whole Write Config
// takes beyond its pauses, the CPU a Read Config uses while the tracker stays silent, how
// soon a reply line that has reached the port shows in its field, and what the serial log
// adds to the CPU of a Read Config.
//
// And what the Read before a Write (the backup of a tracker not read yet) adds to a Write.
//
//     ve715_bench_procedures [write] [backup] [read] [reply] [log]     (none: all five)

#include "BenchEnvironment.h"
#include "FormWithEngine.h"
#include "app/MessageBoxDialogs.h"
#include "app/SerialLogWindow.h"
#include "editor/ConfigWindow.h"
#include "link/IniFile.h"
#include "link/SerialLink.h"
#include "link/SerialLog.h"
#include "link/SettingsFile.h"
#include "link/StateFolder.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"
#include "sim/PseudoTerminal.h"
#include "sim/SimTracker.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace ve715;

namespace {

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1) + 0.5)];
}

double processCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// A settings file that maps COM1, and nothing else, to the device.
void mapCom1To(const QString &device)
{
    QFile::remove(settingsFilePath());
    writeIniValue(QStringLiteral("Ports"), QStringLiteral("COM1"), device, settingsFilePath());
}

// The tool as the user sees it: the form shown, with the engine behind it, PortName on COM1.
struct Tool {
    ConfigWindow window;
    FormWithEngine engine { window };

    Tool()
    {
        window.setText(Control::PortName, QStringLiteral("COM1"));
        window.show();
    }

    // Returns when the procedure the click starts has ended.
    void click(Control control)
    {
        QTest::mouseClick(window.widget(control), Qt::LeftButton);
        engine.waitForEnd();
    }
};

// The simulated tracker as a process of its own, so that its CPU is not the tool's.
class SimProcess {
public:
    explicit SimProcess(const QStringList &arguments)
    {
        m_process.start(QStringLiteral(VE715_SIM_PROGRAM), arguments);
        // The first line it prints is the device to open.
        QEventLoop loop;
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, [&] {
            if (m_process.canReadLine())
                loop.quit();
        });
        QObject::connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&m_process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        if (!m_process.canReadLine())
            loop.exec();
        if (m_process.canReadLine())
            m_slavePath = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }

    // SIGTERM lets it remove what it made; one that does not end in time is killed.
    ~SimProcess()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        QEventLoop loop;
        QObject::connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        m_process.terminate();
        loop.exec();
    }

    // Empty when the simulator did not start.
    QString slavePath() const { return m_slavePath; }

private:
    QProcess m_process;
    QString m_slavePath;
};

// The median of whole Write Configs against the in-process simulator, with the Read before
// it or without; a negative number when a run failed.
double medianWriteMs(bool readFirst, int runs, std::vector<double> &totalMs)
{
    for (int run = 0; run < runs; ++run) {
        sim::SimTracker tracker;
        if (!tracker.start()) {
            std::printf("write: the simulated tracker did not start: %s\n",
                qPrintable(tracker.errorString()));
            return -1;
        }
        mapCom1To(tracker.slavePath());
        QDir(backupFolderPath()).removeRecursively();
        Tool tool;
        tool.engine.engine().setReadBeforeWrite(readFirst);
        tool.click(Control::LoadDefault);
        QElapsedTimer timer;
        timer.start();
        tool.click(Control::WriteConfig);
        const double ms = elapsedMs(timer);
        if (tool.window.statusText() != status::WriteSuccessful()) {
            std::printf(
                "write: run %d ended with \"%s\"\n", run + 1, qPrintable(tool.window.statusText()));
            return -1;
        }
        totalMs.push_back(ms);
    }
    return percentile(totalMs, 0.5);
}

// A Write with no backup of the tracker yet reads it first: two setup requests (the tracker
// answers the first in the wait after it), the display request with its 1000 ms wait, the
// backup saved.
bool benchReadBeforeWrite()
{
    constexpr int Runs = 5;
    std::vector<double> alone;
    std::vector<double> withRead;
    const double aloneMs = medianWriteMs(false, Runs, alone);
    const double withReadMs = medianWriteMs(true, Runs, withRead);
    if (aloneMs < 0 || withReadMs < 0)
        return false;
    std::printf("Write Config alone: median %.1f ms; with the Read before it: median %.1f ms "
                "(+%.1f ms; nominal pauses of the read 200 + 500 + 1000 ms), %d runs each\n",
        aloneMs, withReadMs, withReadMs - aloneMs, Runs);
    return true;
}

bool benchWriteConfig()
{
    // The sixteen pauses of Write Config: 8 x 200, 500, 500, 2 x 200, 300, 500, 2 x 200.
    constexpr double NominalMs = 4200;
    constexpr int Runs = 5;
    std::vector<double> totalMs;
    if (medianWriteMs(false, Runs, totalMs) < 0)
        return false;
    const double median = percentile(totalMs, 0.5);
    std::printf("Write Config, in-process simulator, %d runs: median %.1f ms (%.1f ms over the "
                "nominal %.0f ms), min %.1f ms, max %.1f ms (target: median under 4250 ms)\n",
        Runs, median, median - NominalMs, NominalMs, percentile(totalMs, 0.0),
        percentile(totalMs, 1.0));
    return true;
}

bool benchSilentReadConfig()
{
    constexpr int Runs = 3;
    std::vector<double> percent;
    for (int run = 0; run < Runs; ++run) {
        const SimProcess tracker({ QStringLiteral("--silent") });
        if (tracker.slavePath().isEmpty()) {
            std::printf("read: %s did not start\n", VE715_SIM_PROGRAM);
            return false;
        }
        mapCom1To(tracker.slavePath());
        Tool tool;
        QElapsedTimer timer;
        timer.start();
        const double cpuBefore = processCpuMs();
        tool.click(Control::ReadConfig);
        const double cpuMs = processCpuMs() - cpuBefore;
        const double wallMs = elapsedMs(timer);
        if (!tool.window.statusText().endsWith(status::ConnectionFails())) {
            std::printf(
                "read: run %d ended with \"%s\"\n", run + 1, qPrintable(tool.window.statusText()));
            return false;
        }
        percent.push_back(100 * cpuMs / wallMs);
        std::printf("Read Config, silent tracker (ve715-sim process), run %d: %.1f ms CPU in "
                    "%.0f ms, %.2f %% of one core\n",
            run + 1, cpuMs, wallMs, percent.back());
    }
    std::printf("Read Config, silent tracker: median %.2f %% of one core, max %.2f %% "
                "(target: under 1 %%)\n",
        percentile(percent, 0.5), percentile(percent, 1.0));
    return true;
}

// Times each line from the moment its last byte is on the wire until the field holds the
// line's text, and until the field is next painted with it.
class FieldWatch : public QObject {
public:
    explicit FieldWatch(QLineEdit &field)
        : m_field(field)
    {
        field.installEventFilter(this);
        connect(&field, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_textAwaited && text == m_awaited) {
                shownMs.push_back(elapsedMs(m_sinceLastByte));
                m_textAwaited = false;
            }
        });
    }

    // The line that carries `text` has just been written whole.
    void lineSent(const QString &text)
    {
        m_awaited = text;
        m_textAwaited = m_paintAwaited = true;
        m_sinceLastByte.start();
    }

    std::vector<double> shownMs;
    std::vector<double> paintedMs;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_paintAwaited && event->type() == QEvent::Paint && m_field.text() == m_awaited) {
            paintedMs.push_back(elapsedMs(m_sinceLastByte));
            m_paintAwaited = false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit &m_field;
    QElapsedTimer m_sinceLastByte;
    QString m_awaited;
    bool m_textAwaited = false;
    bool m_paintAwaited = false;
};

bool benchReplyLatency()
{
    sim::PseudoTerminal wire;
    QString error;
    if (!wire.open(&error)) {
        std::printf("reply: %s\n", qPrintable(error));
        return false;
    }
    mapCom1To(wire.slavePath());
    Tool tool;
    // The link as startLink() leaves it while a procedure waits for the tracker's lines.
    SerialLink &link = tool.engine.link();
    configureLink(link, StartConfiguration {});
    if (!link.open()) {
        std::printf("reply: %s\n", qPrintable(link.lastErrorString()));
        return false;
    }

    FieldWatch watch(*qobject_cast<QLineEdit *>(tool.window.widget(Field::StatusText)));

    // One status text line every 20 ms, each with a text of its own, written at once, as a
    // procedure's wait receives the tracker's configuration.
    constexpr int Lines = 300;
    constexpr int IntervalMs = 20;
    int sent = 0;
    bool writeFailed = false;
    QTimer sender;
    sender.setTimerType(Qt::PreciseTimer);
    QObject::connect(&sender, &QTimer::timeout, &sender, [&] {
        if (sent == Lines) {
            sender.stop();
            return;
        }
        ++sent;
        const QString text = QStringLiteral("Status %1").arg(sent);
        const QByteArray line = "09 " + text.toLatin1() + "\r\n";
        writeFailed
            |= ::write(wire.masterFd(), line.constData(), size_t(line.size())) != line.size();
        watch.lineSent(text);
    });
    sender.start(IntervalMs);
    // The procedures' wait: the event loop runs, sleeping between the events.
    QEventLoop waiting;
    QTimer::singleShot((Lines + 5) * IntervalMs, Qt::PreciseTimer, &waiting, &QEventLoop::quit);
    waiting.exec();
    link.close();

    const std::vector<double> &shownMs = watch.shownMs;
    const std::vector<double> &paintedMs = watch.paintedMs;
    if (writeFailed || shownMs.size() != size_t(Lines) || paintedMs.size() != size_t(Lines)) {
        std::printf("reply: of %d lines, %zu reached the field and %zu were painted\n", Lines,
            shownMs.size(), paintedMs.size());
        return false;
    }
    std::printf("Reply line to field, %d lines: text set after median %.3f ms, 90th percentile "
                "%.3f ms, max %.3f ms; painted after median %.3f ms, 90th percentile %.3f ms, "
                "max %.3f ms (target: median under 5 ms)\n",
        Lines, percentile(shownMs, 0.5), percentile(shownMs, 0.9), percentile(shownMs, 1.0),
        percentile(paintedMs, 0.5), percentile(paintedMs, 0.9), percentile(paintedMs, 1.0));
    return true;
}

// What the serial log may record to while a Read Config runs.
enum class Logging {
    Off,
    ToFile,          // the log in memory and a log file, as --log gives
    ToFileAndWindow, // and the log window open, which shows it live
};

struct Recording {
    QTemporaryDir dir;
    SerialLog log;
    MessageBoxDialogs dialogs;
    std::unique_ptr<SerialLogWindow> window;

    explicit Recording(Logging logging)
    {
        log.setLogFile(dir.filePath(QStringLiteral("serial.log")));
        if (logging == Logging::ToFileAndWindow) {
            window = std::make_unique<SerialLogWindow>(log, dialogs);
            window->show();
        }
    }
};

using Traffic = QList<std::pair<LinkDirection, QByteArray>>;

// One Read Config against the tracker; its CPU in ms, or a negative number when it did not
// read the configuration. `traffic` receives what went over the link.
double readConfigCpuMs(Logging logging, Traffic *traffic = nullptr)
{
    Tool tool;
    std::unique_ptr<Recording> recording;
    if (logging != Logging::Off) {
        recording = std::make_unique<Recording>(logging);
        recording->log.watch(tool.engine.link());
    }
    if (traffic) {
        QObject::connect(&tool.engine.link(), &SerialLink::traffic, &tool.window,
            [traffic](LinkDirection direction, const QByteArray &bytes) {
                traffic->append({ direction, bytes });
            });
    }
    QTest::qWait(100); // the windows' first paint is showing them, not recording
    const double cpuBefore = processCpuMs();
    tool.click(Control::ReadConfig);
    QTest::qWait(2 * int(SerialLogWindow::RefreshInterval.count())); // the last log update
    const double cpuMs = processCpuMs() - cpuBefore;
    if (!tool.window.statusText().endsWith(status::ReadSuccessfully())) {
        std::printf("log: a read ended with \"%s\"\n", qPrintable(tool.window.statusText()));
        return -1;
    }
    if (recording && recording->log.lineCount() == 0) {
        std::printf("log: the read left no line in the log\n");
        return -1;
    }
    return cpuMs;
}

// The traffic of one read recorded again and again, a pass of the event loop after each
// chunk as on the link: the recording's own CPU a read, without the noise of the reads.
double replayCpuMs(const Traffic &traffic, bool withFile)
{
    constexpr int Replays = 500;
    QTemporaryDir dir;
    SerialLog log;
    if (withFile)
        log.setLogFile(dir.filePath(QStringLiteral("serial.log")));
    const double cpuBefore = processCpuMs();
    for (int replay = 0; replay < Replays; ++replay) {
        for (const auto &[direction, bytes] : traffic) {
            log.record(direction, bytes);
            QCoreApplication::processEvents();
        }
    }
    return (processCpuMs() - cpuBefore) / Replays;
}

bool benchReadConfigLogged()
{
    const SimProcess tracker({});
    if (tracker.slavePath().isEmpty()) {
        std::printf("log: %s did not start\n", VE715_SIM_PROGRAM);
        return false;
    }
    mapCom1To(tracker.slavePath());

    Traffic traffic;
    if (readConfigCpuMs(Logging::Off, &traffic) < 0) // warms up, and gives one read's traffic
        return false;
    // Reads in pairs, logged first in every other pair, so that a drift of the machine's load
    // falls on both alike; reads with the window open come after them, apart, as painting
    // stirs the machine more than the difference measured.
    constexpr int Pairs = 20;
    constexpr int WindowReads = 8;
    std::vector<double> offMs;
    std::vector<double> toFileMs;
    std::vector<double> withWindowMs;
    for (int pair = 0; pair < Pairs; ++pair) {
        for (const bool logged : { pair % 2 == 0, pair % 2 != 0 }) {
            const double ms = readConfigCpuMs(logged ? Logging::ToFile : Logging::Off);
            if (ms < 0)
                return false;
            (logged ? toFileMs : offMs).push_back(ms);
        }
    }
    for (int read = 0; read < WindowReads; ++read) {
        const double ms = readConfigCpuMs(Logging::ToFileAndWindow);
        if (ms < 0)
            return false;
        withWindowMs.push_back(ms);
    }
    const double off = percentile(offMs, 0.5);
    const double toFile = percentile(toFileMs, 0.5);
    const double withWindow = percentile(withWindowMs, 0.5);
    std::printf("Read Config against ve715-sim, CPU median of %d reads: %.2f ms without the "
                "log, %.2f ms logged to memory and file (%+.1f %%); of %d reads with the log "
                "window open too: %.2f ms (%+.1f %%)\n",
        Pairs, off, toFile, 100 * (toFile - off) / off, WindowReads, withWindow,
        100 * (withWindow - off) / off);

    const double inMemory = replayCpuMs(traffic, false);
    const double inFile = replayCpuMs(traffic, true);
    std::printf("The recording alone, one read's traffic (%lld chunks) again and again: %.3f ms "
                "CPU a read in memory, %.3f ms with the file: %.2f %% of a read's median "
                "(target: under 5 %%)\n",
        qlonglong(traffic.size()), inMemory, inFile, 100 * inFile / off);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);

    QStringList wanted = QApplication::arguments().mid(1);
    if (wanted.isEmpty())
        wanted = { QStringLiteral("write"), QStringLiteral("backup"), QStringLiteral("read"),
            QStringLiteral("reply"), QStringLiteral("log") };
    bool ok = true;
    for (const QString &name : std::as_const(wanted)) {
        if (name == QLatin1String("write"))
            ok &= benchWriteConfig();
        else if (name == QLatin1String("backup"))
            ok &= benchReadBeforeWrite();
        else if (name == QLatin1String("read"))
            ok &= benchSilentReadConfig();
        else if (name == QLatin1String("reply"))
            ok &= benchReplyLatency();
        else if (name == QLatin1String("log"))
            ok &= benchReadConfigLogged();
        else {
            std::printf(
                "unknown benchmark %s (write, backup, read, reply, log)\n", qPrintable(name));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
