/*
 * Drives the main window's symbol picker and position editor by key presses, then reads the form
 * to see what they wrote. Each test builds its own MainWindowRig and loads the factory values, so
 * the expected texts all start from the same fields. The helpers trigger a menu action and wait
 * for its dialog; after the closing key a test waits until the dialog is no longer a child of the
 * window, and only then looks at the fields or undoes the step. The symbol pictures are the one
 * state that outlives a rig, which makes the order of the test slots matter.
 */
#include "aprs/SymbolPictures.h"
#include "editor/PositionEditor.h"
#include "editor/SymbolArt.h"
#include "editor/SymbolPicker.h"
#include "tests/app/MainWindowRig.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolTip>

#include <algorithm>

using namespace ve715;

// Edit > Choose Symbol… and Edit > Virtual GPS Position…, driven by the keyboard as a user
// drives them, each one step of Undo; and the symbol's name where Symbol and Overlay show.
class AprsEditsTest : public QObject {
    Q_OBJECT

private slots:
    // Has to stay the first slot: Qt Test runs slots in the order of their declaration, and the
    // pictures stay loaded for the whole process, so after another test's picker the check that
    // none are loaded would fail.
    void picturesWaitForTheFirstPicker();
    void pickerFiltersByNameAndSetsSymbolAndOverlay();
    void arrowKeysMoveThroughWhatTheFilterLeaves();
    void withVirtualGpsThePickerEditsTheVirtualGpsText();
    void positionEditorDecodesAndWritesTheText();
    void positionEditorExplainsATextItCannotDecode();
    void symbolAndOverlayDescribeTheirSymbol();
    void withoutPicturesNamesShowAlone();
};

namespace {

// Gives the visible dialog, or nullptr when it does not show within Qt's default wait. The action
// has to return with the dialog still open, since the polling starts only after trigger().
// findChild() takes the first dialog of the type, so an earlier one must be gone before this is
// called again.
template <typename Dialog> Dialog *openDialog(MainWindowRig &rig, QAction *action)
{
    action->trigger();
    Dialog *dialog = nullptr;
    if (!QTest::qWaitFor([&] {
            dialog = rig.window->findChild<Dialog *>();
            return dialog && dialog->isVisible();
        }))
        return nullptr;
    return QTest::qWaitForWindowExposed(dialog) ? dialog : nullptr;
}

SymbolPicker *openPicker(MainWindowRig &rig)
{
    return openDialog<SymbolPicker>(rig, rig.window->actions().chooseSymbol);
}

QLineEdit *filterOf(SymbolPicker *picker)
{
    return picker->findChild<QLineEdit *>(QStringLiteral("symbolFilter"));
}

QListView *listOf(SymbolPicker *picker)
{
    return picker->findChild<QListView *>(QStringLiteral("symbolList"));
}

// The names a screen reader reads for the symbols the picker shows. The offscreen platform has
// no accessibility bridge to tell the list's interface of a filter's changes, so it is asked
// anew.
QStringList spokenNames(SymbolPicker *picker)
{
    QStringList names;
    // Qt keeps one interface per widget, so the first query may give the one made before the
    // filter changed. It is fetched only for its id, to delete it; the second query then builds a
    // new one from the rows shown now.
    if (QAccessibleInterface *stale = QAccessible::queryAccessibleInterface(listOf(picker)))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(stale));
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(listOf(picker));
    for (int i = 0; list && i < list->childCount(); ++i)
        names << list->child(i)->text(QAccessible::Name);
    return names;
}

void loadDefaults(MainWindowRig &rig)
{
    rig.click(Control::LoadDefault);
}

// The window shown, with the factory values.
bool shownWithDefaults(MainWindowRig &rig)
{
    // Reported as a bool because a QVERIFY in here would only leave this helper; the test's own
    // QVERIFY around the call is what ends the test.
    if (!rig.ready())
        return false;
    rig.window->show();
    loadDefaults(rig);
    return QTest::qWaitForWindowExposed(rig.window.get());
}

} // namespace

