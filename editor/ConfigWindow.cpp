#include "editor/ConfigWindow.h"

#include "editor/BackgroundArea.h"
#include "fields/Choices.h"
#include "editor/GreyCheckBox.h"
#include "editor/HoverLabel.h"
#include "editor/Layout.h"
#include "editor/Look.h"
#include "editor/OptionButton.h"
#include "editor/TypingLimit.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>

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

QStringList textsOf(const DigitChoices &choices)
{
    QStringList texts;
    for (QStringView text : choices.texts)
        texts << text.toString();
    return texts;
}

QStringList numberRange(int first, int last)
{
    QStringList numbers;
    for (int n = first; n <= last; ++n)
        numbers << QString::number(n);
    return numbers;
}

// Fields.h lists the text fields, the check boxes and the buttons in the order of Control.
constexpr Control controlOf(TextField field)
{
    return static_cast<Control>(static_cast<int>(field));
}
static_assert(controlOf(TextField::Callsign) == Control::Callsign
    && controlOf(TextField::PortName) == Control::PortName);

constexpr Control controlOf(CheckField field)
{
    return static_cast<Control>(static_cast<int>(Control::MicE) + static_cast<int>(field));
}
static_assert(controlOf(CheckField::Beep) == Control::Beep);

constexpr Control controlOf(Button button)
{
    return static_cast<Control>(static_cast<int>(Control::LoadDefault) + static_cast<int>(button));
}
static_assert(controlOf(Button::Exit) == Control::Exit);

bool isSmartMode(const QString &mode)
{
    return mode == QLatin1StringView("Smart+Manual") || mode == QLatin1StringView("Smart");
}

