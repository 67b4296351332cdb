#include "editor/ConfigWindow.h"
#include "editor/Contrast.h"
#include "editor/Look.h"
#include "tests/support/WindowDriver.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <functional>
#include <memory>

using namespace ve715;

namespace {

// A dark desktop as GTK's Adwaita dark theme paints one.
QPalette darkPalette()
{
    QPalette palette(QColor(0x35, 0x35, 0x35), QColor(0x35, 0x35, 0x35));
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText })
        palette.setColor(role, QColor(0xee, 0xee, 0xec));
    palette.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x35, 0x84, 0xe4));
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::ButtonText, QPalette::Text })
        palette.setColor(QPalette::Disabled, role, QColor(0x91, 0x91, 0x90));
    return palette;
}

// A palette in the form qt6ct keeps its colour schemes in: the 21 colours of the active
// and of the disabled group, in the order of QPalette's colour roles.
QPalette qt6ctPalette(const QString &active, const QString &disabled)
{
    QPalette palette;
    const auto fill = [&palette](QPalette::ColorGroup group, const QString &colours) {
        const QStringList names = colours.split(QStringLiteral(", "));
        for (int role = 0; role < names.size(); ++role)
            palette.setColor(group, QPalette::ColorRole(role), QColor(names[role]));
    };
    fill(QPalette::Active, active);
    fill(QPalette::Inactive, active);
    fill(QPalette::Disabled, disabled);
    return palette;
}

// qt6ct's dark scheme "darker" (/usr/share/qt6ct/colors/darker.conf).
QPalette qt6ctDarkPalette()
{
    return qt6ctPalette(
        QStringLiteral("#ffffffff, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, "
                       "#ffffffff, #ffffffff, #ffffffff, #ff3d3d3d, #ff222020, #ffe7e4e0, "
                       "#ff12608a, #fff9f9f9, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                       "#ff3f3f36, #ffffffff, #80ffffff"),
        QStringLiteral("#ff808080, #ff424245, #ff979797, #ff5e5c5b, #ff302f2e, #ff4a4947, "
                       "#ff808080, #ffffffff, #ff808080, #ff3d3d3d, #ff222020, #ffe7e4e0, "
                       "#ff12608a, #ff808080, #ff0986d3, #ffa70b06, #ff5c5b5a, #ffffffff, "
                       "#ff3f3f36, #ffffffff, #80ffffff"));
}

// GNOME's dark theme as Qt's GTK platform theme gives it (QT_QPA_PLATFORMTHEME=gtk3,
// GTK_THEME=Adwaita:dark on Debian 12): text boxes filled #242424 on a form of #262626.
QPalette gtkAdwaitaDarkPalette()
{
    return qt6ctPalette(
        QStringLiteral("#f0f0f0, #323232, #4b4b4b, #2a2a2a, #212121, #262626, #f0f0f0, "
                       "#4b4b4b, #f0f0f0, #242424, #323232, #191919, #308cc6, #f0f0f0, "
                       "#308cc6, #ff00ff, #2b2b2b, #000000, #ffffdc, #000000, #f0f0f0"),
        QStringLiteral("#828282, #323232, #4b4b4b, #2a2a2a, #bebebe, #262626, #828282, "
                       "#4b4b4b, #828282, #323232, #323232, #252525, #919191, #f0f0f0, "
                       "#308cc6, #ff00ff, #2b2b2b, #000000, #ffffdc, #000000, #f0f0f0"));
}

QPalette lightPalette()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// What a grab shows in one place: the colour most of its pixels have, and of the others the
// one that stands out most from it, which is the colour of a text's fully covered pixels.
struct Ink {
    QColor background;
    QColor text;
    double contrast() const { return look::contrastRatio(text, background); }
};

Ink inkIn(const QImage &grab, const QRect &area)
{
    QHash<QRgb, int> counts;
    const QRect inside = area & grab.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[grab.pixel(x, y)];
    }
    Ink ink;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ink.background = QColor(it.key());
        }
    }
    ink.text = ink.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (look::contrastRatio(QColor(it.key()), ink.background) > ink.contrast())
            ink.text = QColor(it.key());
    }
    return ink;
}

