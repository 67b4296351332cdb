#include "editor/ConfigWindow.h"
#include "tests/editor/WindowDriver.h"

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

constexpr TextField AllTextFields[] = {
    TextField::Callsign,
    TextField::Ssid,
    TextField::DigiPath,
    TextField::PttDelay,
    TextField::Symbol,
    TextField::Overlay,
    TextField::TransMode,
    TextField::DelayTime,
    TextField::StatusText,
    TextField::CommentText,
    TextField::MapFixLon,
    TextField::MapFixLat,
    TextField::VirtualGpsText,
    TextField::Frequency,
    TextField::Ctcss,
    TextField::PortName,
};
constexpr CheckField AllCheckFields[] = { CheckField::MicE, CheckField::DigiEnable,
    CheckField::SavePower, CheckField::MapFix, CheckField::VirtualGps, CheckField::Beep };

// The controls that the enabling rules and start-up touch; every other one stays enabled.
using Enabled = std::map<Control, bool>;

const Enabled &allEnabled()
{
    static const Enabled all = [] {
        Enabled enabled;
        for (int c = 0; c <= static_cast<int>(Control::CtcssLabel); ++c)
            enabled[static_cast<Control>(c)] = true;
        return enabled;
    }();
    return all;
}

Enabled enabledWith(const Enabled &changes)
{
    Enabled enabled = allEnabled();
    for (const auto &[control, state] : changes)
        enabled[control] = state;
    return enabled;
}

void verifyEnabled(const ConfigWindow &window, const Enabled &expected)
{
    for (const auto &[control, state] : expected) {
        if (window.isControlEnabled(control) != state) {
            QFAIL(qPrintable(
                QStringLiteral("%1 should be %2")
                    .arg(window.widget(control)->objectName(),
                        state ? QStringLiteral("enabled") : QStringLiteral("disabled"))));
        }
    }
}

QStringList itemsOf(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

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
const Enabled DefaultsEnabled = enabledWith({ { Control::Ctcss, false },
    { Control::CtcssLabel, false }, { Control::VirtualGpsText, false } });

} // namespace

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
    void listOnlyBoxesTakeOnlyItems();
    void greyCheckBoxes_data();
    void greyCheckBoxes();
    void statusLine();
    void portNames();
    void buttonsReport();
    void closeRequests();
};

void WindowTest::startsAsDescribed()
{
    ConfigWindow window;
    window.Form_Load();

    for (TextField field : AllTextFields)
        QCOMPARE(
            window.text(field), field == TextField::Ctcss ? QStringLiteral("----") : QString());
    for (CheckField field : AllCheckFields)
        QCOMPARE(window.checkValue(field), int(Unchecked));
    QCOMPARE(window.outputMode(), OutputMode::None);
    QCOMPARE(window.versionText(), QStringLiteral("VE715 V1.0"));
    QCOMPARE(window.statusText(), QString());
    QCOMPARE(window.buttonCaption(Button::ReadConfig), QStringLiteral("Read Config"));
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
    QCOMPARE(itemsOf(control<QComboBox>(window, "Combo3")),
        QStringList({ "Manual", "Auto", "Manual+Auto", "Smart", "Smart+Manual" }));
    QCOMPARE(window.portNames(), QStringList());
    for (const char *listOnly : { "Combo1", "Combo7" })
        QVERIFY(!control<QComboBox>(window, listOnly)->isEditable());

    QCOMPARE(window.windowTitle(), QStringLiteral("Duvidav VE715 APRS Tracker"));
    QVERIFY(showActive(window));
    QCOMPARE(QApplication::focusWidget(), window.widget(Control::SavePower));
}

void WindowTest::startUpRunsTheLinkStepsInOrder()
{
    ConfigWindow window;
    QStringList calls;
    window.Form_Load({ .savedPortName =
                           [&] {
                               calls << "saved name";
                               return QStringLiteral("COM3");
                           },
        .probePorts =
            [&] {
                // The other lists are filled by now, Ctcss is not set yet.
                QCOMPARE(window.text(TextField::Ctcss), QString());
                QCOMPARE(control<QComboBox>(window, "Combo3")->count(), 5);
                calls << "probe";
                window.appendPortName(QStringLiteral("COM1"), "/dev/ttyUSB0");
                window.appendPortName(QStringLiteral("COM4"));
            } });
    QCOMPARE(calls, QStringList({ "saved name", "probe" }));
    QCOMPARE(window.text(TextField::PortName), QStringLiteral("COM3"));
    QCOMPARE(window.portNames(), QStringList({ "COM1", "COM4" }));
    QCOMPARE(window.text(TextField::Ctcss), QStringLiteral("----"));
}

