/*
 * Checks how the main window treats the user's edits and what it tells about them: the question
 * before a form is replaced, templates and region presets, undo, the status bar and closing the
 * log window. Most tests save a file first to give the form a document of its own, then edit it so
 * that it counts as modified, trigger an action and look at fields, dialogs and messages. Answers
 * are queued in rig.dialogs before the action that asks, as the dialogs take them in place of a
 * user.
 */
#include "app/AppTexts.h"
#include "app/FormHistory.h"
#include "app/SerialLogWindow.h"
#include "fields/ConfigFile.h"
#include "tests/app/FakeWindowRig.h"
#include "tests/support/WindowDriver.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace ve715;

// The conventions of a desktop program around the form: nothing replaces unsaved edits
// without asking, what the status bar tells and tool windows.
class WindowConventionsTest : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before each test function and again before each of its data rows, so no row
    // sees the files of another.
    void init();

    void replacingAModifiedFormAsksFirst_data();
    void replacingAModifiedFormAsksFirst();
    void newGivesTheEmptyFormOfStartUp();
    void applyTemplateKeepsCallsignAndSsid_data();
    void applyTemplateKeepsCallsignAndSsid();
    void applyRegionSetsFrequencyAndPathInOneStep();
    void statusBarShowsModifiedAndWhatUndoGaveBack();
    void statusBarSaysAReadWasStopped();
    void serialLogWindowCloses_data();
    void serialLogWindowCloses();

private:
    // Replaced in init; the directory and what was saved in it are removed with the old object.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void WindowConventionsTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void WindowConventionsTest::replacingAModifiedFormAsksFirst_data()
{
    QTest::addColumn<QString>("how"); // recent, drop or new
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("replaced");

    // Three ways to replace the form times three answers give nine rows. Only Cancel keeps the
    // form; Save and Discard both let it be replaced and differ in what the file holds afterwards.
    for (const char *how : { "recent", "drop", "new" }) {
        QTest::addRow("%s, Cancel keeps the edits", how) << how << "Cancel" << false;
        QTest::addRow("%s, Discard drops them", how) << how << "Discard" << true;
        QTest::addRow("%s, Save keeps them in the file", how) << how << "Save" << true;
    }
}

void WindowConventionsTest::replacingAModifiedFormAsksFirst()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, replaced);

    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    const QString other = m_dir->filePath(QStringLiteral("club.ve715"));
    const QString own = m_dir->filePath(QStringLiteral("own.ve715"));
    rig.click(Control::LoadDefault);
    // The order matters: the last file saved is the form's document, so the question must name
    // own.ve715, while club.ve715 is known as a recent file. Both hold the Callsign NOCALL.
    QVERIFY(window.saveFile(other));
    QVERIFY(window.saveFile(own));
    typeInto(rig.form().widget(Field::Callsign), QStringLiteral("EDITED"));
    QVERIFY(window.isWindowModified());

    rig.dialogs.saveChoices << ScriptedDialogs::saveChoice(answer);
    if (how == u"recent") {
        QMenu *recent = window.actions().openRecent;
        // The entries are made when the menu is about to open, so the signal is sent by hand in
        // place of opening it.
        emit recent->aboutToShow();
        QAction *clubEntry = nullptr;
        for (QAction *action : recent->actions()) {
            // Only the end is compared, since an entry may have more text before the file name.
            if (action->text().endsWith(QStringLiteral("club.ve715")))
                clubEntry = action;
        }
        QVERIFY(clubEntry);
        clubEntry->trigger();
    } else if (how == u"drop") {
        dropFile(&window, other);
    } else {
        window.actions().newForm->trigger();
    }

    QCOMPARE(rig.dialogs.asked.size(), 1);
    QCOMPARE(rig.dialogs.asked.first().ask, ScriptedDialogs::Ask::SaveChanges);
    QCOMPARE(rig.dialogs.asked.first().text, texts::saveChangesQuestion("own.ve715"));
    const QString callsign = rig.form().text(Field::Callsign);
    // Both sides are truth values: the edit is still there exactly when the form was not replaced,
    // and the same goes for the modified state.
    QCOMPARE(callsign == u"EDITED", !replaced);
    QCOMPARE(window.isWindowModified(), !replaced);
    // Save wrote the edits to the form's own file before it was replaced.
    const QString saved = loadConfigFile(own).config->fields.text(Field::Callsign);
    // Only Save may have touched the file. Cancel and Discard leave the NOCALL it was saved with.
    QCOMPARE(saved, answer == u"Save" ? QStringLiteral("EDITED") : QStringLiteral("NOCALL"));
}

