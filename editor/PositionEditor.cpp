/*
 * Runs a dialog in which the user puts together the text for the Virtual GPS box from a latitude,
 * a longitude, a symbol, optional PHG values and a comment. The constructor parses the present
 * text and, if that works, load() spreads it over the controls; otherwise a note says what is
 * wrong with it. From then on the controls hold the state, apart from the chosen symbol and the
 * report kept from loading. report() gathers these into a position on demand, and update() runs
 * after each change to show the resulting text, its length and whether OK is possible.
 */
#include "editor/PositionEditor.h"

#include "aprs/Coordinates.h"
#include "aprs/Summaries.h"
#include "aprs/SymbolTable.h"
#include "editor/SymbolArt.h"
#include "editor/SymbolPicker.h"
#include "fields/FieldTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

namespace ve715 {

namespace {

// "30 35.00": degrees and minutes to the hundredth, as the text holds them.
QString degreesAndMinutes(double degrees)
{
    // Rounding happens once, on whole hundredths of a minute, so that minutes carry into degrees:
    // 29.99999 gives 180000 hundredths and thus "30 00.00", not "29 60.00". The sign is dropped
    // here; load() puts it into the hemisphere list.
    const auto hundredths = qint64(std::llround(std::abs(degrees) * 6000));
    // Minutes are padded to five characters: 183500 hundredths give 30 and 3500, hence "30 35.00",
    // and five minutes read "05.00".
    return QStringLiteral("%1 %2")
        .arg(hundredths / 6000)
        .arg(double(hundredths % 6000) / 100, 5, 'f', 2, QChar(u'0'));
}

// The box's number with the hemisphere the list beside it names, unless the text gives one.
std::optional<double> coordinateOf(
    const QLineEdit *box, const QComboBox *hemisphere, aprs::Axis axis)
{
    // A sign counts as naming the hemisphere too: "-30.5" goes to the parser as typed, whatever
    // the list says, while "30 35.00" with S selected becomes "30 35.00 S".
    static const QRegularExpression saysWhere(QStringLiteral("[NSEWnsew+-]"));
    const QString text = box->text();
    return aprs::parseCoordinate(
        text.contains(saysWhere) ? text : text + u' ' + hemisphere->currentText(), axis);
}

// The text the values make; empty while they make none.
QString textOf(const std::optional<aprs::PositionReport> &values)
{
    // Missing values and values that cannot be formatted both end as the empty string, which
    // update() takes as "no position".
    return values ? aprs::formatPosition(*values).value_or(QString()) : QString();
}

// The order matters: load() selects index 0 for zero and positive degrees and index 1 for negative
// ones, so north or east must come first.
QComboBox *hemisphereBox(const QString &first, const QString &second, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->addItems({ first, second });
    return box;
}

// The spin box clamps what it is given to 0 and the maximum, so a larger value set by load() shows
// as the maximum.
QDoubleSpinBox *valueBox(double maximum, int decimals, const QString &suffix, QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setRange(0, maximum);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    return box;
}

} // namespace

PositionEditor::PositionEditor(const QString &present, aprs::Symbol fallbackSymbol, QWidget *parent)
    : QDialog(parent)
    , m_symbol(fallbackSymbol)
    , m_note(new QLabel(this))
    , m_latitude(new QLineEdit(this))
    , m_northSouth(hemisphereBox(QStringLiteral("N"), QStringLiteral("S"), this))
    , m_longitude(new QLineEdit(this))
    , m_eastWest(hemisphereBox(QStringLiteral("E"), QStringLiteral("W"), this))
    , m_symbolButton(new QPushButton(this))
    , m_sendPhg(new QCheckBox(QCoreApplication::translate("PositionEditor", "Send PHG"), this))
    , m_watts(valueBox(1000, 1, QCoreApplication::translate("PositionEditor", " W"), this))
    , m_feet(valueBox(100000, 0, QCoreApplication::translate("PositionEditor", " ft"), this))
    , m_decibels(valueBox(20, 1, QCoreApplication::translate("PositionEditor", " dB"), this))
    , m_direction(new QComboBox(this))
    , m_phgGives(new QLabel(this))
    , m_comment(new QLineEdit(this))
    , m_result(new QLineEdit(this))
    , m_length(new QLabel(this))
{
    setWindowTitle(QCoreApplication::translate("PositionEditor", "Virtual GPS Position"));
    m_note->setWordWrap(true);
    // The note quotes the present text, which may hold anything; as plain text, characters such as
    // "<" in it are not taken for markup.
    m_note->setTextFormat(Qt::PlainText);
    m_latitude->setObjectName(QStringLiteral("latitude"));
    m_longitude->setObjectName(QStringLiteral("longitude"));
    m_northSouth->setObjectName(QStringLiteral("northSouth"));
    m_eastWest->setObjectName(QStringLiteral("eastWest"));
    m_latitude->setPlaceholderText(
        QCoreApplication::translate("PositionEditor", "30.5833 or 30 35.00"));
    m_longitude->setPlaceholderText(
        QCoreApplication::translate("PositionEditor", "114.2833 or 114 17.00"));
    m_northSouth->setAccessibleName(
        QCoreApplication::translate("PositionEditor", "Latitude's hemisphere"));
    m_eastWest->setAccessibleName(
        QCoreApplication::translate("PositionEditor", "Longitude's hemisphere"));
    m_symbolButton->setObjectName(QStringLiteral("symbol"));
    m_sendPhg->setObjectName(QStringLiteral("sendPhg"));
    m_watts->setObjectName(QStringLiteral("watts"));
    m_feet->setObjectName(QStringLiteral("feet"));
    m_decibels->setObjectName(QStringLiteral("decibels"));
    m_direction->setObjectName(QStringLiteral("direction"));
    m_comment->setObjectName(QStringLiteral("comment"));
    m_result->setObjectName(QStringLiteral("result"));
    // Output only: update() overwrites it, and nothing carries text from here back to the other
    // controls.
    m_result->setReadOnly(true);
    // The list index is the direction value itself: 0 for omnidirectional, then 1 to 8 for 45° to
    // 360°. load() and report() both rely on this, so entries cannot be reordered or inserted
    // alone.
    m_direction->addItem(QCoreApplication::translate("PositionEditor", "Omnidirectional"));
    for (int step = 1; step <= 8; ++step)
        m_direction->addItem(QCoreApplication::translate("PositionEditor", "%1°").arg(step * 45));
    m_phgGives->setObjectName(QStringLiteral("phgGives"));
    m_length->setObjectName(QStringLiteral("length"));

    auto *form = new QFormLayout;
    const auto withHemisphere = [this](QLineEdit *box, QComboBox *hemisphere) {
        auto *row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(hemisphere);
        return row;
    };
    form->addRow(QCoreApplication::translate("PositionEditor", "&Latitude"),
        withHemisphere(m_latitude, m_northSouth));
    form->addRow(QCoreApplication::translate("PositionEditor", "L&ongitude"),
        withHemisphere(m_longitude, m_eastWest));
    form->addRow(QCoreApplication::translate("PositionEditor", "&Symbol"), m_symbolButton);
    form->addRow(QString(), m_sendPhg);
    form->addRow(QCoreApplication::translate("PositionEditor", "&Power"), m_watts);
    form->addRow(
        QCoreApplication::translate("PositionEditor", "&Height above average terrain"), m_feet);
    form->addRow(QCoreApplication::translate("PositionEditor", "Antenna &gain"), m_decibels);
    form->addRow(QCoreApplication::translate("PositionEditor", "&Direction"), m_direction);
    form->addRow(QString(), m_phgGives);
    form->addRow(QCoreApplication::translate("PositionEditor", "&Comment"), m_comment);
    form->addRow(QCoreApplication::translate("PositionEditor", "&Text"), m_result);
    form->addRow(QString(), m_length);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Must be set before the first update(), which enables or disables this button.
    m_ok = buttons->button(QDialogButtonBox::Ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_note);
    layout->addLayout(form);
    layout->addWidget(buttons);

    const aprs::PositionDecoding decoding = aprs::parsePosition(present);
    // Without a report the fallback symbol stays and the coordinate boxes are left empty for the
    // user to fill in.
    if (decoding.report) {
        load(*decoding.report);
        m_note->hide();
    } else {
        // The summary ends with its own full stop.
        m_note->setText(
            QCoreApplication::translate("PositionEditor", "The present text \"%1\" is %2")
                .arg(present, aprs::positionFaultSummary(decoding))
            + u' ' + QCoreApplication::translate("PositionEditor", "OK replaces it."));
    }
    // Needed in both cases, as load() changes m_symbol without touching the button.
    showSymbol();

    // Connected only after loading, so that filling the controls does not run update() for each of
    // them on a half-loaded state; the call at the end covers them all. This update() hides
    // QWidget's function of the same name, which asks for a repaint.
    for (QLineEdit *box : { m_latitude, m_longitude, m_comment })
        connect(box, &QLineEdit::textChanged, this, &PositionEditor::update);
    for (QComboBox *box : { m_northSouth, m_eastWest, m_direction })
        connect(box, &QComboBox::currentIndexChanged, this, &PositionEditor::update);
    for (QDoubleSpinBox *box : { m_watts, m_feet, m_decibels })
        connect(box, &QDoubleSpinBox::valueChanged, this, &PositionEditor::update);
    connect(m_sendPhg, &QCheckBox::toggled, this, &PositionEditor::update);
    connect(m_symbolButton, &QPushButton::clicked, this, &PositionEditor::chooseSymbol);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    update();
}

// Coordinates are reduced to hundredths of a minute here: 30.12345 becomes "30 07.41", and
// report() reads that back rather than the original number.
void PositionEditor::load(const aprs::PositionReport &report)
{
    // Kept whole, so that whatever part of the report no control shows survives into the new text.
    m_kept = report;
    m_symbol = report.symbol;
    m_latitude->setText(degreesAndMinutes(report.latitude));
    m_northSouth->setCurrentIndex(report.latitude < 0 ? 1 : 0);
    m_longitude->setText(degreesAndMinutes(report.longitude));
    m_eastWest->setCurrentIndex(report.longitude < 0 ? 1 : 0);
    m_sendPhg->setChecked(report.phg.has_value());
    if (report.phg) {
        m_watts->setValue(aprs::phgWatts(*report.phg));
        m_feet->setValue(aprs::phgFeet(*report.phg));
        m_decibels->setValue(aprs::phgDecibels(*report.phg));
        m_direction->setCurrentIndex(report.phg->direction);
    }
    m_comment->setText(report.comment);
}

void PositionEditor::chooseSymbol()
{
    auto *picker = new SymbolPicker(m_symbol,
        QCoreApplication::translate(
            "PositionEditor", "The symbol of the Virtual GPS text: it stands on the map for you."),
        this);
    // open() returns at once, so the picker has to outlive this method and deletes itself when
    // closed. That deletion is deferred, which leaves it valid while the accepted handler reads
    // the choice.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    connect(picker, &QDialog::accepted, this, [this, picker] {
        // With no choice the present symbol stays. The symbol is no input control with a change
        // signal connected to update(), so both refreshes are called by hand.
        if (const std::optional<aprs::Symbol> symbol = picker->chosen()) {
            m_symbol = *symbol;
            showSymbol();
            update();
        }
    });
    picker->open();
}

