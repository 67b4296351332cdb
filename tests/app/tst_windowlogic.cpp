#include "app/AppTexts.h"
#include "app/RecentFiles.h"
#include "app/VerifyWindow.h"
#include "editor/FieldHelp.h"
#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "fields/FieldTable.h"
#include "link/SettingsFile.h"
#include "tests/app/FakeWindowRig.h"
#include "tests/support/FileContents.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HangGuard.h"
#include "tests/support/KeepingTracker.h"
#include "tests/support/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace ve715;

namespace {

// The form far from the factory values, as a read of an older tracker and some typing leave
// it: Latin-1 and CJK texts, a grey and disabled SavePower, no OutputMode selected, values
// that Write would refuse.
void fillUnusual(ConfigWindow &form)
{
    form.setText(Field::Callsign, QStringLiteral("DL1ÄBC"));
    form.setText(Field::Ssid, QStringLiteral("15"));
    form.setText(Field::DigiPath, QStringLiteral("TEMP1-1"));
    form.setText(Field::PttDelay, QStringLiteral("250ms"));
    form.setText(Field::StatusText, QStringLiteral("你好 tracker"));
    form.setText(Field::CommentText, QStringLiteral("Grüße @ home"));
    form.setText(Field::TransMode, QStringLiteral("Smart"));
    form.setText(Field::DelayTime, QStringLiteral("12"));
    form.setText(Field::MapFixLon, QStringLiteral("-16"));
    form.setText(Field::Frequency, QStringLiteral("145.8250"));
    form.setCheckValue(Field::SavePower, CheckValue::Grey);
    form.setEnabled(Field::SavePower, false);
    form.setCheckValue(Field::Beep, CheckValue::Checked);
    form.setOutputMode(OutputMode::None);
}

QString statusLine(const MainWindow &window)
{
    return const_cast<MainWindow &>(window).form().statusText();
}

// Whether `drawn`, a grab of the status bar, shows `text` cut short with "…": exactly as the bar
// shows, drawn whole, one of the text's elided forms. A message cut at the edge matches none.
bool showsElided(QStatusBar &bar, const QImage &drawn, const QString &text)
{
    QString tried;
    for (int width = bar.width(); width > 0; --width) {
        const QString elided = bar.fontMetrics().elidedText(text, Qt::ElideRight, width);
        if (elided == text || elided == tried)
            continue;
        tried = elided;
        bar.showMessage(elided);
        // Drawn whole: the bar has no tooltip for it.
        if (bar.toolTip().isEmpty() && bar.grab().toImage() == drawn)
            return true;
    }
    return false;
}

} // namespace

// The main window's logic on a fake link with a fake clock: its layout and menus, the files,
// Undo and the modified state, the questions it asks, and what the procedures' outcomes do to
// the form, the document, the status line and the progress bar. The bytes and waits are the
// pseudo-terminal tests' business.
class WindowLogicTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readAndWriteSetTheModifiedState();
    void formKeepsItsSizeAndEveryControlItsPlace();
    void menus_data();
    void menus();
    void modifiedFollowsTheUserAndTheReplacements();
    void longTextsAreNamedAndALowerCaseCallsignRefused();
    void undoGivesBackTheFormBeforeEachReplacement();
    void saveThenOpenGivesBackEveryField();
    void aRefusedFileLeavesTheFormAsItWas_data();
    void aRefusedFileLeavesTheFormAsItWas();
    void fileActionsWaitWhileAProcedureRuns();
    void aDroppedFileIsOpened();
    void saveAsAddsTheExtension();
    void saveAsAsksBeforeReplacingAFile_data();
    void saveAsAsksBeforeReplacingAFile();
    void openStartsInTheLastFolderUsed();
    void openRecentDropsAFileThatHasGone();
    void opensOnlyARegularFile_data();
    void opensOnlyARegularFile();
    void aSaveOntoAFullDiskLeavesTheOldFile();
    void savesOnlyToARegularFile();
    void leavingAsksToSaveAModifiedForm_data();
    void leavingAsksToSaveAModifiedForm();
    void progressCountsCommandsAndAttempts();
    void verifyFindsTheTrackerHoldingTheForm();
    void verifyNamesAndMarksTheFieldsThatDiffer();
    void verifyAfterWrite();
    void longMessagesAreElidedAndKept();
    void serialLogAppendsToItsFile();
    void aLostLogIsSaidOnceInTheStatusBar();

private:
    std::unique_ptr<QTemporaryDir> m_dir; // a fresh one for every test
};

void WindowLogicTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void WindowLogicTest::readAndWriteSetTheModifiedState()
{
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    const QString file = m_dir->filePath(QStringLiteral("read.ve715"));
    QVERIFY(window.saveFile(file));

    // The tracker answers at once: its factory values replace the empty form.
    rig.click(Control::ReadConfig);
    QVERIFY(statusLine(window).endsWith(QStringLiteral("Read successfully")));
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("NOCALL"));
    QVERIFY(window.isWindowModified());
    QCOMPARE(window.document().undoName(), texts::ReadConfigName());

    rig.click(Control::WriteConfig);
    QCOMPARE(statusLine(window), QStringLiteral("Write successful !"));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.document().state().filePath(), file);

    // A read of the same values changes nothing and leaves nothing to undo.
    rig.click(Control::ReadConfig);
    QVERIFY(statusLine(window).endsWith(QStringLiteral("Read successfully")));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.document().undoName(), texts::ReadConfigName());
    window.actions().undo->trigger();
    QCOMPARE(rig.form().text(Field::Callsign), QString());
    QVERIFY(!window.document().canUndo());
}

