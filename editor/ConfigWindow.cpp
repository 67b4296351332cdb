/*
 * Puts the configuration form together and lets the rest of the program read and set it by Field
 * or Control instead of by widget. The constructor builds the controls, looks each one up by
 * object name into two arrays, and connects them; the accessors go through those arrays.
 * runStartUp then fills the lists and has the ports probed. Status texts pass through the
 * announcer on their way to the label, and a change of palette has the colours laid on again.
 */
#include "editor/ConfigWindow.h"

#include "editor/Announcer.h"
#include "editor/BackgroundArea.h"
#include "editor/ComboBoxAccessible.h"
#include "editor/ControlTable.h"
#include "editor/FormBuilder.h"
#include "editor/HoverLabel.h"
#include "editor/Layout.h"
#include "editor/Look.h"
#include "editor/ProgramText.h"
#include "editor/SymbolHints.h"
#include "editor/TypingLimit.h"
#include "editor/UpperCaseTyping.h"
#include "fields/EnablingRules.h"
#include "fields/FactoryValues.h"
#include "fields/FieldTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace ve715 {

namespace {

using namespace Qt::Literals::StringLiterals;

// The object names of the controls that hold no field, in the order of Control.
constexpr const char *ControlNames[] = {
    "CmbCommPort",
    "Text5",
    "Option2(0)",
    "Option2(1)",
    "Option2(2)",
    "Command0",
    "Command1",
    "Command2",
    "Command3",
    "Label21",
};
// This guards the count only; the order is not checked, though mapControls takes a name's position
// as the value of its Control.
static_assert(std::size(ControlNames) == ControlCount);

Qt::CheckState toCheckState(CheckValue value)
{
    switch (value) {
    case CheckValue::Checked:
        return Qt::Checked;
    case CheckValue::Grey:
        return Qt::PartiallyChecked;
    case CheckValue::Unchecked:
        break;
    }
    // Reached for Unchecked, and for a value outside the enumerators.
    return Qt::Unchecked;
}

ProgramText *programText(const QLineEdit *box)
{
    // Each text box that holds a value needs a ProgramText as its direct child: textOf and
    // setTextOf use the result without testing it.
    return box->findChild<ProgramText *>(QString(), Qt::FindDirectChildrenOnly);
}

QString textOf(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return programText(box)->text();
    // Whatever is not a text box is taken for a combo box, so callers must pass no other kind of
    // control; the assertions in text and setText watch over that.
    return qobject_cast<const QComboBox *>(control)->currentText();
}

void setTextOf(QWidget *control, const QString &value)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control)) {
        programText(box)->setText(value);
        return;
    }
    auto *combo = qobject_cast<QComboBox *>(control);
    const int item = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!combo->isEditable()) {
        // A value that is not in the list gives -1, which leaves a list-only box with nothing
        // selected.
        combo->setCurrentIndex(item);
        return;
    }
    // For no item, setCurrentIndex empties the box's text and setEditText lays the value out
    // anew, even when the box shows it already; a reply line sets the same Ssid again with
    // every further byte.
    if (item >= 0 || combo->currentIndex() >= 0 || combo->currentText() != value) {
        // With the items A and B and the value C, item is -1: the index is cleared first and C is
        // then set as text. A second call with C finds index -1 and the same text, and skips all
        // this.
        combo->setCurrentIndex(item);
        if (item < 0)
            combo->setEditText(value);
    }
    // A value wider than the box shows from its first character, as in the text boxes.
    combo->lineEdit()->setCursorPosition(0);
}

// Appends items without selecting one, so that the box keeps the text it shows.
void appendItems(QComboBox *box, const QStringList &items)
{
    const QString shown = box->currentText();
    const int current = box->currentIndex();
    box->addItems(items);
    // Adding to an empty box selects its first item; current is -1 then and undoes that. The text
    // comes last, because a change of the index replaces it.
    box->setCurrentIndex(current);
    if (box->isEditable())
        box->setEditText(shown);
}

} // namespace

