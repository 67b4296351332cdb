// The translations are complete: lupdate finds no text of the code that a translation lacks
// or holds no more, and every translation keeps its source's placeholders, carriage returns
// and keyboard accelerator.
#include "tests/support/TranslationSource.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The layers whose texts are translated.
const char *const Layers[] = { "files", "fields", "aprs", "link", "protocol", "procedures",
    "editor", "cli", "app", "sim" };

// Full paths of the headers and sources directly in each layer's folder. Subfolders are not
// searched, and a layer whose folder has moved adds nothing without an error, so Layers has to
// follow the folders.
QStringList codeFiles()
{
    QStringList files;
    const QDir root(QStringLiteral(VE715_SOURCE_DIR));
    for (const char *layer : Layers) {
        const QDir folder(root.filePath(QLatin1StringView(layer)));
        for (const QString &name :
            folder.entryList({ QStringLiteral("*.h"), QStringLiteral("*.cpp") }, QDir::Files))
            files << folder.filePath(name);
    }
    return files;
}

// The %1, %2 and so on of a text, repeats included: "%2 of %1, %2" gives %1, %2, %2.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorted because a translation may put its placeholders in another order; only which ones
    // occur, and how often, has to agree.
    found.sort();
    return found;
}

qsizetype accelerators(const QString &text)
{
    // An ampersand before a character other than a space or a second ampersand: "E&xit" counts
    // one, "Read & Write" and "Read && Write" count none.
    static const QRegularExpression accelerator(QStringLiteral("&[^& ]"));
    return text.count(accelerator);
}

// What is wrong with each message of a translation source, one line each.
QStringList faultsOf(const QString &path)
{
    QString error;
    const QList<TranslatedMessage> messages = translatedMessages(path, &error);
    QStringList faults;
    if (!error.isEmpty())
        faults << error;
    // The checks form one chain, so a message adds at most its first fault. The type comes first:
    // a message lupdate has just marked is reported by that mark, not as an empty translation.
    for (const TranslatedMessage &message : messages) {
        const QString where = QStringLiteral("%1 \"%2\"").arg(message.context, message.source);
        if (!message.type.isEmpty())
            faults << QStringLiteral("%1: %2").arg(where, message.type);
        else if (message.translation.isEmpty())
            faults << QStringLiteral("%1: empty").arg(where);
        else if (placeholders(message.translation) != placeholders(message.source))
            faults << QStringLiteral("%1: placeholders differ").arg(where);
        else if (message.translation.count(u'\r') != message.source.count(u'\r'))
            faults << QStringLiteral("%1: carriage returns differ").arg(where);
        else if (accelerators(message.source) != accelerators(message.translation))
            faults << QStringLiteral("%1: accelerators differ").arg(where);
    }
    // Without this, a source from which no message was read would pass, as the loop above finds no
    // fault in an empty list.
    if (messages.isEmpty())
        faults << QStringLiteral("%1 holds no text").arg(path);
    return faults;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void theCommandLinesHelpIsTranslated_data();
    void theCommandLinesHelpIsTranslated();
};

