/*
 * Holds what each control of the form is and says, and hands out entries by control name. The
 * written rows leave some captions and roles empty; the first lookup copies the rows, fills those
 * gaps from the field table and keeps the result for the rest of the run. Entries hold
 * untranslated sources together with their translation contexts, and captionText() and roleText()
 * translate them on each call.
 */
#include "editor/ControlTable.h"

#include "fields/FieldTable.h"

#include <QCoreApplication>

#include <array>

namespace ve715::form {

namespace {

using namespace Qt::Literals::StringLiterals;
using K = Kind;

// A field's label and check box take their caption from fields/FieldTable.h, and a field's
// control without a role of its own is announced by the field's display name. Captions and
// roles are marked for translation and translated where they are shown (captionText()); the
// dash and the tracker's version placeholder are no words.
constexpr std::array Written = std::to_array<ControlEntry>({
    { "Command9", K::Background },

    { "Frame10", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Main")) },
    { "Label4", K::Label },
    { "Text1", K::TextBox },
    { "Label9", K::Label, "-"_L1 },
    { "Combo5", K::EditableList },
    { "Label8", K::Label },
    { "Label5", K::Label },
    { "Combo1", K::FixedList },
    { "Label6", K::Label },
    { "Combo7", K::FixedList },
    { "Label7", K::Label },
    { "Text4", K::TextBox },
    { "Label10", K::Label },
    { "Combo2", K::EditableList, {},
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "PTT Delay")) },
    { "Check1", K::CheckBox },
    { "Label11", K::Label },
    { "Text7", K::TextBox },
    { "Label12", K::Label },
    { "Text6", K::TextBox },

    { "Frame3", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Output")) },
    { "Option2(0)", K::Option, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "KISS Out")) },
    { "Option2(1)", K::Option,
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Waypoint Out")) },
    { "Option2(2)", K::Option, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "UI Out")) },

    { "Frame6", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "CHINA Only")) },
    { "Check4", K::CheckBox },
    { "Label15", K::Label },
    { "Combo6", K::EditableList },
    { "Label16", K::Label },
    { "Combo4", K::EditableList },

    { "Frame9", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "DIGI")) },
    { "Check2", K::GreyCheckBox },
    { "Frame7", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Save Power")) },
    { "Check5", K::GreyCheckBox, {},
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Save Power 90 Min Off")) },
    { "Frame1", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Beep")) },
    { "Check3", K::CheckBox, {},
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Beep Enable")) },

    { "Frame5", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Auto Trans")) },
    { "Label14", K::Label },
    { "Combo3", K::EditableList },
    { "Label13", K::Label },
    { "Text10", K::TextBox, {}, {}, Qt::AlignRight | Qt::AlignVCenter },
    { "Check6", K::CheckBox },
    { "Text2", K::TextBox, {},
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Virtual GPS position")) },

    { "Frame2", K::Frame,
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "FREQ Tx/RX CTCSS")) },
    { "Label2", K::Label },
    { "Text3", K::TextBox, {},
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Tx/Rx frequency MHz")) },
    { "Label1", K::Label, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "MHz")) },
    { "Label21", K::Label, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "CTCSS")) },
    { "Text5", K::TextBox, {}, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "CTCSS")), {},
        3 },

    { "Frame4", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Config")) },
    { "CmbCommPort", K::EditableList, {},
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Serial port")) },
    { "Command0", K::Button, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Load Default")) },
    { "Command1", K::Button, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Read Config")) },
    { "Command2", K::Button, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Write Config")) },
    { "Frame8", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "VER")) },
    { "Label17", K::Label, "VE715 V1.0"_L1,
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Tracker version")),
        Qt::AlignHCenter | Qt::AlignTop },

    { "Frame11", K::Frame, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "DISPLAY")) },
    { "Label19", K::StatusLine, {},
        QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Status messages")) },

    { "Frame12", K::Frame },
    { "Label20", K::HoverLabel, TitleSource, {}, Qt::AlignCenter },

    { "Command3", K::Button, QLatin1StringView(QT_TRANSLATE_NOOP("ControlTable", "Exit")) },
});

// The context under which fields/FieldTable.cpp's captions and display names are translated.
constexpr const char *FieldTableContext = "FieldTable";

QString translated(const char *context, QLatin1StringView source)
{
    // An empty source gives an empty text without a lookup. Only data() is passed on, without the
    // length, so a caption or role must view a null-terminated string.
    return source.isEmpty() ? QString() : QCoreApplication::translate(context, source.data());
}

// Fills only what the row left empty, so a written text wins over the field table. Check5 is an
// example: its row has a role but no caption, so the role stays as written under the
// "ControlTable" context, while its caption can come from a field.
void takeFieldTexts(ControlEntry &entry)
{
    const QLatin1StringView name(entry.name);
    for (const FieldInfo &info : fieldTable()) {
        // A field's caption goes to the label it names or, when it names none, to the field's own
        // control. Once an entry has a non-empty caption, later fields no longer match here, so
        // the first field in table order wins.
        if (entry.caption.isEmpty()
            && (name == info.captionLabel
                || (name == info.control && info.captionLabel.isEmpty()))) {
            entry.caption = info.caption;
            // The context has to change together with the text: translate() searches by context
            // and source, and under the wrong context it would return the untranslated source.
            entry.captionContext = FieldTableContext;
        }
        // Tested apart from the caption, since one entry may take both texts, or take its role
        // here while its caption goes to a separate label.
        if (entry.role.isEmpty() && name == info.control) {
            entry.role = info.displayName;
            entry.roleContext = FieldTableContext;
        }
    }
}

// The one filled copy that lookups go through. It needs a copy because Written is constexpr and
// cannot be changed in place.
const std::array<ControlEntry, Written.size()> &table()
{
    // A function-local static is initialised once, on the first call, so fieldTable() is not read
    // before a control is looked up. The array never moves afterwards, which keeps pointers to its
    // entries valid.
    static const std::array<ControlEntry, Written.size()> entries = [] {
        std::array<ControlEntry, Written.size()> filled = Written;
        // Iterates by reference, otherwise the texts would be filled into temporary copies and
        // lost.
        for (ControlEntry &entry : filled)
            takeFieldTexts(entry);
        return filled;
    }();
    return entries;
}

} // namespace

QString captionText(const ControlEntry &entry)
{
    // Unmarked captions such as "-" take this path too, and come back as they are when no
    // translation is found.
    return translated(entry.captionContext, entry.caption);
}

QString roleText(const ControlEntry &entry)
{
    return translated(entry.roleContext, entry.role);
}

// Compares the characters of the names, with case, in a linear search. The pointer refers to the
// shared table and is not the caller's to delete; buildForm() stops the program when it gets
// nullptr for a name in the layout.
const ControlEntry *controlEntry(QLatin1StringView name)
{
    // The reference matters here: the address returned below must be that of the table's element,
    // not of a loop copy that ends with the iteration.
    for (const ControlEntry &entry : table()) {
        if (name == QLatin1StringView(entry.name))
            return &entry;
    }
    return nullptr;
}

} // namespace ve715::form