ConfigWindow::ConfigWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(form::TitleText());
    setFixedSize(clientSize());
    setFont(look::windowFont());
    // Comes before the form is built, since Qt keeps the interface that an object was first given.
    ComboBoxAccessible::install();
    form::buildForm(this);
    m_announcer = new Announcer(this);
    // The look needs the status and hover labels, and the connections below need the arrays, so
    // the mapping goes ahead of both.
    mapControls();
    applyLook();

    const auto button
        = [this](Control control) { return qobject_cast<QPushButton *>(widget(control)); };
    connect(button(Control::LoadDefault), &QPushButton::clicked, this, &ConfigWindow::loadDefaults);
    connect(
        button(Control::ReadConfig), &QPushButton::clicked, this, &ConfigWindow::readConfigClicked);
    connect(button(Control::WriteConfig), &QPushButton::clicked, this,
        &ConfigWindow::writeConfigClicked);
    connect(button(Control::Exit), &QPushButton::clicked, this, &ConfigWindow::exitClicked);
    // stateChanged also comes when the program sets the box, so the rule follows a value that was
    // loaded as well as a click.
    connect(qobject_cast<QCheckBox *>(widget(Field::VirtualGps)), &QCheckBox::stateChanged, this,
        [this] { applyVirtualGpsRule(*this); });
    // activated comes only when the user picks an item; a TransMode set through setText does not
    // run the rule from here.
    connect(comboBox(Field::TransMode), &QComboBox::activated, this,
        [this] { applyTransModeRule(*this); });
    connect(m_hoverLabel, &HoverLabel::pointerMoved, this, [this] { setHover(Hover::OverLabel); });
    // Found by type alone, so the form must have made its BackgroundArea by now.
    connect(findChild<BackgroundArea *>(), &BackgroundArea::pointerMoved, this,
        [this] { setHover(Hover::OverBackground); });

    // APRS writes callsigns in capitals.
    new UpperCaseTyping(qobject_cast<QLineEdit *>(widget(Field::Callsign)));
    new SymbolHints(*this);

    // Writing stays off until loadDefaults or a caller of setControlEnabled turns it on.
    setControlEnabled(Control::WriteConfig, false);
    widget(Field::SavePower)->setFocus();
}

ConfigWindow::~ConfigWindow() = default;

void ConfigWindow::mapControls()
{
    const auto named = [this](QLatin1StringView name) {
        auto *found = findChild<QWidget *>(name);
        // A control missing from the form ends the program at once, so the accessors can use the
        // arrays without testing for null.
        if (!found)
            qFatal("The window has no control %s", name.data());
        return found;
    };
    for (const FieldInfo &info : fieldTable()) {
        // OutputMode's buttons are controls of their own; the first stands for the field.
        m_fieldWidgets[std::size_t(info.field)] = info.field == Field::OutputMode
            ? named(QLatin1StringView(ControlNames[int(Control::KissOut)]))
            : named(info.control);
    }
    // The position in ControlNames is the Control's value, which is also the index widget uses.
    for (std::size_t i = 0; i < std::size(ControlNames); ++i)
        m_controlWidgets[i] = named(QLatin1StringView(ControlNames[i]));
    m_outputGroup = findChild<QButtonGroup *>();
    m_versionLabel = qobject_cast<QLabel *>(named("Label17"_L1));
    m_statusLabel = qobject_cast<QLabel *>(named("Label19"_L1));
    m_hoverLabel = qobject_cast<HoverLabel *>(named("Label20"_L1));
}