void WindowTest::loadDefault_data()
{
    QTest::addColumn<std::function<void(ConfigWindow &)>>("before");
    QTest::addColumn<Enabled>("enabledAfter");

    QTest::newRow("fresh window") << std::function<void(ConfigWindow &)>() << DefaultsEnabled;
    QTest::newRow("Virtual GPS checked beside Smart") << std::function([](ConfigWindow &window) {
        window.setText(TextField::TransMode, QStringLiteral("Smart"));
        window.setControlEnabled(Control::DelayTime, false);
        window.setCheckValue(CheckField::VirtualGps, Checked);
    }) << DefaultsEnabled;
    QTest::newRow("DelayTime disabled by a Smart pick") << std::function([](ConfigWindow &window) {
        window.setText(TextField::TransMode, QStringLiteral("Smart+Manual"));
        window.setControlEnabled(Control::DelayTime, false);
    }) << DefaultsEnabled;
    QTest::newRow("grey and disabled check boxes")
        << std::function([](ConfigWindow &window) {
               window.setCheckValue(CheckField::DigiEnable, Grey);
               window.setControlEnabled(Control::DigiEnable, false);
               window.setCheckValue(CheckField::SavePower, Grey);
               window.setControlEnabled(Control::SavePower, false);
           })
        << enabledWith({ { Control::Ctcss, false }, { Control::CtcssLabel, false },
               { Control::VirtualGpsText, false }, { Control::DigiEnable, false },
               { Control::SavePower, false } });
    QTest::newRow("every field holding another value") << std::function([](ConfigWindow &window) {
        for (TextField field : AllTextFields)
            window.setText(field, QStringLiteral("1"));
        for (CheckField field : AllCheckFields)
            window.setCheckValue(field, field == CheckField::VirtualGps ? Checked : Unchecked);
        window.setOutputMode(OutputMode::UiOut);
        window.setStatusText(QStringLiteral("Connection fails"));
    }) << DefaultsEnabled;
}

void WindowTest::loadDefault()
{
    QFETCH(std::function<void(ConfigWindow &)>, before);
    QFETCH(Enabled, enabledAfter);
    ConfigWindow window;
    window.Form_Load({ .savedPortName = [] { return QStringLiteral("COM7"); }, .probePorts = {} });
    window.setVersionText(QStringLiteral("A123T V2"));
    if (before)
        before(window);
    const QString portName = window.text(TextField::PortName);
    const QString ctcss = window.text(TextField::Ctcss);

    QTest::mouseClick(window.widget(Control::LoadDefault), Qt::LeftButton);

    const std::pair<TextField, QString> texts[] = {
        { TextField::Callsign, "NOCALL" },
        { TextField::Ssid, "9" },
        { TextField::DigiPath, "WIDE1-1 WIDE2-1" },
        { TextField::Symbol, "/" },
        { TextField::Overlay, ">" },
        { TextField::PttDelay, "300ms" },
        { TextField::StatusText, "VE715" },
        { TextField::CommentText, "144.640MHz" },
        { TextField::TransMode, "Manual" },
        { TextField::DelayTime, "0015" },
        { TextField::MapFixLon, "0" },
        { TextField::MapFixLat, "0" },
        { TextField::VirtualGpsText, "!3035.00N/11417.00ErPHG1010" },
        { TextField::Frequency, "144.6400" },
    };
    for (const auto &[field, value] : texts)
        QCOMPARE(window.text(field), value);
    const std::pair<CheckField, int> checks[] = {
        { CheckField::MicE, Checked },
        { CheckField::DigiEnable, Unchecked },
        { CheckField::MapFix, Unchecked },
        { CheckField::SavePower, Checked },
        { CheckField::VirtualGps, Unchecked },
        { CheckField::Beep, Checked },
    };
    for (const auto &[field, value] : checks)
        QCOMPARE(window.checkValue(field), value);
    QCOMPARE(window.outputMode(), OutputMode::KissOut);
    QCOMPARE(window.statusText(), QStringLiteral("Default Load Successed"));
    verifyEnabled(window, enabledAfter);

    QCOMPARE(window.text(TextField::PortName), portName);
    QCOMPARE(window.text(TextField::Ctcss), ctcss);
    QCOMPARE(window.versionText(), QStringLiteral("A123T V2"));
}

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

