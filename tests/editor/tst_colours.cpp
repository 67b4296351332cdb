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
};

void ColoursTest::cleanup()
{
    QApplication::setPalette(lightPalette());
}

void ColoursTest::readableOnEveryDesktop_data()
{
    QTest::addColumn<QPalette>("before");
    QTest::addColumn<QPalette>("desktop");
    QTest::addColumn<bool>("light");

    // The window opens on the other palette, so that each row also shows the form taking
    // the desktop's new colours while it runs.
    QTest::newRow("light") << darkPalette() << lightPalette() << true;
    QTest::newRow("dark") << lightPalette() << darkPalette() << false;
}

void ColoursTest::readableOnEveryDesktop()
{
    QFETCH(QPalette, before);
    QFETCH(QPalette, desktop);
    QFETCH(bool, light);

    QApplication::setPalette(before);
    ConfigWindow window;
    window.runStartUp();
    window.setStatusText(QStringLiteral("Default Load Successed"));
    QVERIFY(showActive(window));
    QApplication::setPalette(desktop);
    // The desktop's change reaches the windows through their event queues.
    QCoreApplication::processEvents();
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

QTEST_MAIN(ColoursTest)
#include "tst_colours.moc"