void ConfigWindow::runStartUp(const StartUpSteps &steps)
{
    // Each step may be left empty. The saved name is set before the ports are added, and
    // appendItems keeps it shown while the list grows beneath it.
    if (steps.savedPortName)
        setText(Control::PortName, steps.savedPortName());
    for (Field field : { Field::Ssid, Field::PttDelay, Field::DigiPath, Field::Symbol })
        appendItems(comboBox(field), choiceList(field));
    // The same numbers for both. Appended all at once: one number after the other, to each
    // list in turn, gives the same lists at ninety times the cost.
    const QStringList offsets = choiceList(Field::MapFixLon);
    // Checked in debug builds only; should the two lists ever differ, MapFixLat would need a list
    // of its own here.
    Q_ASSERT(offsets == choiceList(Field::MapFixLat));
    appendItems(comboBox(Field::MapFixLon), offsets);
    appendItems(comboBox(Field::MapFixLat), offsets);
    appendItems(comboBox(Field::TransMode), choiceList(Field::TransMode));
    if (steps.probePorts)
        steps.probePorts();
    // After the probe, since the hint depends on whether the list has any port, and appendPortName
    // does not renew it.
    showNoPortHint();
    // The CTCSS box shows a fixed text and is disabled together with its label.
    setText(Control::Ctcss, form::CtcssText);
    setControlEnabled(Control::Ctcss, false);
    setControlEnabled(Control::CtcssLabel, false);
}

QString ConfigWindow::text(Field field) const
{
    Q_ASSERT(holdsText(field));
    return textOf(widget(field));
}

void ConfigWindow::setText(Field field, const QString &value)
{
    Q_ASSERT(holdsText(field));
    setTextOf(widget(field), value);
}

QString ConfigWindow::text(Control control) const
{
    // Only these two controls without a field hold text; the others are buttons, options or a
    // label.
    Q_ASSERT(control == Control::PortName || control == Control::Ctcss);
    return textOf(widget(control));
}

void ConfigWindow::setText(Control control, const QString &value)
{
    Q_ASSERT(control == Control::PortName || control == Control::Ctcss);
    setTextOf(widget(control), value);
}

CheckValue ConfigWindow::checkValue(Field field) const
{
    Q_ASSERT(holdsCheck(field));
    switch (qobject_cast<QCheckBox *>(widget(field))->checkState()) {
    case Qt::Checked:
        return CheckValue::Checked;
    case Qt::PartiallyChecked:
        return CheckValue::Grey;
    case Qt::Unchecked:
        break;
    }
    // As in toCheckState, the unchecked case leaves the switch and ends here.
    return CheckValue::Unchecked;
}

void ConfigWindow::setCheckValue(Field field, CheckValue value)
{
    Q_ASSERT(holdsCheck(field));
    qobject_cast<QCheckBox *>(widget(field))->setCheckState(toCheckState(value));
}

OutputMode ConfigWindow::outputMode() const
{
    // The button ids are the values of OutputMode. checkedId gives -1 when no button is checked,
    // so None must have that value for setOutputMode(None) to be read back as None.
    return static_cast<OutputMode>(m_outputGroup->checkedId());
}

void ConfigWindow::setOutputMode(OutputMode mode)
{
    if (mode == OutputMode::None) {
        // An exclusive group cannot be emptied while it is exclusive.
        m_outputGroup->setExclusive(false);
        for (QAbstractButton *option : m_outputGroup->buttons())
            option->setChecked(false);
        // Made exclusive again at once, or the user could check two options together.
        m_outputGroup->setExclusive(true);
        return;
    }
    m_outputGroup->button(static_cast<int>(mode))->setChecked(true);
}

bool ConfigWindow::isEnabled(Field field) const
{
    if (field == Field::OutputMode) {
        const QList<QAbstractButton *> options = m_outputGroup->buttons();
        // The field counts as enabled only if all its buttons are; setEnabled switches them
        // together, so a mixture comes only from elsewhere.
        return std::all_of(options.begin(), options.end(),
            [](const QAbstractButton *option) { return option->isEnabled(); });
    }
    return widget(field)->isEnabled();
}

void ConfigWindow::setEnabled(Field field, bool enabled)
{
    if (field == Field::OutputMode) {
        for (QAbstractButton *option : m_outputGroup->buttons())
            option->setEnabled(enabled);
        return;
    }
    widget(field)->setEnabled(enabled);
}

