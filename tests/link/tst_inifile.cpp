/*
 * Checks byte for byte how INI values are written and read, then how the serial port settings are
 * stored through the same functions. The write and read tables each put a prepared file in a
 * temporary folder, make one call and compare the outcome. The settings tests work on the real
 * settings path instead: they expect XDG_CONFIG_HOME to be set by whoever runs the program, and
 * they delete and rewrite the ve715-config folder below it. They also need no ZIVIver.ini beside
 * the executable, since that one is preferred; the last test puts one there and takes it away
 * again.
 */
#include "link/IniFile.h"
#include "link/SettingsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

using namespace ve715;

namespace {

// A literal that may hold NUL bytes, all of it but the closing NUL.
template <qsizetype N> QByteArray bytes(const char (&literal)[N])
{
    // The length is passed along because QByteArray would otherwise stop at the first NUL, leaving
    // nothing of a literal that starts with one. For "CO\0M3" N is 6, so 5 bytes are taken.
    return QByteArray(literal, N - 1);
}

// A file that cannot be opened gives the marker "<missing>", which keeps it apart from an empty
// file. The write table uses the same marker for a file that is not to exist beforehand.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces the whole file; the bytes are on disk on return, as QFile closes when it goes out of
// scope. A failed QVERIFY marks the test as failed but leaves only this helper, so the caller runs
// on.
void putFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The keys stand in the order in which storePortSettings adds them to a file that has none of
// them, which is not their numeric order. Changing that order changes this text and the tail
// expected in storingTheReadSettingsKeepsHandEdits.
const QByteArray FreshFile = "[ZIVIver]\r\npar5=COM3\r\npar4=9600\r\npar1=1\r\npar3=n\r\n"
                             "par2=8\r\npar0=0\r\nInBuff=2048\r\nOutBuff=2048\r\n";

void storeReadConfigSettings()
{
    storePortSettings(QStringLiteral("COM3"), QStringLiteral("9600"), QStringLiteral("1"),
        QStringLiteral("n"), QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("2048"),
        QStringLiteral("2048"));
}

} // namespace

class IniFileTest : public QObject {
    Q_OBJECT

private slots:
    void write_data();
    void write();
    void read_data();
    void read();
    void readsWhatItWrote();
    void snapshotReadsEachFileOnce();
    void sectionEntriesFirstOfEachKey();
    void missingFileReadsEmpty();
    void storingTheReadSettingsCreatesTheNineLines();
    void storingTheReadSettingsKeepsHandEdits();
    void settingsFileBesideExecutableWins();

private:
    QTemporaryDir m_dir;
};

