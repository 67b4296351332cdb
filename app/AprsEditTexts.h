#pragma once

#include <QCoreApplication>
#include <QString>

// The main window's texts of the symbol picker and the Virtual GPS position editor.
namespace ve715::texts {

// What Undo names the two edits by.
inline QString ChooseSymbolName()
{
    return QCoreApplication::translate("AprsEditTexts", "Choose Symbol");
}
inline QString VirtualGpsPositionName()
{
    return QCoreApplication::translate("AprsEditTexts", "Virtual GPS Position");
}

// What the picker says it will change.
inline QString PickSetsSymbolAndOverlay()
{
    return QCoreApplication::translate("AprsEditTexts",
        "The symbol you pick goes into Symbol (the symbol's table) and Overlay (its code).");
}
inline QString PickSetsVirtualGpsText()
{
    return QCoreApplication::translate("AprsEditTexts",
        "Virtual GPS is checked: the tracker sends the Virtual GPS text with a symbol of its "
        "own, so the symbol you pick goes into that text (its table and code), not into Symbol "
        "and Overlay.");
}
// why ends with its own full stop.
inline QString virtualGpsTextUndecoded(const QString &why)
{
    return QCoreApplication::translate("AprsEditTexts",
        "The Virtual GPS text is %1 Edit > Virtual GPS Position… makes a new one .")
        .arg(why);
}

// After the edit.
inline QString symbolChosen(const QString &symbol)
{
    return QCoreApplication::translate("AprsEditTexts", "Symbol and Overlay : %1 .").arg(symbol);
}
inline QString virtualGpsSymbolChosen(const QString &symbol)
{
    return QCoreApplication::translate("AprsEditTexts", "The Virtual GPS text's symbol : %1 .")
        .arg(symbol);
}
inline QString virtualGpsPositionSet(const QString &text)
{
    return QCoreApplication::translate("AprsEditTexts", "Virtual GPS text : %1").arg(text);
}

// A Verify row's value of Symbol or Overlay, with the symbol it makes.
inline QString valueWithSymbol(const QString &value, const QString &symbol)
{
    return QCoreApplication::translate("AprsEditTexts", "%1 — %2").arg(value, symbol);
}

} // namespace ve715::texts
