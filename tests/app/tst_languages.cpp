// The tool in the user's language. The program and ve715-sim run as processes under a
// locale each: German and Chinese where the locale asks for them, and exactly today's English
// under C, POSIX and English locales, whatever LANGUAGE says; field names, configuration files
// and exit codes never change. The window is built under German and Chinese.
#include "MainWindowRig.h"
#include "app/HelpWindow.h"
#include "app/UserGuide.h"
#include "editor/FieldHelp.h"
#include "files/Languages.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

using namespace ve715;

namespace {

const char *const LocaleVariables[] = { "LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE" };

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// A program with the locale variables given ("LANG=de_DE.UTF-8 LANGUAGE=de") and no others.
Run run(const QString &program, const QStringList &arguments, const QString &locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : LocaleVariables)
        environment.remove(QLatin1StringView(name));
    for (const QString &setting : locale.split(u' ', Qt::SkipEmptyParts))
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

// A configuration file whose checks give reasons: a refused SSID, and a status text longer
// than its box takes.
QString fileWithFindings()
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("findings.ve715"));
    if (!QFileInfo::exists(path)) {
        QByteArray bytes
            = run(QStringLiteral(VE715_CONFIG_PROGRAM), { QStringLiteral("defaults") }, {}).out;
        bytes.replace(R"("Ssid": "9")", R"("Ssid": "99")");
        bytes.replace(R"("StatusText": "VE715")", R"("StatusText": "VE715 on a long journey")");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    return path;
}

// What is asked of the program in each locale: the overview help, a message about a file that
// is not there, the factory values as a file, the simulator's help, and the checks' findings
// as JSON, which scripts read.
struct Answers {
    Run help;
    Run missingFile;
    Run defaults;
    Run simHelp;
    Run checkJson;
    Run showJson;
};

Answers answersUnder(const QString &locale)
{
    const QString tool = QStringLiteral(VE715_CONFIG_PROGRAM);
    const QString missing = QDir::temp().filePath(QStringLiteral("ve715-absent/none.ve715"));
    const QString findings = fileWithFindings();
    return { run(tool, { QStringLiteral("--help") }, locale),
        run(tool, { QStringLiteral("show"), missing }, locale),
        run(tool, { QStringLiteral("defaults") }, locale),
        run(QStringLiteral(VE715_SIM_PROGRAM), { QStringLiteral("--help") }, locale),
        run(tool, { QStringLiteral("check"), QStringLiteral("--json"), findings }, locale),
        run(tool, { QStringLiteral("show"), QStringLiteral("--json"), findings }, locale) };
}

// Takes the translators off again, so that the next case starts in English.
void removeTranslations()
{
    qDeleteAll(qApp->findChildren<QTranslator *>(Qt::FindDirectChildrenOnly));
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void englishLocales_data();
    void englishLocales();
    void translatedLocales_data();
    void translatedLocales();
    void window_data();
    void window();
    void windowUnderPlainLocale();
    void cleanup();

private:
    Answers m_english; // with no locale variable at all, which is C
};

void LanguagesTest::initTestCase()
{
    m_english = answersUnder({});
    QCOMPARE(m_english.help.exitCode, 0);
    QVERIFY(m_english.help.out.startsWith("Usage: ve715-config"));
    QCOMPARE(m_english.missingFile.exitCode, 7);
    QVERIFY(m_english.missingFile.err.contains("Cannot open "));
    QCOMPARE(m_english.defaults.exitCode, 0);
    QCOMPARE(m_english.simHelp.exitCode, 0);
    QVERIFY(m_english.simHelp.out.contains("A simulated Duvidav VE715 tracker"));
    QVERIFY2(m_english.checkJson.out.contains("SSID Value Must be 0-15 .")
            && m_english.checkJson.out.contains("longer-than-box"),
        m_english.checkJson.out);
    QVERIFY2(m_english.showJson.out.contains("SSID Value Must be 0-15 ."), m_english.showJson.out);
    // The symbols' names too, which the other languages must give in English as well.
    QVERIFY2(m_english.showJson.out.contains("\"name\": \"Repeater\""), m_english.showJson.out);
}

