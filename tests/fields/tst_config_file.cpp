/*
 * Checks that a field record written as configuration JSON reads back unchanged, that a bad file
 * is refused with one exact message, and that loading and saving cope with awkward paths. Cases
 * about content mostly take the bytes configBytes gives for the factory record, change a key or
 * two and hand the result to parseConfig in memory. Cases about size, kind of file or disk space
 * go through loadConfigFile and saveConfigFile on real paths. Messages are compared whole, so a
 * new wording in the reader or writer has to be followed in the tables here.
 */
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "tests/support/FactoryRecord.h"
#include "tests/support/FieldNames.h"
#include "tests/support/FileContents.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HangGuard.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <initializer_list>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

using namespace Qt::Literals::StringLiterals;
using namespace ve715;
using namespace ve715::test;

namespace {

// The refusal and note tables spell this name out in their expected messages, so both have to
// change together.
const QString FileName = QStringLiteral("tracker.ve715");

// A key of a file and its new value; Undefined takes the key out.
struct KeyChange {
    QString key;
    // Null and Undefined differ here: Null writes a JSON null under the key, while only Undefined
    // removes it.
    QJsonValue value;
};

// Works through the list in order. An existing key gets the new value and an unknown one is added,
// which is how the tests bring keys into a file that no field has.
void change(QJsonObject &object, std::initializer_list<KeyChange> changes)
{
    for (const KeyChange &change : changes) {
        if (change.value.isUndefined())
            object.remove(change.key);
        else
            object.insert(change.key, change.value);
    }
}

// A valid file of the factory values with keys of "fields" and of the top level changed,
// written as QJsonDocument writes it.
QByteArray changedFile(
    std::initializer_list<KeyChange> fieldChanges, std::initializer_list<KeyChange> topChanges = {})
{
    // QJsonObject keeps its keys sorted, so the file made here is in alphabetical order and not in
    // the field table's. Tests that expect the table's order rely on that difference.
    QJsonObject file = QJsonDocument::fromJson(configBytes(factoryRecord(), "VE715 V1.3")).object();
    // This is a copy, so the changed object has to be put back into the file below.
    QJsonObject fields = file.value("fields").toObject();
    change(fields, fieldChanges);
    file.insert("fields", fields);
    // The top level comes last, so a change to "fields" itself replaces or removes the object just
    // put back, as the rows "no fields" and "fields an array" need.
    change(file, topChanges);
    return QJsonDocument(file).toJson();
}

QByteArray changedTop(const QString &key, const QJsonValue &value)
{
    // The empty first list leaves the fields as they are; the second holds a single change.
    return changedFile({}, { { key, value } });
}

QByteArray changedField(const QString &key, const QJsonValue &value)
{
    return changedFile({ { key, value } });
}

// A valid file padded with blanks to the given size.
QByteArray fileOfSize(qsizetype size)
{
    // JSON allows blanks after the closing brace, so the padded file stays valid and only its size
    // can get it refused. The size asked for must not be below the unpadded length, since the
    // difference is the number of blanks.
    const QByteArray bytes = configBytes(factoryRecord(), {});
    return bytes + QByteArray(size - bytes.size(), ' ');
}

} // namespace

// Qt Test runs the slots in the order they are declared, and a slot ending in _data fills the
// table for the slot of the same name, which then runs once a row. The class has no fields, so
// each test builds what it needs.
class TestConfigFile : public QObject {
    Q_OBJECT

private slots:
    void saveThenOpenGivesEveryFieldBack_data();
    void saveThenOpenGivesEveryFieldBack();
    void writesTheFieldsInTheTablesOrder();
    void refusesWithTheFirstOffendingKey_data();
    void refusesWithTheFirstOffendingKey();
    void readsAtMost64KiB_data();
    void readsAtMost64KiB();
    void namesMissingAndUnknownKeys_data();
    void namesMissingAndUnknownKeys();
    void applyLeavesNothingOfTheOldValues_data();
    void applyLeavesNothingOfTheOldValues();
    void reportsWhatCannotBeOpenedOrSaved();
    void opensOnlyARegularFile_data();
    void opensOnlyARegularFile();
    void aTerminalGivenAsTheFileDoesNotBecomeTheControllingOne();
    void aFullDiskLeavesTheOldFile();
};

