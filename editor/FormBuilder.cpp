#include "editor/FormBuilder.h"

#include "editor/BackgroundArea.h"
#include "editor/ControlTable.h"
#include "editor/EditableBoxes.h"
#include "editor/GreyCheckBox.h"
#include "editor/HoverLabel.h"
#include "editor/Layout.h"
#include "editor/Look.h"
#include "editor/OptionButton.h"
#include "editor/ProgramText.h"
#include "editor/PushButton.h"
#include "editor/TypingLimit.h"
#include "fields/FieldTable.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace ve715::form {

namespace {

// The order in which Tab moves through the controls.
constexpr const char *TabOrder[] = {
    "Check5",
    "Combo6",
    "Check4",
    "Combo3",
    "Text10",
    "Option2(1)",
    "Option2(0)",
    "CmbCommPort",
    "Command2",
    "Command1",
    "Command0",
    "Check2",
    "Combo5",
    "Combo7",
    "Check1",
    "Combo2",
    "Text4",
    "Text1",
    "Text7",
    "Text6",
    "Combo1",
    "Combo4",
    "Command3",
    "Check6",
    "Text2",
    "Option2(2)",
    "Check3",
    "Text3",
    "Text5",
};

// The caption labels and the fields they name. No caption has an accelerator, so a buddy
// adds no keyboard shortcut.
constexpr std::pair<const char *, const char *> CaptionLabels[] = {
    { "Label4", "Text1" },
    { "Label8", "Combo5" },
    { "Label5", "Combo1" },
    { "Label6", "Combo7" },
    { "Label7", "Text4" },
    { "Label10", "Combo2" },
    { "Label11", "Text7" },
    { "Label12", "Text6" },
    { "Label15", "Combo6" },
    { "Label16", "Combo4" },
    { "Label14", "Combo3" },
    { "Label13", "Text10" },
    { "Label2", "Text3" },
    { "Label21", "Text5" },
};

int typingLimitOf(const ControlEntry &entry)
{
    for (const FieldInfo &info : fieldTable()) {
        if (info.control == QLatin1StringView(entry.name))
            return info.typingLimit;
    }
    return entry.typingLimit;
}

QLabel *makeLabel(QLabel *label, const ControlEntry &entry)
{
    // Texts from the tracker are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(entry.alignment ? entry.alignment : Qt::AlignLeft | Qt::AlignTop);
    label->setAccessibleDescription(roleText(entry));
    return label;
}

QLineEdit *makeTextBox(QWidget *container, const ControlEntry &entry)
{
    auto *box = new QLineEdit(container);
    auto *limit = new TypingLimit(typingLimitOf(entry), box);
    new ProgramText(*limit, box);
    if (entry.alignment)
        box->setAlignment(entry.alignment);
    return box;
}

// Made editable without Qt's completer and its popup list (setEditable() makes both at once,
// a fifth of the form's start).
QComboBox *makeComboBox(QWidget *container, const ControlEntry &entry, EditableBoxes &editable)
{
    auto *box = new QComboBox(container);
    if (entry.kind == Kind::EditableList)
        editable.makeEditable(box);
    return box;
}

QWidget *makeControl(QWidget *container, const ControlEntry &entry, QButtonGroup *outputGroup,
    EditableBoxes &editable)
{
    switch (entry.kind) {
    case Kind::Background:
        return new BackgroundArea(container);
    case Kind::Frame:
        return new QGroupBox(captionText(entry), container);
    case Kind::Label:
        return makeLabel(new QLabel(captionText(entry), container), entry);
    case Kind::StatusLine: {
        QLabel *label = makeLabel(new QLabel(container), entry);
        label->setWordWrap(true);
        return label;
    }
    case Kind::HoverLabel: {
        QLabel *label = makeLabel(new HoverLabel(captionText(entry), container), entry);
        label->setFont(look::hoverFont());
        return label;
    }
    case Kind::TextBox:
        return makeTextBox(container, entry);
    case Kind::EditableList:
    case Kind::FixedList:
        return makeComboBox(container, entry, editable);
    case Kind::CheckBox:
    case Kind::GreyCheckBox: {
        auto *box = new GreyCheckBox(captionText(entry), container);
        box->setTristate(entry.kind == Kind::GreyCheckBox);
        return box;
    }
    case Kind::Option: {
        auto *option = new OptionButton(captionText(entry), container);
        outputGroup->addButton(option, int(outputGroup->buttons().size()));
        return option;
    }
    case Kind::Button:
        return new PushButton(captionText(entry), container);
    }
    return nullptr;
}

// The name a screen reader announces: the role, or the caption of a button or a frame.
void nameForScreenReaders(QWidget *control, const ControlEntry &entry)
{
    switch (entry.kind) {
    case Kind::TextBox:
    case Kind::EditableList:
    case Kind::FixedList:
    case Kind::CheckBox:
    case Kind::GreyCheckBox:
        control->setAccessibleName(roleText(entry));
        break;
    case Kind::Frame:
    case Kind::Option:
    case Kind::Button:
        if (!entry.caption.isEmpty())
            control->setAccessibleName(captionText(entry));
        break;
    default:
        break;
    }
}

} // namespace

void buildForm(QWidget *window)
{
    auto *outputGroup = new QButtonGroup(window);
    EditableBoxes editable;
    for (const Placement &placement : layoutTable()) {
        const ControlEntry *entry = controlEntry(QLatin1StringView(placement.name));
        if (!entry)
            qFatal("The control table has no %s", placement.name);
        QWidget *container = qstrcmp(placement.container, "window") == 0
            ? window
            : window->findChild<QWidget *>(QLatin1StringView(placement.container));
        if (!container)
            qFatal("%s comes before its container %s", placement.name, placement.container);
        QWidget *control = makeControl(container, *entry, outputGroup, editable);
        control->setObjectName(QLatin1StringView(placement.name));
        control->setGeometry(toPixels(placement));
        nameForScreenReaders(control, *entry);
    }

    // Screen readers name a field by its caption label, and the label announces the field.
    for (const auto &[label, field] : CaptionLabels) {
        window->findChild<QLabel *>(QLatin1StringView(label))
            ->setBuddy(window->findChild<QWidget *>(QLatin1StringView(field)));
    }

    // Sized to its text from the table's corner: the table's size is SimSun's, and a
    // stand-in font may need more room.
    auto *hoverLabel = window->findChild<HoverLabel *>();
    hoverLabel->resize(hoverLabel->sizeHint());

    for (std::size_t i = 1; i < std::size(TabOrder); ++i) {
        QWidget::setTabOrder(window->findChild<QWidget *>(QLatin1StringView(TabOrder[i - 1])),
            window->findChild<QWidget *>(QLatin1StringView(TabOrder[i])));
    }
}

} // namespace ve715::form