void PositionEditor::showSymbol()
{
    m_symbolButton->setIcon(symbolIcon(m_symbol, LargeSymbolSide));
    m_symbolButton->setIconSize(QSize(LargeSymbolSide, LargeSymbolSide));
    // Both values go in with one arg() call, so a "%" sequence within the first is not mistaken
    // for a placeholder.
    m_symbolButton->setText(QCoreApplication::translate("PositionEditor", "%1 (%2)…")
                                .arg(aprs::symbolName(m_symbol), aprs::symbolText(m_symbol)));
    m_symbolButton->setAccessibleDescription(aprs::symbolSummary(m_symbol));
}

std::optional<aprs::PositionReport> PositionEditor::report() const
{
    const std::optional<double> latitude
        = coordinateOf(m_latitude, m_northSouth, aprs::Axis::Latitude);
    const std::optional<double> longitude
        = coordinateOf(m_longitude, m_eastWest, aprs::Axis::Longitude);
    // One unreadable coordinate is enough to give no report, whatever the other controls hold.
    if (!latitude || !longitude)
        return std::nullopt;
    // Starts from the loaded report, or a default one if none was loaded, and overwrites each part
    // that the dialog edits.
    aprs::PositionReport report = m_kept;
    report.latitude = *latitude;
    report.longitude = *longitude;
    report.symbol = m_symbol;
    report.comment = m_comment->text();
    // The kept report may still carry a PHG; without this, clearing the check box would not remove
    // it.
    report.phg.reset();
    if (m_sendPhg->isChecked()) {
        const int direction = m_direction->currentIndex();
        // Index 0 passes no bearing at all; index 3, for instance, passes 135 degrees.
        report.phg = aprs::phgFromValues(m_watts->value(), m_feet->value(), m_decibels->value(),
            direction == 0 ? std::nullopt : std::optional<double>(direction * 45));
    }
    return report;
}

