// The start-up probe of COM1 to COM16 when none of them exists.
#include "BenchEnvironment.h"
#include "app/FormView.h"
#include "app/MessageBoxDialogs.h"
#include "editor/ConfigWindow.h"
#include "link/IniFile.h"
#include "link/SettingsFile.h"
#include "procedures/StartUp.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Window, dialogs and view are built anew each round before the timer starts, so only the probe
// itself is timed.
double medianProbeMs(int rounds)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        ve715::ConfigWindow window;
        ve715::MessageBoxDialogs dialogs;
        ve715::FormView view(window, dialogs);
        QElapsedTimer timer;
        timer.start();
        ve715::probePorts(view);
        // Nanoseconds divided by 1e6 keep the fraction: 2500000 ns is stored as 2.5 ms.
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // An even count takes the upper middle value, index 10 of 20; rounds must be at least 1, as an
    // empty vector has no element to read.
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);
    constexpr int Rounds = 20;

    // This has to run before the loop below writes its port entries, which the second measurement
    // relies on.
    std::printf("Probe, no settings file (the devices of this machine): median %.2f ms\n",
        medianProbeMs(Rounds));

    for (int port = 1; port <= 16; ++port) {
        ve715::writeIniValue(QStringLiteral("Ports"), QStringLiteral("COM%1").arg(port),
            QStringLiteral("/nonexistent/tty%1").arg(port), ve715::settingsFilePath());
    }
    std::printf("Probe, all 16 ports mapped to absent devices: median %.2f ms (%d rounds)\n",
        medianProbeMs(Rounds), Rounds);
    return 0;
}