void TestConfigFile::saveThenOpenGivesEveryFieldBack_data()
{
    QTest::addColumn<FieldRecord>("fields");
    QTest::addColumn<QString>("trackerVersion");

    using C = CheckValue;
    QTest::newRow("factory values") << factoryRecord() << "VE715 V1.3";
    // A default record with an empty version text: emptiness has to be written and read as a
    // value, not come back as a missing key.
    QTest::newRow("a new form: all empty, no OutputMode") << FieldRecord() << "";
    QTest::newRow("grey check boxes") << factoryRecord(
        { { Field::DigiEnable, C::Grey }, { Field::SavePower, C::Grey }, { Field::MicE, C::Grey },
            { Field::MapFix, C::Grey }, { Field::VirtualGps, C::Grey }, { Field::Beep, C::Grey } })
                                      << "VE715 V1.3";
    QTest::newRow("every check box the other way, VirtualGps on") << factoryRecord(
        { { Field::MicE, C::Unchecked }, { Field::DigiEnable, C::Checked },
            { Field::SavePower, C::Unchecked }, { Field::MapFix, C::Checked },
            { Field::VirtualGps, C::Checked }, { Field::Beep, C::Unchecked },
            { Field::OutputMode, OutputMode::UiOut } }) << "";
    QTest::newRow("no OutputMode selected")
        << factoryRecord({ { Field::OutputMode, OutputMode::None } }) << "";
    // The Ssid starts with a no-break space, so a reader or writer that trimmed its texts would
    // fail here.
    QTest::newRow("Latin-1 texts") << factoryRecord({ { Field::Callsign, u"ÄÖÜSSÉ"_s },
        { Field::StatusText, u"Grüße aus Zürich"_s }, { Field::CommentText, u"±°µ¿"_s },
        { Field::Overlay, u"ÿ"_s }, { Field::Ssid, u"\u00A09"_s } })
                                   << u"VE715 Vé"_s;
    // The satellite dish lies beyond U+FFFF and takes two QChars, a surrogate pair that has to
    // survive the way through UTF-8.
    QTest::newRow("CJK texts and beyond") << factoryRecord(
        { { Field::StatusText, u"北京市海淀区"_s }, { Field::CommentText, u"東京 144.640"_s },
            { Field::VirtualGpsText, u"서울📡"_s }, { Field::TransMode, u"自動"_s } })
                                          << u"追踪器"_s;
    // Saving and opening do not judge whether a value suits the tracker. The length 5 is given to
    // fromLatin1 because the text holds a NUL, at which a plain C string would end.
    QTest::newRow("values Write would refuse") << factoryRecord(
        { { Field::Ssid, "16" }, { Field::DelayTime, "12a" }, { Field::Frequency, "144.64" },
            { Field::MapFixLon, "45.5" }, { Field::MapFixLat, "-46" }, { Field::PttDelay, "250ms" },
            { Field::TransMode, "Sometimes" }, { Field::StatusText, "a@b" },
            { Field::CommentText, QString::fromLatin1("\t\r\n\0\x7f", 5) },
            { Field::Callsign, u"\u0085\u009f"_s } })
                                               << "";
    // 1021 is the longest text accepted, and the refusal table has 1022. The limit counts
    // characters, not bytes: 1021 times 北 is 3063 bytes in UTF-8 and still passes.
    QTest::newRow("texts beyond the typing limits, up to 1021 characters") << factoryRecord(
        { { Field::Callsign, "ABCDEFGHIJKL" }, { Field::Overlay, "XYZ" },
            { Field::DelayTime, "123456" }, { Field::Frequency, "144.640000" },
            { Field::StatusText, QString(1021, u'北') },
            { Field::VirtualGpsText, QString(1021, u'x') } }) << QString(1021, u'V');
    // Quotes and backslashes need escaping in the file. The version text is a raw literal of two
    // characters, a backslash and a quote.
    QTest::newRow("JSON's own characters")
        << factoryRecord({ { Field::StatusText, R"("quoted" \ back/slash)" },
               { Field::CommentText, u"\u2028\u2029\uFEFF"_s }, { Field::Callsign, "{}[]," } })
        << R"(\")";
    // Half a surrogate pair has no UTF-8 form, and a plain conversion would put a replacement
    // character there. To come back unchanged it has to be stored in some other way.
    QTest::newRow("a lone surrogate")
        << factoryRecord({ { Field::StatusText, QString(QChar(0xD800)) + u'x' } }) << "";
    // Empty is accepted for these two although other texts outside their lists are refused.
    QTest::newRow("list-only combo boxes empty")
        << factoryRecord({ { Field::DigiPath, "" }, { Field::Symbol, "" } }) << "";
    QTest::newRow("list-only combo boxes' other items")
        << factoryRecord({ { Field::DigiPath, "Non" }, { Field::Symbol, "\\" } }) << "";
}

