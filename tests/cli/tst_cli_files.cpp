/*
 * Runs the check, defaults, diff, show and write commands in the test's own process and compares
 * their exit codes and output word for word. One setup step writes a handful of configuration
 * files into a temporary folder, and the later tests name those files in their rows, so a changed
 * value there changes expected texts in several tests. The codes seen here are 0 for success, 1
 * for a file that cannot be saved, 2 for wrong arguments, 3 for a missing port, 5 for refused
 * values, 6 for differences and 7 for a file that cannot be used. The write tests rest on a port
 * that does not exist, so code 3 means that each earlier check has passed.
 */
#include "CapturedStreams.h"
#include "ConfigFixture.h"
#include "cli/CheckCommand.h"
#include "cli/DefaultsCommand.h"
#include "cli/DiffCommand.h"
#include "cli/ShowCommand.h"
#include "cli/WriteCommand.h"
#include "fields/FieldTable.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace ve715;
using namespace ve715::cli;

// The commands that work on configuration files alone, and what write refuses before it opens
// a port: exact words and exit codes, in-process.
class CliFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void defaults();
    void check_data();
    void check();
    void show();
    void diff_data();
    void diff();
    void json_data();
    void json();
    void showJson();
    void writeRefusesBeforeThePort_data();
    void writeRefusesBeforeThePort();

private:
    // Owns the temporary folder, which goes with the test object; the paths below are of use only
    // while it lives.
    ConfigFixture m_files;
    QString m_factory;
    QString m_unstorable; // values Write refuses
};

namespace {

// A port that would fail with exit code 3: a refusal before it shows that it was never opened.
const QString NoPort = QStringLiteral("/nonexistent/tty");

} // namespace

// QtTest calls this once before the other tests and runs none of them if it fails. The tests only
// read these files, so they do not depend on each other's order.
void CliFilesTest::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_factory = m_files.factoryFile("factory.ve715");
    // Four values are refused, each on its own ground: characters, number format, line break and
    // "@". The grey box is not refused, and the expected texts of check have no line for it.
    m_unstorable = m_files.factoryFile("club.ve715", [](FieldValues &fields) {
        fields.setText(Field::Callsign, QStringLiteral("日本"));
        fields.setText(Field::DelayTime, QStringLiteral("15"));
        fields.setText(Field::StatusText, QStringLiteral("AB\r\n@01EVIL9"));
        fields.setText(Field::CommentText, QStringLiteral("x@y"));
        fields.setCheckValue(Field::DigiEnable, CheckValue::Grey);
    });
    // The status text has 26 letters and 2 digits, 28 characters against a box of 14, which gives
    // a warning. The small letters of the callsign give a refusal, so this file has one of each.
    m_files.factoryFile("long.ve715", [](FieldValues &fields) {
        fields.setText(Field::Callsign, QStringLiteral("dl1ab"));
        fields.setText(Field::StatusText, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01"));
    });
    // Holds nothing that is refused: the space after the callsign passes and the second overlay
    // character only gives a warning.
    m_files.factoryFile("padded.ve715", [](FieldValues &fields) {
        fields.setText(Field::Callsign, QStringLiteral("DL1AB "));
        fields.setText(Field::Overlay, QStringLiteral("AB"));
    });
    // Both values are missing from their lists. The lists can be edited in the window, so such a
    // text can reach a file and has to be caught by the check.
    m_files.factoryFile("warp.ve715", [](FieldValues &fields) {
        fields.setText(Field::PttDelay, QStringLiteral("250ms"));
        fields.setText(Field::TransMode, QStringLiteral("Warp"));
    });
    // The fixture drops whole lines of the JSON text. Neither field is the last one, so the commas
    // still fit and the file stays readable JSON that merely lacks two fields.
    QVERIFY(!m_files.fileWithout("lacks.ve715", { "Callsign", "Ssid" }).isEmpty());
    // The length is given because the first byte is zero: read as a C string, the array would be
    // empty. The five bytes are 00, ff, 7f, "{" and a quote.
    QVERIFY(m_files.bytesFile("junk.ve715", QByteArray("\x00\xff\x7f{\"", 5)) != QString());
}

