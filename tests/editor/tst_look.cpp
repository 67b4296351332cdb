#include "editor/ConfigWindow.h"
#include "editor/Layout.h"
#include "editor/Look.h"
#include "tests/support/WindowDriver.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace ve715;

namespace {

// The table calls the top level "window", so a direct child gets that word whatever object name
// the window itself has. The control must have a parent.
QString containerName(const QWidget *control, const ConfigWindow &window)
{
    return control->parentWidget() == &window ? QStringLiteral("window")
                                              : control->parentWidget()->objectName();
}

QColor hoverColour(const ConfigWindow &window)
{
    // WindowText is the palette role in which a QLabel draws its text, so this is the colour on
    // screen, not a stored flag.
    return control<QLabel>(window, "Label20")->palette().color(QPalette::WindowText);
}

bool hoverUnderlined(const ConfigWindow &window)
{
    return control<QLabel>(window, "Label20")->font().underline();
}

// A point over a control, in the window's coordinates: the centre of a control, a bare
// spot beside the border of a frame or of the background.
QPoint spotOver(const ConfigWindow &window, const char *name)
{
    // The centre of a frame or of the background may be covered by another control, which would
    // then receive the movement. Three pixels in from the left and up from the bottom avoids that:
    // Frame12, 17 pixels high, gives (3, 14), while Text1, 53 by 20, gives its centre (26, 9).
    const QWidget *widget = control(window, name);
    const QPoint inside
        = qobject_cast<const QGroupBox *>(widget) || widget->objectName() == "Command9"
        ? QPoint(3, widget->height() - 3)
        : widget->rect().center();
    return widget->mapTo(&window, inside);
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowIsFixed();
    void everyControlSitsWhereTheTableSays();
    void tableFitsInsideItsContainers();
    void someControlsInPixels_data();
    void someControlsInPixels();
    void tabOrder_data();
    void tabOrder();
    void hoverLabel_data();
    void hoverLabel();
    void colours();
    void captionsAndNames();

private:
    // Set between init and cleanup and null otherwise. The tests dereference it without checking,
    // so init has to succeed first.
    std::unique_ptr<ConfigWindow> window;
};

void LookTest::init()
{
    window = std::make_unique<ConfigWindow>();
    window->runStartUp();
}

void LookTest::cleanup()
{
    window.reset();
}

void LookTest::windowIsFixed()
{
    // Equal minimum, maximum and current sizes are what keep the user from resizing the window.
    QCOMPARE(window->size(), QSize(345, 545));
    QCOMPARE(window->minimumSize(), QSize(345, 545));
    QCOMPARE(window->maximumSize(), QSize(345, 545));
}

void LookTest::everyControlSitsWhereTheTableSays()
{
    // The first loop goes from the table to the window and the second from the window to the
    // table, so neither can hold a control that the other lacks.
    for (const Placement &placement : layoutTable()) {
        const QWidget *widget = control(*window, placement.name);
        QCOMPARE(containerName(widget, *window), QLatin1StringView(placement.container));
        if (widget->objectName() == "Label20") {
            // Sized to its text, which the table gives for SimSun; the corner is the table's.
            QCOMPARE(widget->pos(), toPixels(placement).topLeft());
            QCOMPARE(widget->size(), widget->sizeHint());
            // The label's size depends on the font found on the machine, so what is checked is
            // that it still fits inside its parent.
            QVERIFY(widget->parentWidget()->rect().contains(widget->geometry()));
        } else {
            QCOMPARE(widget->geometry(), toPixels(placement));
        }
    }
    // And every named control of the window is in the table.
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // findChildren also returns widgets that Qt creates inside others, such as the line edit
        // of an editable combo box. The anchored name prefixes leave those out. A control named
        // with a new prefix has to be added here to be covered.
        if (widget->objectName().contains(QRegularExpression(
                QStringLiteral("^(Frame|Label|Text|Combo|Check|Option|Command|CmbCommPort)"))))
            QVERIFY2(placementOf(widget->objectName()), qPrintable(widget->objectName()));
    }
}

void LookTest::tableFitsInsideItsContainers()
{
    for (const Placement &placement : layoutTable()) {
        // No placement exists for the window itself, so a null result means the container is the
        // whole client area.
        const Placement *outer = placementOf(placement.container);
        const QRect container = outer ? QRect(0, 0, outer->width, outer->height)
                                      : QRect(0, 0, ClientWidthTwips, ClientHeightTwips);
        // Positions are relative to the container, which is why its rectangle starts at 0, 0. The
        // comparison stays in the table's own twips, before any rounding to pixels, and touching
        // an edge counts as inside.
        const QRect rect(placement.left, placement.top, placement.width, placement.height);
        QVERIFY2(container.contains(rect), placement.name);
    }
}

