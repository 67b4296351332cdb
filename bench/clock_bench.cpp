// The procedures' waits, timers on the tool's clock: CPU time spent while one runs with nothing
// else to do, and how late it ends.
#include "link/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1) + 0.5)];
}

// A wait of `ms` on the tool's clock, with the event loop running until it ends.
void wait(qint32 ms)
{
    QEventLoop loop;
    ve715::ClockTimer *timer = ve715::systemClock().createTimer(&loop);
    QObject::connect(timer, &ve715::ClockTimer::timeout, &loop, &QEventLoop::quit);
    timer->start(ms);
    loop.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    constexpr int IdleRounds = 5;
    std::vector<double> cpuPerSecond;
    for (int i = 0; i < IdleRounds; ++i) {
        const double before = cpuMs();
        wait(1000);
        cpuPerSecond.push_back(cpuMs() - before);
    }
    std::printf(
        "CPU during a wait of 1000 ms, idle: median %.2f ms, max %.2f ms per second of waiting "
        "(%d rounds)\n",
        percentile(cpuPerSecond, 0.5), percentile(cpuPerSecond, 1.0), IdleRounds);

    constexpr int LatenessRounds = 50;
    std::vector<double> lateness;
    for (int i = 0; i < LatenessRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        wait(200);
        lateness.push_back(double(timer.nsecsElapsed()) / 1e6 - 200.0);
    }
    std::printf(
        "Lateness of a wait of 200 ms: median %.2f ms, 90th percentile %.2f ms, max %.2f ms (%d "
        "rounds)\n",
        percentile(lateness, 0.5), percentile(lateness, 0.9), percentile(lateness, 1.0),
        LatenessRounds);
    return 0;
}
