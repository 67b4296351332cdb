#include "app/AdviceMarks.h"

#include "app/AppTexts.h"
#include "aprs/FieldSymbols.h"
#include "editor/ConfigWindow.h"
#include "editor/FieldHelp.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace ve715 {

namespace {

// The triangle's side, in logical pixels: small enough to leave a narrow box's text readable.
constexpr int MarkSize = 7;
// Amber, which stands out on light and on dark boxes alike.
constexpr QColor MarkColour(0xe6, 0x8a, 0x00);

} // namespace

AdviceMarks::AdviceMarks(ConfigWindow &form, QObject *parent)
    : QObject(parent)
    , m_form(form)
{
    // Symbol's and Overlay's words name the symbol they make, whatever changes it: an edit, a
    // pick, a position entered, Undo.
    // Once a pass, however many of them change at once (Load Default sets them all).
    m_symbolChanged.setSingleShot(true);
    m_symbolChanged.setInterval(0);
    connect(&m_symbolChanged, &QTimer::timeout, this, &AdviceMarks::refresh);
    const auto later = [this] { m_symbolChanged.start(); };
    connect(qobject_cast<QComboBox *>(form.widget(Field::Symbol)), &QComboBox::currentTextChanged,
        this, later);
    for (const Field field : { Field::Overlay, Field::VirtualGpsText })
        connect(
            qobject_cast<QLineEdit *>(form.widget(field)), &QLineEdit::textChanged, this, later);
    connect(qobject_cast<QCheckBox *>(form.widget(Field::VirtualGps)), &QCheckBox::stateChanged,
        this, later);
}

QWidget *AdviceMarks::paintedWidget(QWidget *control) const
{
    if (auto *box = qobject_cast<QComboBox *>(control); box && box->lineEdit())
        return box->lineEdit();
    return control;
}

bool AdviceMarks::isMarked(Field field) const
{
    return std::any_of(m_advice.begin(), m_advice.end(),
        [field](const aprs::Advice &advice) { return advice.field == field; });
}

void AdviceMarks::refresh()
{
    m_advice = aprs::adviceOn(m_form);
    for (QWidget *widget : std::as_const(m_marked)) {
        widget->removeEventFilter(this);
        widget->update();
    }
    m_marked.clear();
    for (int i = 0; i < FieldCount; ++i) {
        const Field field = Field(i);
        // Symbol and Overlay also name the symbol they make.
        const QString symbol = aprs::symbolFieldExplanation(m_form, field);
        QStringList lines { symbol.isEmpty() ? fieldHelp(field) : symbol };
        if (field == Field::Ssid) {
            if (const QString meaning = aprs::ssidMeaning(m_form.text(Field::Ssid));
                !meaning.isEmpty())
                lines << meaning;
        }
        for (const aprs::Advice &advice : std::as_const(m_advice)) {
            if (advice.field == field)
                lines << texts::adviceLine(advice.reason);
        }
        const QString text = lines.join(u'\n');
        for (QWidget *control : fieldControls(m_form, field)) {
            // A tooltip that Verify put there stays until the field is edited.
            if (control->toolTip() == control->accessibleDescription())
                control->setToolTip(text);
            // Each change is an event a screen reader queues: only real ones, or a form
            // replaced at once would crowd out the announcement of its result.
            if (control->accessibleDescription() != text)
                control->setAccessibleDescription(text);
            if (isMarked(field)) {
                QWidget *painted = paintedWidget(control);
                painted->installEventFilter(this);
                painted->update();
                m_marked << painted;
            }
        }
    }
}

// The control paints itself first, then the triangle goes over its top right corner.
bool AdviceMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || !m_marked.contains(watched))
        return QObject::eventFilter(watched, event);
    auto *widget = static_cast<QWidget *>(watched);
    widget->removeEventFilter(this);
    QCoreApplication::sendEvent(widget, event);
    widget->installEventFilter(this);
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect area = widget->rect();
    QPainterPath triangle;
    triangle.moveTo(area.right() + 1 - MarkSize, area.top());
    triangle.lineTo(area.right() + 1, area.top());
    triangle.lineTo(area.right() + 1, area.top() + MarkSize);
    triangle.closeSubpath();
    painter.fillPath(triangle, MarkColour);
    return true;
}

} // namespace ve715
