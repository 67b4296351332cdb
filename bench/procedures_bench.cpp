// The procedures end to end, with the real window and session: how long a whole Write Config
// takes beyond its pauses, the CPU a Read Config uses while the tracker stays silent, and how
// soon a reply line that has reached the port shows in its field.
//
//     ve715_bench_procedures [write] [read] [reply]     (none: all three)

#include "BenchEnvironment.h"
#include "app/WindowSession.h"
#include "editor/ConfigWindow.h"
#include "link/IniFile.h"
#include "link/SerialLink.h"
#include "link/SettingsFile.h"
#include "link/WaitMs.h"
#include "procedures/Start.h"
#include "procedures/StatusTexts.h"
#include "sim/PseudoTerminal.h"
#include "sim/SimTracker.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>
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
    WriteINI(QStringLiteral("Ports"), QStringLiteral("COM1"), device, settingsFilePath());
}

// The tool as the user sees it: the window shown, with its session, PortName on COM1.
struct Tool {
    ConfigWindow window;
    WindowSession session { window, [] {} };

    Tool()
    {
        window.setText(Control::PortName, QStringLiteral("COM1"));
        window.show();
    }

    // Returns when the click's handler has, that is when the procedure has ended.
    void click(Control control) { QTest::mouseClick(window.widget(control), Qt::LeftButton); }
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

bool benchWriteConfig()
{
    // The sixteen pauses of Write Config: 8 x 200, 500, 500, 2 x 200, 300, 500, 2 x 200.
    constexpr double NominalMs = 4200;
    constexpr int Runs = 5;
    std::vector<double> totalMs;
    for (int run = 0; run < Runs; ++run) {
        sim::SimTracker tracker;
        if (!tracker.start()) {
            std::printf("write: the simulated tracker did not start: %s\n",
                qPrintable(tracker.errorString()));
            return false;
        }
        mapCom1To(tracker.slavePath());
        Tool tool;
        tool.click(Control::LoadDefault);
        QElapsedTimer timer;
        timer.start();
        tool.click(Control::WriteConfig);
        const double ms = elapsedMs(timer);
        if (tool.window.statusText() != status::WriteSuccessful) {
            std::printf(
                "write: run %d ended with \"%s\"\n", run + 1, qPrintable(tool.window.statusText()));
            return false;
        }
        totalMs.push_back(ms);
    }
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
        if (!tool.window.statusText().endsWith(status::ConnectionFails)) {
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
    // The link as START leaves it while a procedure waits for the tracker's lines.
    SerialLink &link = tool.session.session().link();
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
    WaitMs((Lines + 5) * IntervalMs);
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

} // namespace

int main(int argc, char *argv[])
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);

    QStringList wanted = QApplication::arguments().mid(1);
    if (wanted.isEmpty())
        wanted = { QStringLiteral("write"), QStringLiteral("read"), QStringLiteral("reply") };
    bool ok = true;
    for (const QString &name : std::as_const(wanted)) {
        if (name == QLatin1String("write"))
            ok &= benchWriteConfig();
        else if (name == QLatin1String("read"))
            ok &= benchSilentReadConfig();
        else if (name == QLatin1String("reply"))
            ok &= benchReplyLatency();
        else {
            std::printf("unknown benchmark %s (write, read, reply)\n", qPrintable(name));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
