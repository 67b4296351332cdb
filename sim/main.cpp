// ve715-sim: a simulated VE715 tracker on a pseudo-terminal (see --help).

#include "files/Languages.h"
#include "files/StopSignals.h"
#include "sim/ByteEscape.h"
#include "sim/SimCommandLine.h"
#include "sim/SimTracker.h"
#include "sim/SlaveLink.h"

#include <QCoreApplication>

#include <cstdio>

using namespace ve715::sim;

namespace {

// The text must hold no NUL, since fputs stops at the first one. The flush lets a program reading
// through a pipe see each line as it happens.
void printLine(std::FILE *stream, const QByteArray &text)
{
    std::fputs(text.constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// One exchange line of --log: "  1234 ms  rx  "@SETUP"  40 53 45 54 55 50".
QByteArray logLine(qint64 ms, const char *direction, const QByteArray &bytes, bool withHex)
{
    // The time is padded to eight places, so 250 gets five leading blanks; a longer number is not
    // cut.
    QByteArray text = QByteArray::number(ms).rightJustified(8) + " ms  " + direction + "  \""
        + escapeBytes(bytes) + '"';
    if (withHex)
        text += "  " + hexBytes(bytes);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("ve715-sim");
    // Its help is translated; its exchanges with the tool are not texts a user reads.
    ve715::installTranslations();
    const SimCommandLine commandLine = parseSimCommandLine(QCoreApplication::arguments());

    // Stopped from outside, it quits in order: the line closed, its link removed. A peer may
    // signal as soon as it learns the device or finds the link, so everything it can exercise
    // is in place before either is made.
    ve715::files::StopSignals stop;
    QObject::connect(
        &stop, &ve715::files::StopSignals::stopRequested, &app, &QCoreApplication::quit);
    SimTracker tracker(commandLine.options);
    if (commandLine.log) {
        QObject::connect(
            &tracker, &SimTracker::commandReceived, [](const ReceivedCommand &command) {
                printLine(stdout, logLine(command.lastByteMs, "rx", command.bytes, true));
            });
        QObject::connect(&tracker, &SimTracker::replyQueued, [&tracker](const QByteArray &bytes) {
            printLine(stdout, logLine(tracker.elapsedMs(), "tx", bytes, false));
        });
    }
    QObject::connect(&tracker, &SimTracker::configSaveFailed,
        [](const QString &reason) { printLine(stderr, "ve715-sim: " + reason.toLocal8Bit()); });
    QObject::connect(&tracker, &SimTracker::hungUp, &app, [&tracker] {
        printLine(stderr,
            "ve715-sim: hung up after command " + QByteArray::number(tracker.commands().size()));
        QCoreApplication::quit();
    });
    if (!tracker.start()) {
        printLine(stderr, "ve715-sim: " + tracker.errorString().toLocal8Bit());
        return 1;
    }
    SlaveLink link;
    QString error;
    if (!commandLine.linkPath.isEmpty()
        && !link.create(commandLine.linkPath, tracker.slavePath(), &error)) {
        printLine(stderr, "ve715-sim: " + error.toLocal8Bit());
        return 1;
    }
    printLine(stdout, tracker.slavePath().toLocal8Bit());

    return QCoreApplication::exec();
}
