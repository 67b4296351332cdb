/*
 * Holds the configuration file schema against the C++ code that reads and writes such files.
 * Schema verdicts come from a Python process that validated() starts, one word for each file;
 * loader verdicts come from parseConfig() and loadConfigFile() in this process. One test compares
 * the schema's text with the field table, the others run files through the validator.
 * initTestCase() comes first and skips the rest when Python or its module cannot be used. The
 * tests that write files share one temporary folder and keep apart by file name.
 */
#include "aprs/RegionCaptions.h"
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "fields/FieldTable.h"
#include "sim/SimTracker.h"
#include "tests/app/MainWindowRig.h"
#include "tests/support/ProgramRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace ve715;

// The JSON Schema that the package installs for configuration files: it describes the field
// table, every file the tool writes passes a standard validator, and whatever the schema
// refuses the loader refuses too. Missing fields and unknown keys pass both.
class SchemaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void describesTheFieldTable();
    void everyFileTheToolWritesIsValid();
    void theLoaderRefusesWhatTheSchemaRefuses_data();
    void theLoaderRefusesWhatTheSchemaRefuses();
    void regionPresetsAreValid();

private:
    // Created with the test object and deleted with its contents at the end; initTestCase() checks
    // that it could be made.
    QTemporaryDir m_dir;
};