void WindowLogicTest::formKeepsItsSizeAndEveryControlItsPlace()
{
    FakeWindowRig rig;
    ConfigWindow alone;
    alone.runStartUp({ .savedPortName = [] { return QStringLiteral("COM1"); }, .probePorts = {} });
    rig.window->show();
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));

    ConfigWindow &form = rig.form();
    QCOMPARE(form.size(), QSize(345, 545));
    QCOMPARE(form.size(), alone.size());
    // Directly below the menu bar and above the status bar, across the whole window.
    QCOMPARE(form.geometry().top(), rig.window->menuBar()->geometry().bottom() + 1);
    QCOMPARE(rig.window->statusBar()->geometry().top(), form.geometry().bottom() + 1);
    QCOMPARE(rig.window->width(), form.width());
    // The window is as large as its parts, as the form alone never grew or shrank.
    QCOMPARE(rig.window->minimumSize(), rig.window->maximumSize());

    // Both forms are built alike, so their widgets come in the same order.
    const QList<QWidget *> controls = alone.findChildren<QWidget *>();
    const QList<QWidget *> inWindow = form.findChildren<QWidget *>();
    QCOMPARE(inWindow.size(), controls.size());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QCOMPARE(inWindow[i]->objectName(), controls[i]->objectName());
        QCOMPARE(inWindow[i]->geometry(), controls[i]->geometry());
        QCOMPARE(inWindow[i]->isVisible(), controls[i]->isVisible());
        QCOMPARE(inWindow[i]->property("text"), controls[i]->property("text"));
        QCOMPARE(inWindow[i]->property("title"), controls[i]->property("title"));
    }
    QVERIFY(controls.size() > 50);
}

void WindowLogicTest::menus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("shortcut");

    QTest::newRow("New") << "&File"
                         << "&New" << QKeySequence(QStringLiteral("Ctrl+N"));
    QTest::newRow("Open") << "&File"
                          << "&Open…" << QKeySequence(QStringLiteral("Ctrl+O"));
    QTest::newRow("Open Recent") << "&File"
                                 << "Open &Recent" << QKeySequence();
    QTest::newRow("Save") << "&File"
                          << "&Save" << QKeySequence(QStringLiteral("Ctrl+S"));
    QTest::newRow("Save As") << "&File"
                             << "Save &As…" << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    QTest::newRow("Quit") << "&File"
                          << "&Quit" << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("Undo") << "&Edit"
                          << "&Undo" << QKeySequence(QStringLiteral("Ctrl+Z"));
    QTest::newRow("Read Config") << "&Tracker"
                                 << "&Read Config" << QKeySequence(Qt::Key_F5);
    QTest::newRow("Write Config") << "&Tracker"
                                  << "&Write Config" << QKeySequence(Qt::Key_F6);
    QTest::newRow("Verify") << "&Tracker"
                            << "&Verify" << QKeySequence(Qt::Key_F7);
    QTest::newRow("Load Default") << "&Tracker"
                                  << "Load &Default" << QKeySequence();
    QTest::newRow("Verify after Write") << "&Tracker"
                                        << "Verify &after Write" << QKeySequence();
    QTest::newRow("Back Up before Write") << "&Tracker"
                                          << "&Back Up before Write" << QKeySequence();
    QTest::newRow("Ports") << "&Tracker"
                           << "&Ports…" << QKeySequence();
    QTest::newRow("Serial Log") << "&View"
                                << "&Serial Log" << QKeySequence();
    QTest::newRow("Messages") << "&View"
                              << "&Messages" << QKeySequence();
    QTest::newRow("User Guide") << "&Help"
                                << "User &Guide" << QKeySequence(Qt::Key_F1);
    QTest::newRow("About") << "&Help"
                           << "&About" << QKeySequence();
    QTest::newRow("Copy Diagnostics") << "&Help"
                                      << "&Copy Diagnostics" << QKeySequence();
}

void WindowLogicTest::menus()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QKeySequence, shortcut);

    FakeWindowRig rig;
    QStringList menus;
    const QAction *found = nullptr;
    for (QAction *menuAction : rig.window->menuBar()->actions()) {
        menus << menuAction->text();
        if (menuAction->text() != menu)
            continue;
        for (QAction *action : menuAction->menu()->actions()) {
            if (action->text() == item)
                found = action;
        }
    }
    QCOMPARE(menus, (QStringList { "&File", "&Edit", "&Tracker", "&View", "&Help" }));
    QVERIFY2(found, qPrintable(item + " in " + menu));
    QCOMPARE(found->shortcut(), shortcut);
    const bool toggle = item == QLatin1String("Verify &after Write")
        || item == QLatin1String("&Back Up before Write");
    QCOMPARE(found->isCheckable(), toggle);
    // Verify after Write is off until the user turns it on; the backup before a Write is on
    // until the user turns it off.
    if (toggle)
        QCOMPARE(found->isChecked(), item == QLatin1String("&Back Up before Write"));
}

