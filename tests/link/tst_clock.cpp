/*
 * Checks the single-shot waits that systemClock() hands out, against both the 32-bit millisecond
 * clock and a wall timer that setClockMsForTest does not move. Each test creates its timers,
 * attaches spies before starting them, and lets the spies' wait() run the event loop in which the
 * timeouts arrive.
 */
#include "link/Clock.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

using namespace ve715;

class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void timerLastsStrictlyLonger_data();
    void timerLastsStrictlyLonger();
    void timersRunSideBySide();
    void stoppedTimerStaysQuiet();
};

void ClockTest::timerLastsStrictlyLonger_data()
{
    QTest::addColumn<bool>("moveClock");
    QTest::addColumn<quint32>("clockAtStart");
    QTest::addColumn<qint32>("ms");
    QTest::newRow("0 ms") << false << 0u << 0;
    QTest::newRow("200 ms") << false << 0u << 200;
    QTest::newRow("200 ms across 2^31") << true << 0x80000000u - 100 << 200;
    QTest::newRow("200 ms across the wrap of 2^32") << true << 0xFFFFFFFFu - 100 << 200;
    // The sum start + 200 is 0xFFFFFFFF here, the largest value there is, so a plain "now > end"
    // could not come true. The wait has to end at an elapsed time of 201 or more, when the clock
    // has gone round to 0.
    QTest::newRow("200 ms ending exactly at the wrap") << true << 0xFFFFFFFFu - 200 << 200;
}

// The waits of the procedures: a 200 ms wait ends once more than 200 ms have passed, on the
// 32-bit clock across its wraps as on the wall.
void ClockTest::timerLastsStrictlyLonger()
{
    QFETCH(bool, moveClock);
    QFETCH(quint32, clockAtStart);
    QFETCH(qint32, ms);
    if (moveClock)
        setClockMsForTest(clockAtStart);

    ClockTimer *timer = systemClock().createTimer(this);
    QSignalSpy ended(timer, &ClockTimer::timeout);
    QElapsedTimer real;
    real.start();
    const quint32 start = clockMs();
    timer->start(ms);
    QVERIFY(timer->isActive());
    QVERIFY(ended.isEmpty()); // never from inside start()
    QVERIFY(ended.wait(ms + 5000));
    // Unsigned subtraction stays right across the wrap: from 0xFFFFFF9B to 100 it gives 201.
    const quint32 elapsed = clockMs() - start;
    QVERIFY2(elapsed > quint32(ms), qPrintable(QString::number(elapsed)));
    QVERIFY(real.elapsed() >= ms);
    QVERIFY(!timer->isActive());
    QCOMPARE(ended.size(), 1);
    delete timer;
}

// Two waits started together end each in its own time: neither holds the other up.
void ClockTest::timersRunSideBySide()
{
    ClockTimer *shortWait = systemClock().createTimer(this);
    ClockTimer *longWait = systemClock().createTimer(this);
    QSignalSpy shortEnded(shortWait, &ClockTimer::timeout);
    QSignalSpy longEnded(longWait, &ClockTimer::timeout);
    const quint32 start = clockMs();
    // The long wait starts first, so timers that queued behind each other would push the short one
    // past 300 and fail the check on shortTook.
    longWait->start(300);
    shortWait->start(100);
    QVERIFY(shortEnded.wait(5000));
    const quint32 shortTook = clockMs() - start;
    QVERIFY(longEnded.isEmpty());
    QVERIFY(longEnded.wait(5000));
    const quint32 longTook = clockMs() - start;
    QVERIFY2(shortTook > 100 && shortTook < 300, qPrintable(QString::number(shortTook)));
    QVERIFY2(longTook > 300, qPrintable(QString::number(longTook)));
    delete shortWait;
    delete longWait;
}

void ClockTest::stoppedTimerStaysQuiet()
{
    ClockTimer *timer = systemClock().createTimer(this);
    QSignalSpy ended(timer, &ClockTimer::timeout);
    ClockTimer *later = systemClock().createTimer(this);
    QSignalSpy laterEnded(later, &ClockTimer::timeout);
    timer->start(50);
    // This one outlasts the stopped timer: once it fires at 150, the 50 ms are long over and
    // silence proves something.
    later->start(150);
    timer->stop();
    QVERIFY(!timer->isActive());
    QVERIFY(laterEnded.wait(5000));
    QVERIFY(ended.isEmpty());
    delete timer;
    delete later;
}

QTEST_GUILESS_MAIN(ClockTest)
#include "tst_clock.moc"
