/*
 * Runs a ConfigWindow through start-up, program calls, simulated keys and simulated clicks, and
 * compares what it then shows, enables and signals. Each test builds its own window and calls
 * runStartUp first, so nothing carries over between tests except the clipboard. Enabled states are
 * compared as whole maps, so a control changed by mistake fails a test that does not name it.
 * Tests that need keyboard focus or an open list first show the window with showActive. Functions
 * ending in _data supply the rows for the test of the same name.
 */
#include "editor/ConfigWindow.h"
#include "fields/FieldTable.h"
#include "tests/support/WindowDriver.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <map>

using namespace ve715;

namespace {

// Kept by hand: startsAsDescribed and the "every field holding another value" row of loadDefault
// loop over this list, so a text field left out here is silently skipped by both.
constexpr Field AllTextFields[] = {
    Field::Callsign,
    Field::Ssid,
    Field::DigiPath,
    Field::PttDelay,
    Field::Symbol,
    Field::Overlay,
    Field::TransMode,
    Field::DelayTime,
    Field::StatusText,
    Field::CommentText,
    Field::MapFixLon,
    Field::MapFixLat,
    Field::VirtualGpsText,
    Field::Frequency,
};
constexpr Field AllCheckFields[] = { Field::MicE, Field::DigiEnable, Field::SavePower,
    Field::MapFix, Field::VirtualGps, Field::Beep };

// The controls that the enabling rules and start-up touch; every other one stays enabled.
using Enabled = std::map<ControlId, bool>;

// Every Field and every Control, all set to true. The casts rely on both enums counting up from 0
// without gaps to FieldCount and ControlCount. The map is built on the first call, which comes
// from the constants below, before main runs.
const Enabled &allEnabled()
{
    static const Enabled all = [] {
        Enabled enabled;
        for (int f = 0; f < FieldCount; ++f)
            enabled[static_cast<Field>(f)] = true;
        for (int c = 0; c < ControlCount; ++c)
            enabled[static_cast<Control>(c)] = true;
        return enabled;
    }();
    return all;
}

// Overrides a copy of the full map, so an expectation also claims that each control it does not
// name is enabled. Given only { Ctcss, false }, the result still demands that Ssid, Exit and all
// the rest are enabled.
Enabled enabledWith(const Enabled &changes)
{
    Enabled enabled = allEnabled();
    for (const auto &[control, state] : changes)
        enabled[control] = state;
    return enabled;
}

// Stops at the first control in the wrong state and names it. QFAIL returns from this helper only:
// the test is marked as failed, but the lines after the call still run.
void verifyEnabled(const ConfigWindow &window, const Enabled &expected)
{
    for (const auto &[control, state] : expected) {
        if (isEnabled(window, control) != state) {
            QFAIL(qPrintable(
                QStringLiteral("%1 should be %2")
                    .arg(widgetOf(window, control)->objectName(),
                        state ? QStringLiteral("enabled") : QStringLiteral("disabled"))));
        }
    }
}

// Keeps the list's order, so comparing the result checks the positions of the items as well as
// their texts. Other tests select items by position.
QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// Both ends are included and nothing is padded: numbers(-45, 45) gives 91 texts from "-45" over
// "0" to "45". A first above last gives an empty list.
QStringList numbers(int first, int last)
{
    QStringList list;
    for (int n = first; n <= last; ++n)
        list << QString::number(n);
    return list;
}

// The three enabled states that the rules are about, and the ones they must leave alone.
const Enabled StartUpEnabled = enabledWith(
    { { Control::Ctcss, false }, { Control::CtcssLabel, false }, { Control::WriteConfig, false } });
// Differs from the start-up state in two controls: Load Default has enabled WriteConfig and
// disabled VirtualGpsText. Ctcss and its label stay disabled in both.
const Enabled DefaultsEnabled = enabledWith({ { Control::Ctcss, false },
    { Control::CtcssLabel, false }, { Field::VirtualGpsText, false } });

} // namespace

// Qt Test finds the tests through the private slots and runs them in the order declared here. A
// slot ending in _data is not a test itself but fills the table for its namesake, which then runs
// once per row.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsAsDescribed();
    void startUpRunsTheLinkStepsInOrder();
    void loadDefault_data();
    void loadDefault();
    void virtualGpsRule_data();
    void virtualGpsRule();
    void virtualGpsRuleRunsOnlyOnChange();
    void transModeRuleRunsOnUserPicks_data();
    void transModeRuleRunsOnUserPicks();
    void transModeRuleIgnoresTypingAndProgram();
    void typingLimits_data();
    void typingLimits();
    void programTextsStayWhole_data();
    void programTextsStayWhole();
    void editableBoxesKeepTypedText_data();
    void editableBoxesKeepTypedText();
    void editableBoxesOpenTheirList();
    void listOnlyBoxesTakeOnlyItems();
    void greyCheckBoxes_data();
    void greyCheckBoxes();
    void statusLine();
    void portNames();
    void buttonsReport();
    void closeRequests();
    void callsignInCapitalsAsTyped_data();
    void callsignInCapitalsAsTyped();
    void pastedCallsignInCapitals();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void emptyPortListSaysWhatToCheck();
};

