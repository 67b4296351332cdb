// Each term is said one way in each language: the glossary beside the translations fixes the
// term, and no translation says it another way.
#include "tests/support/TranslationSource.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// One glossary line: the English term, the wording its translation must contain, and the wordings
// no translation may contain.
struct Term {
    QString english;
    QString translation;
    QStringList avoided;
};

// A file that cannot be opened gives an empty list, which the minimum size in eachTermOneWay()
// turns into a failure.
QList<Term> glossary(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<Term> terms;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Columns are split at tabs, and value() gives an empty string for a missing one, so the
        // third is optional. Empty parts must be skipped: an empty avoided word would be found in
        // every translation.
        const QStringList columns = line.split(u'\t');
        terms.append({ columns.value(0), columns.value(1),
            columns.value(2).split(u',', Qt::SkipEmptyParts) });
    }
    return terms;
}

// The text as it reads: without accelerator marks, and without the command line's options,
// which keep their English names.
QString readable(QString text)
{
    // A dash after a word character starts no option: "--log" is removed, "start-up" stays whole.
    static const QRegularExpression option(QStringLiteral("(?<![\\w])--?[A-Za-z][\\w-]*"));
    return text.remove(u'&').remove(option);
}

// Matches whole words in the same case, with the hyphen counted as part of a word: "port" is not
// found in "ports" or "port-name".
bool holdsWord(const QString &text, const QString &term)
{
    const QRegularExpression word(
        QStringLiteral("(?<![\\w-])%1(?![\\w-])").arg(QRegularExpression::escape(term)));
    return word.match(text).hasMatch();
}

} // namespace

class GlossaryTest : public QObject {
    Q_OBJECT

private slots:
    void eachTermOneWay_data();
    void eachTermOneWay();
};

void GlossaryTest::eachTermOneWay_data()
{
    QTest::addColumn<QString>("glossary");
    QTest::addColumn<QString>("translations");
    const QDir folder(QStringLiteral(VE715_SOURCE_DIR "/translations"));
    for (const char *language : { "de", "zh_CN" })
        QTest::newRow(language) << folder.filePath(QStringLiteral("glossary_%1.tsv").arg(language))
                                << folder.filePath(
                                       QStringLiteral("ve715-config_%1.ts").arg(language));
}

void GlossaryTest::eachTermOneWay()
{
    QFETCH(QString, glossary);
    QFETCH(QString, translations);
    // The fetched variable hides the function of the same name, hence the "::".
    const QList<Term> terms = ::glossary(glossary);
    // Keeps an unread or nearly empty glossary from passing with nothing checked.
    QVERIFY(terms.size() >= 5);
    QString error;
    const QList<TranslatedMessage> messages = translatedMessages(translations, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Faults are collected so that one run lists them all.
    QStringList faults;
    for (const TranslatedMessage &message : messages) {
        const QString source = readable(message.source);
        const QString translation = readable(message.translation);
        // The fixed wording is required only where the source holds the English term, and may sit
        // inside a longer word. Avoided wordings are looked for in every message, whatever its
        // source says.
        for (const Term &term : terms) {
            if (holdsWord(source, term.english)
                && !translation.contains(term.translation, Qt::CaseInsensitive))
                faults << QStringLiteral("\"%1\" without \"%2\": %3")
                              .arg(term.english, term.translation, message.translation);
            for (const QString &avoided : term.avoided) {
                if (translation.contains(avoided, Qt::CaseInsensitive))
                    faults << QStringLiteral("\"%1\" said as \"%2\": %3")
                                  .arg(term.english, avoided, message.translation);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(GlossaryTest)
#include "tst_glossary.moc"
