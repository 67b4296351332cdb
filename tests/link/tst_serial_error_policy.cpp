/*
 * Checks two decisions of serialpolicy with tables of QSerialPort errors: openFailure turns an
 * error met while opening into a LinkError, and losesOpenLine tells whether an error on an open
 * line means that the line is gone. Each slot ending in _data fills the rows that QtTest feeds one
 * by one to the slot of the same name. The rows share no state, so their order does not matter.
 */
#include "link/SerialErrorPolicy.h"

#include <QTest>

using namespace ve715;

class TestSerialErrorPolicy : public QObject {
    Q_OBJECT

private slots:
    void openFailures_data();
    void openFailures();
    void lossesOfTheOpenLine_data();
    void lossesOfTheOpenLine();
};

using Error = QSerialPort::SerialPortError;

void TestSerialErrorPolicy::openFailures_data()
{
    QTest::addColumn<Error>("error");
    QTest::addColumn<bool>("heldWhenDenied");
    QTest::addColumn<LinkError>("failure");

    QTest::newRow("no device") << QSerialPort::DeviceNotFoundError << false
                               << LinkError::NoSuchPort;
    QTest::newRow("node without hardware")
        << QSerialPort::ResourceError << false << LinkError::NoSuchPort;
    QTest::newRow("open already") << QSerialPort::OpenError << false << LinkError::AlreadyOpen;
    // The flag splits PermissionError alone: true gives Busy, false PermissionDenied. The last row
    // sets it with UnknownError and still expects Other.
    QTest::newRow("denied, held by another")
        << QSerialPort::PermissionError << true << LinkError::Busy;
    QTest::newRow("denied to the user")
        << QSerialPort::PermissionError << false << LinkError::PermissionDenied;
    QTest::newRow("unsupported") << QSerialPort::UnsupportedOperationError << false
                                 << LinkError::Other;
    QTest::newRow("unknown") << QSerialPort::UnknownError << true << LinkError::Other;
}

void TestSerialErrorPolicy::openFailures()
{
    QFETCH(Error, error);
    QFETCH(bool, heldWhenDenied);
    QFETCH(LinkError, failure);

    QCOMPARE(serialpolicy::openFailure(error, heldWhenDenied), failure);
}

void TestSerialErrorPolicy::lossesOfTheOpenLine_data()
{
    QTest::addColumn<Error>("error");
    QTest::addColumn<bool>("lost");

    // ResourceError means a lost line here, while during an open the same error gives NoSuchPort.
    QTest::newRow("device gone") << QSerialPort::ResourceError << true;
    QTest::newRow("read error") << QSerialPort::ReadError << true;
    QTest::newRow("write error") << QSerialPort::WriteError << true;
    QTest::newRow("none") << QSerialPort::NoError << false;
    // Pseudo-terminals and some adapters refuse DTR and RTS: no failure of the line.
    QTest::newRow("modem control refused") << QSerialPort::UnsupportedOperationError << false;
    QTest::newRow("timeout") << QSerialPort::TimeoutError << false;
    QTest::newRow("unknown") << QSerialPort::UnknownError << false;
}

void TestSerialErrorPolicy::lossesOfTheOpenLine()
{
    QFETCH(Error, error);
    QFETCH(bool, lost);

    QCOMPARE(serialpolicy::losesOpenLine(error), lost);
}

// No application object is created, since nothing here needs an event loop.
QTEST_APPLESS_MAIN(TestSerialErrorPolicy)
#include "tst_serial_error_policy.moc"