void WindowLogicTest::modifiedFollowsTheUserAndTheReplacements()
{
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] - Duvidav VE715 APRS Tracker"));
    QVERIFY(!window.isWindowModified());

    // What the program sets is no change of the user's.
    rig.form().setText(Field::Callsign, QStringLiteral("DL1ABC"));
    rig.form().setCheckValue(Field::VirtualGps, CheckValue::Checked);
    QVERIFY(!window.isWindowModified());

    typeInto(rig.form().widget(Field::Callsign), QStringLiteral("DB0XY"));
    QVERIFY(window.isWindowModified());
    const QString file = m_dir->filePath(QStringLiteral("rover.ve715"));
    QVERIFY(window.saveFile(file));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.windowTitle(), QStringLiteral("rover.ve715[*] - Duvidav VE715 APRS Tracker"));
    QCOMPARE(statusLine(window), QStringLiteral("Saved rover.ve715 ."));

    // A click on a check box, a pick from a list.
    QTest::mouseClick(rig.form().widget(Field::Beep), Qt::LeftButton);
    QVERIFY(window.isWindowModified());
    QVERIFY(window.openFile(file));
    QVERIFY(!window.isWindowModified());
    auto *digiPath = qobject_cast<QComboBox *>(rig.form().widget(Field::DigiPath));
    digiPath->setFocus();
    QTest::keyClick(digiPath, Qt::Key_Down);
    QCOMPARE(digiPath->currentText(), QStringLiteral("Non"));
    QVERIFY(window.isWindowModified());

    QVERIFY(window.openFile(file));
    rig.click(Control::LoadDefault);
    QVERIFY(window.isWindowModified());
    // The same values again change nothing, so nothing is modified and nothing kept for Undo.
    QVERIFY(window.saveFile(file));
    rig.click(Control::LoadDefault);
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.document().undoName(), texts::LoadDefaultName());
}

// Texts longer than their boxes are named in the status bar, never on the form's status line;
// a lower-case callsign is refused before anything is sent.
void WindowLogicTest::longTextsAreNamedAndALowerCaseCallsignRefused()
{
    const auto fileWith
        = [this](const QString &name, const std::function<void(FieldValues &)> &edit) {
              FieldRecord fields;
              loadFactoryValues(fields);
              edit(fields);
              const QString path = m_dir->filePath(name);
              return saveConfigFile(path, fields, {}, nullptr) ? path : QString();
          };
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    const QString longText = fileWith("long.ve715", [](FieldValues &fields) {
        fields.setText(Field::StatusText, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ01"));
    });
    const QString warning = QStringLiteral(
        "Status Text is 28 characters; the window takes 14, the tracker may keep fewer .");
    QVERIFY(window.openFile(longText));
    QCOMPARE(statusLine(window), QStringLiteral("Opened long.ve715 ."));
    QCOMPARE(window.statusBar()->currentMessage(), warning);
    window.statusBar()->clearMessage();
    rig.click(Control::WriteConfig);
    QCOMPARE(statusLine(window), QStringLiteral("Write successful !"));
    QCOMPARE(window.statusBar()->currentMessage(), warning);

    const QString lower = fileWith("lower.ve715",
        [](FieldValues &fields) { fields.setText(Field::Callsign, QStringLiteral("dl1abc")); });
    QVERIFY(window.openFile(lower));
    const qsizetype sent = rig.link.sent.size();
    rig.click(Control::WriteConfig);
    QCOMPARE(statusLine(window),
        QStringLiteral("Write Error , Callsign must be 1 to 6 capitals and digits ."));
    QCOMPARE(rig.link.sent.size(), sent);
}

void WindowLogicTest::undoGivesBackTheFormBeforeEachReplacement()
{
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    ConfigWindow &form = rig.form();
    QAction *undo = window.actions().undo;
    QVERIFY(!undo->isEnabled());

    fillUnusual(form);
    form.setVersionText(QStringLiteral("VE715 V2.0"));
    const FieldRecord before(form);
    const QString file = m_dir->filePath(QStringLiteral("before.ve715"));
    QVERIFY(window.saveFile(file));
    typeInto(form.widget(Field::Overlay), QStringLiteral("X"));
    const FieldRecord edited(form);

    rig.click(Control::LoadDefault);
    QVERIFY(undo->isEnabled());
    QCOMPARE(undo->text(), QStringLiteral("&Undo Load Default"));
    loadFactoryValues(form); // nothing new: the form is the factory one already
    const QString defaults = m_dir->filePath(QStringLiteral("defaults.ve715"));
    QVERIFY(writeFile(defaults, configBytes(form, QString())));
    QVERIFY(window.openFile(defaults));
    QCOMPARE(undo->text(), QStringLiteral("&Undo Open"));

    undo->trigger();
    QCOMPARE(window.document().state().filePath(), file);
    QCOMPARE(undo->text(), QStringLiteral("&Undo Load Default"));
    undo->trigger();
    // Back to the edited form of the first file, values, enabled states and version alike.
    QVERIFY(sameForm(form, edited));
    QVERIFY(!sameForm(form, before));
    QVERIFY(window.isWindowModified());
    QCOMPARE(window.windowTitle(), QStringLiteral("before.ve715[*] - Duvidav VE715 APRS Tracker"));
    QVERIFY(!undo->isEnabled());

    // Ten are kept.
    for (int i = 0; i < 12; ++i)
        QVERIFY(window.openFile(i % 2 ? file : defaults));
    int undone = 0;
    while (undo->isEnabled()) {
        undo->trigger();
        ++undone;
    }
    QCOMPARE(undone, 10);
}

void WindowLogicTest::saveThenOpenGivesBackEveryField()
{
    const QString file = m_dir->filePath(QStringLiteral("Трекер 1.ve715"));
    FieldRecord saved;
    {
        FakeWindowRig rig;
        fillUnusual(rig.form());
        rig.form().setVersionText(QStringLiteral("VE715 V1.7"));
        saved = FieldRecord(rig.form());
        QVERIFY(rig.window->saveFile(file));
    }

    FakeWindowRig rig;
    ConfigWindow &form = rig.form();
    QVERIFY(!form.isControlEnabled(Control::WriteConfig));
    QVERIFY(rig.window->openFile(file));
    for (const FieldInfo &info : fieldTable())
        QCOMPARE(valueOf(form, info.field), valueOf(saved, info.field));
    // The grey box is grey and disabled, as a version line leaves it; the version label names
    // the tracker last read, not the file's.
    QCOMPARE(form.checkValue(Field::SavePower), CheckValue::Grey);
    QVERIFY(!form.isEnabled(Field::SavePower));
    QCOMPARE(form.versionText(), QStringLiteral("VE715 V1.0"));
    QVERIFY(form.isControlEnabled(Control::WriteConfig));
    QCOMPARE(statusLine(*rig.window), QStringLiteral("Opened Трекер 1.ve715 ."));
    QCOMPARE(rig.window->windowTitle(),
        QStringLiteral("Трекер 1.ve715[*] - Duvidav VE715 APRS Tracker"));
    QVERIFY(!rig.window->isWindowModified());
    Preferences preferences;
    QCOMPARE(RecentFiles(preferences).files(), QStringList { file });
}

void WindowLogicTest::aRefusedFileLeavesTheFormAsItWas_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message"); // %1 the path; empty: the loader's own text

    const QByteArray head = R"({"format": "ve715-config", "formatVersion": 1, "fields": {)";
    QTest::newRow("not JSON") << QByteArray("Callsign=NOCALL\n")
                              << "Cannot open %1 : it is not JSON (line 1) .";
    QTest::newRow("another format")
        << QByteArray(R"({"format": "chirp", "formatVersion": 1, "fields": {}})") << QString();
    QTest::newRow("a newer formatVersion")
        << QByteArray(R"({"format": "ve715-config", "formatVersion": 2, "fields": {}})")
        << QString();
    QTest::newRow("a value of the wrong type") << head + R"("Callsign": 7}})" << QString();
    QTest::newRow("a list value not in its list")
        << head + R"("DigiPath": "WIDE9-9"}})" << QString();
    QTest::newRow("a text over 1021 characters")
        << head + R"("StatusText": ")" + QByteArray(1022, 'x') + R"("}})" << QString();
    QTest::newRow("over 64 KiB") << head + QByteArray(70 * 1024, ' ') + "}}" << QString();
}