// Start-up gets no link steps here, so no port is listed and the port name stays empty. Everything
// up to the window title is checked while the window is still hidden.
void WindowTest::startsAsDescribed()
{
    ConfigWindow window;
    window.runStartUp();

    for (Field field : AllTextFields)
        QCOMPARE(window.text(field), QString());
    QCOMPARE(window.text(Control::PortName), QString());
    // Start-up sets this text itself, although Ctcss is disabled and the user cannot change it.
    QCOMPARE(window.text(Control::Ctcss), QStringLiteral("----"));
    for (Field field : AllCheckFields)
        QCOMPARE(window.checkValue(field), CheckValue::Unchecked);
    QCOMPARE(window.outputMode(), OutputMode::None);
    QCOMPARE(window.versionText(), QStringLiteral("VE715 V1.0"));
    QCOMPARE(window.statusText(), QString());
    QCOMPARE(window.buttonCaption(Control::ReadConfig), QStringLiteral("Read Config"));
    verifyEnabled(window, StartUpEnabled);

    QCOMPARE(itemsOf(control<QComboBox>(window, "Combo5")), numbers(1, 14));
    QCOMPARE(itemsOf(control<QComboBox>(window, "Combo2")),
        QStringList({ "60ms", "120ms", "180ms", "300ms", "480ms", "600ms", "1000ms" }));
    QCOMPARE(itemsOf(control<QComboBox>(window, "Combo1")),
        QStringList({ "Non", "WIDE1-1", "WIDE1-1 WIDE2-1", "WIDE1-1 WIDE2-2", "TEMP1-1",
            "TEMP1-1 WIDE2-1" }));
    QCOMPARE(itemsOf(control<QComboBox>(window, "Combo7")), QStringList({ "/", "\\" }));
    QCOMPARE(itemsOf(control<QComboBox>(window, "Combo6")), numbers(-45, 45));
    QCOMPARE(itemsOf(control<QComboBox>(window, "Combo4")), numbers(-45, 45));
    // transModeRuleRunsOnUserPicks counts on these positions: 0 is Manual, 3 is Smart and 4 is
    // Smart+Manual.
    QCOMPARE(itemsOf(control<QComboBox>(window, "Combo3")),
        QStringList({ "Manual", "Auto", "Manual+Auto", "Smart", "Smart+Manual" }));
    QCOMPARE(window.portNames(), QStringList());
    // These two boxes accept nothing but their items. The other lists can be typed into, which is
    // why texts outside a list must survive in them.
    for (const char *listOnly : { "Combo1", "Combo7" })
        QVERIFY(!control<QComboBox>(window, listOnly)->isEditable());

    QCOMPARE(window.windowTitle(), QStringLiteral("Duvidav VE715 APRS Tracker"));
    QVERIFY(showActive(window));
    // Only an active window has a focus widget, so this has to come after showActive.
    QCOMPARE(QApplication::focusWidget(), window.widget(Field::SavePower));
}

// Both steps write to one list of calls, which proves their order: the saved name is asked for
// first, then the ports are probed. The saved COM3 is not among the ports found, and must still be
// the name shown afterwards.
void WindowTest::startUpRunsTheLinkStepsInOrder()
{
    ConfigWindow window;
    QStringList calls;
    window.runStartUp({ .savedPortName =
                            [&] {
                                calls << "saved name";
                                return QStringLiteral("COM3");
                            },
        .probePorts =
            [&] {
                // The other lists are filled by now, Ctcss is not set yet.
                QCOMPARE(window.text(Control::Ctcss), QString());
                // A failed comparison in here leaves only the lambda, before "probe" is noted, so
                // the comparison of calls below fails too.
                QCOMPARE(control<QComboBox>(window, "Combo3")->count(), 5);
                calls << "probe";
                window.appendPortName(QStringLiteral("COM1"), "/dev/ttyUSB0");
                // The device path can be left out; the name is listed all the same.
                window.appendPortName(QStringLiteral("COM4"));
            } });
    QCOMPARE(calls, QStringList({ "saved name", "probe" }));
    QCOMPARE(window.text(Control::PortName), QStringLiteral("COM3"));
    QCOMPARE(window.portNames(), QStringList({ "COM1", "COM4" }));
    QCOMPARE(window.text(Control::Ctcss), QStringLiteral("----"));
}

