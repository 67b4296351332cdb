// Throughput of the receive handler with a real window behind it: a whole "@DISP" answer; a
// flood of one line without line feed at two lengths to show the cost is linear; and floods of
// 1000-character reply lines into the shown window, what each line costs and how long the
// window could not react at worst.

#include "BenchEnvironment.h"
#include "editor/ConfigWindow.h"
#include "protocol/ReceiveHandler.h"
#include "protocol/ReceiveState.h"
#include "tests/support/SampleReplies.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace ve715;

namespace {

constexpr qsizetype MiB = 1 << 20;

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The median of several runs, in milliseconds; each run gets a fresh window.
double medianMs(int runs, const std::function<void(ReceiveHandler &)> &work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        ConfigWindow window;
        window.runStartUp();
        QCoreApplication::processEvents(); // what the start-up left to the event loop
        ReceiveState state;
        ReceiveHandler handler(window, state);
        QElapsedTimer timer;
        timer.start();
        work(handler);
        QCoreApplication::processEvents(); // what the window leaves to the event loop counts too
        times.push_back(elapsedMs(timer));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void feed(ReceiveHandler &handler, const QByteArray &bytes, qsizetype notificationSize)
{
    for (qsizetype at = 0; at < bytes.size(); at += notificationSize)
        handler.handleReceived(bytes.mid(at, notificationSize));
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

// Lines of `length` characters of one reply kind, each ending in CR LF, `bytes` in all.
QByteArray replyLines(const char *kind, qsizetype length, qsizetype bytes)
{
    const QByteArray line = kind + QByteArray(" ") + QByteArray(length - 3, 'x') + "\r\n";
    return line.repeated(bytes / line.size());
}

struct LineCost {
    double perLineMs = 0;
    // The longest time the window could not react: one notification's handling, or one pass
    // of the event loop with what it brings (the boxes taking their texts, the repaint).
    double worstStallMs = 0;
};

// The lines into the shown window as receive notifications of `notificationSize` bytes, with a
// pass of the event loop after each, as the link delivers them while a procedure waits.
LineCost intoTheShownWindow(
    const QByteArray &lines, qsizetype lineLength, qsizetype notificationSize)
{
    ConfigWindow window;
    window.runStartUp();
    window.show();
    QCoreApplication::processEvents();
    ReceiveState state;
    ReceiveHandler handler(window, state);

    double worstMs = 0;
    const auto timed = [&worstMs](const auto &work) {
        QElapsedTimer timer;
        timer.start();
        work();
        worstMs = std::max(worstMs, elapsedMs(timer));
    };
    QElapsedTimer total;
    total.start();
    for (qsizetype at = 0; at < lines.size(); at += notificationSize) {
        timed([&] { handler.handleReceived(lines.mid(at, notificationSize)); });
        timed([] { QCoreApplication::processEvents(); });
    }
    const double lineCount = double(lines.size()) / double(lineLength + 2);
    return { elapsedMs(total) / lineCount, worstMs };
}

void benchAnswer()
{
    const QByteArray &answer = samples::DisplayAnswer;
    std::printf("receive handler, median of the runs (target: @DISP < 1 ms, 1 MiB line < 1 s)\n");
    for (const qsizetype notificationSize : { answer.size(), qsizetype(16), qsizetype(1) }) {
        const double ms = medianMs(
            101, [&](ReceiveHandler &handler) { feed(handler, answer, notificationSize); });
        std::printf("  @DISP answer, %lld bytes, %lld-byte notifications: %8.3f ms\n",
            qlonglong(answer.size()), qlonglong(notificationSize), ms);
    }
}

void benchFloods()
{
    // The first KeptLineLimit characters of a line cost a pass each; every further byte
    // only a test, so the time is a constant plus a small part linear in the length.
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
}

void benchLines()
{
    constexpr qsizetype LineLength = 1000;
    std::printf("1000-character lines into the shown window (target: a status line under 2 ms, "
                "linear, worst stall under 20 ms)\n");
    for (const qsizetype notificationSize : { qsizetype(2048), qsizetype(64) }) {
        for (const qsizetype mebibytes : { 1, 2, 4, 8 }) {
            const LineCost cost = intoTheShownWindow(
                replyLines("09", LineLength, mebibytes * MiB), LineLength, notificationSize);
            std::printf("  status lines, %lld MiB, %lld-byte notifications: %7.3f ms a line, "
                        "worst stall %7.3f ms\n",
                qlonglong(mebibytes), qlonglong(notificationSize), cost.perLineMs,
                cost.worstStallMs);
        }
    }
    // Every kind whose text grows with its line, and two that fill boxes of a bounded size.
    const struct {
        const char *kind;
        const char *name;
    } kinds[] = { { "10", "comment text" }, { "08", "delay time" }, { "00", "version" },
        { "01", "callsign and Ssid" }, { "15", "virtual GPS text" } };
    for (const auto &kind : kinds) {
        const LineCost cost
            = intoTheShownWindow(replyLines(kind.kind, LineLength, MiB), LineLength, 2048);
        std::printf("  %s lines (%s), 1 MiB, 2048-byte notifications: %7.3f ms a line, worst "
                    "stall %7.3f ms\n",
            kind.kind, kind.name, cost.perLineMs, cost.worstStallMs);
    }
}

} // namespace

// Usage: ve715_bench_receive [answer] [floods] [lines]; all three without an argument.
int main(int argc, char *argv[])
{
    const BenchEnvironment environment;
    QApplication app(argc, argv);

    QStringList wanted = QApplication::arguments().mid(1);
    if (wanted.isEmpty())
        wanted = { QStringLiteral("answer"), QStringLiteral("floods"), QStringLiteral("lines") };
    for (const QString &name : std::as_const(wanted)) {
        if (name == QLatin1String("answer")) {
            benchAnswer();
        } else if (name == QLatin1String("floods")) {
            benchFloods();
        } else if (name == QLatin1String("lines")) {
            benchLines();
        } else {
            std::printf("unknown benchmark %s (answer, floods, lines)\n", qPrintable(name));
            return 1;
        }
    }
    return 0;
}