void TestConfigFile::saveThenOpenGivesEveryFieldBack()
{
    QFETCH(FieldRecord, fields);
    QFETCH(QString, trackerVersion);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(FileName);
    QString error;
    // The message is printed if saving fails, so the log gives the reason and not just a false
    // result.
    QVERIFY2(saveConfigFile(path, fields, trackerVersion, &error), qPrintable(error));

    const ConfigLoad load = loadConfigFile(path);
    QCOMPARE(load.error, QString());
    QVERIFY(load.config);
    // Comparing names instead of whole records lets a failure say which fields differ.
    QCOMPARE(namesOf(differingFields(load.config->fields, fields)), QStringList());
    QCOMPARE(load.config->trackerVersion, trackerVersion);
    // Both lists must be empty after a full save, which holds the writer and the reader to the
    // same set of keys.
    QCOMPARE(load.config->missing, QStringList());
    QCOMPARE(load.config->unknown, QStringList());
}

// Every field one a line in the table's order, non-ASCII text as UTF-8, so that a file
// diffs well and reads well.
void TestConfigFile::writesTheFieldsInTheTablesOrder()
{
    // The three changes pick the special spellings: a grey check box and an unselected OutputMode
    // both become null, and text outside ASCII stays readable instead of being escaped.
    const FieldRecord fields = factoryRecord({ { Field::DigiEnable, CheckValue::Grey },
        { Field::OutputMode, OutputMode::None }, { Field::StatusText, u"Grüße 北京"_s } });

    // The comparison is byte for byte, including indentation and the final line feed. The raw
    // literal is interrupted so that the VE715_VERSION macro can be joined in; a field added to
    // the table needs a line here.
    const QByteArray expected = R"({
    "format": "ve715-config",
    "formatVersion": 1,
    "savedBy": "ve715-config )" VE715_VERSION R"(",
    "trackerVersion": "VE715 V1.3",
    "fields": {
        "Callsign": "NOCALL",
        "Ssid": "9",
        "DigiPath": "WIDE1-1 WIDE2-1",
        "PttDelay": "300ms",
        "Symbol": "/",
        "Overlay": ">",
        "MicE": true,
        "OutputMode": null,
        "TransMode": "Manual",
        "DelayTime": "0015",
        "StatusText": "Grüße 北京",
        "CommentText": "144.640MHz",
        "DigiEnable": null,
        "SavePower": true,
        "MapFix": false,
        "MapFixLon": "0",
        "MapFixLat": "0",
        "VirtualGps": false,
        "VirtualGpsText": "!3035.00N/11417.00ErPHG1010",
        "Frequency": "144.6400",
        "Beep": true
    }
}
)";
    QCOMPARE(configBytes(fields, "VE715 V1.3"), expected);
}