void WindowTest::virtualGpsRule()
{
    QFETCH(QString, transMode);
    QFETCH(bool, byClick);
    QFETCH(bool, delayTimeWhenUnchecked);
    ConfigWindow window;
    window.Form_Load();
    window.setText(TextField::TransMode, transMode);
    window.setControlEnabled(Control::DelayTime, false);
    const auto toggle = [&](int value) {
        if (byClick)
            QTest::mouseClick(window.widget(Control::VirtualGps), Qt::LeftButton);
        else
            window.setCheckValue(CheckField::VirtualGps, value);
        QCOMPARE(window.checkValue(CheckField::VirtualGps), value);
    };

    toggle(Checked);
    verifyEnabled(window,
        enabledWith({ { Control::Ctcss, false }, { Control::CtcssLabel, false },
            { Control::WriteConfig, false }, { Control::Overlay, false },
            { Control::CommentText, false }, { Control::TransMode, false },
            { Control::MicE, false }, { Control::SavePower, false }, { Control::Symbol, false } }));
    toggle(Unchecked);
    verifyEnabled(window,
        enabledWith({ { Control::Ctcss, false }, { Control::CtcssLabel, false },
            { Control::WriteConfig, false }, { Control::VirtualGpsText, false },
            { Control::DelayTime, delayTimeWhenUnchecked } }));
    QCOMPARE(window.text(TextField::TransMode), transMode);
}

void WindowTest::virtualGpsRuleRunsOnlyOnChange()
{
    ConfigWindow window;
    window.Form_Load();
    window.setCheckValue(CheckField::VirtualGps, Unchecked);
    QVERIFY(window.isControlEnabled(Control::VirtualGpsText));

    // The rule enables SavePower even while it is grey.
    window.setCheckValue(CheckField::SavePower, Grey);
    window.setControlEnabled(Control::SavePower, false);
    window.setCheckValue(CheckField::VirtualGps, Checked);
    window.setCheckValue(CheckField::VirtualGps, Grey);
    QVERIFY(window.isControlEnabled(Control::SavePower));
    QVERIFY(!window.isControlEnabled(Control::VirtualGpsText));
    QCOMPARE(window.checkValue(CheckField::SavePower), int(Grey));
}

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

void WindowTest::transModeRuleRunsOnUserPicks()
{
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, picked);
    QFETCH(bool, delayTime);
    ConfigWindow window;
    window.Form_Load();
    QVERIFY(showActive(window));
    auto *transMode = control<QComboBox>(window, "Combo3");
    transMode->setCurrentIndex(from);
    window.setControlEnabled(Control::DelayTime, !delayTime);

    transMode->setFocus();
    QTest::keyClick(transMode, key);
    QCOMPARE(window.text(TextField::TransMode), picked);
    QCOMPARE(window.isControlEnabled(Control::DelayTime), delayTime);

    // A pick with the mouse from the open list runs the rule as well.
    window.setControlEnabled(Control::DelayTime, !delayTime);
    transMode->setCurrentIndex(from);
    transMode->showPopup();
    QAbstractItemView *list = transMode->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex item = list->model()->index(transMode->findText(picked), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    QCOMPARE(window.text(TextField::TransMode), picked);
    QCOMPARE(window.isControlEnabled(Control::DelayTime), delayTime);
}

void WindowTest::transModeRuleIgnoresTypingAndProgram()
{
    ConfigWindow window;
    window.Form_Load();
    QVERIFY(showActive(window));
    auto *transMode = control<QComboBox>(window, "Combo3");

    typeInto(transMode, QStringLiteral("Smart"));
    QTest::keyClick(transMode, Qt::Key_Return);
    QTest::keyClick(transMode, Qt::Key_Tab); // leaving the box is no pick either
    QCOMPARE(window.text(TextField::TransMode), QStringLiteral("Smart"));
    QVERIFY(window.isControlEnabled(Control::DelayTime));

    window.setText(TextField::TransMode, QStringLiteral("Smart+Manual"));
    QVERIFY(window.isControlEnabled(Control::DelayTime));
    window.setControlEnabled(Control::DelayTime, false);
    window.setText(TextField::TransMode, QStringLiteral("Auto"));
    QVERIFY(!window.isControlEnabled(Control::DelayTime));
}