void AprsEditsTest::picturesWaitForTheFirstPicker()
{
    MainWindowRig rig;
    QVERIFY(rig.ready());
    rig.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(rig.window.get()));
    loadDefaults(rig);
    QVERIFY(!symbolPicturesLoaded());
    SymbolPicker *picker = openPicker(rig);
    QVERIFY(picker);
    QVERIFY(symbolPicturesLoaded());
    QTest::keyClick(filterOf(picker), Qt::Key_Escape);
    // Waits for the picker to be gone as a child of the window, not merely hidden. Otherwise a
    // later openPicker() could find the closed one and wait for it in vain.
    QTRY_VERIFY(!rig.window->findChild<SymbolPicker *>());
    QCOMPARE(rig.form().text(Field::Overlay), ">");
}

void AprsEditsTest::pickerFiltersByNameAndSetsSymbolAndOverlay()
{
    MainWindowRig rig;
    QVERIFY(shownWithDefaults(rig));
    SymbolPicker *picker = openPicker(rig);
    QVERIFY(picker);
    // It opens on the form's symbol.
    QCOMPARE(picker->chosen(), std::optional(aprs::Symbol { u'/', u'>' }));
    QVERIFY(spokenNames(picker).contains("Car in the primary table"));

    QTest::keyClicks(filterOf(picker), QStringLiteral("bic"));
    QCOMPARE(spokenNames(picker), QStringList { "Bicycle in the primary table" });
    // The pictures file may be absent where the tests run, so an icon is asked for only if the
    // file exists; the names are checked either way.
    if (QFile::exists(aprs::defaultSymbolPicturesPath())) {
        QVERIFY(!listOf(picker)->model()->index(0, 0).data(Qt::DecorationRole).isNull());
    }
    // No arrow key comes first: filtering alone has to leave the bicycle chosen for Return to take
    // it.
    QTest::keyClick(filterOf(picker), Qt::Key_Return);
    QTRY_VERIFY(!rig.window->findChild<SymbolPicker *>());
    // Field::Symbol holds the table's character and Field::Overlay the code within that table, so
    // "/" and "b" together are the primary table's bicycle.
    QCOMPARE(rig.form().text(Field::Symbol), "/");
    QCOMPARE(rig.form().text(Field::Overlay), "b");
    QVERIFY(rig.window->document().state().isModified());

    // One step of Undo gives both back.
    QCOMPARE(rig.window->document().undoName(), "Choose Symbol");
    rig.window->actions().undo->trigger();
    QCOMPARE(rig.form().text(Field::Symbol), "/");
    QCOMPARE(rig.form().text(Field::Overlay), ">");
    // With Load Default on top of the undo stack again, the picker is shown to have added exactly
    // one step for its two fields.
    QCOMPARE(rig.window->document().undoName(), "Load Default");
}

void AprsEditsTest::arrowKeysMoveThroughWhatTheFilterLeaves()
{
    MainWindowRig rig;
    QVERIFY(shownWithDefaults(rig));
    SymbolPicker *picker = openPicker(rig);
    QVERIFY(picker);
    // The primary table's truck and truck stop, the alternate table's truck.
    QTest::keyClicks(filterOf(picker), QStringLiteral("TRUCK"));
    QCOMPARE(spokenNames(picker),
        QStringList({ "Truck in the primary table", "Truck stop in the primary table",
            "Truck in the alternate table" }));
    QCOMPARE(picker->chosen(), std::optional(aprs::Symbol { u'/', u'k' }));
    QTest::keyClick(filterOf(picker), Qt::Key_Right);
    QTest::keyClick(filterOf(picker), Qt::Key_Right);
    QCOMPARE(picker->chosen(), std::optional(aprs::Symbol { u'\\', u'u' }));
    QTest::keyClick(filterOf(picker), Qt::Key_Left);
    QCOMPARE(picker->chosen(), std::optional(aprs::Symbol { u'/', u't' }));
    QTest::keyClick(filterOf(picker), Qt::Key_Enter);
    QTRY_VERIFY(!rig.window->findChild<SymbolPicker *>());
    QCOMPARE(rig.form().text(Field::Overlay), "t");

    // A filter that leaves nothing picks nothing.
    picker = openPicker(rig);
    QVERIFY(picker);
    QTest::keyClicks(filterOf(picker), QStringLiteral("no such symbol"));
    QVERIFY(spokenNames(picker).isEmpty());
    QVERIFY(!picker->chosen());
    // Return is pressed with nothing chosen, and the form has to keep its "t" through this and the
    // Escape that follows.
    QTest::keyClick(filterOf(picker), Qt::Key_Return);
    QTest::keyClick(filterOf(picker), Qt::Key_Escape);
    QTRY_VERIFY(!rig.window->findChild<SymbolPicker *>());
    QCOMPARE(rig.form().text(Field::Overlay), "t");
}