void TestConfigFile::refusesWithTheFirstOffendingKey_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    const QString cannot = "Cannot open tracker.ve715 : ";
    // Passed as a value, this takes the key out of the file.
    const QJsonValue none(QJsonValue::Undefined);

    QTest::newRow("empty file") << QByteArray() << cannot + "it is not JSON (line 1) .";
    QTest::newRow("not JSON") << QByteArray("{\n  \"format\": \"ve715-config\",\n  oops\n}")
                              << cannot + "it is not JSON (line 3) .";
    // The byte 0xFF cannot occur in UTF-8, so the text is refused although its braces and quotes
    // are in order.
    QTest::newRow("invalid UTF-8")
        << QByteArray("{\"format\": \"\xff\"}") << cannot + "it is not JSON (line 1) .";
    QTest::newRow("cut short") << QByteArray(
        "{\n  \"format\": \"ve715-config\",\n  \"fields\": {\n    \"Callsign\": \"NOC")
                               << cannot + "it is not JSON (line 4) .";
    // This is valid JSON, so it gets a message of its own: the top level has to be an object.
    QTest::newRow("JSON array at the top") << QByteArray("[{\"format\": \"ve715-config\"}]")
                                           << cannot + "it is not a VE715 configuration .";

    // A missing format, one of another type and a wrong text share this message.
    const QString notTheFormat = cannot + "format is not \"ve715-config\" .";
    QTest::newRow("another format") << changedTop("format", "ve715-sim") << notTheFormat;
    QTest::newRow("format in other case") << changedTop("format", "VE715-config") << notTheFormat;
    QTest::newRow("no format") << changedTop("format", none) << notTheFormat;
    QTest::newRow("format not a text") << changedTop("format", 1) << notTheFormat;

    const QString noVersion = cannot + "formatVersion is not a version number .";
    // A whole number above 1 is told apart from a value that is no version at all, so the user
    // learns that the file is newer than the tool.
    QTest::newRow("newer formatVersion") << changedTop("formatVersion",
        2) << cannot + "formatVersion 2 is newer than 1, the newest this tool reads .";
    // The number must appear with all its digits. Formatted as a double with Qt's default
    // precision it would read 1.23457e+07.
    QTest::newRow("far newer formatVersion")
        << changedTop("formatVersion", 12345678)
        << cannot + "formatVersion 12345678 is newer than 1, the newest this tool reads .";
    QTest::newRow("no formatVersion") << changedTop("formatVersion", none) << noVersion;
    QTest::newRow("formatVersion a text") << changedTop("formatVersion", "1") << noVersion;
    QTest::newRow("formatVersion a fraction") << changedTop("formatVersion", 1.5) << noVersion;
    // Zero is a whole number but below the first version, so it counts as no version number.
    QTest::newRow("formatVersion 0") << changedTop("formatVersion", 0) << noVersion;
    QTest::newRow("formatVersion null")
        << changedTop("formatVersion", QJsonValue::Null) << noVersion;

    QTest::newRow("trackerVersion a number")
        << changedTop("trackerVersion", 13) << cannot + "trackerVersion is not a text .";
    QTest::newRow("trackerVersion of 1022 characters") << changedTop("trackerVersion",
        QString(1022, u'V')) << cannot + "trackerVersion is longer than 1021 characters .";
    // Without "fields" the file is refused, while a single field missing inside it only leads to a
    // note.
    QTest::newRow("no fields") << changedTop("fields", none) << cannot + "fields is missing .";
    QTest::newRow("fields an array")
        << changedTop("fields", QJsonArray {}) << cannot + "fields is not an object .";

    QTest::newRow("text box a number")
        << changedField("Callsign", 42) << cannot + "Callsign is not a text .";
    QTest::newRow("text box null")
        << changedField("StatusText", QJsonValue::Null) << cannot + "StatusText is not a text .";
    QTest::newRow("editable combo box a number")
        << changedField("Ssid", 9) << cannot + "Ssid is not a text .";
    QTest::newRow("list-only combo box a boolean")
        << changedField("DigiPath", true) << cannot + "DigiPath is not a text .";
    // Types are not converted: the text "true" is no boolean, and in the next row 0 does not stand
    // for unchecked.
    QTest::newRow("check box a text")
        << changedField("MicE", "true") << cannot + "MicE is not true, false or null .";
    QTest::newRow("grey check box a number")
        << changedField("DigiEnable", 0) << cannot + "DigiEnable is not true, false or null .";
    QTest::newRow("check box an object")
        << changedField("Beep", QJsonObject {}) << cannot + "Beep is not true, false or null .";
    // The mode is stored by its exact name. An empty text does not mean that none is selected;
    // null does.
    const QString notAnOutputMode
        = cannot + "OutputMode is not \"KISS Out\", \"Waypoint Out\", \"UI Out\" or null .";
    QTest::newRow("OutputMode a number") << changedField("OutputMode", 0) << notAnOutputMode;
    QTest::newRow("OutputMode in other case")
        << changedField("OutputMode", "KISS out") << notAnOutputMode;
    QTest::newRow("OutputMode empty") << changedField("OutputMode", "") << notAnOutputMode;

    QTest::newRow("DigiPath not in its list")
        << changedField("DigiPath", "WIDE3-3") << cannot + "DigiPath is not an item of its list .";
    QTest::newRow("DigiPath item in other case")
        << changedField("DigiPath", "wide1-1") << cannot + "DigiPath is not an item of its list .";
    QTest::newRow("Symbol not in its list")
        << changedField("Symbol", "x") << cannot + "Symbol is not an item of its list .";
    QTest::newRow("text of 1022 characters") << changedField("VirtualGpsText",
        QString(1022, u'x')) << cannot + "VirtualGpsText is longer than 1021 characters .";
    QTest::newRow("editable combo box of 1022 characters") << changedField(
        "TransMode", QString(1022, u'北')) << cannot + "TransMode is longer than 1021 characters .";

    // The keys are checked in the table's order, not the file's or the alphabet's.
    QTest::newRow("two offending keys")
        << changedFile({ { "Beep", 1 }, { "Ssid", 9 } }) << cannot + "Ssid is not a text .";
    // Callsign is wrong as well, and "fields" sorts before "format" in the file, yet the format is
    // reported because it is checked first.
    QTest::newRow("format before fields")
        << changedFile({ { "Callsign", 42 } }, { { "format", "other" } }) << notTheFormat;

    // 65537 bytes, one too many. The bytes go straight to parseConfig, so the limit holds there
    // too and not only when reading from disk.
    QTest::newRow("over 64 KiB") << fileOfSize(64 * 1024 + 1)
                                 << cannot + "it is larger than 64 KiB .";

    // QJsonDocument would keep the last of them without a word.
    QTest::newRow("format twice") << QByteArray("{\n  \"format\": \"other\",\n  \"format\": "
                                                "\"ve715-config\",\n  \"formatVersion\": 1\n}")
                                  << cannot + "it holds the key \"format\" twice (line 3) .";
    QTest::newRow("a field twice, once escaped")
        << QByteArray("{\"format\": \"ve715-config\", \"formatVersion\": 1, \"fields\": "
                      "{\"Callsign\": \"A\", \"Call\\u0073ign\": \"B\"}}")
        << cannot + "it holds the key \"Callsign\" twice (line 1) .";
}

