// Throughput of the receive handler with a real window behind it: a whole "@DISP" answer,
// and a flood of one line without line feed at two lengths to show the cost is linear.

#include "BenchEnvironment.h"
#include "editor/ConfigWindow.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"
#include "tests/support/SampleReplies.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace ve715;

namespace {

// The median of several runs, in milliseconds; each run gets a fresh window.
double medianMs(int runs, const std::function<void(ReceiveHandler &)> &work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        ConfigWindow window;
        window.Form_Load();
        ReceiveState state;
        ReceiveHandler handler(window, state);
        QElapsedTimer timer;
        timer.start();
        work(handler);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void feed(ReceiveHandler &handler, const QByteArray &bytes, qsizetype notificationSize)
{
    for (qsizetype at = 0; at < bytes.size(); at += notificationSize)
        handler.MSComm1_OnComm(bytes.mid(at, notificationSize));
}

// A status text line ("09") without end: the kind that sets the most per byte.
QByteArray statusFlood(qsizetype bytes)
{
    return "09 " + QByteArray(bytes - 3, 'x');
}

// Random bytes without line feed, as from an adapter at the wrong baud rate.
QByteArray noiseFlood(qsizetype bytes)
{
    QRandomGenerator random(715);
    QByteArray flood(bytes, Qt::Uninitialized);
    for (char &byte : flood) {
        do
            byte = char(random.bounded(256));
        while (byte == '\n');
    }
    flood[0] = 'x'; // no reply kind
    return flood;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);

    const QByteArray &answer = samples::DisplayAnswer;
    std::printf("receive handler, median of the runs (target: @DISP < 1 ms, 1 MiB line < 1 s)\n");
    for (const qsizetype notificationSize : { answer.size(), qsizetype(16), qsizetype(1) }) {
        const double ms = medianMs(
            101, [&](ReceiveHandler &handler) { feed(handler, answer, notificationSize); });
        std::printf("  @DISP answer, %lld bytes, %lld-byte notifications: %8.3f ms\n",
            qlonglong(answer.size()), qlonglong(notificationSize), ms);
    }

    // The first LineBufferLimit characters of a line cost a pass each; every further byte
    // only a test, so the time is a constant plus a small part linear in the length.
    constexpr qsizetype MiB = 1 << 20;
    const struct {
        const char *name;
        QByteArray (*make)(qsizetype bytes);
    } floods[] = { { "status line", statusFlood }, { "random bytes", noiseFlood } };
    for (const auto &flood : floods) {
        for (const qsizetype notificationSize : { qsizetype(4096), qsizetype(64) }) {
            double ms[2] = {};
            for (int i = 0; i < 2; ++i) {
                const QByteArray line = flood.make((i + 1) * MiB);
                ms[i] = medianMs(
                    5, [&](ReceiveHandler &handler) { feed(handler, line, notificationSize); });
            }
            std::printf("  %s without line feed, %lld-byte notifications: 1 MiB %8.3f ms, "
                        "2 MiB %8.3f ms (ratio %.2f, each further MiB %.3f ms)\n",
                flood.name, qlonglong(notificationSize), ms[0], ms[1], ms[1] / ms[0],
                ms[1] - ms[0]);
        }
    }
    return 0;
}