void CliFilesTest::defaults()
{
    QFile factoryFile(m_factory);
    QVERIFY(factoryFile.open(QIODevice::ReadOnly));
    const QByteArray factory = factoryFile.readAll();
    // The same command object is started three times, so a start must not depend on the object
    // being fresh.
    DefaultsCommand command;
    const CommandOutcome printed = runCommand(command, {});
    QCOMPARE(printed.exitCode, 0);
    // The fixture builds its file from the factory values with an empty version text, so this also
    // shows that the command prints no version of a tracker.
    QCOMPARE(printed.out.toUtf8(), factory);
    QCOMPARE(printed.err, QString());

    const QString saved = m_files.path("defaults.ve715");
    const CommandOutcome written = runCommand(command, { "-o", saved });
    QCOMPARE(written.exitCode, 0);
    // With an output file named, standard output stays empty, so the values never appear in both
    // places.
    QCOMPARE(written.out, QString());
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), factory);

    // The folder is never created. The command must report that and not make it, and the message
    // names the folder as well as the file.
    const QString unwritablePath = m_files.path("no-folder/defaults.ve715");
    const CommandOutcome unwritable = runCommand(command, { "--output", unwritablePath });
    QCOMPARE(unwritable.exitCode, 1);
    QCOMPARE(unwritable.err,
        "ve715-config defaults: Cannot save " + unwritablePath + " : the folder "
            + m_files.path("no-folder") + " does not exist .\n");
}

// What check finds in a readable file goes to standard output, with code 0 or 5. A file it cannot
// use goes to standard error with code 7, and standard output then stays empty.
void CliFilesTest::check_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("factory values")
        << "factory.ve715" << 0 << "factory.ve715: Write takes every value.\n"
        << QString();
    QTest::newRow("every refused value named, in the order Write sends them")
        << "club.ve715" << 5
        << "club.ve715: Callsign: Callsign holds characters the tracker cannot store .\n"
           "club.ve715: DelayTime: Delay Time Value Must be 0000-9999 .\n"
           "club.ve715: StatusText: Status Text holds characters the tracker cannot store .\n"
           "club.ve715: CommentText: Comment Text holds \"@\" , which the tracker reads as a "
           "command .\n"
        << QString();
    // Neither text can be chosen from its list, so both are refused like a wrong callsign, with
    // code 5 and not as a warning.
    QTest::newRow("an editable list's text that is not one of its items")
        << "warp.ve715" << 5
        << "warp.ve715: PttDelay: PTT Delay ms takes only the values of its list .\n"
           "warp.ve715: TransMode: trans Mode takes only the values of its list .\n"
        << QString();
    // The warning stands in its field's place among the refusals and does not change the code. The
    // closing line "Write takes every value." is left out because of the refused callsign.
    const QString longText = QStringLiteral(
        "Status Text is 28 characters; the window takes 14, the tracker may keep fewer");
    QTest::newRow("a lower-case callsign refused; a text longer than its box named")
        << "long.ve715" << 5
        << "long.ve715: Callsign: Callsign must be 1 to 6 capitals and digits .\n"
           "long.ve715: StatusText: warning: "
            + longText + "\n"
        << QString();
    // Warnings leave the code at 0, and the closing line still follows them.
    QTest::newRow("the tracker's padding after a callsign; a warning alone passes")
        << "padded.ve715" << 0
        << "padded.ve715: Overlay: warning: Overlay is 2 characters; the window takes 1, the "
           "tracker may keep fewer\n"
           "padded.ve715: Write takes every value.\n"
        << QString();
    // Both missing fields are named in one message, in the file's order. A missing field makes the
    // whole file unusable (7); it is not counted as a refused value (5).
    QTest::newRow("fields missing: Write would empty them")
        << "lacks.ve715" << 7 << QString()
        << "ve715-config check: " + m_files.path("lacks.ve715")
            + " lacks Callsign, Ssid: Write would empty them on the tracker, so the file is "
              "refused.\n";
    QTest::newRow("junk bytes") << "junk.ve715" << 7 << QString()
                                << "ve715-config check: Cannot open " + m_files.path("junk.ve715")
            + " : it is not JSON (line 1) .\n";
    QTest::newRow("no such file") << "missing.ve715" << 7 << QString()
                                  << "ve715-config check: Cannot open "
            + m_files.path("missing.ve715") + " : No such file or directory .\n";
}