void AprsEditsTest::withVirtualGpsThePickerEditsTheVirtualGpsText()
{
    MainWindowRig rig;
    QVERIFY(shownWithDefaults(rig));
    rig.form().setCheckValue(Field::VirtualGps, CheckValue::Checked);
    SymbolPicker *picker = openPicker(rig);
    QVERIFY(picker);
    // It says what it edits, and opens on the text's repeater.
    QVERIFY(picker->findChild<QLabel *>()->text().contains("Virtual GPS is checked"));
    QCOMPARE(picker->chosen(), std::optional(aprs::Symbol { u'/', u'r' }));
    QTest::keyClicks(filterOf(picker), QStringLiteral("lighthouse"));
    QTest::keyClick(filterOf(picker), Qt::Key_Return);
    QTRY_VERIFY(!rig.window->findChild<SymbolPicker *>());
    // Only the symbol's two characters change: the table character between latitude and longitude
    // goes from "/" to "\", and the code after the E from "r" to "L". The position, the PHG part
    // and the form's own Symbol and Overlay stay as they were.
    QCOMPARE(rig.form().text(Field::VirtualGpsText), "!3035.00N\\11417.00ELPHG1010");
    QCOMPARE(rig.form().text(Field::Symbol), "/");
    QCOMPARE(rig.form().text(Field::Overlay), ">");

    rig.window->actions().undo->trigger();
    QCOMPARE(rig.form().text(Field::VirtualGpsText), "!3035.00N/11417.00ErPHG1010");
    QCOMPARE(rig.form().checkValue(Field::VirtualGps), CheckValue::Checked);
}