// New must give the form as it was before anything was loaded, with one exception: the version
// text of the tracker last read stays. Write is disabled again, as it was enabled only by the
// Read.
void WindowConventionsTest::newGivesTheEmptyFormOfStartUp()
{
    FakeWindowRig rig;
    // Copied before the Read, as the form itself is about to change.
    const FieldRecord startUp(rig.form());
    rig.click(Control::ReadConfig);
    QVERIFY(rig.form().isControlEnabled(Control::WriteConfig));
    QVERIFY(rig.window->isWindowModified());

    rig.dialogs.saveChoices << WindowDialogs::SaveChoice::Discard;
    rig.window->actions().newForm->trigger();
    FieldRecord expected = startUp;
    expected.setVersionText(rig.form().versionText()); // names the tracker last read
    QVERIFY(sameForm(rig.form(), expected));
    // Makes sure there was a version text to keep; with an empty one the comparison above would
    // prove nothing about it.
    QVERIFY(!rig.form().versionText().isEmpty());
    QVERIFY(!rig.window->isWindowModified());
    QVERIFY(!rig.form().isControlEnabled(Control::WriteConfig));
    // The title holds Qt's [*] placeholder for the modified mark, so only the part before the
    // bracket is compared.
    QCOMPARE(rig.window->windowTitle().section(u'[', 0, 0), texts::Untitled());

    // Undo gives back the read, which Write may send again.
    rig.window->actions().undo->trigger();
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("NOCALL"));
    // The undo has to bring back more than the fields: the right to write belongs to the form that
    // was read.
    QVERIFY(rig.form().isControlEnabled(Control::WriteConfig));
}

// There is no Save row here; only whether the question lets the template through is told apart.
void WindowConventionsTest::applyTemplateKeepsCallsignAndSsid_data()
{
    QTest::addColumn<QString>("answer"); // to the question on the modified form
    QTest::addColumn<bool>("applied");

    QTest::newRow("Cancel keeps the form as it is") << "Cancel" << false;
    QTest::newRow("Discard applies the club's file") << "Discard" << true;
}

