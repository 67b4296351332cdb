/*
 * Plays short scripts of steps on a view that writes into a memory buffer, then compares the whole
 * output with the expected text. Each data row holds one script and two expected outputs, and the
 * script runs twice, on a fresh view each time: once as a log, once as a terminal. The quiet test
 * runs one script in both modes against a single expected text.
 */
#include "cli/StderrView.h"

#include <QBuffer>
#include <QTextStream>
#include <QtTest>

using namespace ve715::cli;

// The procedures' view on standard error: one line per step in a log, lines overwritten in
// place on a terminal.
class CliViewTest : public QObject {
    Q_OBJECT

private slots:
    void printsEachStep_data();
    void printsEachStep();
    void quietShowsThePromptAndNotes();
};

namespace {

// The attempt texts carry their own count, "1/20" and "2/20", which the progress row below relies
// on.
const QString Attempt1 = QStringLiteral("Please restart VE715......Connection 1/20Times......");
const QString Attempt2 = QStringLiteral("Please restart VE715......Connection 2/20Times......");
const QString Start = QStringLiteral("ComPortCOM1 is Open , Connecting.....");

// Plays "set:TEXT", "append:TEXT", "progress:DONE/TOTAL" and "note:TEXT" on a view.
QString played(const QStringList &steps, bool inPlace, bool quiet = false)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    {
        // The inner block destroys the view before the buffer is read. The expected outputs end in
        // a newline even after a last "set", when no later step could have closed the line.
        StderrView view(stream, inPlace);
        view.setQuiet(quiet);
        for (const QString &step : steps) {
            // Only the first colon splits, so "note:ve715-config read: stopped by SIGINT." gives
            // the kind "note" and keeps the second colon in the text.
            const qsizetype colon = step.indexOf(u':');
            const QString kind = step.left(colon);
            const QString text = step.mid(colon + 1);
            if (kind == u"set") {
                view.setStatusText(text);
            } else if (kind == u"append") {
                view.appendStatusText(text);
            } else if (kind == u"note") {
                view.printNote(text);
            } else {
                // Every other kind lands here, so its text must hold a slash: "1/16" becomes 1 and
                // 16.
                const QStringList numbers = text.split(u'/');
                view.showProgress(numbers[0].toInt(), numbers[1].toInt());
            }
        }
    }
    // The stream holds text back in its own buffer, and without the flush the result could come
    // out short.
    stream.flush();
    return QString::fromUtf8(buffer.data());
}

} // namespace

void CliViewTest::printsEachStep_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("log");      // standard error not a terminal
    QTest::addColumn<QString>("terminal"); // "\r" returns, "\x1b[K" clears the rest

    // The line break at the end of a "set" text adds no blank line, and an appended text goes
    // below the open line instead of over it.
    QTest::newRow("a read that connects at attempt 2")
        << QStringList { "set:" + Start, "set:" + Attempt1, "set:" + Attempt2,
               "set:Connection is successful\r\n", "append:Read successfully" }
        << Start + "\n" + Attempt1 + "\n" + Attempt2
            + "\nConnection is successful\nRead successfully\n"
        << Start + "\x1b[K\r" + Attempt1 + "\x1b[K\r" + Attempt2
            + "\x1b[K\rConnection is successful\x1b[K\nRead successfully\x1b[K\n";
    QTest::newRow("the attempt count shown once: the line counts it already")
        << QStringList { "set:" + Attempt1, "progress:1/20", "set:" + Attempt2, "progress:2/20" }
        << Attempt1 + "\n" + Attempt2 + "\n"
        << Attempt1 + "\x1b[K\r" + Attempt2 + "\x1b[K\n";
    // On a terminal "Writing ......" ends in "\r" and is overwritten, while "Write successful !"
    // ends in "\n" and stays.
    QTest::newRow("a step's result stays: the next step starts a line of its own")
        << QStringList { "set:Writing ...... ", "set:Write successful !",
               "set:Reading the configuration back ......", "set:Connection is successful" }
        << "Writing ......\nWrite successful !\nReading the configuration back ......\n"
           "Connection is successful\n"
        << "Writing ......\x1b[K\rWrite successful !\x1b[K\nReading the configuration back "
           "......\x1b[K\rConnection is successful\x1b[K\n";
    QTest::newRow("a read that fails: the last line added below")
        << QStringList { "set:" + Attempt1, "append:\r\nConnection fails" }
        << Attempt1 + "\nConnection fails\n"
        << Attempt1 + "\x1b[K\nConnection fails\x1b[K\n";
    QTest::newRow("the same text again is no new step") << QStringList { "set:" + Attempt1,
        "set:" + Attempt1 } << Attempt1 + "\n" << Attempt1 + "\x1b[K\n";
    // The count is drawn by repainting the whole line, and 0/0 repaints it without a count.
    QTest::newRow("a write: progress only on a terminal, the trailing blank dropped")
        << QStringList { "set:Writing ...... ", "progress:1/16", "progress:16/16", "progress:0/0",
               "set:Write successful !" }
        << "Writing ......\nWrite successful !\n"
        << "Writing ......\x1b[K\rWriting ......  [1/16]\x1b[K\rWriting ......  [16/16]\x1b[K"
           "\rWriting ......\x1b[K\rWrite successful !\x1b[K\n";
    // The note carries no "\x1b[K", even on a terminal.
    QTest::newRow("a note ends the open line; the next step starts a new one")
        << QStringList { "set:" + Attempt1, "note:ve715-config read: stopped by SIGINT.",
               "set:" + Attempt2 }
        << Attempt1 + "\nve715-config read: stopped by SIGINT.\n" + Attempt2 + "\n"
        << Attempt1 + "\x1b[K\nve715-config read: stopped by SIGINT.\n" + Attempt2 + "\x1b[K\n";
}

void CliViewTest::printsEachStep()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, log);
    QFETCH(QString, terminal);
    QCOMPARE(played(steps, false), log);
    QCOMPARE(played(steps, true), terminal);
}

// -q: of the steps only the restart prompt, once, as the first attempt shows it; notes all.
void CliViewTest::quietShowsThePromptAndNotes()
{
    const QStringList steps { "set:" + Start, "set:" + Attempt1, "progress:1/20", "set:" + Attempt2,
        "progress:2/20", "set:Connection is successful\r\n", "append:Read successfully",
        "note:ve715-config read: a warning" };
    const QString expected = Attempt1 + "\nve715-config read: a warning\n";
    QCOMPARE(played(steps, false, true), expected);
    // Quiet output is the same on a terminal: the prompt closes with a plain newline, without
    // "\x1b[K" or "\r".
    QCOMPARE(played(steps, true, true), expected);
}

QTEST_GUILESS_MAIN(CliViewTest)
#include "tst_cli_view.moc"