void AprsEditsTest::positionEditorDecodesAndWritesTheText()
{
    MainWindowRig rig;
    QVERIFY(shownWithDefaults(rig));
    auto *editor = openDialog<PositionEditor>(rig, rig.window->actions().virtualGpsPosition);
    QVERIFY(editor);
    const auto box = [editor](const char *name) {
        return editor->findChild<QLineEdit *>(QLatin1StringView(name));
    };
    // The factory text, decoded.
    QCOMPARE(box("latitude")->text(), "30 35.00");
    QCOMPARE(editor->findChild<QComboBox *>("northSouth")->currentText(), "N");
    QCOMPARE(box("longitude")->text(), "114 17.00");
    QVERIFY(editor->findChild<QCheckBox *>("sendPhg")->isChecked());
    // The PHG digits decode one by one: power is the digit squared, height 10 ft doubled as often
    // as the digit says, gain the digit in dB, direction the digit times 45°. So 1010 is 1 W, 10
    // ft, 1 dB and no direction.
    QCOMPARE(editor->findChild<QDoubleSpinBox *>("watts")->value(), 1.0);
    QCOMPARE(editor->findChild<QDoubleSpinBox *>("feet")->value(), 10.0);
    QCOMPARE(editor->text(), "!3035.00N/11417.00ErPHG1010");
    QCOMPARE(editor->findChild<QLabel *>("length")->text(), "27 of 27 characters.");

    // New York in decimal degrees, the west by its list; 5 W at 20 ft, 3 dB towards the east.
    QTest::keyClick(box("latitude"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box("latitude"), QStringLiteral("40.7128"));
    QTest::keyClick(box("longitude"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box("longitude"), QStringLiteral("74.006"));
    QTest::keyClick(editor->findChild<QComboBox *>("eastWest"), Qt::Key_Down);
    auto *watts = editor->findChild<QDoubleSpinBox *>("watts");
    watts->selectAll();
    QTest::keyClicks(watts, QStringLiteral("5"));
    auto *feet = editor->findChild<QDoubleSpinBox *>("feet");
    feet->selectAll();
    QTest::keyClicks(feet, QStringLiteral("20"));
    auto *decibels = editor->findChild<QDoubleSpinBox *>("decibels");
    decibels->selectAll();
    QTest::keyClicks(decibels, QStringLiteral("3"));
    // Two steps down from the factory's 0 reach digit 2, which is 2 × 45 = 90°, east.
    QTest::keyClick(editor->findChild<QComboBox *>("direction"), Qt::Key_Down);
    QTest::keyClick(editor->findChild<QComboBox *>("direction"), Qt::Key_Down);
    // 5 W rounds to 4 W, the nearest code, which it says.
    QCOMPARE(editor->text(), "!4042.77N/07400.36WrPHG2132");
    QCOMPARE(
        editor->findChild<QLabel *>("phgGives")->text(), "PHG2132 gives 4 W, 20 ft, 3 dB, 90°.");
    QCOMPARE(box("result")->text(), editor->text());
    // The text already fills the 27 characters, so one letter of comment makes 28. The editor says
    // so rather than refusing the key, and Backspace brings the text back to 27 before Return
    // writes it.
    QTest::keyClick(box("comment"), Qt::Key_A);
    QCOMPARE(editor->findChild<QLabel *>("length")->text(),
        "28 characters: the window's box takes 27, the tracker may keep fewer.");
    QTest::keyClick(box("comment"), Qt::Key_Backspace);
    QTest::keyClick(box("comment"), Qt::Key_Return);
    QTRY_VERIFY(!rig.window->findChild<PositionEditor *>());
    QCOMPARE(rig.form().text(Field::VirtualGpsText), "!4042.77N/07400.36WrPHG2132");
    QVERIFY(rig.window->document().state().isModified());

    QCOMPARE(rig.window->document().undoName(), "Virtual GPS Position");
    rig.window->actions().undo->trigger();
    QCOMPARE(rig.form().text(Field::VirtualGpsText), "!3035.00N/11417.00ErPHG1010");
}

void AprsEditsTest::positionEditorExplainsATextItCannotDecode()
{
    MainWindowRig rig;
    QVERIFY(shownWithDefaults(rig));
    // The X is character 9 counted from 1: the "!" is the first and 3035.00 takes the second to
    // the eighth.
    rig.form().setText(Field::VirtualGpsText, QStringLiteral("!3035.00X/11417.00Er"));
    auto *editor = openDialog<PositionEditor>(rig, rig.window->actions().virtualGpsPosition);
    QVERIFY(editor);
    const QList<QLabel *> labels = editor->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->isVisible()
            && label->text()
            == "The present text \"!3035.00X/11417.00Er\" is not a position at character 9: "
               "The latitude ends with N or S. OK replaces it.";
    }));
    // Nothing to write until a position is given.
    QVERIFY(editor->text().isEmpty());
    // While text() is empty, Return must leave the editor open, so that an unreadable text is
    // never replaced by nothing.
    QTest::keyClick(editor->findChild<QLineEdit *>("latitude"), Qt::Key_Return);
    QVERIFY(editor->isVisible());
    // 91 is beyond the pole, so even with a longitude given there is no text. Backspace then
    // leaves 9, which is written as 0900.00.
    QTest::keyClicks(editor->findChild<QLineEdit *>("latitude"), QStringLiteral("91"));
    QTest::keyClicks(editor->findChild<QLineEdit *>("longitude"), QStringLiteral("0"));
    QVERIFY(editor->text().isEmpty());
    QTest::keyClick(editor->findChild<QLineEdit *>("latitude"), Qt::Key_Backspace);
    // The form's own symbol, a car.
    QCOMPARE(editor->text(), "!0900.00N/00000.00E>");
    QTest::keyClick(editor->findChild<QLineEdit *>("latitude"), Qt::Key_Escape);
    QTRY_VERIFY(!rig.window->findChild<PositionEditor *>());
    QCOMPARE(rig.form().text(Field::VirtualGpsText), "!3035.00X/11417.00Er");
}