// A club's file over the user's own configuration: every field but Callsign and Ssid comes
// from the file (one it lacks them), the form stays the document of the user's file, and
// Undo gives it back.
void WindowConventionsTest::applyTemplateKeepsCallsignAndSsid()
{
    QFETCH(QString, answer);
    QFETCH(bool, applied);

    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    const QString own = m_dir->filePath(QStringLiteral("own.ve715"));
    const QString club = m_dir->filePath(QStringLiteral("club.ve715"));
    rig.click(Control::LoadDefault);
    rig.form().setText(Field::StatusText, QStringLiteral("CLUB NET"));
    rig.form().setCheckValue(Field::Beep, CheckValue::Unchecked);
    QVERIFY(window.saveFile(club));
    // Takes the club's values out again, so that own.ve715 differs from the club's file in Status
    // Text, Beep and Ssid. It asks nothing, because the form has just been saved.
    rig.click(Control::LoadDefault);
    rig.form().setText(Field::Ssid, QStringLiteral("7"));
    QVERIFY(window.saveFile(own));
    typeInto(rig.form().widget(Field::Callsign), QStringLiteral("DL1ABC"));
    // Taken after the typed Callsign: both Cancel and the later undo must give back this unsaved
    // state and not the saved file.
    const FieldRecord before(rig.form());

    rig.dialogs.saveChoices << ScriptedDialogs::saveChoice(answer);
    // Queued for both rows, but after Cancel it must stay unused: the file is asked for only once
    // the question has been passed.
    rig.dialogs.files << club;
    window.actions().applyTemplate->trigger();
    QCOMPARE(rig.dialogs.count(ScriptedDialogs::Ask::SaveChanges), 1);
    QCOMPARE(rig.dialogs.asked.first().text, texts::saveChangesQuestion("own.ve715"));
    QCOMPARE(rig.dialogs.count(ScriptedDialogs::Ask::FileToOpen), applied ? 1 : 0);
    if (!applied) {
        QCOMPARE(differingFields(rig.form(), before), QList<Field>());
        return;
    }

    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("DL1ABC"));
    QCOMPARE(rig.form().text(Field::Ssid), QStringLiteral("7"));
    QCOMPARE(rig.form().text(Field::StatusText), QStringLiteral("CLUB NET"));
    QCOMPARE(rig.form().checkValue(Field::Beep), CheckValue::Unchecked);
    QCOMPARE(rig.form().statusText(), QStringLiteral("Applied club.ve715 ."));
    // Ssid differed between the two files as well, yet it is listed as kept and not as changed.
    QCOMPARE(window.statusBar()->currentMessage(),
        QStringLiteral("Changed : Status Text, Beep . Callsign DL1ABC and Ssid 7 kept from the "
                       "form ."));
    QCOMPARE(window.document().state().filePath(), own);
    // The values came from another file, so the form no longer matches own.ve715 and has to be
    // saved there by the user.
    QVERIFY(window.isWindowModified());
    // The club's file is as it was.
    QCOMPARE(loadConfigFile(club).config->fields.text(Field::Callsign), QStringLiteral("NOCALL"));

    window.actions().undo->trigger();
    QCOMPARE(differingFields(rig.form(), before), QList<Field>());

    // A file without some fields leaves the form's values of them as they are, and does not
    // call them left empty.
    rig.form().setText(Field::DelayTime, QStringLiteral("0600"));
    const QString lacks = m_dir->filePath(QStringLiteral("lacks.ve715"));
    // Builds the file from the club's own bytes by dropping the lines of three fields. This relies
    // on each field standing on one line that begins with its quoted name, after any indent.
    QByteArray bytes = configBytes(loadConfigFile(club).config->fields, QString());
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeIf([](const QByteArray &line) {
        return line.trimmed().startsWith("\"Callsign\"") || line.trimmed().startsWith("\"Ssid\"")
            || line.trimmed().startsWith("\"DelayTime\"");
    });
    QFile file(lacks);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n'));
    // Closing writes out what is still buffered; the window reads the file right after.
    file.close();
    QVERIFY(window.applyTemplate(lacks));
    QCOMPARE(rig.form().text(Field::Callsign), QStringLiteral("DL1ABC"));
    QCOMPARE(rig.form().text(Field::DelayTime), QStringLiteral("0600"));
    // The whole line is compared, so a remark on the missing fields would fail here.
    QCOMPARE(rig.form().statusText(), QStringLiteral("Applied lacks.ve715 ."));
}

// A region's preset over a modified form: no question, only Frequency and Digi Path change,
// the form stays modified and the document of its own file, and one Undo gives it back.
void WindowConventionsTest::applyRegionSetsFrequencyAndPathInOneStep()
{
    FakeWindowRig rig;
    MainWindow &window = *rig.window;
    const QString own = m_dir->filePath(QStringLiteral("own.ve715"));
    rig.click(Control::LoadDefault);
    QVERIFY(window.saveFile(own));
    typeInto(rig.form().widget(Field::Callsign), QStringLiteral("DL1ABC"));
    rig.form().setText(Field::DelayTime, QStringLiteral("0600"));
    // The snapshot holds two unsaved edits, Callsign and DelayTime. Neither is part of a preset,
    // so both must still be there after it.
    const FieldRecord before(rig.form());

    // The menu lists the installed presets by caption.
    QMenu *menu = window.actions().applyRegion;
    emit menu->aboutToShow();
    QStringList captions;
    QAction *europe = nullptr;
    for (QAction *action : menu->actions()) {
        captions << action->text();
        if (action->text() == u"Europe, few digipeaters")
            europe = action;
    }
    // More presets than these may be listed, and their order is free; a missing one is named in
    // the failure.
    for (const char *caption : { "Europe and Africa", "North America", "China", "Japan",
             "Australia", "New Zealand", "Argentina", "Brazil", "South Korea" })
        QVERIFY2(captions.contains(QLatin1StringView(caption)), caption);
    QVERIFY(europe);

    europe->trigger();
    QCOMPARE(rig.dialogs.asked.size(), 0);
    // The list must match exactly, so a preset that touched a third field would fail here.
    QCOMPARE(
        differingFields(before, rig.form()), (QList<Field> { Field::DigiPath, Field::Frequency }));
    QCOMPARE(rig.form().text(Field::Frequency), QStringLiteral("144.8000"));
    QCOMPARE(rig.form().text(Field::DigiPath), QStringLiteral("WIDE1-1 WIDE2-2"));
    QCOMPARE(rig.form().statusText(), QStringLiteral("Applied Europe, few digipeaters ."));
    // The message uses the names the form shows, where Frequency is called Tx/Rx.
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Changed : Digi Path, Tx/Rx ."));
    QCOMPARE(window.document().state().filePath(), own);
    QVERIFY(window.isWindowModified());

    QCOMPARE(window.document().undoName(), texts::ApplyRegionName());
    window.actions().undo->trigger();
    // One undo must take back both fields, and no more: the edits made before the preset stay.
    QVERIFY(sameForm(rig.form(), before));
}