void CliFilesTest::check()
{
    QFETCH(QString, file);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    CheckCommand command;
    // The command gets the full path, yet its findings name only the file, as in "club.ve715:
    // Callsign"; the errors about an unusable file give the whole path.
    const CommandOutcome outcome = runCommand(command, { m_files.path(file) });
    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.err, err);
}

// Showing a file never fails because of its values: refused ones are printed with their reason
// beside them and the code stays 0.
void CliFilesTest::show()
{
    ShowCommand command;
    const CommandOutcome outcome = runCommand(command, { m_unstorable });
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QString());
    // Each column is as wide as its longest text plus two spaces. The longest value, the Virtual
    // GPS text, has 27 characters, so reasons start 29 after the value does: "AB<CR><LF>@01EVIL9"
    // has 18 and is followed by 11 spaces. A longer value or caption moves the columns of every
    // line. Line breaks are spelled out as <CR><LF>, which keeps one field to one line.
    QCOMPARE(outcome.out,
        QStringLiteral(
            "Callsign        Callsign          日本                           refused: Callsign "
            "holds characters the tracker cannot store .\n"
            "Ssid            SSID              9\n"
            "DigiPath        Digi Path         WIDE1-1 WIDE2-1\n"
            "PttDelay        PTT Delay ms      300ms\n"
            "Symbol          Symbol            /\n"
            "Overlay         Overlay           >\n"
            "MicE            MIC-E             true\n"
            "OutputMode      Output Mode       KISS Out\n"
            "TransMode       trans Mode        Manual\n"
            "DelayTime       Delay Time(s)     15                           refused: Delay Time "
            "Value Must be 0000-9999 .\n"
            "StatusText      Status Text       AB<CR><LF>@01EVIL9           refused: Status Text "
            "holds characters the tracker cannot store .\n"
            "CommentText     Comment Text      x@y                          refused: Comment "
            "Text holds \"@\" , which the tracker reads as a command .\n"
            "DigiEnable      Digi Enable       grey\n"
            "SavePower       Save Power        true\n"
            "MapFix          Map fix           false\n"
            "MapFixLon       Map fix Lon       0\n"
            "MapFixLat       Map fix Lat       0\n"
            "VirtualGps      Virtual GPS       false\n"
            "VirtualGpsText  Virtual GPS Text  !3035.00N/11417.00ErPHG1010\n"
            "Frequency       Tx/Rx             144.6400\n"
            "Beep            Beep              true\n"));

    // A field the file lacks is shown so, not as an empty text.
    const CommandOutcome lacking = runCommand(command, { m_files.path("lacks.ve715") });
    // Check answers the same file with code 7; show only reports it, so missing fields are no
    // error here.
    QCOMPARE(lacking.exitCode, 0);
    QVERIFY2(lacking.out.startsWith("Callsign        Callsign          (missing)\n"
                                    "Ssid            SSID              (missing)\n"
                                    "DigiPath        Digi Path         WIDE1-1 WIDE2-1\n"),
        qPrintable(lacking.out));
}