// A refused file gives no configuration, so nothing of it can reach a form.
void TestConfigFile::refusesWithTheFirstOffendingKey()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    // The bytes come from memory; no file of this name is created, and the name is there for the
    // messages.
    const ConfigLoad load = parseConfig(bytes, FileName);
    QCOMPARE(load.error, error);
    QVERIFY(!load.config);
}

void TestConfigFile::readsAtMost64KiB_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<QString>("error");

    // The %1 is filled in by the test, because the temporary directory's path is not known when
    // the table is built.
    const QString tooLarge = "Cannot open %1 : it is larger than 64 KiB .";
    // The limit is inclusive: 65536 bytes load, 65537 do not.
    QTest::newRow("64 KiB") << qsizetype(64 * 1024) << QString();
    QTest::newRow("64 KiB and a byte") << qsizetype(64 * 1024 + 1) << tooLarge;
    QTest::newRow("8 MiB") << qsizetype(8 * 1024 * 1024) << tooLarge;
}

void TestConfigFile::readsAtMost64KiB()
{
    QFETCH(qsizetype, size);
    QFETCH(QString, error);

    QTemporaryDir dir;
    const QString path = dir.filePath(FileName);
    QVERIFY(writeFile(path, fileOfSize(size)));
    const ConfigLoad load = loadConfigFile(path);
    // An empty text has no %1, and calling arg on it would print a warning, so it is compared as
    // it is.
    QCOMPARE(load.error, error.isEmpty() ? error : error.arg(path));
    QCOMPARE(load.config.has_value(), error.isEmpty());
}

