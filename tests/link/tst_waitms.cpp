/*
 * Checks that WaitMs() lasts longer than the time asked for, also where the 32-bit millisecond
 * clock passes 2^31 or wraps, and that it runs events meanwhile. Timers and queued calls set up
 * before a wait run inside it, and one of them may start a wait of its own, which the outer wait
 * then has to sit out.
 */
#include "link/Clock.h"
#include "link/WaitMs.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace ve715;

class WaitMsTest : public QObject {
    Q_OBJECT

private slots:
    void lastsStrictlyLonger_data();
    void lastsStrictlyLonger();
    void dispatchesEventsMeanwhile();
    void nestedWaitDelaysTheOuterEnd_data();
    void nestedWaitDelaysTheOuterEnd();
};

void WaitMsTest::lastsStrictlyLonger_data()
{
    QTest::addColumn<bool>("moveClock");
    QTest::addColumn<quint32>("clockAtStart");
    QTest::addColumn<qint32>("ms");
    QTest::newRow("0 ms") << false << 0u << 0;
    QTest::newRow("200 ms") << false << 0u << 200;
    QTest::newRow("200 ms across 2^31") << true << 0x80000000u - 100 << 200;
    QTest::newRow("200 ms across the wrap of 2^32") << true << 0xFFFFFFFFu - 100 << 200;
    // The end is 0xFFFFFFFF - 200 + 200 = 0xFFFFFFFF, the highest value of the clock. No value is
    // greater, so a plain comparison with the end would never be met; the wait must take the wrap
    // to 0 as later.
    QTest::newRow("200 ms ending exactly at the wrap") << true << 0xFFFFFFFFu - 200 << 200;
}

void WaitMsTest::lastsStrictlyLonger()
{
    QFETCH(bool, moveClock);
    QFETCH(quint32, clockAtStart);
    QFETCH(qint32, ms);
    if (moveClock)
        setClockMsForTest(clockAtStart);

    // Measures independently of clockMs(), which a row may have moved.
    QElapsedTimer real;
    real.start();
    const quint32 start = clockMs();
    WaitMs(ms);
    // Unsigned subtraction stays right across the wrap: 100 - 0xFFFFFF9B gives 201.
    const quint32 elapsed = clockMs() - start;
    QVERIFY2(elapsed > quint32(ms), qPrintable(QString::number(elapsed)));
    QVERIFY(real.elapsed() >= ms);
}

// What is pending as the wait begins, and timers due early and late in it: a timer due
// before the wait's end runs before the wait returns, however late a busy machine wakes it.
void WaitMsTest::dispatchesEventsMeanwhile()
{
    bool queuedCallRan = false;
    bool earlyTimerRan = false;
    bool lateTimerRan = false;
    QMetaObject::invokeMethod(
        this, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
    QTimer::singleShot(10, Qt::PreciseTimer, this, [&] { earlyTimerRan = true; });
    QTimer::singleShot(100, Qt::PreciseTimer, this, [&] { lateTimerRan = true; });
    WaitMs(150);
    QVERIFY(queuedCallRan);
    QVERIFY(earlyTimerRan);
    QVERIFY(lateTimerRan);
}

void WaitMsTest::nestedWaitDelaysTheOuterEnd_data()
{
    QTest::addColumn<qint32>("outer");
    QTest::addColumn<qint32>("inner");
    QTest::newRow("inner ends first") << 300 << 50;
    QTest::newRow("inner outlasts the outer") << 100 << 300;
}

void WaitMsTest::nestedWaitDelaysTheOuterEnd()
{
    QFETCH(qint32, outer);
    QFETCH(qint32, inner);
    constexpr qint32 InnerStartsAfter = 50;
    // Stays empty if the timer did not run within the outer wait.
    std::optional<quint32> innerEnded;
    // A precise timer never fires early; a coarse one may, by up to 5 %.
    QTimer::singleShot(InnerStartsAfter, Qt::PreciseTimer, this, [&] {
        WaitMs(inner);
        innerEnded = clockMs();
    });
    const quint32 start = clockMs();
    WaitMs(outer);
    const quint32 outerEnded = clockMs();
    QVERIFY(innerEnded);
    QVERIFY(*innerEnded - start > quint32(InnerStartsAfter + inner));
    // The rows give max(300, 50 + 50) = 300 and max(100, 50 + 300) = 350: the outer wait cannot
    // return while the inner one is still on the stack above it.
    QVERIFY(outerEnded - start > quint32(std::max(outer, InnerStartsAfter + inner)));
}

QTEST_GUILESS_MAIN(WaitMsTest)
#include "tst_waitms.moc"