void TranslationsTest::everyTextTranslated_data()
{
    QTest::addColumn<QString>("source");
    const QDir folder(QStringLiteral(VE715_SOURCE_DIR "/translations"));
    for (const QString &name :
        { QStringLiteral("ve715-config_de.ts"), QStringLiteral("ve715-config_zh_CN.ts") })
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

// Runs lupdate over the code on a copy of the translation, then reads that copy for faults.
// lupdate rewrites the file it is given, so the source tree keeps its own.
void TranslationsTest::everyTextTranslated()
{
    QFETCH(QString, source);
    QTemporaryDir work;
    const QString copy = work.filePath(QFileInfo(source).fileName());
    QVERIFY(QFile::copy(source, copy));
    // QFile::copy carries the permissions over, so the copy of a read-only source would be one
    // that lupdate cannot write to.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A text new in the code comes in unfinished, one gone from it as vanished.
    QProcess lupdate;
    // The failure message below prints readAll(), which then holds what lupdate wrote to standard
    // error too.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(VE715_LUPDATE),
        QStringList {
            QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none") }
            + codeFiles() + QStringList { QStringLiteral("-ts"), copy });
    QVERIFY(lupdate.waitForFinished(120'000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    const QStringList faults = faultsOf(copy);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

namespace {

// What the program prints for `arguments` under `locale`, with the translations of the build.
QString programOutput(const QStringList &arguments, const QString &locale)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL outranks LANG and the other LC_ variables. LANGUAGE is a list of preferred languages
    // that could still outrank the locale asked for, so it goes.
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.remove(QStringLiteral("LANGUAGE"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VE715_CONFIG_PROGRAM), arguments);
    if (!program.waitForFinished(30'000))
        return {};
    return QString::fromUtf8(program.readAllStandardOutput());
}

// The words of an English help line that a translation must not keep: those of three letters
// or more that are not names the command line takes as they are (options, commands, fields,
// values).
QStringList wordsToTranslate(const QString &line, const QStringList &names)
{
    static const QRegularExpression word(QStringLiteral("(?<![-\\w<.])[A-Za-z]{3,}(?![-\\w>=])"));
    QStringList words;
    for (const QRegularExpressionMatch &match : word.globalMatch(line)) {
        // Case is ignored so that a command's name at the start of a sentence, such as "Write", is
        // passed over like "write".
        if (!names.contains(match.captured(), Qt::CaseInsensitive))
            words << match.captured();
    }
    return words;
}

} // namespace

void TranslationsTest::theCommandLinesHelpIsTranslated_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    // The commands are taken from the program's own overview, so a new command gets its rows
    // without a change here.
    const QString overview = programOutput({ QStringLiteral("--help") }, QStringLiteral("C"));
    QStringList commands;
    // A command's line is two spaces, the name in small letters and at least two spaces more; the
    // multiline option lets ^ match at every line's start.
    static const QRegularExpression command(
        QStringLiteral("^  ([a-z]+)  "), QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : command.globalMatch(overview))
        commands << match.captured(1);
    // Guards the pattern: if the overview's layout changed and nothing matched, only the two
    // overview rows would be left.
    QVERIFY(commands.contains(QStringLiteral("write")));
    for (const char *locale : { "de_DE.UTF-8", "zh_CN.UTF-8" }) {
        QTest::addRow("%s --help", locale) << locale << QStringList { QStringLiteral("--help") };
        for (const QString &name : commands)
            QTest::addRow("%s %s --help", locale, qPrintable(name))
                << locale << QStringList { name, QStringLiteral("--help") };
    }
}

// No line of the English help with words to translate comes out as it stands.
void TranslationsTest::theCommandLinesHelpIsTranslated()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    const QString english = programOutput(arguments, QStringLiteral("C"));
    const QString translated = programOutput(arguments, locale);
    QVERIFY(!english.isEmpty());
    // Equal outputs mean that no translation was loaded at all.
    QVERIFY(english != translated);
    // Words that may stay as they are in a translated line: names, values and commands. A line
    // made up of these alone is not checked.
    QStringList names { "ve715", "config", "auto", "COMn", "json", "true", "false", "grey", "none",
        "KISS", "USB", "SIGTERM", "SIGHUP", "PHG", "PHGD", "style", "help", "version", "log",
        "read", "write", "verify", "check", "defaults", "show", "diff", "ports", "position",
        "dialout", "OutputMode", "DelayTime", "Callsign", "Ssid", "Out" };
    QStringList untranslated;
    const QStringList translatedLines = translated.split(u'\n');
    for (const QString &line : english.split(u'\n')) {
        if (wordsToTranslate(line, names).isEmpty())
            continue;
        // Looked up by content and not by position, since a translated help may break into a
        // different number of lines.
        if (translatedLines.contains(line))
            untranslated << line;
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(u'\n')));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
