/*
 * Runs the position command in-process on argument lists and checks its exit code, standard output
 * and standard error in full. Qt Test calls position_data() first, then position() once for each
 * row it added. Rows that succeed give 0 and the text with a line end, with a note on standard
 * error where there is something to say. Refused rows give 2, an empty output and one error line.
 */
#include "cli/PositionCommand.h"
#include "tests/cli/CapturedStreams.h"

#include <QTest>

using namespace ve715::cli;

class CliPositionTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with position() by the _data suffix, so the two must be renamed together.
    void position_data();
    void position();
};

void CliPositionTest::position_data()
{
    // Each row streams its values in this order, and QFETCH asks for them by these names and
    // types.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString prefix = QStringLiteral("ve715-config position: ");
    // Ends the refusals only; the notes that come with exit code 0 go without it.
    const QString hint = QStringLiteral(" See \"ve715-config position --help\".\n");
    // 0.5833 of a degree is 34.998 minutes, written 35.00. The symbol's two characters are split:
    // the table stands between latitude and longitude, the code after the longitude.
    QTest::newRow("the factory text")
        << QStringList { "30.5833N", "114.2833E", "--symbol", "/r", "--phg", "1010" } << 0
        << "!3035.00N/11417.00ErPHG1010\n"
        << "";
    QTest::newRow("the factory symbol unless given")
        << QStringList { "30:35N", "114:17E" } << 0 << "!3035.00N/11417.00Er\n"
        << "";
    QTest::newRow("hemisphere letters")
        << QStringList { "40.7N", "74.0W", "--symbol", "/-" } << 0 << "!4042.00N/07400.00W-\n"
        << "";
    // QCommandLineParser reads "-74.0" as options unless they end first.
    QTest::newRow("negative numbers after --")
        << QStringList { "--symbol", "/-", "--", "-33.8692", "-70.6" } << 0
        << "!3352.15S/07036.00W-\n"
        << "";
    QTest::newRow("a negative number as an option")
        << QStringList { "40.7N", "-74.0" } << 2 << "" << prefix + "unknown option \"-7\"." + hint;
    // 50 W has the root 7.07, so 7, which stands for 49 W; 100 ft falls to step 3, 10 x 2^3 = 80
    // ft; 6.4 dB rounds to 6; direction 0 becomes 8, all round. Messaging turns the leading "!"
    // into "=".
    QTest::newRow("PHG from values, rounded, and what it gives")
        << QStringList { "--phg", "50,100,6.4,0", "--messaging", "51.5N", "0.13W" } << 0
        << "=5130.00N/00007.80WrPHG7368\n"
        << prefix + "PHG7368 gives 49 W, 80 ft, 6 dB, 360°.\n";
    // Minutes 3.498 and 1.752 lose both decimals to blanks, which keep the width; 3.50 doesn't
    // round up to 4.
    QTest::newRow("ambiguity") << QStringList { "--ambiguity", "2", "49.0583N", "72.0292W",
        "--symbol", "1#" } << 0 << "!4903.  N107201.  W#\n"
                               << "";
    // The position takes 20 characters and the comment 12. The text is still printed whole, with
    // exit code 0.
    QTest::newRow("longer than the box")
        << QStringList { "30.5833N", "114.2833E", "--comment", "Club station" } << 0
        << "!3035.00N/11417.00ErClub station\n"
        << prefix + "the text is 32 characters; the tracker's Virtual GPS box takes 27.\n";
    QTest::newRow("latitude beyond 90") << QStringList { "91N", "0E" } << 2 << ""
                                        << prefix
            + "\"91N\" is not a latitude; write it as 30.5833N, 30:35.00N or 30.5833, up to 90 "
              "degrees."
            + hint;
    QTest::newRow("a longitude's letter for the latitude") << QStringList { "30E", "0E" } << 2 << ""
                                                           << prefix
            + "\"30E\" is not a latitude; write it as 30.5833N, 30:35.00N or 30.5833, up to 90 "
              "degrees."
            + hint;
    QTest::newRow("longitude") << QStringList { "30N", "181E" } << 2 << ""
                               << prefix
            + "\"181E\" is not a longitude; write it as 114.2833E, 114:17.00E or 114.2833, up to "
              "180 degrees."
            + hint;
    QTest::newRow("symbol") << QStringList { "30N", "0E", "--symbol", "x>" } << 2 << ""
                            << prefix
            + "\"x>\" is not a symbol; it takes two characters, the table (/, \\ or an overlay "
              "0-9, A-Z) and the code (! to ~), such as />."
            + hint;
    QTest::newRow("PHG direction 9") << QStringList { "30N", "0E", "--phg", "1019" } << 2 << ""
                                     << prefix
            + "\"1019\" is not a PHG; it takes four digits, such as 1010, or "
              "WATTS,FEET,DB[,DEGREES], such as 5,20,3,90."
            + hint;
    // As the value of --phg, a leading minus isn't read as an option, so the refusal is about the
    // PHG.
    QTest::newRow("PHG negative watts")
        << QStringList { "30N", "0E", "--phg", "-5,10,0" } << 2 << ""
        << prefix
            + "\"-5,10,0\" is not a PHG; it takes four digits, such as 1010, or "
              "WATTS,FEET,DB[,DEGREES], such as 5,20,3,90."
            + hint;
    QTest::newRow("ambiguity 5") << QStringList { "30N", "0E", "--ambiguity", "5" } << 2 << ""
                                 << prefix + "--ambiguity takes 0 to 4, not \"5\"." + hint;
    QTest::newRow("a third number") << QStringList { "30N", "0E", "5" } << 2 << ""
                                    << prefix + "unexpected argument \"5\"." + hint;
}

void CliPositionTest::position()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    PositionCommand command;
    const CommandOutcome outcome = runCommand(command, arguments);
    // QCOMPARE leaves at the first mismatch, so an unexpected refusal shows its message rather
    // than just a differing exit code.
    QCOMPARE(outcome.err, err);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(CliPositionTest)
#include "tst_cli_position.moc"
