// The translations are complete: lupdate finds no text of the code that a translation lacks
// or holds no more, and every translation keeps its source's placeholders, carriage returns
// and keyboard accelerator.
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

// An element's text, with lupdate's <byte value="xd"/> for a carriage return.
QString elementText(QXmlStreamReader &reader)
{
    const QString element = reader.name().toString();
    QString text;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == element)
            break;
        if (reader.isCharacters())
            text += reader.text();
        else if (reader.isStartElement() && reader.name() == u"byte")
            text += QChar(
                reader.attributes().value(QStringLiteral("value")).mid(1).toUInt(nullptr, 16));
    }
    return text;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

qsizetype accelerators(const QString &text)
{
    static const QRegularExpression accelerator(QStringLiteral("&[^& ]"));
    return text.count(accelerator);
}

// What is wrong with each message of a translation source, one line each.
QStringList faultsOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("cannot read %1").arg(path) };
    QXmlStreamReader reader(&file);
    QStringList faults;
    QString context;
    QString source;
    int messages = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"name") {
            context = reader.readElementText();
        } else if (reader.name() == u"source") {
            source = elementText(reader);
            ++messages;
        } else if (reader.name() == u"translation") {
            const QString type = reader.attributes().value(QStringLiteral("type")).toString();
            const QString translation = elementText(reader);
            const QString where = QStringLiteral("%1 \"%2\"").arg(context, source);
            if (!type.isEmpty())
                faults << QStringLiteral("%1: %2").arg(where, type);
            else if (translation.isEmpty())
                faults << QStringLiteral("%1: empty").arg(where);
            else if (placeholders(translation) != placeholders(source))
                faults << QStringLiteral("%1: placeholders differ").arg(where);
            else if (translation.count(u'\r') != source.count(u'\r'))
                faults << QStringLiteral("%1: carriage returns differ").arg(where);
            else if (accelerators(source) != accelerators(translation))
                faults << QStringLiteral("%1: accelerators differ").arg(where);
        }
    }
    if (reader.hasError())
        faults << QStringLiteral("%1: %2").arg(path, reader.errorString());
    if (messages == 0)
        faults << QStringLiteral("%1 holds no text").arg(path);
    return faults;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
};

void TranslationsTest::everyTextTranslated_data()
{
    QTest::addColumn<QString>("source");
    const QDir folder(QStringLiteral(VE715_SOURCE_DIR "/translations"));
    for (const QString &name :
        { QStringLiteral("ve715-config_de.ts"), QStringLiteral("ve715-config_zh_CN.ts") })
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TranslationsTest::everyTextTranslated()
{
    QFETCH(QString, source);
    QTemporaryDir work;
    const QString copy = work.filePath(QFileInfo(source).fileName());
    QVERIFY(QFile::copy(source, copy));
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // A text new in the code comes in unfinished, one gone from it as vanished.
    QProcess lupdate;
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

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
