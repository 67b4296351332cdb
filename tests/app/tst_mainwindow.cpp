#include "app/AppTexts.h"
#include "app/SerialLogWindow.h"
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "fields/FieldTable.h"
#include "link/LastingLog.h"
#include "link/PortSurvey.h"
#include "link/StateFolder.h"
#include "procedures/StatusTexts.h"
#include "tests/app/MainWindowRig.h"
#include "tests/support/FactoryCommands.h"
#include "tests/support/FileContents.h"
#include "tests/support/UnusableFiles.h"

#include <QClipboard>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace ve715;

namespace {

QString statusLine(const MainWindow &window)
{
    // form() cannot be called on a const window; the cast is used just to read the text.
    return const_cast<MainWindow &>(window).form().statusText();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and again before each row of a test with data.
    void init();

    void aCallsignAsReadIsWrittenAsItStands();
    void anOpenedFileGoesOnTheWireAsTheFormWould();
    void whatAFileLacksIsWrittenEmptyOrNamed();
    void serialLogAndDiagnostics();
    void unusableSettingsFileIsNamedAtOnceAndMapsNoPort_data();
    void unusableSettingsFileIsNamedAtOnceAndMapsNoPort();

private:
    std::unique_ptr<QTemporaryDir> m_dir; // a fresh one for every test
};

void MainWindowTest::init()
{
    // Assigning the new folder destroys the previous one together with its files, so tests and
    // rows can use the same file names again.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// A tracker holding a five-character callsign shows it padded to six; Write sends it as it
// stands and succeeds.
void MainWindowTest::aCallsignAsReadIsWrittenAsItStands()
{
    FieldRecord fields;
    loadFactoryValues(fields);
    fields.setText(Field::Callsign, QStringLiteral("DL1AB"));
    const QString held = m_dir->filePath(QStringLiteral("held.ve715"));
    QVERIFY(saveConfigFile(held, fields, {}, nullptr));
    MainWindowRig rig({ .configFile = held });
    QVERIFY(rig.ready());
    rig.click(Control::ReadConfig);
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("DL1AB "));
    rig.click(Control::WriteConfig);
    QCOMPARE(statusLine(*rig.window), QStringLiteral("Write successful !"));
    QVERIFY(rig.commandBytes().contains(QByteArray("@01DL1AB 9")));
}

void MainWindowTest::anOpenedFileGoesOnTheWireAsTheFormWould()
{
    // The factory values from a file, with no Read before: the tracker is read first and kept
    // as a backup, then the sixteen commands of a Load Default go out, byte for byte.
    const QList<QByteArray> readFirst { "@SETUP", "@SETUP", "@DISP" };
    {
        MainWindowRig rig;
        QVERIFY(rig.ready());
        FieldRecord factory;
        loadFactoryValues(factory);
        const QString file = m_dir->filePath(QStringLiteral("factory.ve715"));
        QVERIFY(writeFile(file, configBytes(factory, QString())));
        QVERIFY(rig.window->openFile(file));
        rig.click(Control::WriteConfig);
        QCOMPARE(statusLine(*rig.window), QStringLiteral("Write successful !"));
        QList<QByteArray> expected = readFirst;
        for (const auto &command : samples::factoryCommands())
            expected << command.bytes;
        QCOMPARE(rig.commandBytes(), expected);
    }

    // Other values: saved from one window and opened in another, they send what the first
    // window sends.
    const auto setOthers = [](ConfigWindow &form) {
        loadFactoryValues(form);
        form.setText(Field::Callsign, QStringLiteral("DL1ABC"));
        form.setText(Field::Ssid, QStringLiteral("15"));
        form.setText(Field::StatusText, QStringLiteral("Grüße"));
        form.setText(Field::MapFixLon, QStringLiteral("-16"));
        form.setCheckValue(Field::SavePower, CheckValue::Grey);
        form.setCheckValue(Field::VirtualGps, CheckValue::Checked);
        form.setOutputMode(OutputMode::UiOut);
    };
    // The grey check box sends no command: the result names it.
    const QString writtenWithoutSavePower = QStringLiteral(
        "Write successful !\r\nNot written , as they hold none of their values : Save Power .");
    const QString file = m_dir->filePath(QStringLiteral("others.ve715"));
    QList<QByteArray> sentByTheForm;
    {
        MainWindowRig rig;
        QVERIFY(rig.ready());
        setOthers(rig.form());
        rig.form().setControlEnabled(Control::WriteConfig, true);
        QVERIFY(rig.window->saveFile(file));
        rig.click(Control::WriteConfig);
        QCOMPARE(statusLine(*rig.window), writtenWithoutSavePower);
        sentByTheForm = rig.commandBytes();
    }
    // The tracker holds other values than the file: what it held is the backup, the form
    // stays the file's.
    QDir(backupFolderPath()).removeRecursively();
    MainWindowRig rig;
    QVERIFY(rig.ready());
    QVERIFY(rig.window->openFile(file));
    rig.click(Control::WriteConfig);
    QCOMPARE(statusLine(*rig.window), writtenWithoutSavePower);
    QCOMPARE(rig.commandBytes(), sentByTheForm);
    QCOMPARE(sentByTheForm.mid(0, 3), readFirst);
    QVERIFY(sentByTheForm.contains(QByteArray("@01DL1ABC?")));
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("DL1ABC"));
    QVERIFY(!rig.window->isWindowModified());
    const QStringList backups
        = QDir(backupFolderPath()).entryList({ QStringLiteral("*.ve715") }, QDir::Files);
    QCOMPARE(backups.size(), 1);
    const ConfigLoad backup = loadConfigFile(QDir(backupFolderPath()).filePath(backups.first()));
    QVERIFY(backup.config);
    QCOMPARE(backup.config->fields.text(Field::Callsign), QStringLiteral("NOCALL"));
    QCOMPARE(rig.tracker->config().value(1).left(6), QByteArray("DL1ABC"));
}