// Where a control draws its caption, in the window's coordinates.
QRect captionArea(const ConfigWindow &window, const QWidget *widget)
{
    QRect area = widget->rect();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        area = frame->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement element = button->inherits("QCheckBox")
            ? QStyle::SE_CheckBoxContents
            : button->inherits("QRadioButton") ? QStyle::SE_RadioButtonContents
                                               : QStyle::SE_PushButtonContents;
        area = button->style()->subElementRect(element, &option, button);
    }
    return QRect(widget->mapTo(&window, area.topLeft()), area.size());
}

// The controls whose captions the form shows, but the status line and the hover label.
QList<const QWidget *> captioned(const ConfigWindow &window)
{
    QList<const QWidget *> controls;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        const auto *label = qobject_cast<const QLabel *>(widget);
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        const auto *frame = qobject_cast<const QGroupBox *>(widget);
        if ((label && !label->text().trimmed().isEmpty() && !label->wordWrap()
                && widget->objectName() != "Label20")
            || (button && !button->text().isEmpty() && widget->objectName() != "Command9")
            || (frame && !frame->title().isEmpty()))
            controls << widget;
    }
    return controls;
}

// The colour most pixels of an area have.
QColor mostCommonIn(const QImage &grab, const QRect &area)
{
    return inkIn(grab, area).background;
}

// The area of a widget in the window's coordinates.
QRect areaIn(const QWidget &window, const QWidget *widget, const QRect &inside)
{
    return QRect(widget->mapTo(&window, inside.topLeft()), inside.size());
}

// The input fields of the form (the text box inside an editable combo box is its box's).
QList<const QWidget *> boxes(const ConfigWindow &window)
{
    QList<const QWidget *> found;
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if ((widget->inherits("QLineEdit") && !widget->parentWidget()->inherits("QComboBox"))
            || widget->inherits("QComboBox"))
            found << widget;
    }
    return found;
}

QRect indicatorRect(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    return button->style()->subElementRect(button->inherits("QCheckBox")
            ? QStyle::SE_CheckBoxIndicator
            : QStyle::SE_RadioButtonIndicator,
        &option, button);
}

// The columns of a test of the form under a desktop's palette.
void addPaletteColumns()
{
    QTest::addColumn<QPalette>("before");
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<bool>("light");
}

// The form opened on the palette `before`, then shown under the desktop's: each row also
// shows the form taking the desktop's new colours while it runs.
std::unique_ptr<ConfigWindow> formUnder(const QPalette &before, const QPalette &desktop,
    const std::function<void(ConfigWindow &)> &fill)
{
    QApplication::setPalette(before);
    auto window = std::make_unique<ConfigWindow>();
    window->runStartUp();
    fill(*window);
    if (!showActive(*window))
        return nullptr;
    QApplication::setPalette(desktop);
    // The desktop's change reaches the windows through their event queues.
    QCoreApplication::processEvents();
    return window;
}

// How far a control's boundary stands out from the form beside it.
struct Boundary {
    double contrast;
    QString description;
};

// A box or a check box's square: the form is a strip just left of it, the outline its top
// row without the rounded corners, the fill its inside; the better of the two counts.
Boundary boundaryOf(
    const QImage &grab, const QWidget &window, const QWidget *widget, const QRect &area)
{
    const QColor form = mostCommonIn(
        grab, areaIn(window, widget, QRect(area.left() - 3, area.top() + 3, 2, area.height() - 6)));
    const QColor outline = mostCommonIn(
        grab, areaIn(window, widget, QRect(area.left() + 3, area.top(), area.width() - 6, 1)));
    const QColor fill = mostCommonIn(grab, areaIn(window, widget, area.adjusted(3, 3, -3, -3)));
    const double contrast
        = std::max(look::contrastRatio(outline, form), look::contrastRatio(fill, form));
    return { contrast,
        QStringLiteral("%1: outline %2, fill %3 on %4, %5:1")
            .arg(widget->objectName(), outline.name(), fill.name(), form.name())
            .arg(contrast, 0, 'f', 2) };
}