void WindowLogicTest::aRefusedFileLeavesTheFormAsItWas()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    fillUnusual(rig.form());
    const QString file = m_dir->filePath(QStringLiteral("bad.ve715"));
    QVERIFY(writeFile(file, bytes));
    const FieldRecord before(rig.form());

    QVERIFY(!window.openFile(file));
    QVERIFY(sameForm(rig.form(), before));
    QVERIFY(!rig.form().isControlEnabled(Control::WriteConfig));
    QVERIFY(!window.document().canUndo());
    QCOMPARE(window.windowTitle(), QStringLiteral("Untitled[*] - Duvidav VE715 APRS Tracker"));
    const QString expected = message.isEmpty() ? loadConfigFile(file).error : message.arg(file);
    QVERIFY(expected.startsWith(QStringLiteral("Cannot open %1 : ").arg(file)));
    QCOMPARE(statusLine(window), expected);
}

void WindowLogicTest::fileActionsWaitWhileAProcedureRuns()
{
    FakeWindowRig rig({ .answersSetup = false });
    MainWindow &window = *rig.window;
    const QString file = m_dir->filePath(QStringLiteral("during.ve715"));
    QVERIFY(window.saveFile(file));
    rig.click(Control::LoadDefault);
    const FieldRecord before(rig.form());

    // Looked at in the wait after the second setup request, compared once the read has ended.
    struct Seen {
        bool checked = false;
        QString caption;
        bool openEnabled = true, openRecentEnabled = true, undoEnabled = true;
        bool opened = true, dropped = true, formKept = false;
    } seen;
    rig.afterSend(2, [&] {
        const MainActions &actions = window.actions();
        seen.caption = rig.form().buttonCaption(Control::ReadConfig);
        seen.openEnabled = actions.open->isEnabled();
        seen.openRecentEnabled = actions.openRecent->isEnabled();
        seen.undoEnabled = actions.undo->isEnabled();
        seen.opened = window.openFile(file);
        seen.dropped = dropFile(rig.form().widget(Field::Callsign), file);
        actions.undo->trigger();
        seen.formKept = sameForm(rig.form(), before);
        seen.checked = true;
        rig.click(Control::ReadConfig); // Stop
    });
    rig.click(Control::ReadConfig);
    QVERIFY(seen.checked);
    QCOMPARE(seen.caption, QStringLiteral("Stop"));
    QVERIFY(!seen.openEnabled);
    QVERIFY(!seen.openRecentEnabled);
    QVERIFY(!seen.undoEnabled);
    QVERIFY(!seen.opened);
    QVERIFY(!seen.dropped);
    QVERIFY(seen.formKept);
    QTRY_VERIFY(window.actions().open->isEnabled());
    QVERIFY(window.actions().undo->isEnabled());
    QVERIFY(window.openFile(file));
}

void WindowLogicTest::aDroppedFileIsOpened()
{
    FakeWindowRig rig;
    FieldRecord values;
    loadFactoryValues(values);
    values.setText(Field::Callsign, QStringLiteral("DROP1"));
    const QString file = m_dir->filePath(QStringLiteral("dropped.VE715"));
    QVERIFY(writeFile(file, configBytes(values, QString())));

    // On a text box, which would otherwise take the path as text, and on the bare window.
    QVERIFY(dropFile(rig.form().widget(Field::Callsign), file));
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("DROP1"));
    QCOMPARE(rig.window->document().state().filePath(), file);
    rig.form().setText(Field::Callsign, QString());
    QVERIFY(dropFile(rig.window.get(), file));
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("DROP1"));

    // Anything else is not the window's.
    const QString other = m_dir->filePath(QStringLiteral("notes.txt"));
    QVERIFY(writeFile(other, "text"));
    QVERIFY(!dropFile(rig.window.get(), other));
}

