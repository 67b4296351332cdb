#include "editor/ConfigWindow.h"

#include "editor/BackgroundArea.h"
#include "editor/GreyCheckBox.h"
#include "editor/HoverLabel.h"
#include "editor/Layout.h"
#include "editor/Look.h"
#include "editor/OptionButton.h"
#include "editor/TypingLimit.h"
#include "fields/EnablingRules.h"
#include "fields/FactoryValues.h"
#include "fields/FieldTable.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace ve715 {

namespace {

const QString TitleText = QStringLiteral("Duvidav VE715 APRS Tracker");

// Creates a control inside the container that the layout table names for it, at the
// table's place.
template <typename W, typename... Args> W *placed(QWidget *window, const char *name, Args &&...args)
{
    const Placement *placement = placementOf(name);
    if (!placement)
        qFatal("The layout table has no place for %s", name);
    QWidget *container = qstrcmp(placement->container, "window") == 0
        ? window
        : window->findChild<QWidget *>(QLatin1StringView(placement->container));
    if (!container)
        qFatal("%s is created before its container %s", name, placement->container);
    auto *widget = new W(std::forward<Args>(args)..., container);
    widget->setObjectName(QLatin1StringView(name));
    widget->setGeometry(toPixels(*placement));
    return widget;
}

QGroupBox *makeFrame(QWidget *window, const char *name, const QString &title)
{
    return placed<QGroupBox>(window, name, title);
}

QLabel *makeLabel(QWidget *window, const char *name, const QString &caption,
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *label = placed<QLabel>(window, name, caption);
    // Texts from the tracker are shown as they are, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    return label;
}

QLineEdit *makeTextBox(QWidget *window, const char *name, int typingLimit, const QString &role)
{
    auto *box = placed<QLineEdit>(window, name);
    new TypingLimit(typingLimit, box);
    box->setAccessibleName(role);
    look::keepSystemColours(box);
    return box;
}

enum class Entry { Editable, ListOnly };

QComboBox *makeComboBox(QWidget *window, const char *name, Entry entry, const QString &role)
{
    auto *box = placed<QComboBox>(window, name);
    if (entry == Entry::Editable) {
        box->setEditable(true);
        // Typed text stays exactly as typed: no completion, no insertion into the list, and
        // leaving the box never turns the typed text into a pick of the matching item.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        QObject::disconnect(box->lineEdit(), SIGNAL(editingFinished()), box, nullptr);
    }
    box->setAccessibleName(role);
    look::keepSystemColours(box);
    return box;
}

// Appends items without selecting one, so that the box keeps the text it shows.
void appendItems(QComboBox *box, const QStringList &items)
{
    const QString shown = box->currentText();
    const int current = box->currentIndex();
    box->addItems(items);
    box->setCurrentIndex(current);
    if (box->isEditable())
        box->setEditText(shown);
}

QCheckBox *makeCheckBox(
    QWidget *window, const char *name, const QString &caption, const QString &role)
{
    auto *box = placed<GreyCheckBox>(window, name, caption);
    box->setAccessibleName(role);
    return box;
}

QPushButton *makeButton(QWidget *window, const char *name, const QString &caption)
{
    auto *button = placed<QPushButton>(window, name, caption);
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    return button;
}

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
    return Qt::Unchecked;
}

} // namespace

ConfigWindow::ConfigWindow(QWidget *parent)
    : QWidget(parent)
{
    setWindowTitle(TitleText);
    setFixedSize(clientSize());
    look::paintWindow(this);
    setFont(look::windowFont());
    buildControls();
    mapControls();

    connect(Command0, &QPushButton::clicked, this, &ConfigWindow::Command0_Click);
    connect(Command1, &QPushButton::clicked, this, &ConfigWindow::readConfigClicked);
    connect(Command2, &QPushButton::clicked, this, &ConfigWindow::writeConfigClicked);
    connect(Command3, &QPushButton::clicked, this, &ConfigWindow::exitClicked);
    connect(Check6, &QCheckBox::stateChanged, this, [this] { applyVirtualGpsRule(*this); });
    connect(Combo3, &QComboBox::activated, this, [this] { applyTransModeRule(*this); });
    connect(Label20, &HoverLabel::pointerMoved, this, [this] { setHoverHighlighted(true); });
    connect(Command9, &BackgroundArea::pointerMoved, this, [this] { setHoverHighlighted(false); });

    Command2->setEnabled(false);
    look::setTextColour(Label20, look::WindowFrame);
    Check5->setFocus();
}