// Code 6 means that the files differ, apart from the 7 for a file that cannot be read, so a script
// can tell the two cases.
void CliFilesTest::diff_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // One file under two spellings of its path: the values are equal, so nothing is printed, not
    // even the table's heading.
    QTest::newRow("the same values") << "factory.ve715"
                                     << "./factory.ve715" << 0 << QString() << QString();
    // Only differing fields get a line. Values are compared as texts, so "0015" and "15" differ
    // although they are the same number.
    QTest::newRow("the fields that differ, with both values")
        << "factory.ve715"
        << "club.ve715" << 6
        << "Field        factory.ve715  club.ve715\n"
           "Callsign     NOCALL         日本\n"
           "DelayTime    0015           15\n"
           "StatusText   VE715          AB<CR><LF>@01EVIL9\n"
           "CommentText  144.640MHz     x@y\n"
           "DigiEnable   false          grey\n"
        << QString();
    // The table on standard output and the note on standard error both appear, and the code stays
    // 6: a lacking field counts as a difference here, not as an unusable file.
    QTest::newRow("fields one file lacks, apart from an empty text")
        << "lacks.ve715"
        << "factory.ve715" << 6
        << "Field     lacks.ve715  factory.ve715\n"
           "Callsign  (missing)    NOCALL\n"
           "Ssid      (missing)    9\n"
        << "ve715-config diff: Not in lacks.ve715, left empty : Callsign, Ssid .\n";
    QTest::newRow("one file unreadable, named as given")
        << "factory.ve715"
        << "./junk.ve715" << 7 << QString()
        << "ve715-config diff: Cannot open ./junk.ve715 : it is not JSON (line 1) .\n";
}

// The table names the files as the command line does: run in their folder.
void CliFilesTest::diff()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The current folder belongs to the whole process. It is put back before the comparisons,
    // since a failing QCOMPARE leaves the function at once and later tests would then run in the
    // wrong folder.
    const QString before = QDir::currentPath();
    // An empty name gives the fixture's folder itself, which makes the bare file names of the rows
    // valid paths.
    QVERIFY(QDir::setCurrent(m_files.path({})));
    DiffCommand command;
    const CommandOutcome outcome = runCommand(command, { a, b });
    QDir::setCurrent(before);
    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.out, out);
    QCOMPARE(outcome.err, err);
}

// --json as the manual page gives it, parsed: fields by name, values as a file holds them.
void CliFilesTest::json_data()
{
    QTest::addColumn<QStringList>("arguments"); // the command first; files in the fixture's folder
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("json");

    // These two pieces are the insides of an object, without braces, so that a row can put the
    // field and its value in front of them.
    const QByteArray callsign
        = R"("code":"callsign","reason":"Callsign must be 1 to 6 capitals and digits .")";
    const QByteArray statusText
        = R"("code":"longer-than-box","reason":"Status Text is 28 characters; the window takes 14, the tracker may keep fewer")";
    QTest::newRow("check: a refusal and a warning")
        << QStringList { "check", "long.ve715" } << 5
        << R"({"ok":false,"findings":[{"field":"Callsign","file":"dl1ab","tracker":null,)"
            + callsign
            + R"(}],"warnings":[{"field":"StatusText","file":"ABCDEFGHIJKLMNOPQRSTUVWXYZ01","tracker":null,)"
            + statusText + "}]}";
    QTest::newRow("check: the factory values") << QStringList { "check",
        "factory.ve715" } << 0 << QByteArray(R"({"ok":true,"findings":[],"warnings":[]})");
    QTest::newRow("diff: equal files")
        << QStringList { "diff", "factory.ve715", "factory.ve715" } << 0 << QByteArray("[]");
    // A lacking field leaves out the key "a", while a grey box writes null, so the two stay apart.
    // In the raw string \r\n remains a JSON escape, which the parser turns into the line break.
    QTest::newRow("diff: a grey box is null; a field a file lacks has no value")
        << QStringList { "diff", "lacks.ve715", "club.ve715" } << 6
        << QByteArray(R"([{"field":"Callsign","b":"日本"},{"field":"Ssid","b":"9"},)"
                      R"({"field":"DelayTime","a":"0015","b":"15"},)"
                      R"({"field":"StatusText","a":"VE715","b":"AB\r\n@01EVIL9"},)"
                      R"({"field":"CommentText","a":"144.640MHz","b":"x@y"},)"
                      R"({"field":"DigiEnable","a":false,"b":null}])");
}