void LanguagesTest::englishLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("LANG=C, LANGUAGE=de") << "LANG=C LANGUAGE=de";
    QTest::newRow("LC_ALL=C over German") << "LC_ALL=C LANG=de_DE.UTF-8 LANGUAGE=de";
    QTest::newRow("LC_ALL=C.UTF-8") << "LC_ALL=C.UTF-8 LANGUAGE=zh_CN";
    QTest::newRow("LC_MESSAGES=POSIX") << "LC_MESSAGES=POSIX LANG=zh_CN.UTF-8 LANGUAGE=zh_CN";
    QTest::newRow("LANG=en_US.UTF-8") << "LANG=en_US.UTF-8";
    QTest::newRow("English before German") << "LANG=de_DE.UTF-8 LANGUAGE=en_GB:de";
    QTest::newRow("a language without translation") << "LANG=fr_FR.UTF-8";
}

// Byte for byte the English of a run without locale.
void LanguagesTest::englishLocales()
{
    QFETCH(QString, locale);
    const Answers answers = answersUnder(locale);
    for (const auto &[got, english] : { std::pair { &answers.help, &m_english.help },
             std::pair { &answers.missingFile, &m_english.missingFile },
             std::pair { &answers.defaults, &m_english.defaults },
             std::pair { &answers.simHelp, &m_english.simHelp },
             std::pair { &answers.checkJson, &m_english.checkJson },
             std::pair { &answers.showJson, &m_english.showJson } }) {
        QCOMPARE(got->exitCode, english->exitCode);
        QCOMPARE(got->out, english->out);
        QCOMPARE(got->err, english->err);
    }
}

void LanguagesTest::translatedLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("help");       // the start of the overview help
    QTest::addColumn<QString>("cannotOpen"); // in the message about the missing file
    QTest::addColumn<QString>("simulator");  // in the simulator's help, its own text
    QTest::addColumn<QString>("qtsOwn");     // and Qt's command-line parser's
    QTest::newRow("de") << "LANG=de_DE.UTF-8"
                        << "Aufruf: ve715-config"
                        << "kann nicht geöffnet werden"
                        << "Ein simulierter"
                        << "Optionen:";
    QTest::newRow("zh_CN") << "LANG=zh_CN.UTF-8"
                           << "用法：ve715-config"
                           << "无法打开"
                           << "在伪终端上模拟"
                           << "选项：";
    QTest::newRow("LC_MESSAGES over LANG") << "LANG=C.UTF-8 LC_MESSAGES=de_DE.UTF-8"
                                           << "Aufruf: ve715-config"
                                           << "kann nicht geöffnet"
                                           << "Ein simulierter"
                                           << "Optionen:";
    QTest::newRow("LANGUAGE's order") << "LANG=de_DE.UTF-8 LANGUAGE=zh_CN:de"
                                      << "用法：ve715-config"
                                      << "无法打开"
                                      << "在伪终端上模拟"
                                      << "选项：";
}