ConfigWindow::~ConfigWindow() = default;

void ConfigWindow::buildControls()
{
    // Beneath everything else: created first, so every later sibling lies above it.
    Command9 = placed<BackgroundArea>(this, "Command9");

    Frame10 = makeFrame(this, "Frame10", QStringLiteral("Main"));
    makeLabel(this, "Label4", QStringLiteral("Callsign"));
    Text1 = makeTextBox(this, "Text1", 6, QStringLiteral("Callsign"));
    makeLabel(this, "Label9", QStringLiteral("-"));
    Combo5 = makeComboBox(this, "Combo5", Entry::Editable, QStringLiteral("SSID"));
    makeLabel(this, "Label8", QStringLiteral("SSID"));
    makeLabel(this, "Label5", QStringLiteral("Digi Path"));
    Combo1 = makeComboBox(this, "Combo1", Entry::ListOnly, QStringLiteral("Digi Path"));
    makeLabel(this, "Label6", QStringLiteral("Symbol"));
    Combo7 = makeComboBox(this, "Combo7", Entry::ListOnly, QStringLiteral("Symbol"));
    makeLabel(this, "Label7", QStringLiteral("Overlay"));
    Text4 = makeTextBox(this, "Text4", 1, QStringLiteral("Overlay"));
    makeLabel(this, "Label10", QStringLiteral("PTT Delay ms"));
    Combo2 = makeComboBox(this, "Combo2", Entry::Editable, QStringLiteral("PTT Delay ms"));
    Check1 = makeCheckBox(this, "Check1", QStringLiteral("MIC-E"), QStringLiteral("MIC-E"));
    makeLabel(this, "Label11", QStringLiteral("Comment Text"));
    Text7 = makeTextBox(this, "Text7", 14, QStringLiteral("Comment Text"));
    makeLabel(this, "Label12", QStringLiteral("Status Text"));
    Text6 = makeTextBox(this, "Text6", 14, QStringLiteral("Status Text"));

    Frame3 = makeFrame(this, "Frame3", QStringLiteral("Output"));
    OutputGroup = new QButtonGroup(this);
    const QString outputCaptions[]
        = { QStringLiteral("KISS Out"), QStringLiteral("Waypoint Out"), QStringLiteral("UI Out") };
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "Option2(" + QByteArray::number(i) + ')';
        Option2[i] = placed<OptionButton>(this, name.constData(), outputCaptions[i]);
        Option2[i]->setAccessibleName(outputCaptions[i]);
        OutputGroup->addButton(Option2[i], i);
    }

    Frame6 = makeFrame(this, "Frame6", QStringLiteral("CHINA Only"));
    Check4 = makeCheckBox(this, "Check4", QStringLiteral("Map fix"), QStringLiteral("Map fix"));
    makeLabel(this, "Label15", QStringLiteral("Lon"));
    Combo6 = makeComboBox(this, "Combo6", Entry::Editable, QStringLiteral("Map fix Lon"));
    makeLabel(this, "Label16", QStringLiteral("Lat"));
    Combo4 = makeComboBox(this, "Combo4", Entry::Editable, QStringLiteral("Map fix Lat"));

    Frame9 = makeFrame(this, "Frame9", QStringLiteral("DIGI"));
    Check2 = makeCheckBox(
        this, "Check2", QStringLiteral("Digi Enable"), QStringLiteral("Digi Enable"));
    Check2->setTristate(true);
    Frame7 = makeFrame(this, "Frame7", QStringLiteral("Save Power"));
    Check5 = makeCheckBox(
        this, "Check5", QStringLiteral("90 Min Off"), QStringLiteral("Save Power 90 Min Off"));
    Check5->setTristate(true);
    Frame1 = makeFrame(this, "Frame1", QStringLiteral("Beep"));
    Check3 = makeCheckBox(this, "Check3", QStringLiteral(" Enable"), QStringLiteral("Beep Enable"));

    Frame5 = makeFrame(this, "Frame5", QStringLiteral("Auto Trans"));
    makeLabel(this, "Label14", QStringLiteral("trans Mode"));
    Combo3 = makeComboBox(this, "Combo3", Entry::Editable, QStringLiteral("trans Mode"));
    makeLabel(this, "Label13", QStringLiteral("Delay Time(s)"));
    Text10 = makeTextBox(this, "Text10", 4, QStringLiteral("Delay Time(s)"));
    Text10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Check6 = makeCheckBox(
        this, "Check6", QStringLiteral("Virtual GPS"), QStringLiteral("Virtual GPS"));
    Text2 = makeTextBox(this, "Text2", 27, QStringLiteral("Virtual GPS position"));

    Frame2 = makeFrame(this, "Frame2", QStringLiteral("FREQ Tx/RX CTCSS"));
    makeLabel(this, "Label2", QStringLiteral("Tx/Rx"));
    Text3 = makeTextBox(this, "Text3", 8, QStringLiteral("Tx/Rx frequency MHz"));
    makeLabel(this, "Label1", QStringLiteral("MHz"));
    Label21 = makeLabel(this, "Label21", QStringLiteral("CTCSS"));
    Text5 = makeTextBox(this, "Text5", 3, QStringLiteral("CTCSS"));

    Frame4 = makeFrame(this, "Frame4", QStringLiteral("Config"));
    CmbCommPort = makeComboBox(this, "CmbCommPort", Entry::Editable, QStringLiteral("Serial port"));
    Command0 = makeButton(this, "Command0", QStringLiteral("Load Default"));
    Command1 = makeButton(this, "Command1", QStringLiteral("Read Config"));
    Command2 = makeButton(this, "Command2", QStringLiteral("Write Config"));
    Frame8 = makeFrame(this, "Frame8", QStringLiteral("VER"));
    Label17
        = makeLabel(this, "Label17", QStringLiteral("VE715 V1.0"), Qt::AlignHCenter | Qt::AlignTop);
    // A label's accessible name would hide its text from a screen reader; describe it instead.
    Label17->setAccessibleDescription(QStringLiteral("Tracker version"));

    Frame11 = makeFrame(this, "Frame11", QStringLiteral("DISPLAY"));
    Label19 = makeLabel(this, "Label19", QString());
    Label19->setWordWrap(true);
    Label19->setAccessibleDescription(QStringLiteral("Status messages"));
    look::fillBackground(Label19, look::ButtonFace);

    Frame12 = makeFrame(this, "Frame12", QString());
    Label20 = placed<HoverLabel>(this, "Label20", TitleText);
    Label20->setTextFormat(Qt::PlainText);
    Label20->setAlignment(Qt::AlignCenter);
    Label20->setFont(look::hoverFont());
    // Sized to its text from the table's corner: the table's size is SimSun's, and a
    // stand-in font may need more room.
    Label20->resize(Label20->sizeHint());

    Command3 = makeButton(this, "Command3", QStringLiteral("Exit"));

    QWidget *const tabOrder[] = {
        Check5,
        Combo6,
        Check4,
        Combo3,
        Text10,
        Option2[1],
        Option2[0],
        CmbCommPort,
        Command2,
        Command1,
        Command0,
        Check2,
        Combo5,
        Combo7,
        Check1,
        Combo2,
        Text4,
        Text1,
        Text7,
        Text6,
        Combo1,
        Combo4,
        Command3,
        Check6,
        Text2,
        Option2[2],
        Check3,
        Text3,
        Text5,
    };
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void ConfigWindow::Form_Load(const StartUpSteps &steps)
{
    if (steps.savedPortName)
        setText(Control::PortName, steps.savedPortName());
    for (Field field : { Field::Ssid, Field::PttDelay, Field::DigiPath, Field::Symbol })
        appendItems(qobject_cast<QComboBox *>(widget(field)), choiceList(field));
    // Each number goes to MapFixLon's list and then to MapFixLat's.
    const QStringList offsets = choiceList(Field::MapFixLon);
    Q_ASSERT(offsets == choiceList(Field::MapFixLat));
    for (const QString &offset : offsets) {
        appendItems(Combo6, { offset });
        appendItems(Combo4, { offset });
    }
    appendItems(Combo3, choiceList(Field::TransMode));
    if (steps.probePorts)
        steps.probePorts();
    setText(Control::Ctcss, QStringLiteral("----"));
    Text5->setEnabled(false);
    Label21->setEnabled(false);
}