// The table test takes its expected values from toPixels, so a mistake in that conversion would
// pass there. These literal rectangles pin the result independently. Each is relative to the
// control's parent.
void LookTest::someControlsInPixels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("Frame10") << "Frame10" << QRect(8, 8, 201, 185);
    QTest::newRow("Text1") << "Text1" << QRect(64, 17, 53, 20);
    QTest::newRow("Label11") << "Label11" << QRect(8, 136, 81, 25);
    QTest::newRow("Text10") << "Text10" << QRect(280, 16, 33, 18);
    QTest::newRow("Label19") << "Label19" << QRect(4, 16, 323, 37);
    QTest::newRow("Frame12") << "Frame12" << QRect(8, 520, 265, 17);
    QTest::newRow("Command3") << "Command3" << QRect(280, 520, 49, 20);
    QTest::newRow("Command9") << "Command9" << QRect(0, 0, 345, 545);
}

void LookTest::someControlsInPixels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QCOMPARE(control(*window, qPrintable(name))->geometry(), geometry);
}

void LookTest::tabOrder_data()
{
    // Each order begins and ends with the same control, which proves that Tab goes round the whole
    // window and returns. The first row has 28 names and so takes 27 key presses.
    QTest::addColumn<bool>("virtualGps");
    QTest::addColumn<QStringList>("order");

    // Ctcss is disabled from start-up on, so Tab passes over it back to SavePower.
    QTest::newRow("after start-up")
        << false
        << QStringList({ "Check5", "Combo6", "Check4", "Combo3", "Text10", "Option2(1)",
               "Option2(0)", "CmbCommPort", "Command1", "Command0", "Check2", "Combo5", "Combo7",
               "Check1", "Combo2", "Text4", "Text1", "Text7", "Text6", "Combo1", "Combo4",
               "Command3", "Check6", "Text2", "Option2(2)", "Check3", "Text3", "Check5" });
    // Six controls of the row above drop out, because a checked VirtualGps disables six fields,
    // and Command2 joins.
    QTest::newRow("Virtual GPS checked after Load Default")
        << true
        << QStringList({ "Combo6", "Check4", "Text10", "Option2(1)", "Option2(0)", "CmbCommPort",
               "Command2", "Command1", "Command0", "Check2", "Combo5", "Combo2", "Text1", "Text6",
               "Combo1", "Combo4", "Command3", "Check6", "Text2", "Option2(2)", "Check3", "Text3",
               "Combo6" });
}

void LookTest::tabOrder()
{
    QFETCH(bool, virtualGps);
    QFETCH(QStringList, order);
    QVERIFY(showActive(*window));
    if (virtualGps) {
        window->loadDefaults();
        window->setCheckValue(Field::VirtualGps, CheckValue::Checked);
    }
    control(*window, qPrintable(order.first()))->setFocus();

    QStringList visited { QApplication::focusWidget()->objectName() };
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, order);
}

void LookTest::hoverLabel_data()
{
    // Each step moves the pointer onto a control and names the look that follows.
    QTest::addColumn<QStringList>("path");
    // Entry i belongs to step i of the path, so both lists must have the same length.
    QTest::addColumn<QList<bool>>("highlighted");

    // The highlight is sticky: it survives the frames and Command3, and ends on the background
    // Command9. Frame11 afterwards stays unhighlighted, because a frame neither starts nor ends
    // it.
    QTest::newRow("label, frames, background")
        << QStringList({ "Label20", "Frame12", "Frame5", "Command3", "Command9", "Frame11" })
        << QList<bool>({ true, true, true, true, false, false });
    // Text5 being disabled must not end the highlight, and the label must light up again after the
    // background has cleared it.
    QTest::newRow("across a disabled control and back") << QStringList(
        { "Label20", "Text5", "Command9", "Label20" }) << QList<bool>({ true, true, false, true });
}

void LookTest::hoverLabel()
{
    QFETCH(QStringList, path);
    QFETCH(QList<bool>, highlighted);
    QVERIFY(showActive(*window));
    // The label has a third look until the pointer first touches it, taken from the desktop's
    // palette, while the two later colours are constants.
    const QColor first = look::formColours(QApplication::palette()).hoverFirst;
    QCOMPARE(hoverColour(*window), first);
    QVERIFY(!hoverUnderlined(*window));

    QWindow *handle = window->windowHandle();
    // Qt drops a movement to where the pointer already is, so each row starts elsewhere.
    QTest::mouseMove(handle, spotOver(*window, "Frame10"));
    // Moving over a frame before the label has been touched must leave that first look alone.
    QCOMPARE(hoverColour(*window), first);
    for (qsizetype i = 0; i < path.size(); ++i) {
        QTest::mouseMove(handle, spotOver(*window, qPrintable(path[i])));
        QCOMPARE(hoverColour(*window), highlighted[i] ? look::HoverBlue : look::HoverBlack);
        QCOMPARE(hoverUnderlined(*window), highlighted[i]);
    }

    // A click on the label changes nothing.
    QTest::mouseClick(handle, Qt::LeftButton, {}, spotOver(*window, "Label20"));
    // The first row left the pointer on Frame11 with the label black, so blue here comes from
    // returning to the label.
    QCOMPARE(hoverColour(*window), look::HoverBlue);
    QVERIFY(hoverUnderlined(*window));
    QCOMPARE(window->statusText(), QString());
}