void TestConfigFile::namesMissingAndUnknownKeys_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("unknown");
    QTest::addColumn<QStringList>("notes");

    const QJsonValue none(QJsonValue::Undefined);
    // The changes name Beep first, but missing fields are listed in the table's order, where
    // Callsign leads.
    QTest::newRow("two fields missing")
        << changedFile({ { "Beep", none }, { "Callsign", none } })
        << QStringList { "Callsign", "Beep" } << QStringList()
        << QStringList { "Not in tracker.ve715, left empty : Callsign, Beep ." };

    // Keys of the top level come before those of "fields". Keys are case-sensitive: "callsign" is
    // unknown, while the real "Callsign" is still in the file and so not missing. Capitals sort
    // first, hence Ctcss before callsign.
    QTest::newRow("unknown keys, both levels")
        << changedFile({ { "Ctcss", "88.5" }, { "callsign", "X" } }, { { "comment", "by hand" } })
        << QStringList() << QStringList { "comment", "Ctcss", "callsign" }
        << QStringList { "Ignored in tracker.ve715 : comment, Ctcss, callsign ." };

    // Taken from the table, so a field added there is expected here without further work.
    QStringList allFields;
    for (const FieldInfo &info : fieldTable())
        allFields << info.name;
    // savedBy and trackerVersion are absent too but not listed: only fields count as missing.
    QTest::newRow("nothing but the format")
        << QByteArray(R"({"format": "ve715-config", "formatVersion": 1, "fields": {"x": 1}})")
        << allFields << QStringList { "x" }
        << QStringList { "Not in tracker.ve715, left empty : " + allFields.join(", ") + " .",
               "Ignored in tracker.ve715 : x ." };
}

// A missing field is left as a new form holds it: empty, unchecked, no OutputMode.
void TestConfigFile::namesMissingAndUnknownKeys()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, unknown);
    QFETCH(QStringList, notes);

    const ConfigLoad load = parseConfig(bytes, FileName);
    QCOMPARE(load.error, QString());
    QVERIFY(load.config);
    QCOMPARE(load.config->missing, missing);
    QCOMPARE(load.config->unknown, unknown);
    QCOMPARE(loadNotes(*load.config, FileName), notes);

    const FieldRecord empty;
    const FieldRecord factory = factoryRecord();
    // Looks at all fields, not just the missing ones, to show that an absent key leaves its
    // neighbours with the values from the file.
    for (const FieldInfo &info : fieldTable()) {
        const FieldValue expected
            = valueOf(missing.contains(info.name) ? empty : factory, info.field);
        QVERIFY2(valueOf(load.config->fields, info.field) == expected, info.name.data());
    }
}

void TestConfigFile::applyLeavesNothingOfTheOldValues_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("disabled");

    QTest::newRow("factory values") << changedFile({}) << QStringList { "VirtualGpsText" };
    // SavePower is disabled on the target beforehand, so this row shows that applying a
    // configuration also enables fields again.
    QTest::newRow("DigiEnable null: SavePower free again") << changedField(
        "DigiEnable", QJsonValue::Null) << QStringList { "DigiEnable", "VirtualGpsText" };
    QTest::newRow("both grey") << changedFile(
        { { "DigiEnable", QJsonValue::Null }, { "SavePower", QJsonValue::Null } })
                               << QStringList { "DigiEnable", "SavePower", "VirtualGpsText" };
    QTest::newRow("MicE null") << changedField("MicE", QJsonValue::Null)
                               << QStringList { "MicE", "VirtualGpsText" };
    // Switching VirtualGps on disables these six and frees VirtualGpsText, which the other rows
    // list as disabled.
    QTest::newRow("VirtualGps on")
        << changedField("VirtualGps", true)
        << QStringList { "Symbol", "Overlay", "MicE", "TransMode", "CommentText", "SavePower" };
    QTest::newRow("a Smart mode") << changedField("TransMode", "Smart+Manual")
                                  << QStringList { "DelayTime", "VirtualGpsText" };
    QTest::newRow("nothing but the format")
        << QByteArray(R"({"format": "ve715-config", "formatVersion": 1, "fields": {}})")
        << QStringList { "VirtualGpsText" };
}