bool ConfigWindow::isControlEnabled(Control control) const
{
    return widget(control)->isEnabled();
}

void ConfigWindow::setControlEnabled(Control control, bool enabled)
{
    widget(control)->setEnabled(enabled);
}

QString ConfigWindow::buttonCaption(Control button) const
{
    return qobject_cast<QPushButton *>(widget(button))->text();
}

void ConfigWindow::setButtonCaption(Control button, const QString &caption)
{
    auto *command = qobject_cast<QPushButton *>(widget(button));
    command->setText(caption);
    // An accessible name goes before the caption for a reader, so one left from the old caption
    // would still be spoken.
    command->setAccessibleName(caption);
}

QString ConfigWindow::statusText() const
{
    return m_statusText;
}

void ConfigWindow::setStatusText(const QString &text)
{
    // Called before m_statusText is replaced, as the announcer needs the old text to find what is
    // new.
    m_announcer->announceChange(m_statusText, text);
    m_statusText = text;
    // Only the label gets plain line feeds. m_statusText keeps the text as given, so statusText
    // returns it unchanged and a later append still begins with it.
    m_statusLabel->setText(
        QString(text).replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")));
}

void ConfigWindow::appendStatusText(const QString &text)
{
    // Sent as a whole new text; the announcer sees that it begins with the old one and says just
    // the part added.
    setStatusText(m_statusText + text);
}

void ConfigWindow::announce(const QString &text)
{
    m_announcer->announce(text);
}

bool ConfigWindow::statusTextFits(const QString &text) const
{
    const QRect room = m_statusLabel->contentsRect();
    // Lays the text out as the label does, with its width, alignment and word wrap but no limit on
    // height. If the wrapped text comes to 80 pixels in a label with 60, it does not fit.
    const QRect needed = m_statusLabel->fontMetrics().boundingRect(
        QRect(0, 0, room.width(), std::numeric_limits<int>::max()),
        int(m_statusLabel->alignment()) | Qt::TextWordWrap,
        QString(text).replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")));
    return needed.height() <= room.height();
}

QString ConfigWindow::versionText() const
{
    return m_versionLabel->text();
}

void ConfigWindow::setVersionText(const QString &text)
{
    m_versionLabel->setText(text);
}

void ConfigWindow::appendPortName(const QString &name, const QString &toolTip)
{
    auto *portNames = qobject_cast<QComboBox *>(widget(Control::PortName));
    appendItems(portNames, { name });
    // The new name is the last row, hence count() - 1.
    if (!toolTip.isEmpty())
        portNames->setItemData(portNames->count() - 1, toolTip, Qt::ToolTipRole);
}

void ConfigWindow::insertPortName(int index, const QString &name, const QString &toolTip)
{
    auto *portNames = qobject_cast<QComboBox *>(widget(Control::PortName));
    // The current item follows its row; the text the user typed or picked stays as it is.
    const QString shown = portNames->currentText();
    // An insertion into an empty list selects the new item and changes the text until it is put
    // back below; listeners on the box hear of neither, up to the end of the function.
    const QSignalBlocker quiet(portNames);
    portNames->insertItem(index, name);
    if (!toolTip.isEmpty())
        portNames->setItemData(index, toolTip, Qt::ToolTipRole);
    portNames->setEditText(shown);
    showNoPortHint();
}

void ConfigWindow::removePortName(const QString &name)
{
    auto *portNames = qobject_cast<QComboBox *>(widget(Control::PortName));
    const int index = portNames->findText(name, Qt::MatchExactly);
    // A name that is not listed is passed over without any change.
    if (index < 0)
        return;
    const QString shown = portNames->currentText();
    // Read before the removal, which can move the current index.
    const int current = portNames->currentIndex();
    const QSignalBlocker quiet(portNames);
    portNames->removeItem(index);
    // Removing the current item would pick another one, and show its text.
    if (index == current)
        portNames->setCurrentIndex(-1);
    // The text stays even when it is the name just removed, so a port that goes away does not
    // change what the user chose.
    portNames->setEditText(shown);
    showNoPortHint();
}

// An empty list says that no port was found, and what to check.
void ConfigWindow::showNoPortHint()
{
    auto *portName = qobject_cast<QComboBox *>(widget(Control::PortName));
    const bool none = portName->count() == 0;
    // A placeholder shows only while the box has no text; with a saved or typed name in it, the
    // tool tip still carries the hint.
    portName->lineEdit()->setPlaceholderText(none ? QString(form::NoPortText()) : QString());
    portName->setToolTip(none ? QString(form::NoPortHint()) : QString());
}

QStringList ConfigWindow::portNames() const
{
    const auto *portNames = qobject_cast<QComboBox *>(widget(Control::PortName));
    QStringList names;
    for (int i = 0; i < portNames->count(); ++i)
        names << portNames->itemText(i);
    return names;
}

QWidget *ConfigWindow::widget(Field field) const
{
    // The field's value is the index, so the array has to have room for every Field in the table.
    return m_fieldWidgets[std::size_t(field)];
}

QWidget *ConfigWindow::widget(Control control) const
{
    return m_controlWidgets[std::size_t(control)];
}

QComboBox *ConfigWindow::comboBox(Field field) const
{
    // Null for a field whose control is not a combo box, so callers must name a list field.
    return qobject_cast<QComboBox *>(widget(field));
}

void ConfigWindow::loadDefaults()
{
    // Sent while the old values are still in the form, for listeners that must act before they are
    // overwritten.
    emit loadingDefaults();
    loadFactoryValues(*this);
    setStatusText(form::DefaultsLoadedText());
    // A listener to defaultsLoaded takes over the decision about the buttons; only without one are
    // Read and Write turned on here.
    if (isSignalConnected(QMetaMethod::fromSignal(&ConfigWindow::defaultsLoaded))) {
        emit defaultsLoaded();
        return;
    }
    setControlEnabled(Control::ReadConfig, true);
    setControlEnabled(Control::WriteConfig, true);
}

void ConfigWindow::closeEvent(QCloseEvent *event)
{
    // The event lives only for this call, so a listener has to accept or ignore it directly, not
    // through a queued connection. With nobody listening the window simply closes.
    if (isSignalConnected(QMetaMethod::fromSignal(&ConfigWindow::closeRequested)))
        emit closeRequested(event);
    else
        event->accept();
}

bool ConfigWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // Painting the form can change palettes and so bring this event again from within applyLook;
    // the flag stops that from going round without end.
    if ((event->type() == QEvent::PaletteChange
            || event->type() == QEvent::ApplicationPaletteChange)
        && !m_applyingLook)
        applyLook();
    return handled;
}

void ConfigWindow::applyLook()
{
    m_applyingLook = true;
    look::paintForm(this, m_statusLabel, look::formColours(QApplication::palette()));
    // The hover label's colour depends on the pointer as well as the palette, so the present state
    // is applied again after the painting.
    setHover(m_hover);
    m_applyingLook = false;
}

void ConfigWindow::setHover(Hover hover)
{
    // Kept for applyLook. Between the label and bare background the pointer may cross controls
    // that report nothing, and the last state then stays.
    m_hover = hover;
    const look::FormColours colours = look::formColours(QApplication::palette());
    switch (hover) {
    case Hover::NotYet:
        look::setTextColour(m_hoverLabel, colours.hoverFirst);
        break;
    case Hover::OverLabel:
        look::setTextColour(m_hoverLabel, colours.hoverHighlighted);
        break;
    case Hover::OverBackground:
        look::setTextColour(m_hoverLabel, colours.hoverPlain);
        break;
    }
    QFont font = m_hoverLabel->font();
    // Set both ways, so that leaving the label takes the underline off again.
    font.setUnderline(hover == Hover::OverLabel);
    m_hoverLabel->setFont(font);
}

} // namespace ve715
