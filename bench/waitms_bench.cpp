// WaitMs: CPU time spent while waiting with nothing to do, and how late a wait ends.
#include "link/WaitMs.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

// User plus system time of the whole process, threads included, so the difference of two calls
// also counts work done outside the code between them.
double cpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Nearest rank, without interpolation: for 50 values and p = 0.9, 0.9 * 49 + 0.5 = 44.6 gives
// index 44, the 45th smallest. `values` must not be empty, as size() - 1 would wrap around; p runs
// from 0 to 1.
double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    return values[size_t(p * double(values.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);

    constexpr int IdleRounds = 5;
    std::vector<double> cpuPerSecond;
    for (int i = 0; i < IdleRounds; ++i) {
        const double before = cpuMs();
        ve715::WaitMs(1000);
        // The wait lasts one second nominally, so the difference is already CPU ms per second.
        cpuPerSecond.push_back(cpuMs() - before);
    }
    std::printf("CPU inside WaitMs(1000), idle: median %.2f ms, max %.2f ms per second of waiting "
                "(%d rounds)\n",
        percentile(cpuPerSecond, 0.5), percentile(cpuPerSecond, 1.0), IdleRounds);

    constexpr int LatenessRounds = 50;
    std::vector<double> lateness;
    for (int i = 0; i < LatenessRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        ve715::WaitMs(200);
        // Negative if a wait ends early.
        lateness.push_back(double(timer.nsecsElapsed()) / 1e6 - 200.0);
    }
    std::printf("Lateness of WaitMs(200): median %.2f ms, 90th percentile %.2f ms, max %.2f ms (%d "
                "rounds)\n",
        percentile(lateness, 0.5), percentile(lateness, 0.9), percentile(lateness, 1.0),
        LatenessRounds);
    return 0;
}