void IniFileTest::write_data()
{
    QTest::addColumn<QByteArray>("before"); // "<missing>" for no file
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("missing file: section and key created")
        << QByteArray("<missing>") << "ZIVIver"
        << "par5"
        << "COM3" << QByteArray("[ZIVIver]\r\npar5=COM3\r\n");
    QTest::newRow("replaced in place, everything else kept")
        << QByteArray("[A]\r\nx=1\r\n[ZIVIver]\r\npar5=COM1\r\npar4=9600\r\n; note\r\n")
        << "ZIVIver"
        << "par5"
        << "COM3" << QByteArray("[A]\r\nx=1\r\n[ZIVIver]\r\npar5=COM3\r\npar4=9600\r\n; note\r\n");
    // The whole line is rebuilt as key=value: the blanks and the quotes around the old value go,
    // and only the key's spelling survives.
    QTest::newRow("other letter case: found, the file's spelling kept")
        << QByteArray("[ziviver]\r\n  PAR5 = \"COM1\"  \r\n") << "ZIVIver"
        << "par5"
        << "COM3" << QByteArray("[ziviver]\r\nPAR5=COM3\r\n");
    QTest::newRow("new key after the section's last line, before the blank line")
        << QByteArray("[ZIVIver]\r\npar5=COM1\r\n\r\n[Other]\r\nk=v\r\n") << "ZIVIver"
        << "par4"
        << "9600" << QByteArray("[ZIVIver]\r\npar5=COM1\r\npar4=9600\r\n\r\n[Other]\r\nk=v\r\n");
    // Existing line ends are not unified. The added line brings its own CR LF, so a file can end
    // up with both kinds.
    QTest::newRow("LF lines stay LF, the new line ends in CR LF")
        << QByteArray("[ZIVIver]\npar5=COM1\n") << "ZIVIver"
        << "par4"
        << "9600" << QByteArray("[ZIVIver]\npar5=COM1\npar4=9600\r\n");
    QTest::newRow("last line without line end gets one before the new key")
        << QByteArray("[ZIVIver]\r\npar5=COM1") << "ZIVIver"
        << "par4"
        << "9600" << QByteArray("[ZIVIver]\r\npar5=COM1\r\npar4=9600\r\n");
    QTest::newRow("section appended after text without line end")
        << QByteArray("[Other]\nk=v") << "ZIVIver"
        << "par5"
        << "COM3" << QByteArray("[Other]\nk=v\r\n[ZIVIver]\r\npar5=COM3\r\n");
    QTest::newRow("section named twice: the first one is written")
        << QByteArray("[ZIVIver]\r\npar5=A\r\n[ZIVIVER]\r\npar5=B\r\n") << "ZIVIver"
        << "par5"
        << "C" << QByteArray("[ZIVIver]\r\npar5=C\r\n[ZIVIVER]\r\npar5=B\r\n");
    // The junk ends in 100000 letters without a line end, so the section that is added must first
    // supply a CR LF. The literal needs bytes() because it begins with a NUL.
    const QByteArray junk = bytes("\x00\xff\x01garbage=\r\r\n") + QByteArray(100000, 'x');
    QTest::newRow("binary junk and a long line kept byte for byte")
        << junk << "ZIVIver"
        << "par5"
        << "COM3" << junk + "\r\n[ZIVIver]\r\npar5=COM3\r\n";
    QTest::newRow("junk inside the section kept")
        << bytes("[ZIVIver]\r\n\x00\xfe junk\r\npar5=COM1\r\n") << "ZIVIver"
        << "par5"
        << "COM7" << bytes("[ZIVIver]\r\n\x00\xfe junk\r\npar5=COM7\r\n");
    QTest::newRow("UTF-8 mark kept, first line still the header")
        << QByteArray("\xEF\xBB\xBF[ZIVIver]\r\npar5=COM1\r\n") << "ZIVIver"
        << "par5"
        << "COM2" << QByteArray("\xEF\xBB\xBF[ZIVIver]\r\npar5=COM2\r\n");
    // Were the whole value written, it would add a [Ports] section with a COM1 entry to the file.
    // Only the text before the CR is stored.
    QTest::newRow("a line break ends the value: no line of its own")
        << QByteArray("<missing>") << "ZIVIver"
        << "par5"
        << "COM3\r\n[Ports]\r\nCOM1=/dev/sda" << QByteArray("[ZIVIver]\r\npar5=COM3\r\n");
    // U+00C4 fits in one Latin-1 byte and becomes C4; U+20AC does not fit and becomes a question
    // mark.
    QTest::newRow("Latin-1 value, a character above U+00FF as ?")
        << QByteArray("<missing>") << "ZIVIver"
        << "par5" << QString::fromUtf8("C\u00c4\u20ac")
        << QByteArray("[ZIVIver]\r\npar5=C\xC4?\r\n");
}

void IniFileTest::write()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    const QString path = m_dir.filePath(QStringLiteral("write.ini"));
    // The rows share one path, so what the previous row left must go first; otherwise a
    // "<missing>" row would find a file.
    QFile::remove(path);
    if (before != "<missing>")
        putFile(path, before);
    QVERIFY(writeIniValue(section, key, value, path).ok());
    QCOMPARE(fileBytes(path), after);
}