void CliFilesTest::json()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, json);
    // Once the command's name is taken off, only file names are left, and the loop can put the
    // folder before each of them.
    const QString commandName = arguments.takeFirst();
    for (QString &argument : arguments)
        argument = m_files.path(argument);
    CheckCommand check;
    DiffCommand diff;
    // The cast gives both branches the type Command; the two classes have no common type the
    // compiler would find by itself.
    Command &command = commandName == u"check" ? static_cast<Command &>(check) : diff;
    const CommandOutcome outcome = runCommand(command, arguments << "--json");
    QCOMPARE(outcome.exitCode, exitCode);
    QJsonParseError error;
    const QJsonDocument printed = QJsonDocument::fromJson(outcome.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // Comparing parsed documents leaves spacing and the order of keys free; names, values and
    // their types must still match.
    QCOMPARE(printed, QJsonDocument::fromJson(json));
    // A mistake in a row's own JSON would parse to a null document, which must not pass for an
    // expected result.
    QVERIFY(!QJsonDocument::fromJson(json).isNull());
}

// show --json: an object of every field the file holds.
void CliFilesTest::showJson()
{
    ShowCommand command;
    const CommandOutcome outcome = runCommand(command, { m_files.path("long.ve715"), "--json" });
    QCOMPARE(outcome.exitCode, 0);
    const QJsonObject fields = QJsonDocument::fromJson(outcome.out.toUtf8()).object();
    // Equal counts mean that no field is left out, not even those without a refusal or warning.
    QCOMPARE(fields.size(), qsizetype(fieldTable().size()));
    // The outer parentheses keep the commas between the braces from splitting the macro's
    // arguments.
    QCOMPARE(fields["Callsign"].toObject(),
        (QJsonObject { { "value", "dl1ab" }, { "caption", "Callsign" },
            { "refused",
                QJsonObject { { "code", "callsign" },
                    { "reason", "Callsign must be 1 to 6 capitals and digits ." } } },
            { "warning", QJsonValue() } }));
    QCOMPARE(fields["StatusText"]["warning"]["code"], "longer-than-box");
    // The key has to be there and hold null: a missing key would read as undefined, which is not
    // equal to a default QJsonValue.
    QCOMPARE(fields["StatusText"]["refused"], QJsonValue());
    // A check box is a JSON boolean, not the text "true" that the plain output prints.
    QCOMPARE(fields["SavePower"].toObject(),
        (QJsonObject { { "value", true }, { "caption", "Save Power" }, { "refused", QJsonValue() },
            { "warning", QJsonValue() } }));
    QCOMPARE(fields["OutputMode"]["value"], "KISS Out");

    const CommandOutcome lacking = runCommand(command, { m_files.path("lacks.ve715"), "--json" });
    const QJsonObject held = QJsonDocument::fromJson(lacking.out.toUtf8()).object();
    // The two lacking fields are left out altogether. A null value would be taken for a grey box.
    QCOMPARE(held.size(), qsizetype(fieldTable().size()) - 2);
    QVERIFY(!held.contains("Callsign") && !held.contains("Ssid") && held.contains("DigiPath"));
}