// Each row prepares the window in its own way before Load Default is clicked, and gives the
// enabled states expected afterwards. Four of the five rows must end in the same state, however
// they began.
void WindowTest::loadDefault_data()
{
    QTest::addColumn<std::function<void(ConfigWindow &)>>("before");
    QTest::addColumn<Enabled>("enabledAfter");

    // An empty function stands for no preparation; loadDefault tests for it before calling.
    QTest::newRow("fresh window") << std::function<void(ConfigWindow &)>() << DefaultsEnabled;
    // Setting TransMode from the program does not run its rule, so DelayTime is disabled by hand,
    // as a pick of Smart would do. Unchecking VirtualGps beside Smart leaves DelayTime disabled,
    // yet after Load Default it must be enabled.
    QTest::newRow("Virtual GPS checked beside Smart") << std::function([](ConfigWindow &window) {
        window.setText(Field::TransMode, QStringLiteral("Smart"));
        window.setEnabled(Field::DelayTime, false);
        window.setCheckValue(Field::VirtualGps, CheckValue::Checked);
    }) << DefaultsEnabled;
    // VirtualGps is unchecked both before and after, and still DelayTime has to come back.
    QTest::newRow("DelayTime disabled by a Smart pick") << std::function([](ConfigWindow &window) {
        window.setText(Field::TransMode, QStringLiteral("Smart+Manual"));
        window.setEnabled(Field::DelayTime, false);
    }) << DefaultsEnabled;
    // Load Default gives these boxes their values but does not enable them again. VirtualGps is
    // left unchecked here, because unchecking it would enable SavePower through its rule.
    QTest::newRow("grey and disabled check boxes")
        << std::function([](ConfigWindow &window) {
               window.setCheckValue(Field::DigiEnable, CheckValue::Grey);
               window.setEnabled(Field::DigiEnable, false);
               window.setCheckValue(Field::SavePower, CheckValue::Grey);
               window.setEnabled(Field::SavePower, false);
           })
        << enabledWith({ { Control::Ctcss, false }, { Control::CtcssLabel, false },
               { Field::VirtualGpsText, false }, { Field::DigiEnable, false },
               { Field::SavePower, false } });
    QTest::newRow("every field holding another value") << std::function([](ConfigWindow &window) {
        // DigiPath and Symbol have no item "1", so these two become empty instead.
        for (Field field : AllTextFields)
            window.setText(field, QStringLiteral("1"));
        // Load Default must not touch the port name and Ctcss; the odd values would reveal it if
        // it did.
        window.setText(Control::PortName, QStringLiteral("1"));
        window.setText(Control::Ctcss, QStringLiteral("1"));
        // VirtualGps starts checked, so that Load Default has to uncheck it and its rule runs
        // during the load.
        for (Field field : AllCheckFields)
            window.setCheckValue(
                field, field == Field::VirtualGps ? CheckValue::Checked : CheckValue::Unchecked);
        window.setOutputMode(OutputMode::UiOut);
        window.setStatusText(QStringLiteral("Connection fails"));
    }) << DefaultsEnabled;
}

// Clicks the real button and then checks every value it sets, the enabled states, and the three
// texts it must leave alone.
void WindowTest::loadDefault()
{
    QFETCH(std::function<void(ConfigWindow &)>, before);
    QFETCH(Enabled, enabledAfter);
    ConfigWindow window;
    window.runStartUp({ .savedPortName = [] { return QStringLiteral("COM7"); }, .probePorts = {} });
    // A version unlike the one shown at start-up, so that a Load Default that reset it would be
    // noticed at the end.
    window.setVersionText(QStringLiteral("A123T V2"));
    if (before)
        before(window);
    // Both are read after the row's preparation, since one row changes them.
    const QString portName = window.text(Control::PortName);
    const QString ctcss = window.text(Control::Ctcss);

    QTest::mouseClick(window.widget(Control::LoadDefault), Qt::LeftButton);

    // Four of these texts fill their box exactly to its typing limit: "NOCALL" has 6 characters,
    // "0015" 4, "144.6400" 8 and the Virtual GPS text 27. DelayTime keeps its leading zeros.
    const std::pair<Field, QString> texts[] = {
        { Field::Callsign, "NOCALL" },
        { Field::Ssid, "9" },
        { Field::DigiPath, "WIDE1-1 WIDE2-1" },
        { Field::Symbol, "/" },
        { Field::Overlay, ">" },
        { Field::PttDelay, "300ms" },
        { Field::StatusText, "VE715" },
        { Field::CommentText, "144.640MHz" },
        { Field::TransMode, "Manual" },
        { Field::DelayTime, "0015" },
        { Field::MapFixLon, "0" },
        { Field::MapFixLat, "0" },
        { Field::VirtualGpsText, "!3035.00N/11417.00ErPHG1010" },
        { Field::Frequency, "144.6400" },
    };
    for (const auto &[field, value] : texts)
        QCOMPARE(window.text(field), value);
    const std::pair<Field, CheckValue> checks[] = {
        { Field::MicE, CheckValue::Checked },
        { Field::DigiEnable, CheckValue::Unchecked },
        { Field::MapFix, CheckValue::Unchecked },
        { Field::SavePower, CheckValue::Checked },
        { Field::VirtualGps, CheckValue::Unchecked },
        { Field::Beep, CheckValue::Checked },
    };
    for (const auto &[field, value] : checks)
        QCOMPARE(window.checkValue(field), value);
    // Start-up leaves no output mode selected, so this choice comes from Load Default.
    QCOMPARE(window.outputMode(), OutputMode::KissOut);
    QCOMPARE(window.statusText(), QStringLiteral("Default Load Successed"));
    verifyEnabled(window, enabledAfter);

    QCOMPARE(window.text(Control::PortName), portName);
    QCOMPARE(window.text(Control::Ctcss), ctcss);
    QCOMPARE(window.versionText(), QStringLiteral("A123T V2"));
}

// Six modes, each toggled by a program call and by a mouse click, make twelve rows. Only the exact
// texts "Smart" and "Smart+Manual" keep DelayTime disabled: "smart" in small letters and "Smart "
// with a trailing blank count as any other mode.
void WindowTest::virtualGpsRule_data()
{
    QTest::addColumn<QString>("transMode");
    QTest::addColumn<bool>("byClick");
    QTest::addColumn<bool>("delayTimeWhenUnchecked");

    for (bool byClick : { false, true }) {
        const char *how = byClick ? "clicked" : "set";
        const std::pair<const char *, bool> modes[] = {
            { "Smart", false },
            { "Smart+Manual", false },
            { "Manual", true },
            { "smart", true },
            { "Smart ", true },
            { "", true },
        };
        for (const auto &[mode, delayTime] : modes)
            QTest::addRow("%s beside \"%s\"", how, mode) << QString(mode) << byClick << delayTime;
    }
}