// Applied onto a form that holds other values, other enabled states and a version text,
// the configuration replaces every value and enabled state and leaves the version text.
void TestConfigFile::applyLeavesNothingOfTheOldValues()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, disabled);

    FieldRecord target;
    for (const FieldInfo &info : fieldTable()) {
        // Takes the second item of the field's list; a field with fewer than two items gets "old"
        // instead.
        if (holdsText(info.field))
            target.setText(info.field, choiceList(info.field).value(1, u"old"_s));
    }
    // Values the factory file does not hold, such as MapFix checked and Beep grey, so a field that
    // applyConfig skipped would show up as a difference.
    target.setCheckValue(Field::VirtualGps, CheckValue::Checked);
    target.setCheckValue(Field::MicE, CheckValue::Unchecked);
    target.setCheckValue(Field::SavePower, CheckValue::Grey);
    target.setCheckValue(Field::DigiEnable, CheckValue::Checked);
    target.setCheckValue(Field::MapFix, CheckValue::Checked);
    target.setCheckValue(Field::Beep, CheckValue::Grey);
    target.setOutputMode(OutputMode::UiOut);
    target.setEnabled(Field::SavePower, false);
    // No row expects Callsign to be disabled, so a leftover of this state would appear in the
    // list.
    target.setEnabled(Field::Callsign, false);
    // Files made by changedFile carry this same text as trackerVersion. The row with nothing but
    // the format carries none, so there an overwritten version text would be noticed.
    target.setVersionText("VE715 V1.3");

    const ConfigLoad load = parseConfig(bytes, FileName);
    QVERIFY(load.config);
    applyConfig(*load.config, target);
    QCOMPARE(namesOf(differingFields(target, load.config->fields)), QStringList());
    QCOMPARE(disabledFields(target), disabled);
    // The parsed record already has the enabled states that follow from its values, so it must
    // give the same list as the target.
    QCOMPARE(disabledFields(load.config->fields), disabled);
    QCOMPARE(target.versionText(), "VE715 V1.3");
}

void TestConfigFile::reportsWhatCannotBeOpenedOrSaved()
{
    QTemporaryDir dir;
    // Messages name the path as it was given, not only its last part.
    const QString before = QDir::currentPath();
    // The current directory belongs to the whole process, so it is put back at the end for the
    // tests that follow.
    QVERIFY(QDir::setCurrent(dir.path()));
    const ConfigLoad gone = loadConfigFile("d1/gone.ve715");
    QCOMPARE(gone.error, "Cannot open d1/gone.ve715 : No such file or directory .");
    QVERIFY(!gone.config);

    QString error;
    // Neither "no" nor "no/such" exists; the message names the outermost folder that is missing.
    QVERIFY(!saveConfigFile("no/such/tracker.ve715", FieldRecord(), {}, &error));
    QCOMPARE(error, "Cannot save no/such/tracker.ve715 : the folder no does not exist .");
    QVERIFY(!saveConfigFile(".", FieldRecord(), {}, &error));
    QCOMPARE(error, "Cannot save . : it is a folder, not a regular file .");
    QVERIFY(QDir::setCurrent(before));
}

void TestConfigFile::opensOnlyARegularFile_data()
{
    QTest::addColumn<QString>("target"); // what the file links to; empty: a FIFO
    QTest::addColumn<QString>("reason");
    // Opening a FIFO for reading normally waits for a writer, so a loader that did a plain open
    // would hang here.
    QTest::newRow("a FIFO that nothing writes") << QString() << "it is a FIFO, not a regular file";
    // A relative link target is resolved from the link's own directory, so "." is the temporary
    // directory itself.
    QTest::newRow("a link to a folder") << "."
                                        << "it is a folder, not a regular file";
    // /dev/zero has no end, so reading it until the end would not finish.
    QTest::newRow("a link to /dev/zero") << "/dev/zero"
                                         << "it is a device, not a regular file";
}

