/*
 * Ties each configuration field to its help text and to the widgets that show it, in both
 * directions. From field to widget, explainFields() takes the translated text of fieldHelp() and
 * puts it on the widgets that fieldControls() lists. From widget to field, fieldOfWidget()
 * searches the same lists, so a widget that carries a field's help also leads back to that field.
 * Nothing is stored here: the texts are constant and the widgets are asked of the window on each
 * call.
 */
#include "editor/FieldHelp.h"

#include "editor/ConfigWindow.h"
#include "fields/FieldTable.h"

#include <QCoreApplication>

#include <array>

namespace ve715 {

namespace {

// In the field table's order.
constexpr std::array<const char *, FieldCount> HelpTexts = {
    QT_TRANSLATE_NOOP("FieldHelp",
        "Your station's callsign, the source of every packet the tracker sends: 1 to 6 capitals "
        "and digits, without the SSID, which has its own box."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The SSID after the callsign, 0 to 15, tells apart the stations of one callsign. "
        "Customary: 0 the home station, 5 a smartphone, 7 a handheld, 9 a car, 14 a truck."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The digipeaters the tracker asks to repeat its packets. WIDE1-1 WIDE2-1 suits most "
        "mobiles; WIDE1-1 WIDE2-2 where digipeaters are few; Non is heard directly only; the "
        "TEMP paths are meant for temporary or emergency digipeaters."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "How long the tracker keys the transmitter before the data, in milliseconds (60 to "
        "1000). 300 ms suits most radios; a longer delay when the start of packets is lost."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The symbol table: / the primary table, \\ the alternate one. With the symbol code in "
        "Overlay it picks the icon that maps show for the station."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The symbol code, one character, in the table that Symbol names: with / a > is a car, "
        "a k a truck, a [ a person and a - a house."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "MIC-E sends the position in the compact Mic-E form: the latitude goes into the "
        "packet's destination field instead of the device's identifier. Packets are shorter; "
        "maps still show the position."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "What the tracker gives out on its serial port: KISS frames for an APRS program on a "
        "computer, waypoints for a GPS or a display, or the received packets as text (UI)."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "When the tracker beacons: Manual at a press of its button, Auto every Delay Time "
        "seconds, Manual+Auto both, Smart more often as speed and heading change "
        "(SmartBeaconing), Smart+Manual both."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The seconds between beacons in the Auto modes, four digits (0000 to 9999). Customary: "
        "a minute or more for a mobile (0060 to 0180), 10 to 30 minutes for a fixed station."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "A short text the tracker sends as its status, up to 14 characters, such as a club's "
        "name or where you are headed."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "A comment sent after the position, up to 14 characters, such as the frequency you "
        "listen on."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The tracker repeats other stations' packets, as a fill-in digipeater. Leave it off on "
        "a mobile unless local guidance asks for it; grey where the tracker's version lacks "
        "it."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "Saves power: the tracker switches off after 90 minutes. Grey where the tracker's "
        "version lacks it."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "Shifts every position by the offsets below, for the shifted maps used in China. On "
        "every other map it moves the position by hundreds of metres: leave it off outside "
        "China."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The longitude offset of Map fix, a whole number from -45 to 45 in the tracker's units; "
        "0 moves nothing."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The latitude offset of Map fix, a whole number from -45 to 45 in the tracker's units; "
        "0 moves nothing."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The tracker sends the fixed position of the Virtual GPS text instead of the GPS's: for "
        "a fixed station. The text then carries the symbol and the comment."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The position report that Virtual GPS sends, up to 27 characters: ! or =, the latitude "
        "DDMM.mm and N or S, the symbol table, the longitude DDDMM.mm and E or W, the symbol "
        "code, then PHGphgd and a comment if wanted, as in !3035.00N/11417.00ErPHG1010."),
    QT_TRANSLATE_NOOP("FieldHelp",
        "The radio's transmit and receive frequency in MHz, as ddd.dddd: your region's APRS "
        "frequency, such as 144.8000 in Europe and Africa, 144.3900 in North America, 144.6400 "
        "in China. File > Apply Region sets it."),
    QT_TRANSLATE_NOOP("FieldHelp", "The tracker beeps when it sends a packet."),
};

} // namespace

// The widgets that stand for a field on the form. Both explainFields() and fieldOfWidget() go
// through this list, so a field that gains a second widget needs a change only here.
QList<QWidget *> fieldControls(ConfigWindow &form, Field field)
{
    // form.widget(Field::OutputMode) would give only the first of the three buttons, leaving the
    // other two without help and unknown to fieldOfWidget().
    if (field == Field::OutputMode)
        return { form.widget(Control::KissOut), form.widget(Control::WaypointOut),
            form.widget(Control::UiOut) };
    return { form.widget(field) };
}

// Looks the text up by the field's numeric value, unchecked, so the field must lie within 0 to
// FieldCount - 1 and the table must keep the order of the Field values.
QString fieldHelp(Field field)
{
    // Translated at each call, so the result follows the translators installed at that moment. The
    // context has to equal the one in the table's QT_TRANSLATE_NOOP entries, or no translation is
    // found.
    return QCoreApplication::translate("FieldHelp", HelpTexts[std::size_t(field)]);
}

// Needs the form's widgets to exist already, as the pointers are used unchecked. The texts are
// copied in the current language; after a change of language another call replaces them.
void explainFields(ConfigWindow &form)
{
    for (int i = 0; i < FieldCount; ++i) {
        const QString help = fieldHelp(Field(i));
        for (QWidget *control : fieldControls(form, Field(i))) {
            // One text serves three ways of asking: hovering, What's This, and a screen reader,
            // which gets it as the description so that the control's accessible name stays
            // untouched.
            control->setToolTip(help);
            control->setWhatsThis(help);
            control->setAccessibleDescription(help);
        }
    }
}

// Finds the field a widget belongs to, even when the widget is only an inner part of a field's
// control. Gives nullopt for null, for the form itself, and for widgets that serve no field, such
// as the PortName box.
std::optional<Field> fieldOfWidget(ConfigWindow &form, const QWidget *widget)
{
    // Climbs from the widget through its parents, so the nearest enclosing control decides. With
    // the line edit inside a field's editable combo box, the first round matches nothing and the
    // second finds the combo box. The climb ends at the form, or at null for a widget outside it.
    for (; widget && widget != &form; widget = widget->parentWidget()) {
        for (int i = 0; i < FieldCount; ++i) {
            for (const QWidget *control : fieldControls(form, Field(i))) {
                if (control == widget)
                    return Field(i);
            }
        }
    }
    return std::nullopt;
}

} // namespace ve715