// While VirtualGps is checked, its own text is enabled and six other fields are disabled;
// unchecking turns this round. DelayTime is enabled on checking in any mode, and on unchecking it
// follows TransMode.
void WindowTest::virtualGpsRule()
{
    QFETCH(QString, transMode);
    QFETCH(bool, byClick);
    QFETCH(bool, delayTimeWhenUnchecked);
    ConfigWindow window;
    window.runStartUp();
    window.setText(Field::TransMode, transMode);
    // Starting from disabled shows that the rule itself enables DelayTime on checking. Beside
    // "Smart" it then goes from disabled to enabled and back to disabled.
    window.setEnabled(Field::DelayTime, false);
    // A click only moves on from the present state and cannot aim at a value, so the calls must
    // alternate, beginning with Checked. The comparison checks that the click arrived where the
    // row needs it.
    const auto toggle = [&](CheckValue value) {
        if (byClick)
            QTest::mouseClick(window.widget(Field::VirtualGps), Qt::LeftButton);
        else
            window.setCheckValue(Field::VirtualGps, value);
        QCOMPARE(window.checkValue(Field::VirtualGps), value);
    };

    toggle(CheckValue::Checked);
    verifyEnabled(window,
        enabledWith({ { Control::Ctcss, false }, { Control::CtcssLabel, false },
            { Control::WriteConfig, false }, { Field::Overlay, false },
            { Field::CommentText, false }, { Field::TransMode, false }, { Field::MicE, false },
            { Field::SavePower, false }, { Field::Symbol, false } }));
    toggle(CheckValue::Unchecked);
    verifyEnabled(window,
        enabledWith({ { Control::Ctcss, false }, { Control::CtcssLabel, false },
            { Control::WriteConfig, false }, { Field::VirtualGpsText, false },
            { Field::DelayTime, delayTimeWhenUnchecked } }));
    // The rule reads the mode but leaves it as it was, also while the box is disabled.
    QCOMPARE(window.text(Field::TransMode), transMode);
}

// Setting the value a box already has is no change. The window therefore keeps its start-up state,
// with VirtualGpsText enabled beside an unchecked VirtualGps, until the value really changes.
void WindowTest::virtualGpsRuleRunsOnlyOnChange()
{
    ConfigWindow window;
    window.runStartUp();
    window.setCheckValue(Field::VirtualGps, CheckValue::Unchecked);
    QVERIFY(window.isEnabled(Field::VirtualGpsText));

    // The rule enables SavePower even while it is grey.
    window.setCheckValue(Field::SavePower, CheckValue::Grey);
    window.setEnabled(Field::SavePower, false);
    window.setCheckValue(Field::VirtualGps, CheckValue::Checked);
    // Going from Checked to Grey is a change, and Grey counts as not checked: SavePower is enabled
    // and VirtualGpsText disabled. SavePower keeps its own grey value throughout.
    window.setCheckValue(Field::VirtualGps, CheckValue::Grey);
    QVERIFY(window.isEnabled(Field::SavePower));
    QVERIFY(!window.isEnabled(Field::VirtualGpsText));
    QCOMPARE(window.checkValue(Field::SavePower), CheckValue::Grey);
}

// The first column is a position in the list Manual, Auto, Manual+Auto, Smart, Smart+Manual. From
// 2, the Down key leads to 3, "Smart", which disables DelayTime; from 3, Up leads to 2,
// "Manual+Auto", which enables it.
void WindowTest::transModeRuleRunsOnUserPicks_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<bool>("delayTime");

    QTest::newRow("down to Smart") << 2 << Qt::Key_Down << "Smart" << false;
    QTest::newRow("down to Smart+Manual") << 3 << Qt::Key_Down << "Smart+Manual" << false;
    QTest::newRow("up to Manual+Auto") << 3 << Qt::Key_Up << "Manual+Auto" << true;
    QTest::newRow("up to Manual") << 1 << Qt::Key_Up << "Manual" << true;
    QTest::newRow("down to Auto") << 0 << Qt::Key_Down << "Auto" << true;
}

// Makes the same pick twice, by arrow key and by mouse. Before each, DelayTime is put in the
// opposite state, so that the expected state can only come from the rule.
void WindowTest::transModeRuleRunsOnUserPicks()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, picked);
    QFETCH(bool, delayTime);
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    auto *transMode = control<QComboBox>(window, "Combo3");
    transMode->setCurrentIndex(from);
    window.setEnabled(Field::DelayTime, !delayTime);

    transMode->setFocus();
    QTest::keyClick(transMode, key);
    QCOMPARE(window.text(Field::TransMode), picked);
    QCOMPARE(window.isEnabled(Field::DelayTime), delayTime);

    // A pick with the mouse from the open list runs the rule as well.
    window.setEnabled(Field::DelayTime, !delayTime);
    // Back to the first item, so that the click picks an item other than the one shown.
    transMode->setCurrentIndex(from);
    transMode->showPopup();
    QAbstractItemView *list = transMode->view();
    // The list is a window of its own. Until it is on the screen, its items may have no final
    // place and a click could miss.
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex item = list->model()->index(transMode->findText(picked), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    QCOMPARE(window.text(Field::TransMode), picked);
    QCOMPARE(window.isEnabled(Field::DelayTime), delayTime);
}

