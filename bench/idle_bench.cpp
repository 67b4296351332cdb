// The main window left alone: the CPU that its two-second port check costs. Measured twice
// over the same span, with the check running and with it paused, and the check's own time
// per look, against the two seconds between looks.
#include "BenchEnvironment.h"
#include "app/MainWindow.h"
#include "app/PortListWatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double processCpuMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The CPU the process spends while its event loop runs for `span` with nothing to do.
double idleCpuMs(std::chrono::milliseconds span)
{
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    const double before = processCpuMs();
    loop.exec();
    return processCpuMs() - before;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);
    const std::chrono::seconds span { argc > 1 ? std::max(2, std::atoi(argv[1])) : 20 };

    ve715::MainWindow window([] {});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    idleCpuMs(std::chrono::milliseconds(500)); // the first paint and its aftermath

    const double checking = idleCpuMs(span);
    window.portWatch().setPaused(true);
    const double paused = idleCpuMs(span);
    window.portWatch().setPaused(false);
    const double spanMs = double(std::chrono::milliseconds(span).count());
    std::printf("Idle main window over %lld s: %.2f ms CPU with the port check (%.4f %% of a "
                "core), %.2f ms with it paused (%.4f %%)\n",
        static_cast<long long>(span.count()), checking, 100 * checking / spanMs, paused,
        100 * paused / spanMs);

    constexpr int Looks = 200;
    std::vector<double> times;
    for (int i = 0; i < Looks; ++i) {
        const double before = processCpuMs();
        window.portWatch().check();
        times.push_back(processCpuMs() - before);
    }
    std::sort(times.begin(), times.end());
    const double look = times[times.size() / 2];
    const double interval
        = double(std::chrono::milliseconds(ve715::PortListWatch::Interval).count());
    std::printf("One look of the port check: median %.3f ms CPU, at most %.3f ms (%d looks): "
                "%.4f %% of a core at one look every %.0f s\n",
        look, times.back(), Looks, 100 * look / interval, interval / 1000);
    return 0;
}
