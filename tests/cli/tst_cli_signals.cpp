#include "cli/StopSignals.h"
#include "link/WaitMs.h"

#include <QSignalSpy>
#include <QtTest>

#include <csignal>

using namespace ve715::cli;

// A signal reaches the command as a Qt signal inside a procedure's wait, once.
class CliSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void stopsInsideAWait_data();
    void stopsInsideAWait();
};

namespace {

bool hasDefaultAction(int signal)
{
    struct sigaction action { };
    ::sigaction(signal, nullptr, &action);
    return action.sa_handler == SIG_DFL;
}

} // namespace

void CliSignalsTest::stopsInsideAWait_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("Ctrl+C") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP, the terminal gone") << SIGHUP;
}

void CliSignalsTest::stopsInsideAWait()
{
    QFETCH(int, signal);
    {
        StopSignals stop;
        QVERIFY(!hasDefaultAction(signal));
        QSignalSpy stopRequested(&stop, &StopSignals::stopRequested);
        ::raise(signal);
        QCOMPARE(stopRequested.count(), 0); // not inside the handler: in the event loop
        for (int i = 0; i < 100 && stopRequested.isEmpty(); ++i)
            ve715::WaitMs(20);
        QCOMPARE(stopRequested.count(), 1);
        QCOMPARE(stopRequested.constFirst().constFirst().toInt(), signal);
        QCOMPARE(stop.caught(), signal);
        // A second one is the system's again: it ends the program at once.
        QVERIFY(hasDefaultAction(SIGINT) && hasDefaultAction(SIGTERM) && hasDefaultAction(SIGHUP));
    }
    QVERIFY(hasDefaultAction(signal));
}

QTEST_GUILESS_MAIN(CliSignalsTest)
#include "tst_cli_signals.moc"