// The rule belongs to picks from the list only. A typed "Smart" equals an item's text and still
// leaves DelayTime enabled, even after Return and Tab.
void WindowTest::transModeRuleIgnoresTypingAndProgram()
{
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    auto *transMode = control<QComboBox>(window, "Combo3");

    typeInto(transMode, QStringLiteral("Smart"));
    QTest::keyClick(transMode, Qt::Key_Return);
    QTest::keyClick(transMode, Qt::Key_Tab); // leaving the box is no pick either
    QCOMPARE(window.text(Field::TransMode), QStringLiteral("Smart"));
    QVERIFY(window.isEnabled(Field::DelayTime));

    // Both directions are tried: a Smart mode set by the program does not disable DelayTime, and
    // "Auto" does not enable it. Code that sets the mode must see to DelayTime itself.
    window.setText(Field::TransMode, QStringLiteral("Smart+Manual"));
    QVERIFY(window.isEnabled(Field::DelayTime));
    window.setEnabled(Field::DelayTime, false);
    window.setText(Field::TransMode, QStringLiteral("Auto"));
    QVERIFY(!window.isEnabled(Field::DelayTime));
}

void WindowTest::typingLimits_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("limit");

    QTest::newRow("Callsign") << Field::Callsign << 6;
    QTest::newRow("Overlay") << Field::Overlay << 1;
    QTest::newRow("DelayTime") << Field::DelayTime << 4;
    QTest::newRow("StatusText") << Field::StatusText << 14;
    QTest::newRow("CommentText") << Field::CommentText << 14;
    QTest::newRow("VirtualGpsText") << Field::VirtualGpsText << 27;
    QTest::newRow("Frequency") << Field::Frequency << 8;
}

// The limit binds the user but not the program. Traced for Callsign with limit 6: the program sets
// the 12 letters "abcdefghijkl", typing adds nothing, one Backspace leaves 11 and typing still
// adds nothing. Six more leave "abcde", and of the next typed text only the "A" fits.
void WindowTest::typingLimits()
{
    QFETCH(Field, field);
    QFETCH(int, limit);
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    // Capitals, because the Callsign box would change small letters. They also tell typed
    // characters from the small ones the program sets.
    const QString typed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

    QWidget *box = window.widget(field);
    typeInto(box, typed);
    QCOMPARE(window.text(field), typed.left(limit));

    // A longer text from the program stays whole; typing never lengthens it ...
    const QString decoded = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789").left(limit + 6);
    window.setText(field, decoded);
    QCOMPARE(window.text(field), decoded);
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClicks(box, QStringLiteral("XY"));
    QCOMPARE(window.text(field), decoded);
    // ... not even back to the length it had before the user shortened it ...
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("XY"));
    QCOMPARE(window.text(field), decoded.chopped(1));
    // ... and once the user has brought it within the limit, the limit holds again.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, typed);
    QCOMPARE(window.text(field), decoded.left(limit - 1) + typed.left(1));
    // A paste is cut to the room that is left.
    typeInto(box, QString());
    // The box was emptied just before, so the room left is the whole limit.
    QApplication::clipboard()->setText(typed);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.text(field), typed.left(limit));
}

// The two texts of 20 characters and the delay time of 6 are longer than the user could type, 14
// and 4. The 15 digits for Ssid match no item of its list.
void WindowTest::programTextsStayWhole_data()
{
    QTest::addColumn<ControlId>("field");
    QTest::addColumn<QString>("value");

    QTest::newRow("status text of 20") << ControlId(Field::StatusText) << "ABCDEFGHIJ0123456789";
    QTest::newRow("comment text of 20") << ControlId(Field::CommentText) << "144.640MHz 0123456789";
    QTest::newRow("Ctcss") << ControlId(Control::Ctcss) << "----";
    QTest::newRow("long Ssid") << ControlId(Field::Ssid) << "123456789012345";
    QTest::newRow("long delay time") << ControlId(Field::DelayTime) << "001500";
}

// Goes through ControlId, so that one table can hold both Field and Control values.
void WindowTest::programTextsStayWhole()
{
    QFETCH(ControlId, field);
    QFETCH(QString, value);
    ConfigWindow window;
    window.runStartUp();
    setTextOf(window, field, value);
    QCOMPARE(textOf(window, field), value);
}

// Texts that an editable box could be tempted to alter: "0" and "15" lie just outside the list of
// 1 to 14, "1" also begins "10", "300MS" differs from an item only in its case, and "-4" begins
// "-40".
void WindowTest::editableBoxesKeepTypedText_data()
{
    QTest::addColumn<ControlId>("field");
    QTest::addColumn<QString>("typed");

    QTest::newRow("Ssid 0") << ControlId(Field::Ssid) << "0";
    QTest::newRow("Ssid 15") << ControlId(Field::Ssid) << "15";
    QTest::newRow("Ssid 1 is not completed") << ControlId(Field::Ssid) << "1";
    QTest::newRow("PttDelay 250ms") << ControlId(Field::PttDelay) << "250ms";
    QTest::newRow("PttDelay in capitals") << ControlId(Field::PttDelay) << "300MS";
    QTest::newRow("MapFixLon 99") << ControlId(Field::MapFixLon) << "99";
    QTest::newRow("MapFixLat -4") << ControlId(Field::MapFixLat) << "-4";
    QTest::newRow("TransMode in small letters") << ControlId(Field::TransMode) << "smart";
    QTest::newRow("PortName") << ControlId(Control::PortName) << "com2";
}