void WindowConventionsTest::statusBarShowsModifiedAndWhatUndoGaveBack()
{
    FakeWindowRig rig;
    rig.window->show();
    // isVisible is true only when the parents are visible too, so the window must be on the screen
    // before the label can be judged.
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    QLabel *modified = nullptr;
    // Found by its text while it is still hidden. The pointer is kept, as the same label has to
    // appear and go again.
    for (QLabel *label : rig.window->statusBar()->findChildren<QLabel *>()) {
        if (label->text() == texts::Modified())
            modified = label;
    }
    QVERIFY(modified);
    QVERIFY(!modified->isVisible());

    rig.click(Control::LoadDefault);
    QVERIFY(modified->isVisible());
    // Back at the state of the start, which was not modified, so the label must go as well.
    rig.window->actions().undo->trigger();
    QVERIFY(!modified->isVisible());
    QCOMPARE(rig.window->statusBar()->currentMessage(), texts::undone(texts::LoadDefaultName()));
}

// A stop leaves the form's status line as the tool always left it; the status bar says what
// was stopped, a Read or a Verify.
void WindowConventionsTest::statusBarSaysAReadWasStopped()
{
    // With no answer to the setup request the attempts go on, so the run can end only by the stop
    // within this test.
    FakeWindowRig rig({ .answersSetup = false });
    // Both runs share one rig, so the second also shows that a stopped Read does not keep a Verify
    // from starting or being stopped.
    for (const bool verify : { false, true }) {
        // Stop at the second setup request of this run, inside the wait after it.
        rig.afterSend(int(rig.link.sent.size()) + 2, [&rig] { rig.click(Control::ReadConfig); });
        if (verify)
            rig.window->actions().verify->trigger();
        else
            rig.click(Control::ReadConfig);
        rig.settle();
        QCOMPARE(rig.window->statusBar()->currentMessage(),
            verify ? texts::VerifyStopped() : texts::ReadStopped());
    }
}

void WindowConventionsTest::serialLogWindowCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Ctrl+W") << "Ctrl+W";
    QTest::newRow("its Close button") << "Close";
}

// Each way to close must hide the window; the two keys go to the focused widget and not to the
// window, so a child that kept the key to itself would fail the test.
void WindowConventionsTest::serialLogWindowCloses()
{
    QFETCH(QString, how);
    FakeWindowRig rig;
    rig.window->show();
    rig.window->actions().serialLog->trigger();
    // Looked for only after the action, and among the main window's children, so the log window
    // has to be one of them.
    auto *log = rig.window->findChild<SerialLogWindow *>();
    QVERIFY(log);
    // Until the window is active, focusWidget may be null or belong to the main window, and the
    // keys would go astray.
    QVERIFY(QTest::qWaitForWindowActive(log));
    if (how == u"Esc") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else if (how == u"Ctrl+W") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
    } else {
        QPushButton *close = nullptr;
        for (QPushButton *button : log->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Close"))
                close = button;
        }
        QVERIFY(close);
        close->click();
    }
    QVERIFY(!log->isVisible());
}

QTEST_MAIN(WindowConventionsTest)
#include "tst_windowconventions.moc"