QString PositionEditor::text() const
{
    return textOf(report());
}

void PositionEditor::update()
{
    // Disabled boxes keep their numbers, so ticking "Send PHG" again brings the same values back.
    for (QWidget *box : { static_cast<QWidget *>(m_watts), static_cast<QWidget *>(m_feet),
             static_cast<QWidget *>(m_decibels), static_cast<QWidget *>(m_direction) })
        box->setEnabled(m_sendPhg->isChecked());
    const std::optional<aprs::PositionReport> values = report();
    // Shows the PHG as it comes out of the conversion, which the user can compare with the numbers
    // entered.
    m_phgGives->setText(values && values->phg
            ? QCoreApplication::translate("PositionEditor", "%1 gives %2.")
                  .arg(aprs::formatPhg(*values->phg), aprs::phgSummary(*values->phg))
            : QString());
    const QString made = textOf(values);
    m_result->setText(made);
    // The limit comes from the field table, as the window's own text box takes its limit from
    // there.
    const int limit = fieldInfo(Field::VirtualGpsText).typingLimit;
    if (made.isEmpty()) {
        m_length->setText(QCoreApplication::translate(
            "PositionEditor", "The latitude and the longitude make no position yet."));
    } else if (made.size() > limit) {
        m_length->setText(QCoreApplication::translate("PositionEditor",
            "%1 characters: the window's box takes %2, the tracker may keep fewer.")
                              .arg(made.size())
                              .arg(limit));
    } else {
        m_length->setText(QCoreApplication::translate("PositionEditor", "%1 of %2 characters.")
                              .arg(made.size())
                              .arg(limit));
    }
    // Only an empty result blocks OK; a text over the limit is reported above but can still be
    // accepted.
    m_ok->setEnabled(!made.isEmpty());
}

} // namespace ve715