void WindowTest::editableBoxesKeepTypedText()
{
    QFETCH(ControlId, field);
    QFETCH(QString, typed);
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    auto *box = qobject_cast<QComboBox *>(widgetOf(window, field));
    // Counted before typing: by default, Return in an editable QComboBox adds the typed text to
    // the list as a new item, which must not happen here.
    const int items = box->count();

    typeInto(box, typed);
    QCOMPARE(textOf(window, field), typed);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(textOf(window, field), typed);
    QCOMPARE(box->count(), items);
}

// The list of an editable box is made when first opened: it holds the box's items, and a
// click on one picks it.
void WindowTest::editableBoxesOpenTheirList()
{
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    auto *box = qobject_cast<QComboBox *>(window.widget(Field::Ssid));
    // Qt gives an editable box a completer by default. It would extend a typed "1" to a longer
    // item, or replace "smart" by "Smart".
    QVERIFY(!box->completer());
    box->showPopup();
    QAbstractItemView *list = box->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->rowCount(), box->count());
    const int three = box->findText(QStringLiteral("3"));
    QVERIFY(three >= 0);
    const QModelIndex item = list->model()->index(three, 0);
    // The click goes to a place in the visible part of the list, so the item must be scrolled into
    // view first.
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(window.text(Field::Ssid), QStringLiteral("3"));
    QCOMPARE(box->currentIndex(), three);
}

// In a box that only lists, a text that is not exactly an item clears the choice: "temp1-1" does
// not find "TEMP1-1", and the box then reads as empty rather than keeping the old item.
void WindowTest::listOnlyBoxesTakeOnlyItems()
{
    ConfigWindow window;
    window.runStartUp();
    window.setText(Field::DigiPath, QStringLiteral("TEMP1-1"));
    QCOMPARE(window.text(Field::DigiPath), QStringLiteral("TEMP1-1"));
    window.setText(Field::DigiPath, QStringLiteral("temp1-1"));
    QCOMPARE(window.text(Field::DigiPath), QString());
    window.setText(Field::Symbol, QStringLiteral("\\"));
    QCOMPARE(window.text(Field::Symbol), QStringLiteral("\\"));
    window.setText(Field::Symbol, QStringLiteral("x"));
    QCOMPARE(window.text(Field::Symbol), QString());

    // An editable box shows an item when the program sets it, so that the arrows go on from
    // there, also over a text typed since.
    window.setText(Field::PttDelay, QStringLiteral("480ms"));
    auto *pttDelay = control<QComboBox>(window, "Combo2");
    // Position 4 in 60ms, 120ms, 180ms, 300ms, 480ms, counted from 0.
    QCOMPARE(pttDelay->currentIndex(), 4);
    QVERIFY(showActive(window));
    typeInto(pttDelay, QStringLiteral("250ms"));
    window.setText(Field::PttDelay, QStringLiteral("480ms"));
    QCOMPARE(window.text(Field::PttDelay), QStringLiteral("480ms"));
    window.setText(Field::PttDelay, QStringLiteral("250ms"));
    QCOMPARE(window.text(Field::PttDelay), QStringLiteral("250ms"));
    // A text outside the list leaves no item chosen, so the box must not go on pointing at 480ms.
    QCOMPARE(pttDelay->currentIndex(), -1);
}

void WindowTest::greyCheckBoxes_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<bool>("bySpace");

    QTest::newRow("DigiEnable clicked") << Field::DigiEnable << false;
    QTest::newRow("SavePower clicked") << Field::SavePower << false;
    QTest::newRow("SavePower by Space") << Field::SavePower << true;
    QTest::newRow("MicE clicked") << Field::MicE << false;
}

// Grey can be set by the program but not reached by the user, whose toggles go between Checked and
// Unchecked only. From Grey, the first toggle gives Checked.
void WindowTest::greyCheckBoxes()
{
    QFETCH(Field, field);
    QFETCH(bool, bySpace);
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    QWidget *box = window.widget(field);
    const auto userToggles = [&] {
        if (bySpace) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        } else {
            QTest::mouseClick(box, Qt::LeftButton);
        }
        return window.checkValue(field);
    };

    QCOMPARE(userToggles(), CheckValue::Checked);
    QCOMPARE(userToggles(), CheckValue::Unchecked);
    QCOMPARE(userToggles(), CheckValue::Checked);
    window.setCheckValue(field, CheckValue::Grey);
    QCOMPARE(window.checkValue(field), CheckValue::Grey);
    QCOMPARE(userToggles(), CheckValue::Checked);
    QCOMPARE(userToggles(), CheckValue::Unchecked);
}

