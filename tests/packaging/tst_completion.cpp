/*
 * Puts made-up command lines to the installed bash completion script and checks the words it
 * offers. The expected lists come mainly from the code that the commands themselves use: the
 * registry, the field table and the value words. The queries go through completions(), which
 * starts a fresh bash each time and returns the offers sorted, so an expected list must be sorted
 * as well. initTestCase() runs before the tests and skips them all where bash is missing. The port
 * test also writes a settings file and points an environment variable at its own folder.
 */
#include "cli/CommandRegistry.h"
#include "cli/FieldArguments.h"
#include "fields/FieldTable.h"
#include "fields/ValueWords.h"
#include "tests/support/SettingsFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ve715;

// The bash completion that the package installs offers exactly what the commands take: it is
// written by hand, so it is held to the commands' own lists here.
class CompletionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void commands();
    void everyCommandsOptions();
    void fieldsOfSet();
    void valuesOfSet_data();
    void valuesOfSet();
    void fieldsOfKeep();
    void configurationFilesForTheCommandsThatTakeThem();
    void theWindowsLogAndFile();
    void portsPresentAndTheirStableNames();

private:
    // Const, so the tests that walk its commands all see the same list, in whatever order they
    // run.
    const cli::CommandRegistry m_registry;
};

namespace {

// What the completion offers for the words of a command line, the last one being completed,
// in `folder`.
QStringList completions(const QStringList &words, const QString &folder = QDir::currentPath(),
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    // compopt fails outside a live completion, so a function that does nothing stands in for it.
    // The script's path is passed after the -c text and arrives as $0, so it needs no quoting
    // here.
    QString script = QStringLiteral("compopt() { :; }; source \"$0\"; COMP_WORDS=(");
    // Single quotes keep blanks and backslashes as they are; a word passed in must not hold a
    // single quote itself, which would end the quoting early.
    for (const QString &word : words)
        script += u'\'' + word + QStringLiteral("' ");
    // COMP_CWORD counts from 0: for the two words "ve715-config" and "" it is 1, the empty word
    // being completed.
    script += QStringLiteral("); COMP_CWORD=%1; _ve715_config; printf '%s\\n' \"${COMPREPLY[@]}\"")
                  .arg(words.size() - 1);
    QProcess bash;
    bash.setProcessEnvironment(environment);
    bash.setWorkingDirectory(folder);
    bash.start(QStringLiteral("bash"),
        { QStringLiteral("-c"), script, QStringLiteral(VE715_COMPLETION_FILE) });
    // A failure comes back as one entry that matches no expected list, so the failed comparison
    // prints what bash said.
    if (!bash.waitForFinished(10'000) || bash.exitCode() != 0)
        return { QStringLiteral("bash failed: ")
            + QString::fromLocal8Bit(bash.readAllStandardError()) };
    QStringList offered = QString::fromLocal8Bit(bash.readAllStandardOutput()).split(u'\n');
    // printf writes one empty line even for an empty COMPREPLY, and the last newline leaves an
    // empty piece after the split. Dropping both makes "no offers" an empty list.
    offered.removeAll(QString());
    // The script's own order doesn't matter, but duplicates stay, so a word offered twice fails
    // the comparison.
    offered.sort();
    return offered;
}

// Orders by character code as completions() does: "--help" comes before "-h", and "10" before "2".
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

void CompletionTest::initTestCase()
{
    // A skip in initTestCase() skips every test of the class, while a missing script fails the
    // run.
    if (QStandardPaths::findExecutable(QStringLiteral("bash")).isEmpty())
        QSKIP("needs bash");
    QVERIFY(QFile::exists(QStringLiteral(VE715_COMPLETION_FILE)));
}

void CompletionTest::commands()
{
    // The options that go without a command are not in the registry, so a new one must be added
    // here by hand.
    QStringList expected { "--help", "-h", "--version", "--log" };
    for (const auto &command : m_registry.commands())
        expected << command->name();
    QCOMPARE(completions({ "ve715-config", "" }), sorted(expected));
    QCOMPARE(completions({ "ve715-config", "ve" }), QStringList { "verify" });
}

void CompletionTest::everyCommandsOptions()
{
    for (const auto &command : m_registry.commands()) {
        QStringList expected { "-h", "--help" };
        for (const QCommandLineOption &option : command->options()) {
            // Qt keeps option names without their dashes: "p" becomes "-p" and "port" becomes
            // "--port".
            for (const QString &name : option.names())
                expected << (name.size() == 1 ? "-" : "--") + name;
        }
        QCOMPARE(completions({ "ve715-config", command->name(), "-" }), sorted(expected));
    }
}

void CompletionTest::fieldsOfSet()
{
    QStringList expected;
    // The "=" is part of the offer, so the value can be typed straight after it.
    for (const FieldInfo &info : fieldTable())
        expected << QString(info.name) + u'=';
    QCOMPARE(completions({ "ve715-config", "write", "club.ve715", "--set", "" }), sorted(expected));
}

// The values of a field after "--set FIELD=", from the field's own list, quoted for the shell;
// bash hands them over as one word or split at the "=".
void CompletionTest::valuesOfSet_data()
{
    QTest::addColumn<QStringList>("words"); // after "ve715-config write club.ve715 --set"
    QTest::addColumn<QStringList>("expected");
    const auto quoted = [](QStringList values, const QString &prefix) {
        for (QString &value : values)
            value = prefix + QString(value).replace(u'\\', "\\\\").replace(u' ', "\\ ");
        return sorted(values);
    };
    QStringList modes;
    for (OutputMode mode : { OutputMode::KissOut, OutputMode::WaypointOut, OutputMode::UiOut })
        modes << outputModeCaption(mode);
    modes << valueWords(OutputMode::None, WordColumn::File);
    QStringList ssids;
    for (int ssid = 0; ssid <= 15; ++ssid)
        ssids << QString::number(ssid);

    QTest::newRow("the output modes, one word")
        << QStringList { "OutputMode=" } << quoted(modes, "OutputMode=");
    QTest::newRow("the beacon modes begun, one word")
        << QStringList { "TransMode=Sm" }
        << QStringList { "TransMode=Smart", "TransMode=Smart+Manual" };
    // When bash splits at the "=", the last word is the "=" or the start of the value, so the
    // offers are bare values. In the one-word rows each offer must repeat "FIELD=", because it
    // replaces the whole word.
    QTest::newRow("the paths, split at the =")
        << QStringList { "DigiPath", "=" } << quoted(choiceList(Field::DigiPath), {});
    QTest::newRow("the symbol tables, split")
        << QStringList { "Symbol", "=" } << quoted(choiceList(Field::Symbol), {});
    QTest::newRow("a check box's words begun, split")
        << QStringList { "Beep", "=", "g" } << QStringList { "grey" };
    QTest::newRow("every check box takes the three words")
        << QStringList { "MapFix=" } << quoted(checkWords(WordColumn::File), "MapFix=");
    QTest::newRow("the SSIDs Write takes, 0 to 15") << QStringList { "Ssid", "=" } << sorted(ssids);
    // A begun value matches as text, not as a number: "-4" brings itself and -40 to -45. That -46
    // is absent pins the lower end of the range.
    QTest::newRow("the map offsets begun")
        << QStringList { "MapFixLat=-4" }
        << quoted(QStringList { "-4", "-40", "-41", "-42", "-43", "-44", "-45" }, "MapFixLat=");
    QTest::newRow("a free text has none") << QStringList { "StatusText=" } << QStringList {};
}

void CompletionTest::valuesOfSet()
{
    QFETCH(QStringList, words);
    QFETCH(QStringList, expected);
    QCOMPARE(completions(QStringList { "ve715-config", "write", "club.ve715", "--set" } + words),
        expected);
    // Each list's items are the ones --set takes.
    for (const QString &value : expected) {
        // Undoes the shell quoting to get what the program would receive. One-word rows already
        // hold "FIELD=value"; split rows are joined again, "Beep" and "grey" giving "Beep=grey".
        const QString assignment = words.size() == 1
            ? QString(value).replace("\\ ", " ").replace("\\\\", "\\")
            : words.first() + u'=' + QString(value).replace("\\ ", " ").replace("\\\\", "\\");
        QVERIFY2(cli::parseAssignment(assignment).assignment, qPrintable(assignment));
    }
}

// --keep takes field names separated by commas.
void CompletionTest::fieldsOfKeep()
{
    QStringList names;
    for (const FieldInfo &info : fieldTable())
        names << info.name;
    QCOMPARE(completions({ "ve715-config", "write", "club.ve715", "--keep", "" }), sorted(names));
    // Only the part after the last comma is completed, and the names before it are repeated in
    // each offer, since bash replaces the whole word. A new field whose name begins with S belongs
    // in this list too.
    QCOMPARE(completions({ "ve715-config", "write", "club.ve715", "--keep", "Callsign,S" }),
        (QStringList {
            "Callsign,SavePower", "Callsign,Ssid", "Callsign,StatusText", "Callsign,Symbol" }));
}

void CompletionTest::configurationFilesForTheCommandsThatTakeThem()
{
    QTemporaryDir folder;
    for (const char *name : { "club.ve715", "notes.txt" }) {
        QFile file(folder.filePath(name));
        // Opening for writing creates the file; it stays empty, as only its name matters here.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    for (const auto &command : m_registry.commands()) {
        // Every command's arguments are files but the position command's, which are degrees.
        const bool takesFiles
            = !command->positionalArguments().isEmpty() && command->name() != "position";
        // Commands without file arguments must offer nothing, not even the configuration file
        // lying in the folder.
        const QStringList expected = takesFiles ? QStringList { "club.ve715" } : QStringList {};
        QCOMPARE(completions({ "ve715-config", command->name(), "" }, folder.path()), expected);
    }
}

// The window takes --log FILE, any file, and then a configuration file.
void CompletionTest::theWindowsLogAndFile()
{
    QTemporaryDir folder;
    for (const char *name : { "club.ve715", "serial.log" }) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(completions({ "ve715-config", "--log", "" }, folder.path()),
        (QStringList { "club.ve715", "serial.log" }));
    QCOMPARE(completions({ "ve715-config", "--log", "serial.log", "" }, folder.path()),
        QStringList { "club.ve715" });
    // After --log the options that stand alone, such as --version, are no longer offered.
    QCOMPARE(completions({ "ve715-config", "--log", "serial.log", "-" }, folder.path()),
        QStringList { "--log" });
}

// -p offers auto, the COM numbers that "ports" lists (a [Ports] entry pins COM12 here) and the
// adapters' names in /dev/serial/by-id (a folder of the test's own stands for it).
void CompletionTest::portsPresentAndTheirStableNames()
{
    QVERIFY(putSettingsFile("[Ports]\r\n" + portLine(12, QStringLiteral("/dev/null"))));
    QTemporaryDir byId;
    const QString adapter = byId.filePath("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), adapter));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VE715_SERIAL_BY_ID", byId.path());
    // The full path of the built program, where the other tests pass a bare name, since the COM
    // numbers come from its "ports" command.
    const QString program = QStringLiteral(VE715_CONFIG_PROGRAM);

    const QStringList offered
        = completions({ program, "read", "-p", "" }, QDir::currentPath(), environment);
    // Checked by contains() and not as an exact list, because the machine's own ports may be
    // offered as well; the loop below then holds every offer to one of the known shapes.
    QVERIFY2(offered.contains("auto") && offered.contains("COM12") && offered.contains(adapter)
            && offered.contains("/dev/null"),
        qPrintable(offered.join(u' ')));
    for (const QString &port : offered)
        QVERIFY2(port == u"auto" || port == adapter || port.startsWith(u"/dev/")
                || QRegularExpression("^COM[0-9]+$").match(port).hasMatch(),
            qPrintable(port));
    QCOMPARE(completions({ program, "write", "club.ve715", "--port", "COM12" }, QDir::currentPath(),
                 environment),
        QStringList { "COM12" });
    // A begun path is completed to the adapter's full path, not to its bare file name.
    QCOMPARE(completions({ program, "verify", "-p", byId.filePath("usb-F") }, QDir::currentPath(),
                 environment),
        QStringList { adapter });
    QCOMPARE(completions({ program, "read", "-p", "a" }, QDir::currentPath(), environment),
        QStringList { "auto" });
}

// No GUI application is needed: the tests start processes but open no window.
QTEST_GUILESS_MAIN(CompletionTest)
#include "tst_completion.moc"
