#include "editor/Look.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace ve715::look {

void paintWindow(QWidget *window)
{
    QPalette palette = window->palette();
    for (const QPalette::ColorRole role : { QPalette::Window, QPalette::Button })
        palette.setColor(role, ActiveBorder);
    for (const QPalette::ColorRole role : { QPalette::WindowText, QPalette::ButtonText }) {
        palette.setColor(role, CaptionText);
        palette.setColor(QPalette::Disabled, role, GrayText);
    }
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void fillBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void keepSystemColours(QWidget *field)
{
    // Every role counts as set, so nothing of the window's palette reaches the field.
    QPalette palette = QApplication::palette(field);
    palette.setResolveMask(~QPalette::ResolveMask { 0 });
    field->setPalette(palette);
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
    // The layout was drawn for the narrow sans serif of Windows dialogs; its own family or
    // one with Arial's metrics keeps values such as "WIDE1-1 WIDE2-1" whole in their boxes,
    // where a wider default font would cut them.
    font.setFamilies({ QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
        QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), font.family() });
    font.setPointSize(8);
    return font;
}

QFont hoverFont()
{
    QFont font;
    // Song-style CJK fonts first, as they come closest to SimSun's shapes and metrics.
    font.setFamilies({ QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
        QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
        QStringLiteral("DejaVu Sans") });
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(9);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace ve715::look
