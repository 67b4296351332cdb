#pragma once

#include <QColor>
#include <QFont>
#include <QStringList>

class QPalette;
class QWidget;

// The window's colours and fonts. The system colours the window is drawn in come from the
// desktop's palette, so that the form is light on a light desktop and dark on a dark one,
// with every text readable on its background.
namespace ve715::look {

inline constexpr double TextContrast = 4.5;     // enabled texts against their background
inline constexpr double DisabledContrast = 3.0; // disabled captions, still readable
// A control's boundary, its outline or its fill, against the form beside it: what
// accessibility guidelines ask of a control's boundary.
inline constexpr double BoundaryContrast = 3.0;

// The hover label's colours on a light desktop: pure blue over the label, black after the
// pointer crossed the background.
inline constexpr QColor HoverBlue { 0, 0, 255 };
inline constexpr QColor HoverBlack { 0, 0, 0 };

struct FormColours {
    // System colour 10, an active window border: frames, labels, check boxes and buttons.
    // A grey between the desktop's Window and Dark (its Mid on most themes).
    QColor background;
    QColor caption;
    QColor disabledCaption; // dimmer than a caption
    // System colour 15, the button face: the status line alone.
    QColor statusBackground;
    QColor statusText;
    // System colour 6, the window frame: the hover label until the pointer first touches it.
    QColor hoverFirst;
    QColor hoverHighlighted; // the pointer over the label: the desktop's link colour
    QColor hoverPlain;       // the pointer crossed the background
};

// A desktop with dark text on light windows.
bool isLight(const QPalette &desktop);

FormColours formColours(const QPalette &desktop);

// Gives the window and everything in it the colours: the background and captions to the
// window, the button face to the status line; text boxes and combo boxes keep the desktop's
// colours for input fields, with disabled text readable in them. Where neither the fill nor
// the outline of a box, a check box or a radio button stands out from the form, its outline
// is drawn darker or lighter until it does. Runs again whenever the desktop's palette
// changes.
void paintForm(QWidget *window, QWidget *statusLine, const FormColours &colours);

// Sets the colour of a label's or a box's caption.
void setTextColour(QWidget *widget, const QColor &colour);

// The form's font: a narrow sans serif at 7.5 pt, in which every caption fits the room the
// layout gives it.
QFont windowFont();

// "宋体" (SimSun) and the Song-style families that stand in for it, in the order asked for.
QStringList songStyleFamilies();

// "宋体" (SimSun) 9 pt, regular; similar fonts stand in where it is not installed, and the
// desktop's font where none of them is.
QFont hoverFont();

} // namespace ve715::look