void WindowTest::typingLimits_data()
{
    QTest::addColumn<TextField>("field");
    QTest::addColumn<int>("limit");

    QTest::newRow("Callsign") << TextField::Callsign << 6;
    QTest::newRow("Overlay") << TextField::Overlay << 1;
    QTest::newRow("DelayTime") << TextField::DelayTime << 4;
    QTest::newRow("StatusText") << TextField::StatusText << 14;
    QTest::newRow("CommentText") << TextField::CommentText << 14;
    QTest::newRow("VirtualGpsText") << TextField::VirtualGpsText << 27;
    QTest::newRow("Frequency") << TextField::Frequency << 8;
}

void WindowTest::typingLimits()
{
    QFETCH(TextField, field);
    QFETCH(int, limit);
    ConfigWindow window;
    window.Form_Load();
    QVERIFY(showActive(window));
    const QString typed = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");

    QWidget *box = window.widget(static_cast<Control>(field));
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
    QApplication::clipboard()->setText(typed);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.text(field), typed.left(limit));
}

void WindowTest::programTextsStayWhole_data()
{
    QTest::addColumn<TextField>("field");
    QTest::addColumn<QString>("value");

    QTest::newRow("status text of 20") << TextField::StatusText << "ABCDEFGHIJ0123456789";
    QTest::newRow("comment text of 20") << TextField::CommentText << "144.640MHz 0123456789";
    QTest::newRow("Ctcss") << TextField::Ctcss << "----";
    QTest::newRow("long Ssid") << TextField::Ssid << "123456789012345";
    QTest::newRow("long delay time") << TextField::DelayTime << "001500";
}

void WindowTest::programTextsStayWhole()
{
    QFETCH(TextField, field);
    QFETCH(QString, value);
    ConfigWindow window;
    window.Form_Load();
    window.setText(field, value);
    QCOMPARE(window.text(field), value);
}

void WindowTest::editableBoxesKeepTypedText_data()
{
    QTest::addColumn<TextField>("field");
    QTest::addColumn<QString>("typed");

    QTest::newRow("Ssid 0") << TextField::Ssid << "0";
    QTest::newRow("Ssid 15") << TextField::Ssid << "15";
    QTest::newRow("Ssid 1 is not completed") << TextField::Ssid << "1";
    QTest::newRow("PttDelay 250ms") << TextField::PttDelay << "250ms";
    QTest::newRow("PttDelay in capitals") << TextField::PttDelay << "300MS";
    QTest::newRow("MapFixLon 99") << TextField::MapFixLon << "99";
    QTest::newRow("MapFixLat -4") << TextField::MapFixLat << "-4";
    QTest::newRow("TransMode in small letters") << TextField::TransMode << "smart";
    QTest::newRow("PortName") << TextField::PortName << "com2";
}

void WindowTest::editableBoxesKeepTypedText()
{
    QFETCH(TextField, field);
    QFETCH(QString, typed);
    ConfigWindow window;
    window.Form_Load();
    QVERIFY(showActive(window));
    auto *box = qobject_cast<QComboBox *>(window.widget(static_cast<Control>(field)));
    const int items = box->count();

    typeInto(box, typed);
    QCOMPARE(window.text(field), typed);
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(window.text(field), typed);
    QCOMPARE(box->count(), items);
}