void WindowLogicTest::saveAsAddsTheExtension()
{
    FakeWindowRig rig;
    rig.click(Control::LoadDefault);
    rig.dialogs.files << m_dir->filePath(QStringLiteral("rover"));
    rig.window->actions().saveAs->trigger();
    QCOMPARE(rig.dialogs.asked.size(), 1);
    QCOMPARE(rig.dialogs.asked.first().ask, ScriptedDialogs::Ask::WhereToSave);
    QCOMPARE(rig.dialogs.asked.first().file.filter, texts::ConfigFilter());
    // The window asks itself, once it has added the extension.
    QVERIFY(!rig.dialogs.asked.first().file.dialogAsksToReplace);
    const QString file = m_dir->filePath(QStringLiteral("rover.ve715"));
    QVERIFY(QFileInfo::exists(file));
    QCOMPARE(rig.window->document().state().filePath(), file);
    QVERIFY(!rig.window->isWindowModified());
    QVERIFY(loadConfigFile(file).config.has_value());
}

void WindowLogicTest::saveAsAsksBeforeReplacingAFile_data()
{
    QTest::addColumn<bool>("replace"); // the answer

    QTest::newRow("Yes replaces it") << true;
    QTest::newRow("No keeps it and the form's own file") << false;
}

// Save As starts at the form's own file; a name picked without the extension may name a file
// that is there once the extension is added, which the window asks about itself.
void WindowLogicTest::saveAsAsksBeforeReplacingAFile()
{
    QFETCH(bool, replace);
    FakeWindowRig rig;
    rig.click(Control::LoadDefault);
    const QString own = m_dir->filePath(QStringLiteral("own.ve715"));
    QVERIFY(rig.window->saveFile(own));
    const QString club = m_dir->filePath(QStringLiteral("club.ve715"));
    QVERIFY(writeFile(club, "the club's\n"));

    rig.dialogs.files << m_dir->filePath(QStringLiteral("club"));
    rig.dialogs.yesOrNo << replace;
    rig.window->actions().saveAs->trigger();
    QCOMPARE(rig.dialogs.texts(),
        (QStringList {
            texts::SaveAsTitle(), texts::replaceQuestion(QStringLiteral("club.ve715")) }));
    QCOMPARE(rig.dialogs.asked.first().file.start, own);
    QCOMPARE(rig.dialogs.asked.last().ask, ScriptedDialogs::Ask::Replace);
    QCOMPARE(fileBytes(club) == "the club's\n", !replace);
    QCOMPARE(rig.window->document().state().filePath(), replace ? club : own);
}

// Open starts in the folder last used, before any in the Documents folder; Help > About names
// the version.
void WindowLogicTest::openStartsInTheLastFolderUsed()
{
    FakeWindowRig rig;
    rig.window->actions().open->trigger();
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("club"))));
    QVERIFY(rig.window->saveFile(m_dir->filePath(QStringLiteral("club/own.ve715"))));
    rig.window->actions().open->trigger(); // cancelled: the form stays the saved one
    rig.window->actions().about->trigger();

    const QList<ScriptedDialogs::Asked> &asked = rig.dialogs.asked;
    QCOMPARE(asked.size(), 3);
    for (const ScriptedDialogs::Asked &open : asked.mid(0, 2)) {
        QCOMPARE(open.ask, ScriptedDialogs::Ask::FileToOpen);
        QCOMPARE(open.file.title, texts::OpenTitle());
        QCOMPARE(open.file.filter, texts::ConfigFilter());
    }
    QCOMPARE(
        asked[0].file.start, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    QCOMPARE(asked[1].file.start, m_dir->filePath(QStringLiteral("club")));
    QCOMPARE(rig.window->document().state().filePath(),
        m_dir->filePath(QStringLiteral("club/own.ve715")));
    QCOMPARE(asked[2].message, WindowDialogs::Message::About);
    QCOMPARE(asked[2].title, texts::AboutTitle());
    QVERIFY2(asked[2].text.contains(QStringLiteral(VE715_VERSION)), qPrintable(asked[2].text));
}

void WindowLogicTest::openRecentDropsAFileThatHasGone()
{
    FakeWindowRig rig;
    const QString kept = m_dir->filePath(QStringLiteral("kept.ve715"));
    const QString gone = m_dir->filePath(QStringLiteral("gone.ve715"));
    QVERIFY(rig.window->saveFile(kept));
    QVERIFY(rig.window->saveFile(gone));
    QVERIFY(QFile::remove(gone));

    QMenu *recent = rig.window->actions().openRecent;
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 2);
    QCOMPARE(recent->actions().first()->text(), QStringLiteral("&1 ") + gone);
    recent->actions().first()->trigger();
    QCOMPARE(statusLine(*rig.window),
        gone + QStringLiteral(" is no longer there , it is taken off Open Recent ."));
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 1);
    recent->actions().first()->trigger();
    QCOMPARE(statusLine(*rig.window), QStringLiteral("Opened kept.ve715 ."));
}

void WindowLogicTest::opensOnlyARegularFile_data()
{
    QTest::addColumn<QString>("how");     // open, recent or drop
    QTest::addColumn<QString>("refusal"); // %1 the path
    const QString fifo = "Cannot open %1 : it is a FIFO, not a regular file .";
    QTest::newRow("Open") << "open" << fifo;
    // Open Recent judges the file first, as one that has gone.
    QTest::newRow("Open Recent") << "recent"
                                 << "%1 is no longer there , it is taken off Open Recent .";
    QTest::newRow("a drop") << "drop" << fifo;
}