// A radio button's ring is round and anti-aliased: its top, where it runs level, holds the
// pixels it covers most.
Boundary ringOf(
    const QImage &grab, const QWidget &window, const QWidget *button, const QRect &indicator)
{
    const QColor form = mostCommonIn(
        grab, areaIn(window, button, QRect(indicator.left() - 3, indicator.top() + 3, 2, 4)));
    double most = 1;
    for (int y = indicator.top(); y < indicator.top() + 3; ++y) {
        for (int x = indicator.center().x() - 1; x <= indicator.center().x() + 1; ++x) {
            const QPoint at = button->mapTo(&window, QPoint(x, y));
            most = std::max(most, look::contrastRatio(QColor(grab.pixel(at)), form));
        }
    }
    return { most,
        QStringLiteral("%1: ring on %2, %3:1")
            .arg(button->objectName(), form.name())
            .arg(most, 0, 'f', 2) };
}

QString describe(const QWidget *widget, const Ink &ink)
{
    return QStringLiteral("%1: %2 on %3, %4:1")
        .arg(widget->objectName(), ink.text.name(), ink.background.name())
        .arg(ink.contrast(), 0, 'f', 2);
}

// In levels of the channel furthest apart.
int distance(const QColor &a, const QColor &b)
{
    return std::max({ std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
        std::abs(a.blue() - b.blue()) });
}

QColor grey(int level)
{
    return QColor(level, level, level);
}

} // namespace

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void readableOnEveryDesktop_data();
    void readableOnEveryDesktop();
    void boxesStandOut_data();
    void boxesStandOut();
};

void ColoursTest::cleanup()
{
    QApplication::setPalette(lightPalette());
}

void ColoursTest::readableOnEveryDesktop_data()
{
    addPaletteColumns();
    QTest::newRow("light") << darkPalette() << lightPalette() << true;
    QTest::newRow("dark") << lightPalette() << darkPalette() << false;
}

void ColoursTest::readableOnEveryDesktop()
{
    QFETCH(QPalette, before);
    QFETCH(QPalette, desktop);
    QFETCH(bool, light);

    const std::unique_ptr<ConfigWindow> shown = formUnder(before, desktop,
        [](ConfigWindow &form) { form.setStatusText(QStringLiteral("Default Load Successed")); });
    QVERIFY(shown);
    ConfigWindow &window = *shown;
    QImage grab = window.grab().toImage();

    double weakestCaption = 21;
    QList<std::pair<const QWidget *, Ink>> disabled;
    for (const QWidget *widget : captioned(window)) {
        const Ink ink = inkIn(grab, captionArea(window, widget));
        if (!widget->isEnabled()) {
            disabled.append({ widget, ink });
            continue;
        }
        QVERIFY2(ink.contrast() >= look::TextContrast, qPrintable(describe(widget, ink)));
        weakestCaption = std::min(weakestCaption, ink.contrast());
    }
    // Disabled captions (CTCSS and Write Config) read, and read as disabled.
    QCOMPARE(disabled.size(), 2);
    for (const auto &[widget, ink] : disabled) {
        QVERIFY2(ink.contrast() >= look::DisabledContrast, qPrintable(describe(widget, ink)));
        QVERIFY2(ink.contrast() * 1.5 <= weakestCaption, qPrintable(describe(widget, ink)));
    }

    const QWidget *statusLine = control(window, "Label19");
    const Ink status = inkIn(grab, captionArea(window, statusLine));
    QVERIFY2(status.contrast() >= look::TextContrast, qPrintable(describe(statusLine, status)));

    // The hover label before the pointer touches it, over it and after the background.
    const QWidget *hover = control(window, "Label20");
    QList<Ink> hoverInks { inkIn(grab, captionArea(window, hover)) };
    for (const char *spot : { "Label20", "Command9" }) {
        const QWidget *under = control(window, spot);
        QTest::mouseMove(window.windowHandle(), under->mapTo(&window, QPoint(3, 3)));
        grab = window.grab().toImage();
        hoverInks << inkIn(grab, captionArea(window, hover));
    }
    for (const Ink &ink : hoverInks)
        QVERIFY2(ink.contrast() >= look::TextContrast, qPrintable(describe(hover, ink)));
    QVERIFY2(look::contrastRatio(hoverInks[1].text, hoverInks[2].text) >= 1.5,
        qPrintable(hoverInks[1].text.name() + " against " + hoverInks[2].text.name()));

    const Ink form = inkIn(grab, captionArea(window, control(window, "Label4")));
    const Ink box = inkIn(grab, captionArea(window, control(window, "Text1")));
    if (light) {
        // As the form has always looked: a mid grey, the status line nearly white, black
        // captions, and the hover label pure blue, then black.
        QVERIFY2(distance(form.background, grey(180)) <= 10, qPrintable(form.background.name()));
        QVERIFY2(
            distance(status.background, grey(240)) <= 10, qPrintable(status.background.name()));
        QVERIFY2(distance(form.text, grey(0)) <= 10, qPrintable(form.text.name()));
        QVERIFY2(distance(hoverInks[1].text, look::HoverBlue) <= 5,
            qPrintable(hoverInks[1].text.name()));
        QVERIFY2(distance(hoverInks[2].text, look::HoverBlack) <= 5,
            qPrintable(hoverInks[2].text.name()));
    } else {
        // Dark throughout: the form, the status line and the input boxes.
        for (const QColor &colour : { form.background, status.background, box.background })
            QVERIFY2(look::relativeLuminance(colour) < 0.05, qPrintable(colour.name()));
    }
}