void WindowTest::listOnlyBoxesTakeOnlyItems()
{
    ConfigWindow window;
    window.Form_Load();
    window.setText(TextField::DigiPath, QStringLiteral("TEMP1-1"));
    QCOMPARE(window.text(TextField::DigiPath), QStringLiteral("TEMP1-1"));
    window.setText(TextField::DigiPath, QStringLiteral("temp1-1"));
    QCOMPARE(window.text(TextField::DigiPath), QString());
    window.setText(TextField::Symbol, QStringLiteral("\\"));
    QCOMPARE(window.text(TextField::Symbol), QStringLiteral("\\"));
    window.setText(TextField::Symbol, QStringLiteral("x"));
    QCOMPARE(window.text(TextField::Symbol), QString());

    // An editable box shows an item when the program sets it, so that the arrows go on from
    // there, also over a text typed since.
    window.setText(TextField::PttDelay, QStringLiteral("480ms"));
    auto *pttDelay = control<QComboBox>(window, "Combo2");
    QCOMPARE(pttDelay->currentIndex(), 4);
    QVERIFY(showActive(window));
    typeInto(pttDelay, QStringLiteral("250ms"));
    window.setText(TextField::PttDelay, QStringLiteral("480ms"));
    QCOMPARE(window.text(TextField::PttDelay), QStringLiteral("480ms"));
    window.setText(TextField::PttDelay, QStringLiteral("250ms"));
    QCOMPARE(window.text(TextField::PttDelay), QStringLiteral("250ms"));
    QCOMPARE(pttDelay->currentIndex(), -1);
}

void WindowTest::greyCheckBoxes_data()
{
    QTest::addColumn<CheckField>("field");
    QTest::addColumn<bool>("bySpace");

    QTest::newRow("DigiEnable clicked") << CheckField::DigiEnable << false;
    QTest::newRow("SavePower clicked") << CheckField::SavePower << false;
    QTest::newRow("SavePower by Space") << CheckField::SavePower << true;
    QTest::newRow("MicE clicked") << CheckField::MicE << false;
}

void WindowTest::greyCheckBoxes()
{
    QFETCH(CheckField, field);
    QFETCH(bool, bySpace);
    ConfigWindow window;
    window.Form_Load();
    QVERIFY(showActive(window));
    QWidget *box
        = window.widget(static_cast<Control>(static_cast<int>(Control::MicE) + int(field)));
    const auto userToggles = [&] {
        if (bySpace) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        } else {
            QTest::mouseClick(box, Qt::LeftButton);
        }
        return window.checkValue(field);
    };

    QCOMPARE(userToggles(), int(Checked));
    QCOMPARE(userToggles(), int(Unchecked));
    QCOMPARE(userToggles(), int(Checked));
    window.setCheckValue(field, Grey);
    QCOMPARE(window.checkValue(field), int(Grey));
    QCOMPARE(userToggles(), int(Checked));
    QCOMPARE(userToggles(), int(Unchecked));
}

void WindowTest::statusLine()
{
    ConfigWindow window;
    window.Form_Load();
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
    QCOMPARE(control<QLabel>(window, "Label17")->textFormat(), Qt::PlainText);
    QCOMPARE(status->textFormat(), Qt::PlainText);
}

void WindowTest::portNames()
{
    ConfigWindow window;
    window.Form_Load();
    window.setText(TextField::PortName, QStringLiteral("COM9"));
    window.appendPortName(QStringLiteral("COM1"), QStringLiteral("/dev/ttyUSB0"));
    window.appendPortName(QStringLiteral("COM2"), QStringLiteral("/dev/ttyS0"));
    QCOMPARE(window.portNames(), QStringList({ "COM1", "COM2" }));
    QCOMPARE(window.text(TextField::PortName), QStringLiteral("COM9"));
    auto *box = control<QComboBox>(window, "CmbCommPort");
    QCOMPARE(box->itemData(1, Qt::ToolTipRole).toString(), QStringLiteral("/dev/ttyS0"));
}

void WindowTest::buttonsReport()
{
    ConfigWindow window;
    window.Form_Load();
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

    window.setButtonCaption(Button::ReadConfig, QStringLiteral("Stop"));
    QCOMPARE(window.buttonCaption(Button::ReadConfig), QStringLiteral("Stop"));
    QCOMPARE(control<QPushButton>(window, "Command1")->text(), QStringLiteral("Stop"));
}

void WindowTest::closeRequests()
{
    ConfigWindow window;
    window.Form_Load();
    QVERIFY(showActive(window));
    bool refuse = true;
    int requests = 0;
    QMetaObject::Connection refusing
        = connect(&window, &ConfigWindow::closeRequested, &window, [&](QCloseEvent *event) {
              ++requests;
              if (refuse)
                  event->ignore();
          });
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QCOMPARE(requests, 1);

    disconnect(refusing);
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
