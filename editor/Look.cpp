#include "editor/Look.h"

#include "editor/Contrast.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <map>
#include <utility>

namespace ve715::look {

namespace {

// A disabled caption must look dimmer than an enabled one, not only be readable.
constexpr double DimmerBy = 1.5;
// The colours the form derives aim higher than the least contrast allowed: the thin strokes
// of a small font cover few pixels whole, so that the text reads fainter than its colour.
constexpr double Margin = 1.15;
// Styles such as Fusion shade the inside of a frame a level or two darker than the window.
constexpr int FrameShade = 102;
// Fusion draws a box's outline in the box's Window colour darkened by 140 %, a check box's a
// tenth lighter than that, a radio button's ring darkened by 150 %.
constexpr int BoxOutlineShade = 140;
constexpr int CheckBoxOutlineShade = 127;
constexpr int RadioRingShade = 150;
// A radio button's ring is a thin anti-aliased circle that covers hardly any pixel whole, as
// are the strokes of the boxes' small text.
constexpr double RingMargin = 1.5;
constexpr double BoxTextMargin = 1.3;

QColor role(const QPalette &palette, QPalette::ColorRole role,
    QPalette::ColorGroup group = QPalette::Active)
{
    return palette.color(group, role);
}

// Black on a light background, white on a dark one: the most a text can stand out.
QColor mostReadableOn(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

bool liesBetween(const QColor &colour, const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    const double luminance = relativeLuminance(colour);
    return std::min(first, second) <= luminance && luminance <= std::max(first, second);
}

QColor formBackground(const QPalette &desktop)
{
    const QColor window = role(desktop, QPalette::Window);
    const QColor dark = role(desktop, QPalette::Dark);
    const QColor mid = role(desktop, QPalette::Mid);
    const QColor start = liesBetween(mid, window, dark) ? mid : mix(window, dark, 0.5);
    // The texts whose colour is given: the background moves towards Window until they read.
    QList<QColor> given { role(desktop, QPalette::WindowText) };
    if (isLight(desktop))
        given << HoverBlue << HoverBlack;
    return firstOnTheWay(start, window, [&](const QColor &candidate) {
        return std::all_of(given.begin(), given.end(), [&](const QColor &text) {
            return contrastRatio(text, candidate) >= TextContrast
                && contrastRatio(text, candidate.darker(FrameShade)) >= TextContrast;
        });
    });
}

// The Window colour for a control's palette that makes its outline, as the style shades it,
// stand out from the form: the palette's own where the outline or the fill already does.
QColor outlinedWindow(
    const QColor &window, const QColor &fill, const QColor &form, int shade, double margin = Margin)
{
    const double wanted = BoundaryContrast * margin;
    const auto stands = [&](const QColor &candidate) {
        return contrastRatio(candidate.darker(shade), form) >= wanted;
    };
    if (contrastRatio(fill, form) >= wanted || stands(window))
        return window;
    return firstOnTheWay(window, mostReadableOn(form), stands);
}

// The colours of an input field: the desktop's, with a disabled text that reads on the
// disabled fill and an outline that stands out from the form.
QPalette fieldPalette(QPalette palette, const QColor &form, const QColor &fill)
{
    using G = QPalette::ColorGroup;
    palette.setColor(G::Disabled, QPalette::Text,
        readableOn(palette.color(G::Disabled, QPalette::Text),
            palette.color(G::Disabled, QPalette::Base), DisabledContrast * BoxTextMargin,
            palette.color(G::Active, QPalette::Text)));
    // The groups mostly share one Window colour: each is worked out once.
    std::map<QRgb, QColor> outlined;
    for (const G group : { G::Active, G::Inactive, G::Disabled }) {
        const QColor window = palette.color(group, QPalette::Window);
        auto found = outlined.find(window.rgba());
        if (found == outlined.end())
            found = outlined
                        .emplace(window.rgba(), outlinedWindow(window, fill, form, BoxOutlineShade))
                        .first;
        palette.setColor(group, QPalette::Window, found->second);
    }
    return palette;
}

} // namespace

bool isLight(const QPalette &desktop)
{
    return relativeLuminance(role(desktop, QPalette::Window))
        > relativeLuminance(role(desktop, QPalette::WindowText));
}

FormColours formColours(const QPalette &desktop)
{
    FormColours colours;
    colours.background = formBackground(desktop);
    const QColor &background = colours.background;
    colours.caption = readableOn(role(desktop, QPalette::WindowText), background,
        TextContrast * Margin, mostReadableOn(background));

    // From the desktop's own disabled text where that is dimmer than a caption, otherwise
    // from the background: either way the first grey towards the caption that reads.
    QColor disabled = role(desktop, QPalette::WindowText, QPalette::Disabled);
    if (contrastRatio(disabled, background) * DimmerBy > contrastRatio(colours.caption, background))
        disabled = background;
    colours.disabledCaption
        = readableOn(disabled, background, DisabledContrast * Margin, colours.caption);

    colours.statusBackground = role(desktop, QPalette::Button);
    colours.statusText = readableOn(role(desktop, QPalette::WindowText), colours.statusBackground,
        TextContrast * Margin, mostReadableOn(colours.statusBackground));

    colours.hoverFirst = readableOn(
        role(desktop, QPalette::Dark), background, TextContrast * Margin, colours.caption);
    if (isLight(desktop)) {
        colours.hoverHighlighted = HoverBlue;
        colours.hoverPlain = HoverBlack;
    } else {
        colours.hoverHighlighted = readableOn(
            role(desktop, QPalette::Link), background, TextContrast * Margin, colours.caption);
        colours.hoverPlain = colours.caption;
    }
    return colours;
}

void paintForm(QWidget *window, QWidget *statusLine, const FormColours &colours)
{
    QPalette palette = window->palette();
    for (const QPalette::ColorRole role : { QPalette::Window, QPalette::Button })
        palette.setColor(role, colours.background);
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText }) {
        palette.setColor(role, colours.caption);
        palette.setColor(QPalette::Disabled, role, colours.disabledCaption);
    }
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    // Every role of an input field counts as set, so nothing of the window's palette
    // reaches it. A list-only combo box is filled as a button is. The colours are worked out
    // once for each kind of field, as they depend only on its class's palette.
    std::map<std::pair<QByteArray, QPalette::ColorRole>, QPalette> fieldPalettes;
    const auto keepSystemColours = [&](QWidget *field, QPalette::ColorRole fill) {
        const auto key = std::make_pair(QByteArray(field->metaObject()->className()), fill);
        auto found = fieldPalettes.find(key);
        if (found == fieldPalettes.end()) {
            const QPalette system = QApplication::palette(field);
            QPalette own = fieldPalette(system, colours.background, system.color(fill));
            own.setResolveMask(~QPalette::ResolveMask { 0 });
            found = fieldPalettes.emplace(key, own).first;
        }
        field->setPalette(found->second);
    };
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        keepSystemColours(box, QPalette::Base);
    for (QComboBox *box : window->findChildren<QComboBox *>())
        keepSystemColours(box, box->isEditable() ? QPalette::Base : QPalette::Button);