void ColoursTest::boxesStandOut_data()
{
    addPaletteColumns();
    QTest::newRow("light") << gtkAdwaitaDarkPalette() << lightPalette() << true;
    QTest::newRow("qt6ct dark") << lightPalette() << qt6ctDarkPalette() << false;
    QTest::newRow("GTK Adwaita dark") << lightPalette() << gtkAdwaitaDarkPalette() << false;
}

// Each text box, combo box, check box and radio button stands out from the form beside it,
// by its outline or its fill; disabled text reads in its box.
void ColoursTest::boxesStandOut()
{
    QFETCH(QPalette, before);
    QFETCH(QPalette, desktop);
    QFETCH(bool, light);

    // The factory values, with Virtual GPS off and its text disabled.
    const std::unique_ptr<ConfigWindow> shown
        = formUnder(before, desktop, [](ConfigWindow &form) { form.loadDefaults(); });
    QVERIFY(shown);
    ConfigWindow &window = *shown;
    const QImage grab = window.grab().toImage();

    int measured = 0;
    for (const QWidget *box : boxes(window)) {
        const Boundary boundary = boundaryOf(grab, window, box, box->rect());
        QVERIFY2(boundary.contrast >= look::BoundaryContrast, qPrintable(boundary.description));
        ++measured;
    }
    QVERIFY(measured >= 15);
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        const bool checkBox = button->inherits("QCheckBox");
        if (!checkBox && !button->inherits("QRadioButton"))
            continue;
        const QRect indicator = indicatorRect(button);
        const Boundary boundary = checkBox ? boundaryOf(grab, window, button, indicator)
                                           : ringOf(grab, window, button, indicator);
        QVERIFY2(boundary.contrast >= look::BoundaryContrast, qPrintable(boundary.description));
    }

    // CTCSS and the Virtual GPS text, both disabled.
    for (const char *name : { "Text5", "Text2" }) {
        const QWidget *box = control(window, name);
        QVERIFY2(!box->isEnabled(), name);
        const Ink ink = inkIn(grab, areaIn(window, box, box->rect().adjusted(3, 3, -3, -3)));
        QVERIFY2(ink.contrast() >= look::DisabledContrast, qPrintable(describe(box, ink)));
    }
    if (light) {
        // The boxes stay white, as the form has always shown them.
        const QWidget *callsign = control(window, "Text1");
        const QColor fill
            = mostCommonIn(grab, areaIn(window, callsign, callsign->rect().adjusted(3, 3, -3, -3)));
        QVERIFY2(distance(fill, grey(255)) <= 10, qPrintable(fill.name()));
    }
}

QTEST_MAIN(ColoursTest)
#include "tst_colours.moc"