void LookTest::colours()
{
    const auto background
        = [](const QWidget *widget) { return widget->palette().color(widget->backgroundRole()); };
    const look::FormColours colours = look::formColours(QApplication::palette());
    for (const char *name : { "Command9", "Frame10", "Label4", "Check1", "Option2(0)", "Label17" })
        QCOMPARE(background(control(*window, name)), colours.background);
    QCOMPARE(control(*window, "Command0")->palette().color(QPalette::Button), colours.background);
    QCOMPARE(background(control(*window, "Label19")), colours.statusBackground);
    QVERIFY(control(*window, "Label19")->autoFillBackground());
    // The boxes keep the desktop's fill; their outline, which styles draw from the Window
    // colour, may be drawn darker (tst_colours measures it).
    for (const char *name : { "Text1", "Combo5", "Combo1", "Text5", "CmbCommPort" }) {
        const QWidget *field = control(*window, name);
        for (const QPalette::ColorRole role : { QPalette::Base, QPalette::Button }) {
            QCOMPARE(field->palette().color(QPalette::Active, role),
                QApplication::palette(field).color(QPalette::Active, role));
        }
    }
    const QFont hover = control(*window, "Label20")->font();
    // SimSun and its like where one of them is installed; where none is, the desktop's own
    // font, so that the label loads no font of its own.
    const QStringList installed = QFontDatabase::families();
    if (hover.families() == QApplication::font().families()) {
        for (const QString &family : look::songStyleFamilies())
            QVERIFY2(!installed.contains(family, Qt::CaseInsensitive), qPrintable(family));
    } else {
        QCOMPARE(hover.families(), look::songStyleFamilies());
        QCOMPARE(hover.families().first(), QStringLiteral("宋体"));
    }
    QCOMPARE(hover.pointSize(), 9);
    QCOMPARE(hover.weight(), QFont::Normal);
    QCOMPARE(control<QLabel>(*window, "Label20")->alignment(), Qt::AlignCenter);
    QVERIFY(control<QLineEdit>(*window, "Text10")->alignment() & Qt::AlignRight);
    QVERIFY(control<QLabel>(*window, "Label17")->alignment() & Qt::AlignHCenter);
}

void LookTest::captionsAndNames()
{
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // Qt reads an ampersand in a caption as the mark of a shortcut key, so none may be left in
        // a button's text or a frame's title.
        QVERIFY2(!button->text().contains(u'&'), qPrintable(button->objectName()));
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    }
    for (const QGroupBox *frame : window->findChildren<QGroupBox *>())
        QVERIFY2(!frame->title().contains(u'&'), qPrintable(frame->objectName()));
    // The cast needs Field to number its values from 0 without gaps up to FieldCount.
    for (int f = 0; f < FieldCount; ++f) {
        const QWidget *widget = window->widget(static_cast<Field>(f));
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
    // Exit has to stay the last value of Control, or those added after it would go unchecked.
    for (int c = 0; c <= static_cast<int>(Control::Exit); ++c) {
        const QWidget *widget = window->widget(static_cast<Control>(c));
        QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
    }
    QCOMPARE(window->widget(Field::VirtualGpsText)->accessibleName(),
        QStringLiteral("Virtual GPS position"));
    // The leading space belongs to the caption and must not be trimmed.
    QCOMPARE(control<QAbstractButton>(*window, "Check3")->text(), QStringLiteral(" Enable"));

    const std::pair<const char *, const char *> captions[] = {
        { "Frame10", "Main" },
        { "Frame3", "Output" },
        { "Frame6", "CHINA Only" },
        { "Frame9", "DIGI" },
        { "Frame7", "Save Power" },
        { "Frame1", "Beep" },
        { "Frame5", "Auto Trans" },
        { "Frame2", "FREQ Tx/RX CTCSS" },
        { "Frame4", "Config" },
        { "Frame8", "VER" },
        { "Frame11", "DISPLAY" },
        { "Frame12", "" },
    };
    for (const auto &[name, title] : captions)
        QCOMPARE(control<QGroupBox>(*window, name)->title(), QLatin1StringView(title));
}

QTEST_MAIN(LookTest)
#include "tst_look.moc"