namespace {

// QStringLiteral needs a string literal here, so the build must define the macro with its quotes.
const QString SchemaFile = QStringLiteral(VE715_SCHEMA_FILE);

// Python's jsonschema, as Debian packages it: "ok" or "refused" for each file, in order.
const QString Validator = QStringLiteral(R"(
import json, sys, jsonschema
with open(sys.argv[1], encoding="utf-8") as schema:
    validator = jsonschema.Draft202012Validator(json.load(schema))
for path in sys.argv[2:]:
    try:
        with open(path, encoding="utf-8") as file:
            document = json.load(file)
    except ValueError:
        print("refused")
        continue
    print("ok" if validator.is_valid(document) else "refused")
)");

// With -c, Python's argv[0] is "-c" itself, so the schema lands in argv[1] and the files start at
// argv[2]. A file that is not JSON counts as refused, while one that cannot be opened ends the
// script with an error.
QStringList validated(const QStringList &files)
{
    QProcess python;
    python.start(QStringLiteral("python3"), QStringList { "-c", Validator, SchemaFile } + files);
    // A failed run returns one entry with Python's error output, which matches no expected list,
    // so the caller's QCOMPARE prints the cause.
    if (!python.waitForFinished(30'000) || python.exitCode() != 0)
        return { "validator failed: " + QString::fromLocal8Bit(python.readAllStandardError()) };
    // The output ends in a newline; without SkipEmptyParts "ok\nok\n" would give three entries for
    // two files.
    return QString::fromLocal8Bit(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// Gives an empty object when the file cannot be opened or parsed; describesTheFieldTable() then
// fails at its count of fields.
QJsonObject schema()
{
    QFile file(SchemaFile);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                          : QJsonObject {};
}

} // namespace

void SchemaTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess python;
    python.start(QStringLiteral("python3"), { "-c", "import jsonschema" });
    // The exit code only means something after a normal exit, hence the order. A python3 that
    // cannot be started makes waitForFinished() return false.
    if (!python.waitForFinished(30'000) || python.exitStatus() != QProcess::NormalExit
        || python.exitCode() != 0)
        QSKIP("needs python3 with jsonschema (Debian: python3-jsonschema)");
}

void SchemaTest::describesTheFieldTable()
{
    const QJsonObject fields = schema()[u"properties"][u"fields"][u"properties"].toObject();
    // The loop below looks up the table's names only, so a property that the schema has in excess
    // shows up just in this count.
    QCOMPARE(fields.size(), qsizetype(fieldTable().size()));
    for (const FieldInfo &info : fieldTable()) {
        const QJsonObject field = fields[QString(info.name)].toObject();
        // Asked first, so a list field is compared by its items whatever holdsText() says of it.
        // The empty text must lead the enum, as the lists are compared in order.
        if (info.kind == FieldKind::FixedList) {
            QCOMPARE(field["enum"].toVariant().toStringList(),
                QStringList { "" } + choiceList(info.field));
        } else if (holdsText(info.field)) {
            QCOMPARE(field["type"], "string");
            QCOMPARE(field["maxLength"], ConfigTextLimit);
        } else if (holdsCheck(info.field)) {
            QCOMPARE(field["type"], (QJsonArray { "boolean", "null" }));
        } else {
            // What is neither list, text nor check box is taken for the output mode: three
            // captions in this order, then null.
            QJsonArray captions;
            for (OutputMode mode :
                { OutputMode::KissOut, OutputMode::WaypointOut, OutputMode::UiOut })
                captions.append(QString(outputModeCaption(mode)));
            captions.append(QJsonValue());
            QCOMPARE(field["enum"], captions);
        }
    }
}

// The factory values, a read from the simulated tracker, and the window's Save after a Read.
void SchemaTest::everyFileTheToolWritesIsValid()
{
    const QString defaults = m_dir.filePath("defaults.ve715");
    const QString read = m_dir.filePath("read.ve715");
    const QString saved = m_dir.filePath("window.ve715");
    QTemporaryDir configHome;
    QCOMPARE(runProgram({ "defaults", "-o", defaults }, configHome.path()).exitCode, 0);
    {
        // The program talks to this tracker through its slave path, so the tracker must live until
        // runProgram() returns; the block ends it before the rig is set up.
        sim::SimTracker tracker;
        QVERIFY(tracker.start());
        QCOMPARE(runProgram({ "read", "-p", tracker.slavePath(), "-o", read }, configHome.path())
                     .exitCode,
            0);
    }
    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    // Grey boxes and no output mode are nulls; a text beyond its box is still a text.
    rig.form().setCheckValue(Field::DigiEnable, CheckValue::Grey);
    // The schema limits a text by ConfigTextLimit, not by the width of its box, so these 40
    // characters have to pass.
    rig.form().setText(Field::StatusText, QString(40, u'x'));
    QVERIFY(rig.window->saveFile(saved));

    QCOMPARE(validated({ defaults, read, saved }), (QStringList { "ok", "ok", "ok" }));
}

void SchemaTest::theLoaderRefusesWhatTheSchemaRefuses_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");

    // Has neither braces nor a trailing comma, so what file() appends must bring its own leading
    // comma. withField() with "Callsign": 5 gives {"format": "ve715-config", "formatVersion": 1,
    // "fields": {"Callsign": 5}}.
    const QByteArray head = R"("format": "ve715-config", "formatVersion": 1)";
    const auto file = [&head](const QByteArray &rest) { return "{" + head + rest + "}"; };
    const auto withField
        = [&file](const QByteArray &member) { return file(R"(, "fields": {)" + member + "}"); };
    QTest::newRow("fields missing and keys unknown: both take it")
        << file(R"(, "fields": {"Callsign": "DL1ABC", "Colour": "red"}, "note": 1)") << true;
    // Shows that empty fields alone are no reason to refuse, so the rows below that carry them are
    // refused for their format or version.
    QTest::newRow("an empty fields object") << withField({}) << true;
    QTest::newRow("not an object") << QByteArray("[]") << false;
    QTest::newRow("another format")
        << QByteArray(R"({"format": "other", "formatVersion": 1, "fields": {}})") << false;
    QTest::newRow("no format version")
        << QByteArray(R"({"format": "ve715-config", "fields": {}})") << false;
    QTest::newRow("a newer format version")
        << QByteArray(R"({"format": "ve715-config", "formatVersion": 2, "fields": {}})") << false;
    QTest::newRow("the version as a text")
        << QByteArray(R"({"format": "ve715-config", "formatVersion": "1", "fields": {}})") << false;
    QTest::newRow("no fields") << file({}) << false;
    QTest::newRow("fields not an object") << file(R"(, "fields": [])") << false;
    QTest::newRow("a text that is a number") << withField(R"("Callsign": 5)") << false;
    // One character over the limit, the shortest text that must be refused; maxLength itself still
    // allows the limit.
    QTest::newRow("a text longer than the text limit")
        << withField(R"("StatusText": ")" + QByteArray(ConfigTextLimit + 1, 'x') + "\"") << false;
    QTest::newRow("a list's value not among its items")
        << withField(R"("DigiPath": "WIDE9-9")") << false;
    QTest::newRow("a check box as a text") << withField(R"("MicE": "yes")") << false;
    QTest::newRow("an output mode not a caption") << withField(R"("OutputMode": "KISS")") << false;
    QTest::newRow("a tracker version that is a number")
        << file(R"(, "trackerVersion": 13, "fields": {})") << false;
    QTest::newRow("a preset's caption") << file(R"(, "caption": "Japan", "fields": {})") << true;
    QTest::newRow("a caption that is not a text")
        << file(R"(, "caption": ["Japan"], "fields": {})") << false;
}

void SchemaTest::theLoaderRefusesWhatTheSchemaRefuses()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    // The row's name becomes the file's name, so it must not contain a slash.
    const QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".ve715");
    QFile file(path);
    QVERIFY(
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    // QFile buffers what is written; Python could find the file empty or cut short if it were
    // still open.
    file.close();
    QCOMPARE(validated({ path }), QStringList { valid ? "ok" : "refused" });
    // Both sides are held to the same expected verdict, so a loader stricter than the schema fails
    // on the valid rows.
    const ConfigLoad load = parseConfig(bytes, path);
    QCOMPARE(load.config.has_value(), valid);
}

// The presets the package installs: valid files that hold a caption, Frequency and one of Digi
// Path's items, and nothing else, so that applying one changes only those two fields.
void SchemaTest::regionPresetsAreValid()
{
    const QDir folder(QStringLiteral(VE715_REGIONS_FOLDER));
    const QStringList names = folder.entryList({ "*.ve715" }, QDir::Files, QDir::Name);
    // An empty folder would pass all that follows without checking anything. More presets may be
    // added freely.
    QVERIFY(names.size() >= 9);
    QStringList paths;
    for (const QString &name : names)
        paths << folder.filePath(name);
    QCOMPARE(validated(paths), QStringList(paths.size(), "ok"));

    // Collected in table order, and load.config->missing must list its names in that same order.
    QStringList otherFields;
    for (const FieldInfo &info : fieldTable()) {
        if (info.field != Field::Frequency && info.field != Field::DigiPath)
            otherFields << info.name;
    }
    // Every caption is in the table the window translates them by.
    QTranslator chinese;
    QVERIFY(chinese.load(
        QStringLiteral("ve715-config_zh_CN"), QStringLiteral(VE715_TRANSLATIONS_BUILT)));
    QCoreApplication::installTranslator(&chinese);
    // QVERIFY and QCOMPARE return from the function on failure; the guard still takes the
    // translator out then, before chinese is destroyed.
    const auto removeChinese
        = qScopeGuard([&chinese] { QCoreApplication::removeTranslator(&chinese); });
    for (const QString &path : paths) {
        const ConfigLoad load = loadConfigFile(path);
        QVERIFY2(load.config, qPrintable(load.error));
        QVERIFY2(!load.config->caption.isEmpty(), qPrintable(path));
        // A caption that comes back unchanged counts as untranslated.
        QVERIFY2(aprs::regionCaption(load.config->caption) != load.config->caption,
            qPrintable(load.config->caption));
        QCOMPARE(load.config->missing, otherFields);
        QVERIFY(load.config->unknown.isEmpty());
        // The schema's enum also takes an empty text, so the path is looked up in the list itself.
        QVERIFY(choiceList(Field::DigiPath).contains(load.config->fields.text(Field::DigiPath)));
        const QString frequency = load.config->fields.text(Field::Frequency);
        // Accepts 144.0000 to 147.9999 with exactly four decimals: 144.8000 matches, 144.8 and
        // 148.0000 do not.
        QVERIFY2(QRegularExpression("^14[4-7]\\.\\d{4}$").match(frequency).hasMatch(),
            qPrintable(path + ": " + frequency));
    }
}

QTEST_MAIN(SchemaTest)
#include "tst_schema.moc"