void WindowLogicTest::opensOnlyARegularFile()
{
    QFETCH(QString, how);
    QFETCH(QString, refusal);
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    // A file the window saved, and so knows from Open Recent, then a FIFO in its place.
    const QString file = m_dir->filePath(QStringLiteral("swapped.ve715"));
    QVERIFY(window.saveFile(file));
    QVERIFY(QFile::remove(file));
    QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    fillUnusual(rig.form());
    const FieldRecord before(rig.form());

    {
        const HangGuard guard(30); // opened as a file, a FIFO waits for a writer for ever
        if (how == u"open") {
            QVERIFY(!window.openFile(file));
        } else if (how == u"recent") {
            QMenu *recent = window.actions().openRecent;
            emit recent->aboutToShow();
            recent->actions().first()->trigger();
        } else {
            QVERIFY(dropFile(&window, file));
        }
    }
    QCOMPARE(statusLine(window), refusal.arg(file));
    QVERIFY(sameForm(rig.form(), before));
}

void WindowLogicTest::aSaveOntoAFullDiskLeavesTheOldFile()
{
    FullDisk disk;
    if (!disk.whyNot().isEmpty())
        QSKIP(qPrintable(disk.whyNot()));
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    const QString file = disk.path(QStringLiteral("old.ve715"));
    QVERIFY(window.saveFile(file));
    const QByteArray old = fileBytes(file);
    QVERIFY(disk.fill());

    rig.form().setText(Field::Callsign, QStringLiteral("NEW1"));
    QVERIFY(!window.saveFile(file));
    QCOMPARE(
        statusLine(window), QStringLiteral("Cannot save %1 : No space left on device .").arg(file));
    QCOMPARE(fileBytes(file), old);
    QCOMPARE(disk.entries(), QStringList { QStringLiteral("old.ve715") });
}

void WindowLogicTest::savesOnlyToARegularFile()
{
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    const QString fifo = m_dir->filePath(QStringLiteral("fifo.ve715"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString &target : { QStringLiteral("/dev/null"), fifo }) {
        const QFileInfo before(target);
        QVERIFY(!window.saveFile(target));
        QVERIFY(
            statusLine(window).startsWith(QStringLiteral("Cannot save %1 : it is a ").arg(target)));
        QVERIFY(!QFileInfo(target).isFile());
        QCOMPARE(window.document().state().filePath(), QString());
    }
}

void WindowLogicTest::leavingAsksToSaveAModifiedForm_data()
{
    QTest::addColumn<QString>("how");    // button, quit or close
    QTest::addColumn<bool>("modified");  // before leaving
    QTest::addColumn<QString>("answer"); // to the question about saving
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("ended");

    const QString save = texts::saveChangesQuestion(QStringLiteral("leave.ve715"));
    const QString exitButton = QStringLiteral("Areyou EXIT) ?");
    const QString closeBox = QStringLiteral("Are you Exit ?");
    QTest::newRow("not modified: the exit question at once")
        << "button" << false << "" << QStringList { exitButton } << true;
    QTest::newRow("Quit asks the Exit button's question")
        << "quit" << false << "" << QStringList { exitButton } << true;
    QTest::newRow("the close box its own")
        << "close" << false << "" << QStringList { closeBox } << true;
    QTest::newRow("Cancel keeps the tool open")
        << "button" << true << "Cancel" << QStringList { save } << false;
    QTest::newRow("Discard goes on to the exit question")
        << "close" << true << "Discard" << QStringList { save, closeBox } << true;
    QTest::newRow("Save saves, then the exit question")
        << "quit" << true << "Save" << QStringList { save, exitButton } << true;
}

void WindowLogicTest::leavingAsksToSaveAModifiedForm()
{
    QFETCH(QString, how);
    QFETCH(bool, modified);
    QFETCH(QString, answer);
    QFETCH(QStringList, questions);
    QFETCH(bool, ended);

    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    const QString file = m_dir->filePath(QStringLiteral("leave.ve715"));
    QVERIFY(window.saveFile(file));
    // The port settings a first Read Config stores, which the exit procedure opens the link with.
    storePortSettings(QStringLiteral("COM1"), QStringLiteral("9600"), QStringLiteral("1"),
        QStringLiteral("n"), QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("2048"),
        QStringLiteral("2048"));
    if (modified)
        typeInto(rig.form().widget(Field::Callsign), QStringLiteral("LEAVE"));
    QCOMPARE(window.isWindowModified(), modified);

    rig.dialogs.saveChoices << ScriptedDialogs::saveChoice(answer);
    rig.dialogs.yesOrNo << true;
    if (how == u"button")
        rig.click(Control::Exit);
    else if (how == u"quit")
        window.actions().quit->trigger();
    else
        window.close();
    rig.settle();

    QCOMPARE(rig.dialogs.texts(), questions);
    QCOMPARE(rig.dialogs.count(ScriptedDialogs::Ask::SaveChanges), modified ? 1 : 0);
    QCOMPARE(rig.programEnded, ended ? 1 : 0);
    // The tracker hears both exit requests of an end, and none when the tool stays.
    QTRY_COMPARE(int(rig.link.sent.count(QByteArray("@EXIT"))), ended ? 2 : 0);
    if (answer == u"Save")
        QCOMPARE(
            loadConfigFile(file).config->fields.text(Field::Callsign), QStringLiteral("LEAVE"));
}

void WindowLogicTest::progressCountsCommandsAndAttempts()
{
    FakeWindowRig rig;
    auto *progress = rig.window->statusBar()->findChild<QProgressBar *>();
    QVERIFY(progress);
    QVERIFY(progress->isHidden());
    const int height = rig.window->height();
    rig.writeWithoutReadFirst();

    // Write: the commands sent of sixteen, seen as each one goes out.
    QList<int> seen;
    QList<int> maxima;
    int hiddenWhileWriting = 0;
    connect(&rig.link, &Link::traffic, rig.window.get(), [&](LinkDirection direction) {
        if (direction != LinkDirection::Sent)
            return;
        maxima << progress->maximum();
        hiddenWhileWriting += progress->isHidden();
        seen << progress->value();
    });
    rig.click(Control::LoadDefault);
    rig.click(Control::WriteConfig);
    QCOMPARE(statusLine(*rig.window), QStringLiteral("Write successful !"));
    QCOMPARE(seen.size(), 16);
    QCOMPARE(maxima, QList<int>(16, 16));
    QCOMPARE(hiddenWhileWriting, 0);
    for (int i = 1; i < seen.size(); ++i)
        QVERIFY2(seen[i] == seen[i - 1] + 1, qPrintable(QString::number(seen[i])));
    QVERIFY(seen.first() <= 1);
    QVERIFY(progress->isHidden());
    QCOMPARE(rig.window->height(), height);
    disconnect(&rig.link, nullptr, rig.window.get(), nullptr);

    // Read against a tracker that does not answer: the attempt of twenty, gone after Stop.
    // Looked at in the wait after the third setup request.
    FakeWindowRig silent({ .answersSetup = false });
    auto *attempts = silent.window->statusBar()->findChild<QProgressBar *>();
    int maximum = 0;
    int value = 0;
    bool hidden = true;
    QString shown;
    silent.afterSend(3, [&] {
        maximum = attempts->maximum();
        value = attempts->value();
        hidden = attempts->isHidden();
        shown = statusLine(*silent.window);
        silent.click(Control::ReadConfig);
    });
    silent.click(Control::ReadConfig);
    QCOMPARE(maximum, 20);
    QVERIFY(!hidden);
    QVERIFY(value >= 2);
    QCOMPARE(
        shown, QStringLiteral("Please restart VE715......Connection %1/20Times......").arg(value));
    QVERIFY(attempts->isHidden());
}

void WindowLogicTest::verifyFindsTheTrackerHoldingTheForm()
{
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    rig.click(Control::LoadDefault);
    const QString file = m_dir->filePath(QStringLiteral("verify.ve715"));
    QVERIFY(window.saveFile(file));
    const FieldRecord before(rig.form());

    QString captionWhileTrying;
    connect(&rig.link, &Link::traffic, &window,
        [&] { captionWhileTrying = rig.form().buttonCaption(Control::ReadConfig); });
    window.actions().verify->trigger();
    rig.settle();
    QCOMPARE(captionWhileTrying, QStringLiteral("Stop"));
    // Write would not send the Virtual GPS text beside an unchecked Virtual GPS.
    QCOMPARE(statusLine(window),
        QStringLiteral("Verify: the tracker holds what the window shows .\r\n"
                       "1 not compared , Write would not send them : Virtual GPS Text ."));
    // The form is as it was: values, enabled states and the version label (the tracker's
    // "VE715 V1.3" is not shown), and nothing is modified or kept for Undo.
    QVERIFY(sameForm(rig.form(), before));
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.document().undoName(), texts::LoadDefaultName());
    QCOMPARE(rig.form().buttonCaption(Control::ReadConfig), QStringLiteral("Read Config"));
    QCOMPARE(rig.link.sent.last(), QByteArray("@DISP"));
}

