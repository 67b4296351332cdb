// The command line as a script runs it: ve715-config processes against ve715-sim processes,
// with no display. How soon after its start a command has the port open; how long a read and
// a write take against the waits they are made of; and eight trackers written at once against
// one alone.
//
//     ve715_bench_cli [open] [read] [write] [fleet]     (none: all four)

#include "BenchEnvironment.h"
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1) + 0.5)];
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Handles events until `done` holds, a minute at most; every event (output of a process, its
// end) wakes it to look again.
template <typename Done> void waitUntil(Done done)
{
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(60'000);
    while (!done() && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The simulated tracker as a process of its own; the first line it prints is its device.
class SimProcess {
public:
    explicit SimProcess(const QStringList &arguments = {})
    {
        m_process.start(QStringLiteral(VE715_SIM_PROGRAM), arguments);
        waitUntil([this] {
            return m_process.canReadLine() || m_process.state() == QProcess::NotRunning;
        });
        if (m_process.canReadLine())
            m_device = QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    ~SimProcess()
    {
        m_process.terminate();
        m_process.waitForFinished(2000);
    }
    QString device() const { return m_device; }

private:
    QProcess m_process;
    QString m_device;
};

// One ve715-config run: its wall time from start() to its end, and when its standard error
// said that the port was open.
class CommandRun {
public:
    explicit CommandRun(const QStringList &arguments)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
            environment.remove(QString::fromLatin1(name));
        m_process.setProcessEnvironment(environment);
        QObject::connect(&m_process, &QProcess::readyReadStandardError, &m_process, [this] {
            m_err += m_process.readAllStandardError();
            if (m_openMs < 0 && m_err.contains(" is Open , "))
                m_openMs = elapsedMs(m_clock);
        });
        QObject::connect(
            &m_process, &QProcess::finished, &m_process, [this] { m_wallMs = elapsedMs(m_clock); });
        m_clock.start();
        m_process.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    }

    bool finished() const { return m_wallMs >= 0; }
    bool succeeded() const
    {
        return finished() && m_process.exitStatus() == QProcess::NormalExit
            && m_process.exitCode() == 0;
    }
    double wallMs() const { return m_wallMs; }
    double openMs() const { return m_openMs; }
    QByteArray err() const { return m_err; }

private:
    QElapsedTimer m_clock;
    QProcess m_process;
    QByteArray m_err;
    double m_openMs = -1;
    double m_wallMs = -1;
};

// Runs the commands at once and waits for them all; false after saying which one failed.
bool runAll(std::vector<std::unique_ptr<CommandRun>> &runs, const char *what)
{
    waitUntil([&] {
        return std::all_of(
            runs.begin(), runs.end(), [](const auto &run) { return run->finished(); });
    });
    for (const auto &run : runs) {
        if (!run->succeeded()) {
            std::printf("%s: a run failed: %s\n", what, run->err().constData());
            return false;
        }
    }
    return true;
}

double runOnce(const QStringList &arguments, const char *what)
{
    std::vector<std::unique_ptr<CommandRun>> runs;
    runs.push_back(std::make_unique<CommandRun>(arguments));
    return runAll(runs, what) ? runs.front()->wallMs() : -1;
}

void report(const char *what, const std::vector<double> &ms, double nominalMs, const char *target)
{
    std::printf("%s, %zu runs: median %.0f ms, %.3f of the nominal %.0f ms (min %.0f, max %.0f "
                "ms) (target: %s)\n",
        what, ms.size(), percentile(ms, 0.5), percentile(ms, 0.5) / nominalMs, nominalMs,
        percentile(ms, 0), percentile(ms, 1), target);
}

bool benchStartToOpen()
{
    constexpr int Runs = 20;
    const SimProcess tracker({ QStringLiteral("--silent") });
    if (tracker.device().isEmpty())
        return false;
    std::vector<double> openMs;
    for (int run = 0; run < Runs; ++run) {
        std::vector<std::unique_ptr<CommandRun>> runs;
        runs.push_back(std::make_unique<CommandRun>(
            QStringList { "read", "-p", tracker.device(), "--attempts", "1", "--keep-setup" }));
        waitUntil([&] { return runs.front()->finished(); });
        if (runs.front()->openMs() < 0) {
            std::printf("open: the port did not open: %s\n", runs.front()->err().constData());
            return false;
        }
        openMs.push_back(runs.front()->openMs());
    }
    std::printf("Process start to the port open (its message on standard error), %d runs: "
                "median %.1f ms, 90th percentile %.1f ms, max %.1f ms (target: under 50 ms)\n",
        Runs, percentile(openMs, 0.5), percentile(openMs, 0.9), percentile(openMs, 1));
    return true;
}

bool benchRead(const QString &folder)
{
    // startLink()'s settling wait, one attempt's wait (the "SE" is seen at the second), the second
    // for the lines and the two 200 ms waits of the exit request.
    constexpr double NominalMs = 200 + 500 + 1000 + 400;
    constexpr int Runs = 5;
    std::vector<double> ms;
    for (int run = 0; run < Runs; ++run) {
        const SimProcess tracker;
        const double wall
            = runOnce({ "read", "-p", tracker.device(), "-o", folder + "/read.ve715" }, "read");
        if (wall < 0)
            return false;
        ms.push_back(wall);
    }
    report("read -o FILE, process start to end", ms, NominalMs, "ratio near 1");
    return true;
}

bool benchWrite(const QString &file)
{
    // As the read, with the backup read's 1000 ms and Write Config's 4200 ms of pauses between
    // the handshake and the read-back.
    constexpr double NominalMs = 200 + 500 + 1000 + 4200 + 1000 + 400;
    constexpr int Runs = 3;
    std::vector<double> ms;
    for (int run = 0; run < Runs; ++run) {
        const SimProcess tracker;
        const double wall = runOnce({ "write", file, "-p", tracker.device() }, "write");
        if (wall < 0)
            return false;
        ms.push_back(wall);
    }
    report("write FILE (verified), process start to end", ms, NominalMs, "ratio near 1");
    return true;
}

bool benchFleet(const QString &file)
{
    constexpr int Trackers = 8;
    constexpr int Runs = 3;
    std::vector<double> ratios;
    for (int run = 0; run < Runs; ++run) {
        std::vector<std::unique_ptr<SimProcess>> trackers;
        for (int i = 0; i < Trackers; ++i)
            trackers.push_back(std::make_unique<SimProcess>());
        const double one = runOnce({ "write", file, "-p", trackers.front()->device() }, "fleet");
        QElapsedTimer clock;
        clock.start();
        std::vector<std::unique_ptr<CommandRun>> runs;
        for (const auto &tracker : trackers)
            runs.push_back(std::make_unique<CommandRun>(
                QStringList { "write", file, "-p", tracker->device() }));
        if (one < 0 || !runAll(runs, "fleet"))
            return false;
        const double eight = elapsedMs(clock);
        ratios.push_back(eight / one);
        std::printf("Eight writes at once, run %d: %.0f ms for all eight, %.0f ms for one alone, "
                    "ratio %.3f\n",
            run + 1, eight, one, ratios.back());
    }
    std::printf("Eight trackers at once against one: median ratio %.3f, max %.3f (target: "
                "within 1.1)\n",
        percentile(ratios, 0.5), percentile(ratios, 1));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchEnvironment environment;
    QCoreApplication application(argc, argv);
    QStringList which = QCoreApplication::arguments().mid(1);
    if (which.isEmpty())
        which = { "open", "read", "write", "fleet" };

    QTemporaryDir folder;
    const QString factory = folder.filePath("factory.ve715");
    ve715::FieldRecord fields;
    ve715::loadFactoryValues(fields);
    QFile file(factory);
    if (!file.open(QIODevice::WriteOnly) || file.write(ve715::configBytes(fields, {})) <= 0)
        return 1;
    file.close();

    bool ok = true;
    if (which.contains("open"))
        ok = benchStartToOpen() && ok;
    if (which.contains("read"))
        ok = benchRead(folder.path()) && ok;
    if (which.contains("write"))
        ok = benchWrite(factory) && ok;
    if (which.contains("fleet"))
        ok = benchFleet(factory) && ok;
    return ok ? 0 : 1;
}