void IniFileTest::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << QByteArray("[ZIVIver]\r\npar5=COM3\r\n") << "par5"
                           << "COM3";
    QTest::newRow("section and key in other case")
        << QByteArray("[ziVIver]\r\nPAR5=COM3\r\n") << "par5"
        << "COM3";
    QTest::newRow("blanks around key and value trimmed")
        << QByteArray("  [ ZIVIver ]  \r\n \tpar5 \t=  COM 3 \t\r\n") << "par5"
        << "COM 3";
    // Blanks inside the quotes belong to the value, so quoting is the way to keep a leading or
    // trailing blank that would be trimmed otherwise.
    QTest::newRow("matching double quotes dropped")
        << QByteArray("[ZIVIver]\r\npar5=\" COM3 \"\r\n") << "par5"
        << " COM3 ";
    QTest::newRow("unmatched quote kept") << QByteArray("[ZIVIver]\r\npar5=\"COM3\r\n") << "par5"
                                          << "\"COM3";
    QTest::newRow("single quotes kept") << QByteArray("[ZIVIver]\r\npar5='COM3'\r\n") << "par5"
                                        << "'COM3'";
    QTest::newRow("LF only lines") << QByteArray("[ZIVIver]\npar0=2\npar5=COM3") << "par5"
                                   << "COM3";
    // Of the 300 letters the first 254 come back; the rest is dropped without an error.
    QTest::newRow("value cut to 254 characters")
        << "[ZIVIver]\r\npar5=" + QByteArray(300, 'a') + "\r\n"
        << "par5" << QString(254, u'a');
    // The search does not go on to the second section when the first lacks the key: par5 stands
    // only in the second, and the result is empty.
    QTest::newRow("first section of the name wins")
        << QByteArray("[ZIVIver]\r\npar0=1\r\n[ZIVIver]\r\npar0=2\r\npar5=COM3\r\n") << "par5"
        << "";
    QTest::newRow("first key of the name wins")
        << QByteArray("[ZIVIver]\r\npar5=COM1\r\nPar5=COM2\r\n") << "par5"
        << "COM1";
    QTest::newRow("key of another section")
        << QByteArray("[Other]\r\npar5=COM1\r\n[ZIVIver]\r\npar0=0\r\n") << "par5"
        << "";
    QTest::newRow("key before any section") << QByteArray("par5=COM1\r\n[ZIVIver]\r\n") << "par5"
                                            << "";
    QTest::newRow("comment is no key") << QByteArray("[ZIVIver]\r\n;par5=COM1\r\n") << "par5"
                                       << "";
    // An empty result does not tell a key without value from a key that is absent; QCOMPARE also
    // takes a null and an empty QString as equal.
    QTest::newRow("key without = has an empty value")
        << QByteArray("[ZIVIver]\r\npar5\r\n") << "par5"
        << "";
    // Since the broken header opens no section, par5 counts as a line before any section.
    QTest::newRow("header without ] is no section")
        << QByteArray("[ZIVIver\r\npar5=COM1\r\n") << "par5"
        << "";
    // The expected string is built with its length, 5, as it would end at the NUL without it.
    QTest::newRow("NUL byte inside a value")
        << bytes("[ZIVIver]\r\npar5=CO\0M3\r\n") << "par5" << QString::fromLatin1("CO\0M3", 5);
    QTest::newRow("binary junk") << bytes("\x00\xff\x8f[\x00]=\x01\n\n\r\r") << "par5"
                                 << "";
    QTest::newRow("Latin-1 bytes") << QByteArray("[ZIVIver]\r\npar5=\xC4\xFF\r\n") << "par5"
                                   << QString::fromUtf8("\u00c4\u00ff");
}

void IniFileTest::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QString path = m_dir.filePath(QStringLiteral("read.ini"));
    putFile(path, file);
    QCOMPARE(readIniValue(QStringLiteral("ZIVIver"), key, path), value);
}

void IniFileTest::readsWhatItWrote()
{
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.ini"));
    putFile(path, "junk\r\n[ZIVIver]\r\nPAR5=COM1\r\n");
    // Writer and reader must agree on ignoring case. If the writer took ZIVIVER for a new section,
    // it would append one, and the read below would still find COM1 in the first.
    QVERIFY(writeIniValue(
        QStringLiteral("ZIVIVER"), QStringLiteral("par5"), QStringLiteral("COM12"), path)
                .ok());
    QVERIFY(writeIniValue(
        QStringLiteral("ZIVIver"), QStringLiteral("InBuff"), QStringLiteral("2048"), path)
                .ok());
    QCOMPARE(readIniValue(QStringLiteral("ziviver"), QStringLiteral("par5"), path),
        QStringLiteral("COM12"));
    QCOMPARE(readIniValue(QStringLiteral("ZIVIver"), QStringLiteral("inbuff"), path),
        QStringLiteral("2048"));
}

// Inside a snapshot a file is read once: what another program writes meanwhile shows after it,
// what the tool writes itself shows at once.
void IniFileTest::snapshotReadsEachFileOnce()
{
    const QString path = m_dir.filePath(QStringLiteral("snapshot.ini"));
    const QString section = QStringLiteral("ZIVIver");
    const QString key = QStringLiteral("par5");
    putFile(path, "[ZIVIver]\r\npar5=COM1\r\n");
    {
        // The snapshot lasts as long as this object. The first read inside the block fixes what
        // later reads of the file see, so the COM2 put there by putFile stays hidden.
        const IniReadSnapshot settings;
        QCOMPARE(readIniValue(section, key, path), QStringLiteral("COM1"));
        putFile(path, "[ZIVIver]\r\npar5=COM2\r\n");
        // A nested snapshot joins the outer one and does not read the file afresh: COM1 is still
        // the answer.
        const IniReadSnapshot inner;
        QCOMPARE(readIniValue(section, key, path), QStringLiteral("COM1"));
        // The write works on the file as it is on disk, not on the remembered text; otherwise it
        // would put COM1 back over the other program's COM2. Reads after it see the new state,
        // COM2 included.
        QVERIFY(writeIniValue(section, QStringLiteral("par4"), QStringLiteral("9600"), path).ok());
        QCOMPARE(readIniValue(section, key, path), QStringLiteral("COM2"));
        QCOMPARE(fileBytes(path), QByteArray("[ZIVIver]\r\npar5=COM2\r\npar4=9600\r\n"));
        // Written behind the snapshot's back once more; it shows only after the block has ended.
        putFile(path, "[ZIVIver]\r\npar5=COM3\r\n");
    }
    QCOMPARE(readIniValue(section, key, path), QStringLiteral("COM3"));
}