// The status has two forms: statusText gives back exactly what was set and appended, with "\r\n",
// while the label shows a plain "\n". Appending adds no line break of its own, so the caller must
// bring it.
void WindowTest::statusLine()
{
    ConfigWindow window;
    window.runStartUp();
    auto *status = control<QLabel>(window, "Label19");

    window.setStatusText(QStringLiteral("ComPort1 is Open , Connecting....."));
    window.appendStatusText(QStringLiteral("\r\nConnection is successful"));
    QCOMPARE(window.statusText(),
        QStringLiteral("ComPort1 is Open , Connecting.....\r\nConnection is successful"));
    QCOMPARE(status->text(),
        QStringLiteral("ComPort1 is Open , Connecting.....\nConnection is successful"));
    QVERIFY(status->wordWrap());

    // Texts from the tracker are never read as markup.
    window.setVersionText(QStringLiteral("<b>VE715</b>"));
    QCOMPARE(window.versionText(), QStringLiteral("<b>VE715</b>"));
    // QLabel guesses the format by default and would show this text in bold, without its tags.
    QCOMPARE(control<QLabel>(window, "Label17")->textFormat(), Qt::PlainText);
    QCOMPARE(status->textFormat(), Qt::PlainText);
}

// Ports found later join the list without replacing the name already in the box, even one that is
// not listed. Each item carries its device path as its tooltip.
void WindowTest::portNames()
{
    ConfigWindow window;
    window.runStartUp();
    window.setText(Control::PortName, QStringLiteral("COM9"));
    window.appendPortName(QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0"));
    window.appendPortName(QStringLiteral("COM2"), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(window.portNames(), QStringList({ "COM1", "COM2" }));
    QCOMPARE(window.text(Control::PortName), QStringLiteral("COM9"));
    auto *box = control<QComboBox>(window, "CmbCommPort");
    QCOMPARE(box->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("/dev/ttyS0"));
}

// Write Config is clicked twice but reports once, since the first click meets a disabled button.
// Load Default has to come before the second.
void WindowTest::buttonsReport()
{
    ConfigWindow window;
    window.runStartUp();
    QSignalSpy read(&window, &ConfigWindow::readConfigClicked);
    QSignalSpy write(&window, &ConfigWindow::writeConfigClicked);
    QSignalSpy exit(&window, &ConfigWindow::exitClicked);

    QTest::mouseClick(window.widget(Control::WriteConfig), Qt::LeftButton);
    QCOMPARE(write.count(), 0); // disabled until Load Default
    QTest::mouseClick(window.widget(Control::LoadDefault), Qt::LeftButton);
    QTest::mouseClick(window.widget(Control::ReadConfig), Qt::LeftButton);
    QTest::mouseClick(window.widget(Control::WriteConfig), Qt::LeftButton);
    QTest::mouseClick(window.widget(Control::Exit), Qt::LeftButton);
    QCOMPARE(read.count(), 1);
    QCOMPARE(write.count(), 1);
    QCOMPARE(exit.count(), 1);

    // Only the caption changes; the button is still found as Control::ReadConfig.
    window.setButtonCaption(Control::ReadConfig, QStringLiteral("Stop"));
    QCOMPARE(window.buttonCaption(Control::ReadConfig), QStringLiteral("Stop"));
    QCOMPARE(control<QPushButton>(window, "Command1")->text(), QStringLiteral("Stop"));
}

// Whoever listens to closeRequested can keep the window open by ignoring the event.
void WindowTest::closeRequests()
{
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    bool refuse = true;
    int requests = 0;
    // The listener runs inside close(), before it returns, so its ignore() still counts. A queued
    // connection would come too late.
    QMetaObject::Connection refusing
        = connect(&window, &ConfigWindow::closeRequested, &window, [&](QCloseEvent *event) {
              ++requests;
              if (refuse)
                  event->ignore();
          });
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(requests, 1);

    // With no listener left, nothing refuses and the window closes.
    disconnect(refusing);
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

void WindowTest::callsignInCapitalsAsTyped_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("programText"); // before the typing
    QTest::addColumn<int>("cursor");          // where the typing goes
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("typed") << Field::Callsign << "" << 0 << "dl1abc"
                           << "DL1ABC";
    // A small letter is raised only if its capital is in Latin-1 too. U+00FC becomes U+00DC;
    // U+00DF has no single capital by the standard mapping, and that of U+00FF is U+0178, beyond
    // the range, so both stay.
    QTest::newRow("Latin-1 capitals; none beyond it")
        << Field::Callsign << "" << 0 << QStringLiteral("\u00FC\u00DF\u00FF")
        << QStringLiteral("\u00DC\u00DF\u00FF");
    // Only the new character is raised: "dl1" and "ab" around it keep their small letters. The
    // result has 6 characters, just the limit.
    QTest::newRow("typed into a text from the tracker, which stays as it came")
        << Field::Callsign << "dl1ab" << 3 << "x"
        << "dl1Xab";
    QTest::newRow("a text from the tracker stays") << Field::Callsign << "dl1abc" << 0 << ""
                                                   << "dl1abc";
    QTest::newRow("other text boxes keep small letters") << Field::StatusText << "" << 0 << "hello"
                                                         << "hello";
}

// Sets the text as the program does, then types at the given place, so that each row shows which
// characters are raised and which are left.
void WindowTest::callsignInCapitalsAsTyped()
{
    QFETCH(Field, field);
    QFETCH(QString, programText);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    window.setText(field, programText);
    auto *box = qobject_cast<QLineEdit *>(window.widget(field));
    box->setFocus();
    box->setCursorPosition(cursor);
    // Each character as a key that produces it, letters of other languages included.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(window.text(field), shown);
    // Raising a letter must not move the cursor to the end of the text: in the row that types into
    // "dl1ab", it goes from 3 to 4, not to 6.
    QCOMPARE(box->cursorPosition(), cursor + int(typed.size()));
}

// A paste follows the same rule as typing. Pasted at position 1 of "ab", "cd" gives "aCDb" and
// leaves the cursor behind the "D", where the next key puts its "E".
void WindowTest::pastedCallsignInCapitals()
{
    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    window.setText(Field::Callsign, QStringLiteral("ab"));
    auto *box = qobject_cast<QLineEdit *>(window.widget(Field::Callsign));
    box->setFocus();
    box->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("cd"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.text(Field::Callsign), QStringLiteral("aCDb"));
    // The capitals are what the box reports, once.
    QSignalSpy changed(box, &QLineEdit::textChanged);
    QTest::keyClick(box, Qt::Key_E);
    // A second signal would mean that the small letter was in the box first and was then
    // corrected, so listeners would have seen it.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("aCDEb"));
}

// Four buttons with three keys each make twelve rows. A real keypad Enter comes with
// KeypadModifier, so a check for no modifiers at all would miss it.
void WindowTest::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<Control>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    const std::pair<const char *, Control> buttons[] = {
        { "Load Default", Control::LoadDefault },
        { "Read Config", Control::ReadConfig },
        { "Write Config", Control::WriteConfig },
        { "Exit", Control::Exit },
    };
    for (const auto &[name, button] : buttons) {
        QTest::addRow("%s, Return", name)
            << button << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::addRow("%s, keypad Enter", name)
            << button << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::addRow("%s, Space", name) << button << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    }
}

// Return, keypad Enter and Space all act on the button that has the focus. The count of clicks
// shows that a key is not handled twice, once by the button and once by the window.
void WindowTest::enterPressesTheFocusedButton()
{
    QFETCH(Control, button);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    ConfigWindow window;
    window.runStartUp();
    QVERIFY(showActive(window));
    // Start-up leaves this button disabled, and a disabled button takes neither focus nor keys.
    window.setControlEnabled(Control::WriteConfig, true);
    int clicks = 0;
    connect(qobject_cast<QPushButton *>(window.widget(button)), &QPushButton::clicked, &window,
        [&] { ++clicks; });
    QSignalSpy read(&window, &ConfigWindow::readConfigClicked);
    window.widget(button)->setFocus();

    QTest::keyClick(window.widget(button), Qt::Key(key), modifiers);
    QCOMPARE(clicks, 1);
    if (button == Control::ReadConfig)
        QCOMPARE(read.count(), 1);
    if (button == Control::LoadDefault)
        QCOMPARE(window.text(Field::Callsign), QStringLiteral("NOCALL"));
    // A key held down presses the button once, when it is let go.
    QTest::keyPress(window.widget(button), Qt::Key(key), modifiers);
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as auto-repeat, as sent while a key is held. Three of
        // these after the first press must add no click; the release then brings the count from 1
        // to 2.
        QKeyEvent repeat(QEvent::KeyPress, key, modifiers, QString(), true);
        QApplication::sendEvent(window.widget(button), &repeat);
    }
    QCOMPARE(clicks, 1);
    QTest::keyRelease(window.widget(button), Qt::Key(key), modifiers);
    QCOMPARE(clicks, 2);
}