void LanguagesTest::translatedLocales()
{
    QFETCH(QString, locale);
    QFETCH(QString, help);
    QFETCH(QString, cannotOpen);
    QFETCH(QString, simulator);
    QFETCH(QString, qtsOwn);
    const Answers answers = answersUnder(locale);

    QCOMPARE(answers.help.exitCode, 0);
    QVERIFY2(QString::fromUtf8(answers.help.out).startsWith(help), answers.help.out.left(80));
    QCOMPARE(answers.missingFile.exitCode, m_english.missingFile.exitCode);
    QVERIFY2(
        QString::fromUtf8(answers.missingFile.err).contains(cannotOpen), answers.missingFile.err);
    // The prefix names the program and the command, in every language.
    QVERIFY(answers.missingFile.err.startsWith("ve715-config show: "));
    QCOMPARE(answers.simHelp.exitCode, 0);
    const QString simHelp = QString::fromUtf8(answers.simHelp.out);
    QVERIFY2(simHelp.contains(simulator) && simHelp.contains(qtsOwn), answers.simHelp.out);
    // A configuration file is the same in every language: field names, value words, layout.
    QCOMPARE(answers.defaults.exitCode, 0);
    QCOMPARE(answers.defaults.out, m_english.defaults.out);
    // JSON, read by scripts, is English in every language: reasons beside their codes.
    for (const auto &[got, english] : { std::pair { &answers.checkJson, &m_english.checkJson },
             std::pair { &answers.showJson, &m_english.showJson } }) {
        QCOMPARE(got->exitCode, english->exitCode);
        QCOMPARE(got->out, english->out);
    }
}

void LanguagesTest::window_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("fileMenu");
    QTest::addColumn<QString>("callsign");   // a field's caption
    QTest::addColumn<QString>("readDone");   // the status line after a Read
    QTest::addColumn<QString>("exitButton"); // a button of the form
    QTest::newRow("de") << "de_DE.UTF-8"
                        << "de"
                        << "&Datei"
                        << "Rufzeichen"
                        << "Erfolgreich ausgelesen"
                        << "Beenden";
    QTest::newRow("zh_CN") << "zh_CN.UTF-8"
                           << "zh_CN"
                           << "文件(&F)"
                           << "呼号"
                           << "读取成功"
                           << "退出";
}

// The translator installed as the program installs it, then the window built.
void LanguagesTest::window()
{
    QFETCH(QString, lang);
    QFETCH(QString, chosen);
    QFETCH(QString, fileMenu);
    QFETCH(QString, callsign);
    QFETCH(QString, readDone);
    QFETCH(QString, exitButton);
    qunsetenv("LC_ALL");
    qputenv("LANG", lang.toUtf8());
    QCOMPARE(installTranslations({ QStringLiteral(VE715_TRANSLATIONS_BUILT) }), chosen);

    MainWindowRig rig;
    QVERIFY(rig.ready());
    QCOMPARE(rig.window->menuBar()->actions().constFirst()->text(), fileMenu);
    QCOMPARE(rig.form().findChild<QLabel *>(QStringLiteral("Label4"))->text(), callsign);
    QCOMPARE(qobject_cast<QAbstractButton *>(rig.form().widget(Control::Exit))->text(), exitButton);
    rig.click(Control::ReadConfig);
    QVERIFY2(rig.form().statusText().endsWith(readDone), qPrintable(rig.form().statusText()));

    // The user guide in the same language, and the fields' explanations.
    QCOMPARE(rig.form().widget(Field::Callsign)->toolTip(), fieldHelp(Field::Callsign));
    QString english;
    {
        const EnglishTexts inEnglish;
        english = fieldHelp(Field::Callsign);
    }
    QVERIFY(fieldHelp(Field::Callsign) != english);
    rig.window->actions().userGuide->trigger();
    auto *help = rig.window->findChild<HelpWindow *>();
    QVERIFY(help);
    QCOMPARE(QFileInfo(help->browser().source().toLocalFile()).fileName(),
        QStringLiteral("guide.%1.md").arg(chosen));
}

void LanguagesTest::windowUnderPlainLocale()
{
    qputenv("LC_ALL", "C");
    qputenv("LANGUAGE", "de");
    QCOMPARE(installTranslations({ QStringLiteral(VE715_TRANSLATIONS_BUILT) }), QString());
    MainWindowRig rig;
    QCOMPARE(rig.window->menuBar()->actions().constFirst()->text(), QStringLiteral("&File"));
    QCOMPARE(QFileInfo(userGuidePath()).fileName(), QStringLiteral("guide.md"));
}

void LanguagesTest::cleanup()
{
    removeTranslations();
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    qunsetenv("LANG");
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