void WindowLogicTest::verifyNamesAndMarksTheFieldsThatDiffer()
{
    FakeWindowRig rig;
    ConfigWindow &form = rig.form();
    rig.click(Control::LoadDefault);
    form.setText(Field::Callsign, QStringLiteral("DL1ABC"));
    form.setOutputMode(OutputMode::UiOut);
    form.setCheckValue(Field::Beep, CheckValue::Unchecked);
    // Not sent by Write, so not compared: a grey box, the Virtual GPS text beside an unchecked
    // Virtual GPS. Write refuses a frequency it cannot code, which is not compared either. An
    // empty status text is sent, and differs.
    form.setText(Field::StatusText, QString());
    form.setCheckValue(Field::SavePower, CheckValue::Grey);
    form.setText(Field::Frequency, QStringLiteral("144.64"));
    // The same bytes for another spelling of the same number: no difference.
    form.setText(Field::Ssid, QStringLiteral("09"));
    const FieldRecord before(form);

    rig.window->actions().verify->trigger();
    rig.settle();

    const QString result
        = QStringLiteral("Verify: the tracker holds other values for Callsign, Output Mode, "
                         "Status Text, Beep .\r\n"
                         "3 not compared , Write would not send them : Save Power, Virtual GPS "
                         "Text, Tx/Rx .");
    QCOMPARE(statusLine(*rig.window), result);
    QCOMPARE(rig.window->findChild<VerifyWindow *>()->summary(), result);
    QVERIFY(sameForm(form, before));
    QCOMPARE(form.widget(Field::Callsign)->toolTip(), QStringLiteral("The tracker holds: NOCALL"));
    QCOMPARE(form.widget(Control::WaypointOut)->toolTip(),
        QStringLiteral("The tracker holds: KISS Out"));
    QCOMPARE(form.widget(Field::Beep)->toolTip(), QStringLiteral("The tracker holds: checked"));
    // An unmarked field keeps its own explanation.
    QVERIFY(form.widget(Field::Ssid)->toolTip().startsWith(fieldHelp(Field::Ssid)));

    // A mark stays until its field is edited.
    rig.window->show();
    rig.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(rig.window.get()));
    typeInto(form.widget(Field::Callsign), QStringLiteral("NOCALL"));
    QCOMPARE(form.widget(Field::Callsign)->toolTip(), fieldHelp(Field::Callsign));
    QCOMPARE(form.widget(Field::Beep)->toolTip(), QStringLiteral("The tracker holds: checked"));
    QTest::mouseClick(form.widget(Field::Beep), Qt::LeftButton);
    QCOMPARE(form.widget(Field::Beep)->toolTip(), fieldHelp(Field::Beep));
}

