#include "MainWindowRig.h"
#include "procedures/StatusTexts.h"
#include "tests/support/FactoryCommands.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace ve715;

namespace {

const QByteArray ExitRequest = "@EXIT";

void storeTrackerPort()
{
    storePortSettings(QStringLiteral("COM1"), QStringLiteral("9600"), QStringLiteral("1"),
        QStringLiteral("n"), QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("2048"),
        QStringLiteral("2048"));
}

// What exit_child printed: the questions it answered, and the commands its tool sent with the
// time of each on the tool's clock.
struct ChildReport {
    QStringList questions;
    QList<QByteArray> sent;
    QList<quint32> sentAtMs;
    QList<QByteArray> otherLines;
};

ChildReport readReport(const QByteArray &printed)
{
    ChildReport report;
    for (const QByteArray &line : printed.split('\n')) {
        if (line.startsWith("question: ")) {
            report.questions << QString::fromUtf8(line.mid(10));
        } else if (line.startsWith("sent ")) {
            const QList<QByteArray> parts = line.split(' '); // "sent HEX at MS"
            report.sent << QByteArray::fromHex(parts.value(1));
            report.sentAtMs << parts.value(3).toUInt();
        } else if (!line.isEmpty()) {
            report.otherLines << line;
        }
    }
    return report;
}

// The exit questions the window asked, whichever asked them.
qsizetype exitQuestions(const ScriptedDialogs &dialogs)
{
    return std::count_if(
        dialogs.asked.cbegin(), dialogs.asked.cend(), [](const ScriptedDialogs::Asked &asked) {
            return asked.ask == ScriptedDialogs::Ask::YesOrNo
                && (asked.text == status::ExitButtonQuestion()
                    || asked.text == status::CloseBoxQuestion());
        });
}

} // namespace

class TestExit : public QObject {
    Q_OBJECT

private slots:
    void yesTellsTheTrackerTwiceAndEnds_data();
    void yesTellsTheTrackerTwiceAndEnds();
    void yesDuringAWriteEndsWithoutResumingIt();
    void noKeepsTheToolRunning_data();
    void noKeepsTheToolRunning();
    void noDuringAWriteLetsItFinish();
    void withoutSettingsTheQuestionIsStillAsked();
    void noSecondProcedureStartsInsideTheExitWaits();
    void yesWithoutSettingsOpensNoUnconfiguredPort();
};

void TestExit::yesTellsTheTrackerTwiceAndEnds_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("question");
    QTest::newRow("Exit button") << "button" << status::ExitButtonQuestion();
    QTest::newRow("close box") << "close" << status::CloseBoxQuestion();
}

// Ending the program is what these check, so the tool runs as a process of its own.
void TestExit::yesTellsTheTrackerTwiceAndEnds()
{
    QFETCH(QString, mode);
    QFETCH(QString, question);

    MainWindowRig rig;
    QVERIFY(rig.ready());
    storeTrackerPort();
    QProcess tool;
    QSignalSpy finished(&tool, &QProcess::finished);
    tool.start(QStringLiteral(EXIT_CHILD), { mode });
    QVERIFY(finished.wait(20000));

    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);
    const ChildReport report = readReport(tool.readAllStandardOutput());
    // One question only: the close handler does not run again as the program ends.
    QCOMPARE(report.questions, QStringList { question });
    QCOMPARE(report.otherLines, QList<QByteArray>());
    QCOMPARE(report.sent, (QList<QByteArray> { ExitRequest, ExitRequest }));
    QVERIFY(report.sentAtMs[1] - report.sentAtMs[0] >= 200); // the pause, on the tool's clock
    QCOMPARE(rig.commandBytes(), (QList<QByteArray> { ExitRequest, ExitRequest }));
    QVERIFY(rig.arrivalGaps()[0] >= 100);
}

void TestExit::yesDuringAWriteEndsWithoutResumingIt()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    storeTrackerPort();
    QProcess tool;
    QSignalSpy finished(&tool, &QProcess::finished);
    tool.start(QStringLiteral(EXIT_CHILD), { QStringLiteral("during-write") });
    QVERIFY(finished.wait(20000));
    quietFor(500); // anything the write would still send

    QCOMPARE(tool.exitCode(), 0);
    QList<QByteArray> received = rig.commandBytes();
    QVERIFY(received.size() > 2);
    QCOMPARE(received.takeLast(), ExitRequest);
    QCOMPARE(received.takeLast(), ExitRequest);
    for (qsizetype i = 0; i < received.size(); ++i)
        QCOMPARE(received[i], samples::factoryCommands()[i].bytes);
}

void TestExit::noKeepsTheToolRunning_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Exit button") << false;
    QTest::newRow("close box") << true;
}

