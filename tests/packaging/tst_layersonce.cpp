#include <QProcess>
#include <QSet>
#include <QtTest>

// Each layer's code is in the package once: the program holds the layers below the window and
// exports them, and the window's library, which the program loads, finds them there instead of
// carrying copies. Read from the symbol tables of the two as built (nm).
class LayersOnceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theProgramExportsWhatTheWindowLibraryNeeds();
    void noLayerCodeIsInBoth();

private:
    // The program's exported definitions (its dynamic symbol table), mangled, with their kind.
    QHash<QString, QChar> m_exported;
};

namespace {

// The symbols nm lists of a file, mangled, with the letter of their kind.
QHash<QString, QChar> symbols(const QString &file, const QStringList &options)
{
    QProcess nm;
    nm.start(
        QStringLiteral(VE715_NM), options + QStringList { QStringLiteral("--format=posix"), file });
    if (!nm.waitForFinished(60'000) || nm.exitStatus() != QProcess::NormalExit
        || nm.exitCode() != 0)
        return {};
    QHash<QString, QChar> found;
    for (const QByteArray &line : nm.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() >= 2 && parts.at(1).size() == 1)
            found.insert(QString::fromLatin1(parts.at(0)), QLatin1Char(parts.at(1).at(0)));
    }
    return found;
}

// A symbol of the project's namespace, by its mangled name: a function, variable, table or
// type information of a ve715:: name.
bool isProjects(const QString &mangled)
{
    return mangled.startsWith(u"_Z") && mangled.contains(u"5ve715");
}

// A definition that the compiler emits in every file that uses it (an inline function, an
// inline variable, a template's instance): weak or unique, never a layer's own code.
bool isEmittedWhereUsed(QChar kind)
{
    return kind == u'W' || kind == u'V' || kind == u'u' || kind == u'w' || kind == u'v';
}

QString demangled(const QStringList &names)
{
    QProcess filter;
    filter.start(QStringLiteral("c++filt"), {});
    filter.write(names.join(u'\n').toLatin1());
    filter.closeWriteChannel();
    if (!filter.waitForFinished(60'000))
        return names.join(u'\n');
    return QString::fromLatin1(filter.readAllStandardOutput());
}

} // namespace

void LayersOnceTest::initTestCase()
{
    m_exported = symbols(QStringLiteral(VE715_CONFIG_PROGRAM),
        { QStringLiteral("--dynamic"), QStringLiteral("--defined-only") });
    QVERIFY2(!m_exported.isEmpty(), "nm lists no symbol that the program exports");
}

// What the window's library leaves to be found when it is loaded, of the project's own, the
// program exports: otherwise the window would not open.
void LayersOnceTest::theProgramExportsWhatTheWindowLibraryNeeds()
{
    const QHash<QString, QChar> undefined = symbols(QStringLiteral(VE715_WINDOW_LIBRARY),
        { QStringLiteral("--dynamic"), QStringLiteral("--undefined-only") });
    QStringList needed;
    QStringList missing;
    for (auto it = undefined.cbegin(); it != undefined.cend(); ++it) {
        if (!isProjects(it.key()))
            continue;
        needed << it.key();
        if (!m_exported.contains(it.key()))
            missing << it.key();
    }
    QVERIFY2(
        !needed.isEmpty(), "the window's library takes nothing of the layers from the program");
    QVERIFY2(missing.isEmpty(), qPrintable(demangled(missing)));
}

// No function or variable that the program holds as its own is in the window's library too,
// whether exported or not (its whole symbol table): the library holds no copy of a layer.
void LayersOnceTest::noLayerCodeIsInBoth()
{
    const QHash<QString, QChar> inLibrary
        = symbols(QStringLiteral(VE715_WINDOW_LIBRARY), { QStringLiteral("--defined-only") });
    QVERIFY2(!inLibrary.isEmpty(), "nm lists no symbol of the window's library");
    QStringList both;
    int layerSymbols = 0;
    for (auto it = m_exported.cbegin(); it != m_exported.cend(); ++it) {
        if (!isProjects(it.key()) || isEmittedWhereUsed(it.value()))
            continue;
        ++layerSymbols;
        if (inLibrary.contains(it.key()))
            both << it.key();
    }
    QVERIFY2(layerSymbols > 0, "the program exports no code of the layers");
    QVERIFY2(both.isEmpty(), qPrintable(demangled(both)));
}

QTEST_GUILESS_MAIN(LayersOnceTest)
#include "tst_layersonce.moc"