void IniFileTest::sectionEntriesFirstOfEachKey()
{
    const QString path = m_dir.filePath(QStringLiteral("ports.ini"));
    // Two entries are left of this: the comment is skipped, com2 repeats COM2 and loses to it, and
    // COM3 stands in a second section of the same name. The result keeps the file's order, COM2
    // before COM1, and drops the quotes.
    putFile(path,
        "[Ports]\r\nCOM2 = /dev/pts/7\r\n; "
        "COM9=/dev/x\r\ncom2=/dev/pts/8\r\nCOM1=\"/dev/ttyUSB0\"\r\n"
        "[ports]\r\nCOM3=/dev/pts/9\r\n");
    const QList<IniEntry> entries = readIniSection(QStringLiteral("PORTS"), path);
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].key, QStringLiteral("COM2"));
    QCOMPARE(entries[0].value, QStringLiteral("/dev/pts/7"));
    QCOMPARE(entries[1].key, QStringLiteral("COM1"));
    QCOMPARE(entries[1].value, QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(readIniSection(QStringLiteral("None"), path).isEmpty());
}

void IniFileTest::missingFileReadsEmpty()
{
    // The folder is missing as well as the file; reading must give empty results without creating
    // the file.
    const QString path = m_dir.filePath(QStringLiteral("absent/none.ini"));
    QCOMPARE(readIniValue(QStringLiteral("ZIVIver"), QStringLiteral("par5"), path), QString());
    QVERIFY(readIniSection(QStringLiteral("Ports"), path).isEmpty());
    QVERIFY(!QFile::exists(path));
}

void IniFileTest::storingTheReadSettingsCreatesTheNineLines()
{
    const QString expected
        = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/ve715-config/ZIVIver.ini");
    // Starts from nothing whatever an earlier run or test left, so that the first store has to
    // create folder and file.
    QDir(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/ve715-config"))
        .removeRecursively();
    QCOMPARE(settingsFilePath(), expected);
    QCOMPARE(readSetting(QStringLiteral("par5")), QString());

    storeReadConfigSettings(); // the folder does not exist yet
    QCOMPARE(fileBytes(expected), FreshFile);
    QCOMPARE(readSetting(QStringLiteral("par5")), QStringLiteral("COM3"));

    // Storing equal values again finds each key and replaces it in place, so the file stays the
    // same to the byte instead of growing.
    storeReadConfigSettings();
    QCOMPARE(fileBytes(expected), FreshFile);
}

void IniFileTest::storingTheReadSettingsKeepsHandEdits()
{
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // par5 and par4 exist and are replaced where they stand, keeping their LF. The other six are
    // added after extra=1, the section's last line, each with CR LF. The comment, [Ports] and
    // extra are not touched.
    putFile(path, "; mine\n[Ports]\nCOM3=/dev/ttyUSB1\n[ZIVIver]\npar5=COM1\npar4=4800\nextra=1\n");
    storeReadConfigSettings();
    QCOMPARE(fileBytes(path),
        QByteArray("; mine\n[Ports]\nCOM3=/dev/ttyUSB1\n[ZIVIver]\npar5=COM3\n"
                   "par4=9600\nextra=1\npar1=1\r\npar3=n\r\npar2=8\r\npar0=0\r\n"
                   "InBuff=2048\r\nOutBuff=2048\r\n"));
}

void IniFileTest::settingsFileBesideExecutableWins()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/ZIVIver.ini");
    // Set up before the file is written, and run even when a QCOMPARE returns early. A file left
    // behind would win over the XDG one in every later run and break the storing tests.
    const auto cleanUp = qScopeGuard([&] { QFile::remove(beside); });
    putFile(beside, "[ZIVIver]\r\npar5=COM9\r\n");
    QCOMPARE(settingsFilePath(), beside);
    QCOMPARE(readSetting(QStringLiteral("par5")), QStringLiteral("COM9"));
}

QTEST_GUILESS_MAIN(IniFileTest)
#include "tst_inifile.moc"