void TestExit::noKeepsTheToolRunning()
{
    QFETCH(bool, closeBox);

    MainWindowRig rig;
    QVERIFY(rig.ready());
    storeTrackerPort();
    rig.window->show();
    const QString before = status::ConnectionSuccessful() + status::ReadSuccessfully();
    rig.form().setStatusText(before);
    QString shownAtTheQuestion;
    // Answered as Enter answers it: No, the default.
    rig.dialogs.onAsk
        = [&](const ScriptedDialogs::Asked &) { shownAtTheQuestion = rig.form().statusText(); };
    if (closeBox)
        QVERIFY(!rig.window->close());
    else
        rig.click(Control::Exit);
    rig.settle();

    QCOMPARE(rig.dialogs.asked.size(), 1);
    const auto &question = rig.dialogs.asked.first();
    QCOMPARE(question.ask, ScriptedDialogs::Ask::YesOrNo);
    QCOMPARE(question.text, closeBox ? status::CloseBoxQuestion() : status::ExitButtonQuestion());

    QCOMPARE(rig.programEnded, 0);
    QVERIFY(rig.window->isVisible());
    QVERIFY(!rig.engine().link().isOpen());
    QVERIFY(rig.tracker->commands().isEmpty());
    // startLink() ran, and its report went with its link: the window is as it was before the click.
    QCOMPARE(shownAtTheQuestion, QStringLiteral("ComPortCOM1 is Open , Connecting....."));
    QCOMPARE(rig.form().statusText(), before);
    // The link keeps startLink()'s configuration for a later Write Config.
    QCOMPARE(rig.engine().link().receiveThreshold(), 1);
    QCOMPARE(rig.engine().link().portNumber(), quint16(1));
}

void TestExit::noDuringAWriteLetsItFinish()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.dialogs.saveChoices << WindowDialogs::SaveChoice::Discard;
    rig.writeWithoutReadFirst();
    rig.click(Control::LoadDefault);
    rig.clickAtCommand(3, Control::Exit);
    rig.click(Control::WriteConfig);

    QCOMPARE(exitQuestions(rig.dialogs), 1);
    QCOMPARE(rig.commandBytes().size(), samples::factoryCommands().size());
    QCOMPARE(rig.form().statusText(), status::WriteSuccessful());
    QVERIFY(rig.idle());
}

void TestExit::withoutSettingsTheQuestionIsStillAsked()
{
    MainWindowRig rig;
    QString shownAtTheQuestion;
    rig.dialogs.onAsk
        = [&](const ScriptedDialogs::Asked &) { shownAtTheQuestion = rig.form().statusText(); };
    rig.click(Control::Exit);

    QCOMPARE(rig.dialogs.asked.size(), 1);
    QCOMPARE(shownAtTheQuestion,
        QStringLiteral(
            "ComPort Open Error , No port settings stored yet , Read Config stores them ."));
    QCOMPARE(rig.form().statusText(), QString());
    QVERIFY(!rig.engine().link().isOpen());
    QCOMPARE(rig.programEnded, 0);
}

void TestExit::noSecondProcedureStartsInsideTheExitWaits()
{
    // During startLink()'s wait: a Write Config click does nothing, Load Default loads its values,
    // and on No the buttons are enabled as Load Default wants them.
    MainWindowRig rig;
    QVERIFY(rig.ready());
    storeTrackerPort();
    rig.dialogs.saveChoices << WindowDialogs::SaveChoice::Discard;
    rig.clickInTheFirstWait(Control::LoadDefault);
    rig.clickInTheFirstWait(Control::WriteConfig);
    rig.clickInTheFirstWait(Control::Exit);
    rig.click(Control::Exit);

    QCOMPARE(exitQuestions(rig.dialogs), 1);
    QVERIFY(rig.tracker->commands().isEmpty());
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("NOCALL"));
    QVERIFY(rig.idle());
}

void TestExit::yesWithoutSettingsOpensNoUnconfiguredPort()
{
    // Right after start-up the link names COM16, the probe's last port; here that is the
    // tracker, but without stored settings it is no port the user chose.
    MainWindowRig rig;
    QVERIFY(rig.ready());
    writeIniValue(QStringLiteral("Ports"), QStringLiteral("COM16"), rig.tracker->slavePath(),
        settingsFilePath());
    rig.dialogs.yesOrNo << true;
    rig.click(Control::Exit);

    QCOMPARE(rig.dialogs.asked.size(), 1);
    QCOMPARE(rig.programEnded, 1);
    QVERIFY(rig.tracker->commands().isEmpty());
}

QTEST_MAIN(TestExit)
#include "tst_exit.moc"