void AprsEditsTest::symbolAndOverlayDescribeTheirSymbol()
{
    MainWindowRig rig;
    QVERIFY(shownWithDefaults(rig));
    QWidget *symbol = rig.form().widget(Field::Symbol);
    QWidget *overlay = rig.form().widget(Field::Overlay);
    // Only the first check waits; Overlay's description is then read at once, so both fields have
    // to be updated together.
    QTRY_VERIFY(symbol->accessibleDescription().endsWith("Now: Car in the primary table."));
    QVERIFY(overlay->accessibleDescription().startsWith("Overlay holds the code"));
    QVERIFY(overlay->accessibleDescription().endsWith("Now: Car in the primary table."));
    rig.form().setText(Field::Overlay, QStringLiteral("b"));
    QTRY_VERIFY(overlay->accessibleDescription().endsWith("Now: Bicycle in the primary table."));

    // The tooltip: the picture and the same words, under what Verify marked there.
    overlay->setToolTip(QStringLiteral("The tracker holds: >"));
    // The event is sent directly, in place of a mouse resting on the field, with the same point in
    // the field's and in global coordinates.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), overlay->mapToGlobal(QPoint(2, 2)));
    QCoreApplication::sendEvent(overlay, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    // The tooltip is rich text, so the plain mark set above has to be escaped: its ">" must arrive
    // as "&gt;".
    QVERIFY2(QToolTip::text().startsWith("<p>The tracker holds: &gt;</p>"),
        qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains("Now: Bicycle in the primary table."));
    QCOMPARE(QToolTip::text().contains("<img src=\"data:image/png;base64,"),
        QFile::exists(aprs::defaultSymbolPicturesPath()));
    QToolTip::hideText();

    rig.form().setCheckValue(Field::VirtualGps, CheckValue::Checked);
    QTRY_VERIFY(symbol->accessibleDescription().endsWith(
        "the tracker sends the Virtual GPS text's symbol instead: Repeater in the primary "
        "table."));
    // An empty Overlay leaves no code to name, and the description has to say so even while
    // Virtual GPS is checked.
    rig.form().setText(Field::Overlay, QString());
    QTRY_VERIFY(overlay->accessibleDescription().contains("Now it names no symbol."));
}

void AprsEditsTest::withoutPicturesNamesShowAlone()
{
    // Set before the picker opens, as the earlier tests have already loaded pictures in this
    // process and the new path has to take their place.
    useSymbolPicturesFile(QStringLiteral("/nonexistent/symbols.dat"));
    MainWindowRig rig;
    QVERIFY(shownWithDefaults(rig));
    SymbolPicker *picker = openPicker(rig);
    QVERIFY(picker);
    const QModelIndex first = listOf(picker)->model()->index(0, 0);
    // Holds for a missing decoration as well as for an empty icon, since a QVariant without an
    // icon converts to a null QIcon.
    QVERIFY(first.data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(first.data(Qt::DisplayRole).toString(), "Police or sheriff\n/!");
    QTest::keyClicks(filterOf(picker), QStringLiteral("sheriff"));
    QTest::keyClick(filterOf(picker), Qt::Key_Return);
    QTRY_VERIFY(!rig.window->findChild<SymbolPicker *>());
    QCOMPARE(rig.form().text(Field::Overlay), "!");
    // Nothing calls the missing pictures an error.
    QVERIFY(!rig.window->statusBar()->currentMessage().contains("symbols.dat"));
    // The path belongs to the process and not to the rig, so it is put back for whatever opens a
    // picker next.
    useSymbolPicturesFile(aprs::defaultSymbolPicturesPath());
}

QTEST_MAIN(AprsEditsTest)
#include "tst_aprsedits.moc"