Qt::CheckState toCheckState(int value)
{
    switch (value) {
    case Checked:
        return Qt::Checked;
    case Grey:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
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

    connect(Command0, &QPushButton::clicked, this, &ConfigWindow::Command0_Click);
    connect(Command1, &QPushButton::clicked, this, &ConfigWindow::readConfigClicked);
    connect(Command2, &QPushButton::clicked, this, &ConfigWindow::writeConfigClicked);
    connect(Command3, &QPushButton::clicked, this, &ConfigWindow::exitClicked);
    connect(Check6, &QCheckBox::stateChanged, this, &ConfigWindow::applyVirtualGpsRule);
    connect(Combo3, &QComboBox::activated, this, &ConfigWindow::applyTransModeRule);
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
        setText(TextField::PortName, steps.savedPortName());
    appendItems(Combo5, numberRange(1, 14));
    appendItems(Combo2, textsOf(choices::PttDelay));
    appendItems(Combo1, textsOf(choices::DigiPath));
    appendItems(Combo7, { QStringLiteral("/"), QStringLiteral("\\") });
    // Each number goes to MapFixLon's list and then to MapFixLat's.
    for (const QString &offset : numberRange(-45, 45)) {
        appendItems(Combo6, { offset });
        appendItems(Combo4, { offset });
    }
    appendItems(Combo3, textsOf(choices::TransMode));
    if (steps.probePorts)
        steps.probePorts();
    setText(TextField::Ctcss, QStringLiteral("----"));
    Text5->setEnabled(false);
    Label21->setEnabled(false);
}

QString ConfigWindow::text(TextField field) const
{
    QWidget *control = widget(controlOf(field));
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return box->text();
    return qobject_cast<QComboBox *>(control)->currentText();
}

void ConfigWindow::setText(TextField field, const QString &value)
{
    QWidget *control = widget(controlOf(field));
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

int ConfigWindow::checkValue(CheckField field) const
{
    switch (qobject_cast<QCheckBox *>(widget(controlOf(field)))->checkState()) {
    case Qt::Checked:
        return Checked;
    case Qt::PartiallyChecked:
        return Grey;
    case Qt::Unchecked:
        break;
    }
    return Unchecked;
}

void ConfigWindow::setCheckValue(CheckField field, int value)
{
    qobject_cast<QCheckBox *>(widget(controlOf(field)))->setCheckState(toCheckState(value));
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

bool ConfigWindow::isControlEnabled(Control control) const
{
    return widget(control)->isEnabled();
}

void ConfigWindow::setControlEnabled(Control control, bool enabled)
{
    widget(control)->setEnabled(enabled);
}

QString ConfigWindow::buttonCaption(Button button) const
{
    return qobject_cast<QPushButton *>(widget(controlOf(button)))->text();
}

void ConfigWindow::setButtonCaption(Button button, const QString &caption)
{
    auto *command = qobject_cast<QPushButton *>(widget(controlOf(button)));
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

QWidget *ConfigWindow::widget(Control control) const
{
    switch (control) {
    case Control::Callsign:
        return Text1;
    case Control::Ssid:
        return Combo5;
    case Control::DigiPath:
        return Combo1;
    case Control::PttDelay:
        return Combo2;
    case Control::Symbol:
        return Combo7;
    case Control::Overlay:
        return Text4;
    case Control::TransMode:
        return Combo3;
    case Control::DelayTime:
        return Text10;
    case Control::StatusText:
        return Text6;
    case Control::CommentText:
        return Text7;
    case Control::MapFixLon:
        return Combo6;
    case Control::MapFixLat:
        return Combo4;
    case Control::VirtualGpsText:
        return Text2;
    case Control::Frequency:
        return Text3;
    case Control::Ctcss:
        return Text5;
    case Control::PortName:
        return CmbCommPort;
    case Control::MicE:
        return Check1;
    case Control::DigiEnable:
        return Check2;
    case Control::SavePower:
        return Check5;
    case Control::MapFix:
        return Check4;
    case Control::VirtualGps:
        return Check6;
    case Control::Beep:
        return Check3;
    case Control::KissOut:
        return Option2[0];
    case Control::WaypointOut:
        return Option2[1];
    case Control::UiOut:
        return Option2[2];
    case Control::LoadDefault:
        return Command0;
    case Control::ReadConfig:
        return Command1;
    case Control::WriteConfig:
        return Command2;
    case Control::Exit:
        return Command3;
    case Control::CtcssLabel:
        return Label21;
    }
    return nullptr;
}

void ConfigWindow::Command0_Click()
{
    setText(TextField::Callsign, QStringLiteral("NOCALL"));
    setText(TextField::Ssid, QStringLiteral("9"));
    setText(TextField::DigiPath, QStringLiteral("WIDE1-1 WIDE2-1"));
    setText(TextField::Symbol, QStringLiteral("/"));
    setText(TextField::Overlay, QStringLiteral(">"));
    setText(TextField::PttDelay, QStringLiteral("300ms"));
    setCheckValue(CheckField::MicE, Checked);
    setText(TextField::StatusText, QStringLiteral("VE715"));
    setText(TextField::CommentText, QStringLiteral("144.640MHz"));
    setCheckValue(CheckField::DigiEnable, Unchecked);
    setText(TextField::TransMode, QStringLiteral("Manual"));
    // DelayTime is never left disabled beside the "Manual" just loaded.
    applyTransModeRule();
    setText(TextField::DelayTime, QStringLiteral("0015"));
    setOutputMode(OutputMode::KissOut);
    setCheckValue(CheckField::MapFix, Unchecked);
    setText(TextField::MapFixLon, QStringLiteral("0"));
    setText(TextField::MapFixLat, QStringLiteral("0"));
    setCheckValue(CheckField::SavePower, Checked);
    setCheckValue(CheckField::VirtualGps, Unchecked);
    setText(TextField::VirtualGpsText, QStringLiteral("!3035.00N/11417.00ErPHG1010"));
    Text2->setEnabled(false);
    setStatusText(QStringLiteral("Default Load Successed"));
    // A running procedure keeps its buttons as it set them, so that no second procedure
    // can start inside its waits; it restores them when it ends.
    if (m_procedureButtonsHeld) {
        m_enableWhenReleased = true;
    } else {
        Command1->setEnabled(true);
        Command2->setEnabled(true);
    }
    setText(TextField::Frequency, QStringLiteral("144.6400"));
    setCheckValue(CheckField::Beep, Checked);
}

void ConfigWindow::setProcedureButtonsHeld(bool held)
{
    m_procedureButtonsHeld = held;
    if (held || !m_enableWhenReleased)
        return;
    m_enableWhenReleased = false;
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

void ConfigWindow::applyVirtualGpsRule()
{
    if (Check6->checkState() == Qt::Checked) {
        Text2->setEnabled(true);
        Text4->setEnabled(false);
        Text7->setEnabled(false);
        Text10->setEnabled(true);
        Combo3->setEnabled(false);
        Check1->setEnabled(false);
        Check5->setEnabled(false);
        Combo7->setEnabled(false);
        return;
    }
    Text2->setEnabled(false);
    Text4->setEnabled(true);
    Text7->setEnabled(true);
    Combo3->setEnabled(true);
    Check1->setEnabled(true);
    Check5->setEnabled(true);
    Combo7->setEnabled(true);
    applyTransModeRule();
}

void ConfigWindow::applyTransModeRule()
{
    Text10->setEnabled(!isSmartMode(Combo3->currentText()));
}

void ConfigWindow::setHoverHighlighted(bool highlighted)
{
    look::setTextColour(Label20, highlighted ? look::HoverBlue : look::HoverBlack);
    QFont font = Label20->font();
    font.setUnderline(highlighted);
    Label20->setFont(font);
}

} // namespace ve715