// A field the opened file lacks is left empty in the form: an empty text goes out empty, as
// any empty text does, and an empty list holds none of its values, so Write leaves it out and
// the result names it.
void MainWindowTest::whatAFileLacksIsWrittenEmptyOrNamed()
{
    FieldRecord factory;
    loadFactoryValues(factory);
    QJsonObject top = QJsonDocument::fromJson(configBytes(factory, QString())).object();
    QJsonObject fields = top.value(u"fields").toObject();
    fields.remove(u"StatusText");
    fields.remove(u"TransMode");
    top.insert(u"fields", fields);
    const QString file = m_dir->filePath(QStringLiteral("lacking.ve715"));
    QVERIFY(writeFile(file, QJsonDocument(top).toJson()));

    MainWindowRig rig;
    QVERIFY(rig.ready());
    QVERIFY(!rig.tracker->config().value(9).isEmpty());
    QVERIFY(rig.window->openFile(file));
    rig.click(Control::WriteConfig);
    QCOMPARE(statusLine(*rig.window),
        QStringLiteral("Write successful !\r\nNot written , as they hold none of their values : "
                       "trans Mode ."));
    QVERIFY(rig.commandBytes().contains(QByteArray("@09\0\r\n", 6)));
    QVERIFY(rig.tracker->config().value(9).isEmpty());
}

void MainWindowTest::serialLogAndDiagnostics()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    // Fills the serial log and the version label, which the report is checked for below.
    rig.click(Control::ReadConfig);
    QVERIFY(statusLine(*rig.window).endsWith(QStringLiteral("Read successfully")));

    rig.window->actions().serialLog->trigger();
    auto *log = rig.window->findChild<SerialLogWindow *>();
    QVERIFY(log);
    QVERIFY(log->isVisible());
    // A window of its own and not a part of the main window, whose size is fixed.
    QVERIFY(log->isWindow());

    rig.window->actions().copyDiagnostics->trigger();
    const QString report = QGuiApplication::clipboard()->text();
    QVERIFY(report.startsWith(QStringLiteral("ve715-config " VE715_VERSION "\n")));
    // Cut from the heading of the log on, so that a callsign or a request named earlier in the
    // report cannot satisfy the two checks.
    const QString logPart = report.mid(report.indexOf(QStringLiteral("Serial log, last 200")));
    // Both directions of the read are in it: the requests and the tracker's lines.
    QVERIFY2(logPart.contains(QStringLiteral("@DISP")), qPrintable(logPart));
    QVERIFY2(logPart.contains(QStringLiteral("NOCALL")), qPrintable(logPart));
    QCOMPARE(statusLine(*rig.window), texts::DiagnosticsCopied());
    // Where the lasting log is, what the tracker said it is, and who may use the port.
    const QStringList lines = report.split(u'\n');
    // With an empty version the next check would accept a line that names none.
    QVERIFY(!rig.form().versionText().isEmpty());
    QVERIFY2(lines.contains("Tracker version: " + rig.form().versionText()), qPrintable(report));
    QVERIFY2(lines.contains("Serial log file: " + LastingLog::defaultPath()), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("\nGroups: ")), qPrintable(report));
    // Mode and group are asked from the device itself, as they differ from one machine to the
    // next.
    const DeviceState tracker = surveyDevice(rig.tracker->slavePath());
    QVERIFY2(lines.contains(QStringLiteral("  COM1 = %1 ([Ports]) %2 you %3")
                                .arg(rig.tracker->slavePath(), tracker.mode, tracker.group)),
        qPrintable(report));
}

void MainWindowTest::unusableSettingsFileIsNamedAtOnceAndMapsNoPort_data()
{
    addUnusableSettingsRows();
}

// The window that opens over a settings file it cannot read says so in its status bar at
// once, and a Write on COM1 maps COM1 to no device (the user may have pinned it to another in
// the file): it fails naming the file, and nothing goes out.
void MainWindowTest::unusableSettingsFileIsNamedAtOnceAndMapsNoPort()
{
    QFETCH(Unusable, thing);
    QFETCH(QString, reason);
    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.window.reset();
    const UnusableSettingsFile unusable(thing);
    QVERIFY(unusable.isMade());
    rig.remakeWindow();

    const QString path = settingsFilePath();
    QCOMPARE(rig.window->statusBar()->currentMessage(), "Settings file " + path + u' ' + reason);
    QCOMPARE(statusLine(*rig.window), QString());

    rig.click(Control::LoadDefault); // Write is offered once the form holds a configuration
    QVERIFY(rig.form().isControlEnabled(Control::WriteConfig));
    rig.click(Control::WriteConfig);
    QVERIFY2(statusLine(*rig.window)
                 .contains(
                     "No COM port is mapped while the settings file " + path + " cannot be read ."),
        qPrintable(statusLine(*rig.window)));
    QCOMPARE(rig.commandBytes(), QList<QByteArray> {});
}

QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