void TestConfigFile::opensOnlyARegularFile()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(FileName);
    // mkfifo reports success with 0 and QFile::link with true, hence the comparison on one side
    // only.
    QVERIFY(target.isEmpty() ? ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0
                             : QFile::link(target, path));
    // Has to exist before the load, the call that could block, and lives until the test returns.
    const HangGuard guard(30);
    const ConfigLoad load = loadConfigFile(path);
    // Both arguments go into one call of arg, so a percent sign in the path is not taken for a
    // placeholder.
    QCOMPARE(load.error, u"Cannot open %1 : %2 ."_s.arg(path, reason));
    QVERIFY(!load.config);
}

// A session leader without a controlling terminal takes the first terminal it opens as its own
// unless the open says otherwise: a child in a session of its own loads a pseudo-terminal's
// slave as the file and then looks for a controlling terminal.
void TestConfigFile::aTerminalGivenAsTheFileDoesNotBecomeTheControllingOne()
{
    // O_NOCTTY keeps the test program itself from taking the terminal. The slave side can be
    // opened only after grantpt and unlockpt have succeeded.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        QSKIP("no pseudo-terminal to open");
    const char *slaveName = ::ptsname(master);
    QVERIFY(slaveName);
    // ptsname returns a buffer that a later call may overwrite, so the name is copied at once.
    const QString slave = QFile::decodeName(slaveName);

    // The child can report only through its exit status, so each outcome has a number of its own.
    enum ChildEnd { NoControllingTerminal = 0, Controlled = 1, Loaded = 2, NoSession = 3 };
    const HangGuard guard(30);
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // A new session starts without a controlling terminal, which is the state the test needs.
        // The child leaves through _exit in every branch, so it neither runs the remaining tests
        // nor the parent's exit handlers.
        if (::setsid() < 0)
            ::_exit(NoSession);
        // A terminal is not a regular file, so getting a configuration from it is a failure of its
        // own.
        if (loadConfigFile(slave).config)
            ::_exit(Loaded);
        // /dev/tty stands for the controlling terminal of the process, and opening it fails with
        // ENXIO if there is none. errno is looked at only after a failed open.
        const int terminal = ::open("/dev/tty", O_RDONLY | O_NOCTTY | O_CLOEXEC);
        ::_exit(terminal < 0 && errno == ENXIO ? NoControllingTerminal : Controlled);
    }
    int status = 0;
    const pid_t waited = ::waitpid(child, &status, 0);
    ::close(master);
    QCOMPARE(waited, child);
    // The exit status means something only if the child ended by itself and not through a signal.
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoSession)
        QSKIP("the child could not start a session of its own");
    QCOMPARE(WEXITSTATUS(status), int(NoControllingTerminal));
}

void TestConfigFile::aFullDiskLeavesTheOldFile()
{
    FullDisk disk;
    // Without such a disk the test is skipped with the reason, not failed.
    if (!disk.whyNot().isEmpty())
        QSKIP(qPrintable(disk.whyNot()));
    const QString path = disk.path(FileName);
    const QByteArray old = configBytes(factoryRecord(), {});
    // The old file has to be written before the disk is filled, or there would be no room for it.
    QVERIFY(writeFile(path, old));
    QVERIFY(disk.fill());

    QString error;
    // An empty record differs from the factory values on disk, so even a partly overwritten file
    // would be noticed below.
    QVERIFY(!saveConfigFile(path, FieldRecord(), {}, &error));
    QCOMPARE(error, u"Cannot save %1 : No space left on device ."_s.arg(path));
    QCOMPARE(fileBytes(path), old);
    // The old file must be the only entry: anything the failed save had left beside it would show
    // here.
    QCOMPARE(disk.entries(), QStringList { FileName });
}

// Runs the tests without an application object. The class is declared in a .cpp file, so the moc
// output has to be included after it.
QTEST_APPLESS_MAIN(TestConfigFile)
#include "tst_config_file.moc"
