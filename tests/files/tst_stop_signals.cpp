#include "files/StopSignals.h"

#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <csignal>

using namespace ve715::files;

// A signal reaches the program as a Qt signal in its event loop, once, however many came
// while the loop was busy.
class StopSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void stopsInTheEventLoop_data();
    void stopsInTheEventLoop();
    void aBurstWhileBusyStopsOnceAndKeepsErrno();
};

namespace {

bool hasDefaultAction(int signal)
{
    struct sigaction action { };
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

bool allDefault()
{
    return hasDefaultAction(SIGINT) && hasDefaultAction(SIGTERM) && hasDefaultAction(SIGHUP);
}

} // namespace

void StopSignalsTest::stopsInTheEventLoop_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP, the terminal gone") << SIGHUP;
}

void StopSignalsTest::stopsInTheEventLoop()
{
    QFETCH(int, signal);
    {
        StopSignals stop;
        QVERIFY(!hasDefaultAction(signal));
        QSignalSpy stopRequested(&stop, &StopSignals::stopRequested);
        ::raise(signal);
        QCOMPARE(stopRequested.count(), 0); // not inside the handler: in the event loop
        QVERIFY(stopRequested.wait(2000));
        QCOMPARE(stopRequested.count(), 1);
        QCOMPARE(stopRequested.constFirst().constFirst().toInt(), signal);
        QCOMPARE(stop.caught(), signal);
        // A second one is the system's again: it ends the program at once.
        QVERIFY(allDefault());
    }
    QVERIFY(allDefault());
}

// Thousands of signals before the event loop runs again (more than the socket to the loop
// holds): the handler neither blocks on the full socket nor leaves its errno to the code it
// interrupted, and the first signal is the one reported.
void StopSignalsTest::aBurstWhileBusyStopsOnceAndKeepsErrno()
{
    StopSignals stop;
    QSignalSpy stopRequested(&stop, &StopSignals::stopRequested);
    ::raise(SIGTERM);
    for (int i = 0; i < 5000; ++i) {
        errno = ERANGE;
        ::raise(i % 2 ? SIGINT : SIGHUP);
        QCOMPARE(errno, ERANGE);
    }
    QVERIFY(stopRequested.wait(2000));
    QCOMPARE(stopRequested.count(), 1);
    QCOMPARE(stop.caught(), SIGTERM);
    QVERIFY(allDefault());
}

QTEST_GUILESS_MAIN(StopSignalsTest)
#include "tst_stop_signals.moc"