namespace {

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
static_assert(std::size(ControlNames) == ControlCount);

QString textOf(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    return qobject_cast<const QComboBox *>(control)->currentText();
}

void setTextOf(QWidget *control, const QString &value)
{
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        box->findChild<TypingLimit *>()->setProgramText(value);
        return;
    }
    auto *combo = qobject_cast<QComboBox *>(control);
    const int item = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(item);
    if (!combo->isEditable())
        return;
    if (item < 0)
        combo->setEditText(value);
    // A value wider than the box shows from its first character, as in the text boxes.
    combo->lineEdit()->setCursorPosition(0);
}

} // namespace

void ConfigWindow::mapControls()
{
    const auto named = [this](QLatin1StringView name) {
        auto *found = findChild<QWidget *>(name);
        if (!found)
            qFatal("The window has no control %s", name.data());
        return found;
    };
    for (const FieldInfo &info : fieldTable()) {
        m_fieldWidgets[std::size_t(info.field)]
            = info.field == Field::OutputMode ? Option2[0] : named(info.control);
    }
    for (std::size_t i = 0; i < std::size(ControlNames); ++i)
        m_controlWidgets[i] = named(QLatin1StringView(ControlNames[i]));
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
    return CheckValue::Unchecked;
}

void ConfigWindow::setCheckValue(Field field, CheckValue value)
{
    Q_ASSERT(holdsCheck(field));
    qobject_cast<QCheckBox *>(widget(field))->setCheckState(toCheckState(value));
}