// A probe that finds nothing leaves a short hint in the empty box and a longer one in its tooltip.
// Neither is a value, and a name can still be typed.
void WindowTest::emptyPortListSaysWhatToCheck()
{
    ConfigWindow window;
    window.runStartUp({ .savedPortName = {}, .probePorts = [] {} });
    QVERIFY(showActive(window));
    auto *box = control<QComboBox>(window, "CmbCommPort");

    QCOMPARE(box->lineEdit()->placeholderText(), QStringLiteral("no serial port found"));
    QCOMPARE(box->toolTip(),
        QStringLiteral("No serial port was found. Check the cable to the tracker; on Linux your "
                       "user must be in the dialout group (log in again after adding it). A port "
                       "name such as COM3 can still be typed here."));
    QCOMPARE(window.portNames(), QStringList());
    QCOMPARE(window.text(Control::PortName), QString()); // the placeholder is no port name
    typeInto(box, QStringLiteral("COM3"));
    QCOMPARE(window.text(Control::PortName), QStringLiteral("COM3"));

    ConfigWindow withPorts;
    // Refers to the window rather than copying it, and is called during that window's start-up.
    // One port found is enough for both hints to stay away.
    const auto onePort = [&] { withPorts.appendPortName(QStringLiteral("COM1"), "/dev/ttyUSB0"); };
    withPorts.runStartUp({ .savedPortName = {}, .probePorts = onePort });
    auto *listed = control<QComboBox>(withPorts, "CmbCommPort");
    QCOMPARE(listed->lineEdit()->placeholderText(), QString());
    QCOMPARE(listed->toolTip(), QString());
}

// Supplies main with a QApplication, which widgets need. The moc output is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
