#pragma once

#include <QColor>
#include <QFont>

class QWidget;

// The window's colours and the hover label's font. The system colours that the window is
// drawn in are fixed here to their values on a current Windows desktop, so that the tool
// looks the same on every platform and theme.
namespace ve715::look {

inline constexpr QColor ActiveBorder { 180, 180, 180 }; // system colour 10: frames, labels, buttons
inline constexpr QColor ButtonFace { 240, 240, 240 };   // system colour 15: the status line
inline constexpr QColor WindowFrame { 100, 100, 100 };  // system colour 6: the hover label at first
inline constexpr QColor GrayText { 109, 109, 109 }; // disabled captions, readable on ActiveBorder
inline constexpr QColor CaptionText { 0, 0, 0 };
inline constexpr QColor HoverBlue { 0, 0, 255 };
inline constexpr QColor HoverBlack { 0, 0, 0 };

// Gives the window and everything in it the ActiveBorder look.
void paintWindow(QWidget *window);

// Fills a widget with its own background colour, whatever its parent shows.
void fillBackground(QWidget *widget, const QColor &colour);

// Text boxes and combo boxes keep the platform's colours for input fields.
void keepSystemColours(QWidget *field);

// Sets the colour of a label's or a box's caption.
void setTextColour(QWidget *widget, const QColor &colour);

// The platform's dialog font at 8 pt, the size the window's captions are measured for.
QFont windowFont();

// "宋体" (SimSun) 9 pt, regular; similar fonts stand in where it is not installed.
QFont hoverFont();

} // namespace ve715::look
