#include "link/LastingLog.h"
#include "tests/app/MainWindowRig.h"
#include "tests/support/FileContents.h"

#include <QRegularExpression>
#include <QTest>

using namespace ve715;

// What the window keeps in the state folder beyond its own run.
class LastingFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void theSerialLogOutlivesTheWindow();
};

void LastingFilesTest::init()
{
    QFile::remove(LastingLog::defaultPath());
}

// Two runs of the tool, one Read Config each: both are in the log, each after its opening line,
// which names the port and its device.
void LastingFilesTest::theSerialLogOutlivesTheWindow()
{
    QString device;
    for (int run = 0; run < 2; ++run) {
        MainWindowRig rig;
        QVERIFY(rig.ready());
        device = rig.tracker->slavePath();
        rig.click(Control::ReadConfig);
        QVERIFY(rig.form().statusText().endsWith(QStringLiteral("Read successfully")));
    }
    const QString log = QString::fromUtf8(fileBytes(LastingLog::defaultPath()));
    const QRegularExpression opening(QStringLiteral("^=== \\S+ Read Config on COM1 \\((.+)\\)$"),
        QRegularExpression::MultilineOption);
    QStringList devices;
    for (const QRegularExpressionMatch &match : opening.globalMatch(log))
        devices << match.captured(1);
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.last(), device);
    QCOMPARE(log.count(QStringLiteral("-> @DISP")), 2);
    QVERIFY(log.lastIndexOf(QStringLiteral("-> @DISP")) > log.lastIndexOf(QStringLiteral("=== ")));
}

QTEST_MAIN(LastingFilesTest)
#include "tst_lastingfiles.moc"