    // A check box's square and a radio button's ring, filled with the Base colour, on the form.
    const QColor base = palette.color(QPalette::Base);
    const QColor checkBoxWindow = outlinedWindow(
        colours.background, base, colours.background, CheckBoxOutlineShade, Margin);
    const QColor radioWindow
        = outlinedWindow(colours.background, base, colours.background, RadioRingShade, RingMargin);
    const auto outlineIndicator = [](QWidget *button, const QColor &outlined) {
        QPalette own = button->palette();
        own.setColor(QPalette::Window, outlined);
        button->setPalette(own);
    };
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        outlineIndicator(box, checkBoxWindow);
    for (QRadioButton *button : window->findChildren<QRadioButton *>())
        outlineIndicator(button, radioWindow);

    QPalette status = statusLine->palette();
    status.setColor(QPalette::Window, colours.statusBackground);
    status.setColor(QPalette::WindowText, colours.statusText);
    statusLine->setPalette(status);
    statusLine->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QFont windowFont()
{
    QFont font = QApplication::font();
    // The layout was drawn for the small bitmap sans serif of Windows dialogs, narrower than
    // the sans serifs of today: in Arial's metrics "PTT Delay ms" and "CTCSS" need more room
    // than their labels have. The narrow cuts of Arial's metrics at 7.5 pt (10 pixels at 96
    // dots per inch) leave every caption room to spare; the wider families behind them
    // serve where none is installed.
    font.setFamilies({ QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial Narrow"),
        QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
        font.family() });
    font.setPointSizeF(7.5);
    return font;
}

QStringList songStyleFamilies()
{
    // Song-style CJK fonts, as they come closest to SimSun's shapes and metrics.
    return { QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
        QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC") };
}

QFont hoverFont()
{
    const QStringList songStyle = songStyleFamilies();
    const QStringList installed = QFontDatabase::families();
    // Without one, the desktop's own font stands in: the menus have loaded it already, so
    // that the label adds no font of its own to the start.
    QFont font = QApplication::font();
    if (std::any_of(songStyle.begin(), songStyle.end(), [&installed](const QString &family) {
            return installed.contains(family, Qt::CaseInsensitive);
        }))
        font.setFamilies(songStyle);
    font.setPointSize(9);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

} // namespace ve715::look
