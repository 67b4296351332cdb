/*
 * Names the APRS symbols and their tables, in English or in the user's language. Two constant
 * arrays hold one entry for each code from "!" to "~", in code order, so that a code's entry is
 * found by subtraction instead of a search; a compile-time check keeps that order. symbolTable()
 * picks the array for a table character, symbolEntry() the entry within it, and nameOf() turns the
 * entry into text for englishSymbolName() and symbolName(). Overlay characters have no array of
 * their own and share the alternate one.
 */
#include "aprs/SymbolTable.h"

#include <QCoreApplication>

#include <array>

namespace ve715::aprs {

namespace {

// Shorthand for the rows of the two tables below.
constexpr SymbolUse A = SymbolUse::Assigned;
constexpr SymbolUse U = SymbolUse::Unassigned;
constexpr SymbolUse R = SymbolUse::Reserved;

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it in English. The
// lookup happens in nameOf(), whose context must stay "SymbolNames" as it is here, or the
// translations are not found.
constexpr const char *Unassigned = QT_TRANSLATE_NOOP("SymbolNames", "Unassigned");
// Shared by the codes "|" and "~", which are reserved in both tables.
constexpr const char *StreamSwitch
    = QT_TRANSLATE_NOOP("SymbolNames", "Reserved (TNC stream switch)");

// What each code of the two tables stands for, after the APRS 1.0.1 symbol tables and the
// later additions to them (APRS 1.2); the words are the tool's own.
constexpr std::array<SymbolEntry, CodesPerTable> Primary { {
    { '!', A, QT_TRANSLATE_NOOP("SymbolNames", "Police or sheriff") },
    { '"', R, QT_TRANSLATE_NOOP("SymbolNames", "Reserved") },
    { '#', A, QT_TRANSLATE_NOOP("SymbolNames", "Digipeater") },
    { '$', A, QT_TRANSLATE_NOOP("SymbolNames", "Telephone") },
    { '%', A, QT_TRANSLATE_NOOP("SymbolNames", "DX cluster") },
    { '&', A, QT_TRANSLATE_NOOP("SymbolNames", "HF gateway") },
    { '\'', A, QT_TRANSLATE_NOOP("SymbolNames", "Small aircraft") },
    { '(', A, QT_TRANSLATE_NOOP("SymbolNames", "Mobile satellite station") },
    { ')', A, QT_TRANSLATE_NOOP("SymbolNames", "Wheelchair") },
    { '*', A, QT_TRANSLATE_NOOP("SymbolNames", "Snowmobile") },
    { '+', A, QT_TRANSLATE_NOOP("SymbolNames", "Red Cross") },
    { ',', A, QT_TRANSLATE_NOOP("SymbolNames", "Boy Scouts") },
    { '-', A, QT_TRANSLATE_NOOP("SymbolNames", "House") },
    { '.', A, QT_TRANSLATE_NOOP("SymbolNames", "Cross mark") },
    { '/', A, QT_TRANSLATE_NOOP("SymbolNames", "Red dot") },
    { '0', A, QT_TRANSLATE_NOOP("SymbolNames", "Circle (obsolete)") },
    { '1', U, Unassigned },
    { '2', U, Unassigned },
    { '3', U, Unassigned },
    { '4', U, Unassigned },
    { '5', U, Unassigned },
    { '6', U, Unassigned },
    { '7', U, Unassigned },
    { '8', U, Unassigned },
    { '9', U, Unassigned },
    { ':', A, QT_TRANSLATE_NOOP("SymbolNames", "Fire") },
    { ';', A, QT_TRANSLATE_NOOP("SymbolNames", "Campground or portable station") },
    { '<', A, QT_TRANSLATE_NOOP("SymbolNames", "Motorcycle") },
    { '=', A, QT_TRANSLATE_NOOP("SymbolNames", "Railway engine") },
    { '>', A, QT_TRANSLATE_NOOP("SymbolNames", "Car") },
    { '?', A, QT_TRANSLATE_NOOP("SymbolNames", "File server") },
    { '@', A, QT_TRANSLATE_NOOP("SymbolNames", "Hurricane forecast position") },
    { 'A', A, QT_TRANSLATE_NOOP("SymbolNames", "Aid station") },
    { 'B', A, QT_TRANSLATE_NOOP("SymbolNames", "Bulletin board (BBS)") },
    { 'C', A, QT_TRANSLATE_NOOP("SymbolNames", "Canoe") },
    { 'D', U, Unassigned },
    { 'E', A, QT_TRANSLATE_NOOP("SymbolNames", "Eyeball (event)") },
    { 'F', A, QT_TRANSLATE_NOOP("SymbolNames", "Farm tractor") },
    { 'G', A, QT_TRANSLATE_NOOP("SymbolNames", "Grid square") },
    { 'H', A, QT_TRANSLATE_NOOP("SymbolNames", "Hotel") },
    { 'I', A, QT_TRANSLATE_NOOP("SymbolNames", "TCP/IP network station") },
    { 'J', U, Unassigned },
    { 'K', A, QT_TRANSLATE_NOOP("SymbolNames", "School") },
    { 'L', A, QT_TRANSLATE_NOOP("SymbolNames", "PC user") },
    { 'M', A, QT_TRANSLATE_NOOP("SymbolNames", "MacAPRS") },
    { 'N', A, QT_TRANSLATE_NOOP("SymbolNames", "NTS station") },
    { 'O', A, QT_TRANSLATE_NOOP("SymbolNames", "Balloon") },
    { 'P', A, QT_TRANSLATE_NOOP("SymbolNames", "Police") },
    { 'Q', U, Unassigned },
    { 'R', A, QT_TRANSLATE_NOOP("SymbolNames", "Recreational vehicle") },
    { 'S', A, QT_TRANSLATE_NOOP("SymbolNames", "Space shuttle") },
    { 'T', A, QT_TRANSLATE_NOOP("SymbolNames", "SSTV") },
    { 'U', A, QT_TRANSLATE_NOOP("SymbolNames", "Bus") },
    { 'V', A, QT_TRANSLATE_NOOP("SymbolNames", "ATV (amateur television)") },
    { 'W', A, QT_TRANSLATE_NOOP("SymbolNames", "National weather service site") },
    { 'X', A, QT_TRANSLATE_NOOP("SymbolNames", "Helicopter") },
    { 'Y', A, QT_TRANSLATE_NOOP("SymbolNames", "Sailing yacht") },
    { 'Z', A, QT_TRANSLATE_NOOP("SymbolNames", "WinAPRS") },
    { '[', A, QT_TRANSLATE_NOOP("SymbolNames", "Person") },
    { '\\', A, QT_TRANSLATE_NOOP("SymbolNames", "Direction finding station") },
    { ']', A, QT_TRANSLATE_NOOP("SymbolNames", "Post office") },
    { '^', A, QT_TRANSLATE_NOOP("SymbolNames", "Large aircraft") },
    { '_', A, QT_TRANSLATE_NOOP("SymbolNames", "Weather station") },
    { '`', A, QT_TRANSLATE_NOOP("SymbolNames", "Dish antenna") },
    { 'a', A, QT_TRANSLATE_NOOP("SymbolNames", "Ambulance") },
    { 'b', A, QT_TRANSLATE_NOOP("SymbolNames", "Bicycle") },
    { 'c', A, QT_TRANSLATE_NOOP("SymbolNames", "Incident command post") },
    { 'd', A, QT_TRANSLATE_NOOP("SymbolNames", "Fire station") },
    { 'e', A, QT_TRANSLATE_NOOP("SymbolNames", "Horse") },
    { 'f', A, QT_TRANSLATE_NOOP("SymbolNames", "Fire engine") },
    { 'g', A, QT_TRANSLATE_NOOP("SymbolNames", "Glider") },
    { 'h', A, QT_TRANSLATE_NOOP("SymbolNames", "Hospital") },
    { 'i', A, QT_TRANSLATE_NOOP("SymbolNames", "Island (IOTA)") },
    { 'j', A, QT_TRANSLATE_NOOP("SymbolNames", "Jeep") },
    { 'k', A, QT_TRANSLATE_NOOP("SymbolNames", "Truck") },
    { 'l', A, QT_TRANSLATE_NOOP("SymbolNames", "Laptop") },
    { 'm', A, QT_TRANSLATE_NOOP("SymbolNames", "Mic-E repeater") },
    { 'n', A, QT_TRANSLATE_NOOP("SymbolNames", "Node") },
    { 'o', A, QT_TRANSLATE_NOOP("SymbolNames", "Emergency operations centre") },
    { 'p', A, QT_TRANSLATE_NOOP("SymbolNames", "Rover (dog)") },
    { 'q', A, QT_TRANSLATE_NOOP("SymbolNames", "Grid square shown at large scales") },
    { 'r', A, QT_TRANSLATE_NOOP("SymbolNames", "Repeater") },
    { 's', A, QT_TRANSLATE_NOOP("SymbolNames", "Power boat") },
    { 't', A, QT_TRANSLATE_NOOP("SymbolNames", "Truck stop") },
    { 'u', A, QT_TRANSLATE_NOOP("SymbolNames", "Articulated lorry") },
    { 'v', A, QT_TRANSLATE_NOOP("SymbolNames", "Van") },
    { 'w', A, QT_TRANSLATE_NOOP("SymbolNames", "Water station") },
    { 'x', A, QT_TRANSLATE_NOOP("SymbolNames", "X-APRS (Unix)") },
    { 'y', A, QT_TRANSLATE_NOOP("SymbolNames", "Yagi antenna at home") },
    { 'z', U, Unassigned },
    { '{', U, Unassigned },
    { '|', R, StreamSwitch },
    { '}', U, Unassigned },
    { '~', R, StreamSwitch },
} };

// Serves the symbols with an overlay as well as those of the table "\", so a name changed here
// changes for both. As in Primary, a code without a meaning still needs its row: leaving one out
// would move every later row up by one and give those codes the wrong entries.
constexpr std::array<SymbolEntry, CodesPerTable> Alternate { {
    { '!', A, QT_TRANSLATE_NOOP("SymbolNames", "Emergency") },
    { '"', R, QT_TRANSLATE_NOOP("SymbolNames", "Reserved") },
    { '#', A, QT_TRANSLATE_NOOP("SymbolNames", "Digipeater") },
    { '$', A, QT_TRANSLATE_NOOP("SymbolNames", "Bank or cash machine") },
    { '%', A, QT_TRANSLATE_NOOP("SymbolNames", "Power plant") },
    { '&', A, QT_TRANSLATE_NOOP("SymbolNames", "Gateway") },
    { '\'', A, QT_TRANSLATE_NOOP("SymbolNames", "Crash or incident site") },
    { '(', A, QT_TRANSLATE_NOOP("SymbolNames", "Cloudy") },
    { ')', A, QT_TRANSLATE_NOOP("SymbolNames", "Fire seen from a satellite") },
    { '*', U, Unassigned },
    { '+', A, QT_TRANSLATE_NOOP("SymbolNames", "Church") },
    { ',', A, QT_TRANSLATE_NOOP("SymbolNames", "Girl Scouts") },
    { '-', A, QT_TRANSLATE_NOOP("SymbolNames", "House (HF)") },
    { '.', A, QT_TRANSLATE_NOOP("SymbolNames", "Uncertain position") },
    { '/', A, QT_TRANSLATE_NOOP("SymbolNames", "Waypoint destination") },
    { '0', A, QT_TRANSLATE_NOOP("SymbolNames", "Circle (IRLP, EchoLink, WIRES)") },
    { '1', U, Unassigned },
    { '2', U, Unassigned },
    { '3', U, Unassigned },
    { '4', U, Unassigned },
    { '5', U, Unassigned },
    { '6', U, Unassigned },
    { '7', U, Unassigned },
    { '8', A, QT_TRANSLATE_NOOP("SymbolNames", "Wireless network node") },
    { '9', A, QT_TRANSLATE_NOOP("SymbolNames", "Filling station") },
    { ':', U, Unassigned },
    { ';', A, QT_TRANSLATE_NOOP("SymbolNames", "Park or picnic area") },
    { '<', A, QT_TRANSLATE_NOOP("SymbolNames", "Weather advisory") },
    { '=', U, Unassigned },
    { '>', A, QT_TRANSLATE_NOOP("SymbolNames", "Vehicle") },
    { '?', A, QT_TRANSLATE_NOOP("SymbolNames", "Information kiosk") },
    { '@', A, QT_TRANSLATE_NOOP("SymbolNames", "Hurricane or tropical storm") },
    { 'A', A, QT_TRANSLATE_NOOP("SymbolNames", "Box (DTMF, RFID)") },
    { 'B', U, Unassigned },
    { 'C', A, QT_TRANSLATE_NOOP("SymbolNames", "Coast guard") },
    { 'D', A, QT_TRANSLATE_NOOP("SymbolNames", "Depot") },
    { 'E', A, QT_TRANSLATE_NOOP("SymbolNames", "Smoke") },
    { 'F', U, Unassigned },
    { 'G', U, Unassigned },
    { 'H', A, QT_TRANSLATE_NOOP("SymbolNames", "Haze") },
    { 'I', A, QT_TRANSLATE_NOOP("SymbolNames", "Rain shower") },
    { 'J', U, Unassigned },
    { 'K', A, QT_TRANSLATE_NOOP("SymbolNames", "Kenwood handheld") },
    { 'L', A, QT_TRANSLATE_NOOP("SymbolNames", "Lighthouse") },
    { 'M', A, QT_TRANSLATE_NOOP("SymbolNames", "MARS station") },
    { 'N', A, QT_TRANSLATE_NOOP("SymbolNames", "Navigation buoy") },
    { 'O', A, QT_TRANSLATE_NOOP("SymbolNames", "Rocket") },
    { 'P', A, QT_TRANSLATE_NOOP("SymbolNames", "Parking") },
    { 'Q', A, QT_TRANSLATE_NOOP("SymbolNames", "Earthquake") },
    { 'R', A, QT_TRANSLATE_NOOP("SymbolNames", "Restaurant") },
    { 'S', A, QT_TRANSLATE_NOOP("SymbolNames", "Satellite") },
    { 'T', A, QT_TRANSLATE_NOOP("SymbolNames", "Thunderstorm") },
    { 'U', A, QT_TRANSLATE_NOOP("SymbolNames", "Sunny") },
    { 'V', A, QT_TRANSLATE_NOOP("SymbolNames", "VORTAC navigation aid") },
    { 'W', A, QT_TRANSLATE_NOOP("SymbolNames", "National weather service site") },
    { 'X', A, QT_TRANSLATE_NOOP("SymbolNames", "Pharmacy") },
    { 'Y', A, QT_TRANSLATE_NOOP("SymbolNames", "Radio or other device") },
    { 'Z', U, Unassigned },
    { '[', A, QT_TRANSLATE_NOOP("SymbolNames", "Wall cloud") },
    { '\\', A, QT_TRANSLATE_NOOP("SymbolNames", "GPS receiver") },
    { ']', U, Unassigned },
    { '^', A, QT_TRANSLATE_NOOP("SymbolNames", "Aircraft") },
    { '_', A, QT_TRANSLATE_NOOP("SymbolNames", "Weather site") },
    { '`', A, QT_TRANSLATE_NOOP("SymbolNames", "Rain") },
    { 'a', A, QT_TRANSLATE_NOOP("SymbolNames", "Emergency radio group (ARES, RACES, Winlink)") },
    { 'b', U, Unassigned },
    { 'c', A, QT_TRANSLATE_NOOP("SymbolNames", "Civil defence") },
    { 'd', A, QT_TRANSLATE_NOOP("SymbolNames", "DX spot") },
    { 'e', A, QT_TRANSLATE_NOOP("SymbolNames", "Sleet") },
    { 'f', A, QT_TRANSLATE_NOOP("SymbolNames", "Funnel cloud") },
    { 'g', A, QT_TRANSLATE_NOOP("SymbolNames", "Gale flags") },
    { 'h', A, QT_TRANSLATE_NOOP("SymbolNames", "Shop") },
    { 'i', A, QT_TRANSLATE_NOOP("SymbolNames", "Point of interest") },
    { 'j', A, QT_TRANSLATE_NOOP("SymbolNames", "Work zone") },
    { 'k', A, QT_TRANSLATE_NOOP("SymbolNames", "Off-road vehicle") },
    { 'l', A, QT_TRANSLATE_NOOP("SymbolNames", "Area") },
    { 'm', A, QT_TRANSLATE_NOOP("SymbolNames", "Value sign") },
    { 'n', A, QT_TRANSLATE_NOOP("SymbolNames", "Triangle") },
    { 'o', A, QT_TRANSLATE_NOOP("SymbolNames", "Small circle") },
    { 'p', U, Unassigned },
    { 'q', U, Unassigned },
    { 'r', A, QT_TRANSLATE_NOOP("SymbolNames", "Toilets") },
    { 's', A, QT_TRANSLATE_NOOP("SymbolNames", "Boat") },
    { 't', A, QT_TRANSLATE_NOOP("SymbolNames", "Tornado") },
    { 'u', A, QT_TRANSLATE_NOOP("SymbolNames", "Truck") },
    { 'v', A, QT_TRANSLATE_NOOP("SymbolNames", "Van") },
    { 'w', A, QT_TRANSLATE_NOOP("SymbolNames", "Flooding") },
    { 'x', A, QT_TRANSLATE_NOOP("SymbolNames", "Wreck or obstruction") },
    { 'y', A, QT_TRANSLATE_NOOP("SymbolNames", "Skywarn") },
    { 'z', A, QT_TRANSLATE_NOOP("SymbolNames", "Shelter") },
    { '{', U, Unassigned },
    { '|', R, StreamSwitch },
    { '}', U, Unassigned },
    { '~', R, StreamSwitch },
} };

// Each table lists its codes once, in order, so that a code's entry is found by its index.
constexpr bool inCodeOrder(const std::array<SymbolEntry, CodesPerTable> &table)
{
    // Index 0 must hold "!" (33), index 29 ">" (62) and index 93 "~" (126), the same sum that
    // symbolEntry() does the other way round.
    for (int i = 0; i < CodesPerTable; ++i) {
        // The highest value is 126, so the cast to char loses nothing even where char is signed.
        if (table[i].code != char(FirstSymbolCode.unicode() + i))
            return false;
    }
    return true;
}
// Evaluated by the compiler: a row that is missing in the middle, doubled or out of place stops
// the build instead of giving symbols wrong names at run time.
static_assert(inCodeOrder(Primary) && inCodeOrder(Alternate));

// %1 is the symbol's name and %2 the overlay character. The markers are numbered, so a translation
// may put them in another order.
const char *const WithOverlay = QT_TRANSLATE_NOOP("SymbolNames", "%1 with overlay %2");

// The name in English or in the user's language.
QString nameOf(Symbol symbol, bool translated)
{
    // The entry comes from the alternate table when the symbol has an overlay, so the name found
    // is that of the picture under the overlay character.
    const SymbolEntry *entry = symbolEntry(symbol);
    // Null means a table or code character outside its range. Unassigned and reserved codes do
    // have entries and get their names, such as "Unassigned".
    if (!entry)
        return {};
    // Used for the name and for the overlay phrase alike, so that one result does not mix the two
    // languages. The translation is looked up on each call, which lets the text follow a
    // translator installed later; without a translation Qt returns the English source.
    const auto text = [translated](const char *source) {
        return translated ? QCoreApplication::translate("SymbolNames", source)
                          : QString::fromLatin1(source);
    };
    const QString name = text(entry->name);
    // Table "1" with code "#" gives "Digipeater with overlay 1", table "/" with code ">" just
    // "Car". The overlay is added to unassigned codes too: table "3" with code "1" gives
    // "Unassigned with overlay 3".
    return isOverlayCharacter(symbol.table) ? text(WithOverlay).arg(name, symbol.table) : name;
}

} // namespace

// The span is a view of a constant array that lives as long as the program, so callers may keep it
// and have nothing to free.
std::span<const SymbolEntry> symbolTable(QChar table)
{
    if (table == PrimaryTable)
        return Primary;
    // An overlay has no entries of its own: "\", "7" and "Q" all lead to the same array.
    if (table == AlternateTable || isOverlayCharacter(table))
        return Alternate;
    // Any other character, "#" for instance, gets an empty span, which symbolEntry() tests for.
    return {};
}

// Finds the entry by its index. The pointer leads into one of the constant arrays: it stays valid
// and must not be deleted. It is null when either character is out of its range, so callers check
// it before use, as nameOf() does.
const SymbolEntry *symbolEntry(Symbol symbol)
{
    const std::span<const SymbolEntry> table = symbolTable(symbol.table);
    // Both tests must come before the indexing, which has no check of its own. An empty span has
    // no element to return, and a code below "!" or above "~" would give an index outside the 94
    // entries.
    if (table.empty() || !isSymbolCode(symbol.code))
        return nullptr;
    // ">" is 62 and "!" is 33, so the car is entry 29 of the primary table. This holds only while
    // the rows stay in code order.
    return &table[symbol.code.unicode() - FirstSymbolCode.unicode()];
}

// Gives the same text whatever the user's language is, so it suits output that must not change
// with it; empty for an invalid symbol.
QString englishSymbolName(Symbol symbol)
{
    return nameOf(symbol, false);
}

// The counterpart for display, in the user's language where a translation exists; also empty for
// an invalid symbol.
QString symbolName(Symbol symbol)
{
    return nameOf(symbol, true);
}

// Names the table character itself, so unlike symbolTable() it keeps overlays apart from the
// alternate table. A caller that wants the table an overlay draws on passes baseTable() of the
// symbol, as symbolSummary() does.
QString tableName(QChar table)
{
    if (table == PrimaryTable)
        return QCoreApplication::translate("SymbolNames", "primary table");
    if (table == AlternateTable)
        return QCoreApplication::translate("SymbolNames", "alternate table");
    // "1" gives "overlay 1", not "alternate table".
    if (isOverlayCharacter(table))
        return QCoreApplication::translate("SymbolNames", "overlay %1").arg(table);
    // A character that names no table gives an empty string, in step with the empty span of
    // symbolTable().
    return {};
}

} // namespace ve715::aprs