void WindowLogicTest::verifyAfterWrite()
{
    FakeWindowRig rig;
    // The start wrote no preferences: the toggles are as they were left.
    QVERIFY(!QFile::exists(Preferences::defaultFilePath()));
    test::playKeepingTracker(rig.link); // which Verify then finds holding what Write sent
    rig.writeWithoutReadFirst();
    QAction *toggle = rig.window->actions().verifyAfterWrite;
    QVERIFY(!toggle->isChecked());
    toggle->trigger();
    QVERIFY(Preferences().verifyAfterWrite()); // kept for the next run

    rig.click(Control::LoadDefault);
    rig.form().setText(Field::Callsign, QStringLiteral("DL1ABC"));
    rig.click(Control::WriteConfig);
    QVERIFY(statusLine(*rig.window)
                .startsWith(QStringLiteral("Verify: the tracker holds what the window shows .")));
    // The write, then Read's exchange: setup requests until the tracker answers, the display
    // request.
    QList<QByteArray> exchange = rig.link.sent.mid(16);
    QVERIFY(exchange.size() >= 2);
    QCOMPARE(exchange.takeLast(), QByteArray("@DISP"));
    QCOMPARE(exchange, QList<QByteArray>(exchange.size(), "@SETUP"));
    QVERIFY(!rig.window->isWindowModified());

    // Off again: a write is the sixteen commands and nothing else.
    toggle->trigger();
    FakeWindowRig plain;
    plain.writeWithoutReadFirst();
    QVERIFY(!plain.window->actions().verifyAfterWrite->isChecked());
    plain.click(Control::LoadDefault);
    plain.click(Control::WriteConfig);
    QCOMPARE(statusLine(*plain.window), QStringLiteral("Write successful !"));
    QCOMPARE(plain.link.sent.size(), 16);
}

// A message wider than the status bar is drawn elided, with the whole text in the tooltip;
// View > Messages lists every message of the run with its time.
void WindowLogicTest::longMessagesAreElidedAndKept()
{
    FakeWindowRig rig;
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QStatusBar *bar = rig.window->statusBar();
    const QString longMessage = texts::FormCleared() + QStringLiteral(" ") + texts::FormCleared();
    bar->showMessage(QStringLiteral("short"));
    QCOMPARE(bar->toolTip(), QString());
    bar->showMessage(longMessage);
    QVERIFY(bar->fontMetrics().horizontalAdvance(longMessage) > bar->width());
    QCOMPARE(bar->currentMessage(), longMessage);
    QCOMPARE(bar->toolTip(), longMessage);
    const QImage drawn = bar->grab().toImage();
    bar->showMessage(QStringLiteral("short"));
    QCOMPARE(bar->toolTip(), QString());

    rig.window->actions().messages->trigger();
    auto *messages = rig.window->findChild<QPlainTextEdit *>();
    QVERIFY(messages);
    const QStringList lines = messages->toPlainText().split(u'\n');
    QVERIFY(lines.size() >= 3);
    static const QRegularExpression timed(
        QStringLiteral("^[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} "));
    for (const QString &line : lines)
        QVERIFY2(timed.match(line).hasMatch(), qPrintable(line));
    QVERIFY(lines.at(lines.size() - 2).endsWith(longMessage));
    bar->showMessage(QStringLiteral("later"));
    QVERIFY(messages->toPlainText().endsWith(QStringLiteral(" later")));

    // What the bar drew of the long message: its text elided.
    QVERIFY(showsElided(*bar, drawn, longMessage));
}

// --log FILE: the window's serial log appends each line it makes to the file, both directions.
void WindowLogicTest::serialLogAppendsToItsFile()
{
    const QString path = m_dir->filePath(QStringLiteral("serial.log"));
    QVERIFY(writeFile(path, "an earlier run\n"));
    FakeWindowRig rig;
    SerialLog &log = rig.window->serialLog();
    QString error;
    QVERIFY2(log.setLogFile(path, &error), qPrintable(error));
    const quint64 before = log.lineCount();
    rig.click(Control::ReadConfig);
    QVERIFY(statusLine(*rig.window).endsWith(QStringLiteral("Read successfully")));

    const QStringList lines = log.linesFrom(before);
    QVERIFY(lines.size() > 17); // the requests, the answers and the seventeen lines
    QCOMPARE(lines.filter(QStringLiteral("-> @DISP")).size(), 1);
    QVERIFY(!lines.filter(QStringLiteral("<- ")).isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
        QStringLiteral("an earlier run\n") + lines.join(u'\n') + u'\n');
}

// A log on a full disk: the Read goes on, and the status bar says once that the log is lost.
void WindowLogicTest::aLostLogIsSaidOnceInTheStatusBar()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("needs /dev/full, a device on which every write fails");
    FakeWindowRig rig;
    SerialLog &log = rig.window->serialLog();
    QVERIFY(log.setLogFile(QStringLiteral("/dev/full")));
    QSignalSpy failed(&log, &SerialLog::fileFailed);
    rig.click(Control::ReadConfig);

    QVERIFY(statusLine(*rig.window).endsWith(QStringLiteral("Read successfully")));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(rig.window->statusBar()->currentMessage(),
        QStringLiteral("The log file /dev/full cannot be written , No space left on device ."));
    QCOMPARE(rig.link.sent, (QList<QByteArray> { "@SETUP", "@SETUP", "@DISP" }));
}

QTEST_MAIN(WindowLogicTest)
#include "tst_windowlogic.moc"