OutputMode ConfigWindow::outputMode() const
{
    return static_cast<OutputMode>(OutputGroup->checkedId());
}

void ConfigWindow::setOutputMode(OutputMode mode)
{
    if (mode == OutputMode::None) {
        // An exclusive group cannot be emptied while it is exclusive.
        OutputGroup->setExclusive(false);
        for (QRadioButton *option : Option2)
            option->setChecked(false);
        OutputGroup->setExclusive(true);
        return;
    }
    Option2[static_cast<int>(mode)]->setChecked(true);
}

bool ConfigWindow::isEnabled(Field field) const
{
    if (field == Field::OutputMode)
        return std::all_of(std::begin(Option2), std::end(Option2),
            [](const QRadioButton *option) { return option->isEnabled(); });
    return widget(field)->isEnabled();
}

void ConfigWindow::setEnabled(Field field, bool enabled)
{
    if (field == Field::OutputMode) {
        for (QRadioButton *option : Option2)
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
    command->setAccessibleName(caption);
}

QString ConfigWindow::statusText() const
{
    return StatusLine;
}

void ConfigWindow::setStatusText(const QString &text)
{
    StatusLine = text;
    Label19->setText(QString(text).replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")));
}

void ConfigWindow::appendStatusText(const QString &text)
{
    setStatusText(StatusLine + text);
}

QString ConfigWindow::versionText() const
{
    return Label17->text();
}

void ConfigWindow::setVersionText(const QString &text)
{
    Label17->setText(text);
}

void ConfigWindow::appendPortName(const QString &name, const QString &toolTip)
{
    appendItems(CmbCommPort, { name });
    if (!toolTip.isEmpty())
        CmbCommPort->setItemData(CmbCommPort->count() - 1, toolTip, Qt::ToolTipRole);
}

QStringList ConfigWindow::portNames() const
{
    QStringList names;
    for (int i = 0; i < CmbCommPort->count(); ++i)
        names << CmbCommPort->itemText(i);
    return names;
}

QWidget *ConfigWindow::widget(Field field) const
{
    return m_fieldWidgets[std::size_t(field)];
}

QWidget *ConfigWindow::widget(Control control) const
{
    return m_controlWidgets[std::size_t(control)];
}

void ConfigWindow::Command0_Click()
{
    loadFactoryValues(*this);
    setStatusText(QStringLiteral("Default Load Successed"));
    if (isSignalConnected(QMetaMethod::fromSignal(&ConfigWindow::defaultsLoaded))) {
        emit defaultsLoaded();
        return;
    }
    Command1->setEnabled(true);
    Command2->setEnabled(true);
}

void ConfigWindow::closeEvent(QCloseEvent *event)
{
    if (isSignalConnected(QMetaMethod::fromSignal(&ConfigWindow::closeRequested)))
        emit closeRequested(event);
    else
        event->accept();
}

void ConfigWindow::setHoverHighlighted(bool highlighted)
{
    look::setTextColour(Label20, highlighted ? look::HoverBlue : look::HoverBlack);
    QFont font = Label20->font();
    font.setUnderline(highlighted);
    Label20->setFont(font);
}

} // namespace ve715