// The codes show how far the command got: 2 for the arguments, 7 for the file, 5 for the values,
// and 3 once all of these passed and the port was looked for.
void CliFilesTest::writeRefusesBeforeThePort_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    // Ends the messages about wrong arguments, code 2. Refusals of a file or a value come without
    // it.
    const QString hint = QStringLiteral(" See \"ve715-config write --help\".\n");
    const QString prefix = QStringLiteral("ve715-config write: ");
    QTest::newRow("an unknown field") << "factory.ve715" << QStringList { "--set", "Bogus=1" } << 2
                                      << prefix
            + "unknown field \"Bogus\"; the fields are named as in a configuration file, "
              "such as Callsign or DelayTime."
            + hint;
    // Field names are matched with their case, so "callsign" is as unknown as "Bogus".
    QTest::newRow("a field's name in another case")
        << "factory.ve715" << QStringList { "--set", "callsign=DL1ABC" } << 2
        << prefix
            + "unknown field \"callsign\"; the fields are named as in a configuration "
              "file, such as Callsign or DelayTime."
            + hint;
    QTest::newRow("a value not in a list-only box")
        << "factory.ve715" << QStringList { "--set", "DigiPath=WIDE3-3" } << 2
        << prefix
            + "DigiPath cannot hold \"WIDE3-3\"; it takes Non, WIDE1-1, WIDE1-1 WIDE2-1, "
              "WIDE1-1 WIDE2-2, TEMP1-1 or TEMP1-1 WIDE2-1."
            + hint;
    // The value is turned down as a wrong argument, code 2. The same "Warp" held in a file is a
    // refused value, code 5, as the rows for check show.
    QTest::newRow("a value not in an editable list that Write sends as a digit")
        << "factory.ve715" << QStringList { "--set", "TransMode=Warp" } << 2
        << prefix
            + "TransMode cannot hold \"Warp\"; it takes Manual, Auto, Manual+Auto, Smart or "
              "Smart+Manual."
            + hint;
    QTest::newRow("a PTT delay not in its list")
        << "factory.ve715" << QStringList { "--set", "PttDelay=999ms" } << 2
        << prefix
            + "PttDelay cannot hold \"999ms\"; it takes 60ms, 120ms, 180ms, 300ms, 480ms, 600ms "
              "or 1000ms."
            + hint;
    QTest::newRow("a check box's word")
        << "factory.ve715" << QStringList { "--set", "Beep=yes" } << 2
        << prefix + "Beep cannot hold \"yes\"; it takes true, false or grey." + hint;
    QTest::newRow("an output mode")
        << "factory.ve715" << QStringList { "--set", "OutputMode=KISS" } << 2
        << prefix
            + "OutputMode cannot hold \"KISS\"; it takes KISS Out, Waypoint Out, UI Out or "
              "none."
            + hint;
    QTest::newRow("no value") << "factory.ve715" << QStringList { "--set", "Callsign" } << 2
                              << prefix + "--set takes Field=Value, not \"Callsign\"." + hint;
    // Zero lies just outside the range of 1 to 1000.
    QTest::newRow("attempts of 0")
        << "factory.ve715" << QStringList { "--attempts", "0" } << 2
        << prefix + "--attempts takes a whole number from 1 to 1000." + hint;
    // After the -p that every row is given: the last one counts, with a warning.
    QTest::newRow("an empty port")
        << "factory.ve715" << QStringList { "-p", "" } << 2
        << prefix + "warning: --port is given more than once; the last, \"\", counts.\n" + prefix
            + "-p needs a port: COMn, a device path or auto." + hint;
    // A text box takes any text from --set, so the value is judged later with the file's, code 5
    // and not 2. "15" lacks the four digits of 0000-9999; "Ssid=05" passes, as only DelayTime is
    // named.
    QTest::newRow("a DelayTime of 15 given by --set")
        << "factory.ve715" << QStringList { "--set", "DelayTime=15", "--set", "Ssid=05" } << 5
        << prefix + "factory.ve715: DelayTime: Delay Time Value Must be 0000-9999 .\n" + prefix
            + "nothing was sent to the tracker.\n";
    // The findings are those of check, but on standard error and with the prefix on each line. One
    // last line says that nothing was sent.
    QTest::newRow("a CJK callsign, a CR and an \"@\" in texts")
        << "club.ve715" << QStringList {} << 5
        << prefix + "club.ve715: Callsign: Callsign holds characters the tracker cannot store .\n"
            + prefix + "club.ve715: DelayTime: Delay Time Value Must be 0000-9999 .\n" + prefix
            + "club.ve715: StatusText: Status Text holds characters the tracker cannot store .\n"
            + prefix
            + "club.ve715: CommentText: Comment Text holds \"@\" , which the tracker reads as a "
              "command .\n"
            + prefix + "nothing was sent to the tracker.\n";
    // The --set values go in before anything is judged, so the file's four refused values no
    // longer count. The grey box stays and does not stop the write.
    QTest::newRow("--set mends what the file holds: then the port is tried")
        << "club.ve715"
        << QStringList { "--set", "Callsign=DL1ABC", "--set", "DelayTime=0015", "--set",
               "StatusText=AB", "--set", "CommentText=xy" }
        << 3 << prefix + NoPort + ": No such port .\n";
    // The callsign is replaced because "dl1ab" would end the command with code 5. What remains is
    // the warning, which is printed and does not hold up the write.
    QTest::newRow("a text longer than its box: named, then the port is tried")
        << "long.ve715" << QStringList { "--set", "Callsign=DL1AB" } << 3
        << prefix
            + "long.ve715: StatusText: warning: Status Text is 28 characters; the window takes "
              "14, the tracker may keep fewer\n"
            + prefix + NoPort + ": No such port .\n";
    const QString lacks
        = QStringLiteral(": Write would empty them on the tracker, so the file is refused.\n");
    QTest::newRow("fields missing")
        << "lacks.ve715" << QStringList {} << 7
        << prefix + m_files.path("lacks.ve715") + " lacks Callsign, Ssid" + lacks;
    // Only the field that is still lacking is named, so --set counts as supplying a field before
    // the file is judged.
    QTest::newRow("fields missing, one given by --set")
        << "lacks.ve715" << QStringList { "--set", "Callsign=DL1ABC" } << 7
        << prefix + m_files.path("lacks.ve715") + " lacks Ssid" + lacks;
    QTest::newRow("fields missing, all given by --set: then the port is tried")
        << "lacks.ve715" << QStringList { "--set", "Callsign=DL1ABC", "--set", "Ssid=5" } << 3
        << prefix + NoPort + ": No such port .\n";
    // The fields to keep come from the tracker: the file's values of them are not judged, and
    // they count as present.
    QTest::newRow("fields missing, all kept by --keep: then the port is tried")
        << "lacks.ve715" << QStringList { "--keep", "Callsign,Ssid" } << 3
        << prefix + NoPort + ": No such port .\n";
    // Keeping Callsign lifts only that refusal; the other three still need their --set values to
    // reach the port.
    QTest::newRow("a refused Callsign that --keep replaces: then the port is tried")
        << "club.ve715"
        << QStringList { "--keep", "Callsign", "--set", "DelayTime=0015", "--set", "StatusText=AB",
               "--set", "CommentText=xy" }
        << 3 << prefix + NoPort + ": No such port .\n";
    // The list is split at the comma and each name is looked up by itself: Callsign is known, so
    // the message names Bogus alone.
    QTest::newRow("--keep an unknown field")
        << "factory.ve715" << QStringList { "--keep", "Callsign,Bogus" } << 2
        << prefix
            + "unknown field \"Bogus\"; the fields are named as in a configuration file, "
              "such as Callsign or DelayTime."
            + hint;
    // The two options contradict each other, which shows from the arguments alone: code 2, before
    // a port is looked for.
    QTest::newRow("--keep without the backup read")
        << "factory.ve715" << QStringList { "--keep", "Callsign,Ssid", "--no-backup" } << 2
        << prefix + "--keep takes the fields from the backup read, which --no-backup leaves out."
            + hint;
    QTest::newRow("junk bytes as the file")
        << "junk.ve715" << QStringList {} << 7
        << prefix + "Cannot open " + m_files.path("junk.ve715") + " : it is not JSON (line 1) .\n";
}

void CliFilesTest::writeRefusesBeforeThePort()
{
    QFETCH(QString, file);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    WriteCommand command(PortEnvironment::ofSystem());
    // The row's options follow the common -p, which lets a row give a second port that replaces
    // the first.
    const CommandOutcome outcome
        = runCommand(command, QStringList { m_files.path(file), "-p", NoPort } + options);
    QCOMPARE(outcome.exitCode, exitCode);
    // Everything write says in these rows belongs on standard error, the warnings included.
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, err);
}

// Makes an application object without a display. The commands need one, since the helper that runs
// them waits in the event loop until they end.
QTEST_GUILESS_MAIN(CliFilesTest)
#include "tst_cli_files.moc"
