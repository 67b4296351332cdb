#include "editor/SymbolHints.h"

#include "aprs/FieldSymbols.h"
#include "editor/ConfigWindow.h"
#include "editor/SymbolArt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

namespace ve715 {

namespace {

constexpr int PictureSide = 40; // twice the file's pixels

constexpr Field HintedFields[] = { Field::Symbol, Field::Overlay };

} // namespace

SymbolHints::SymbolHints(ConfigWindow &form)
    : QObject(&form)
    , m_form(form)
{
    for (const Field field : HintedFields)
        form.widget(field)->installEventFilter(this);
    connect(qobject_cast<QComboBox *>(form.widget(Field::Symbol)), &QComboBox::currentTextChanged,
        this, &SymbolHints::describe);
    for (const Field field : { Field::Overlay, Field::VirtualGpsText })
        connect(qobject_cast<QLineEdit *>(form.widget(field)), &QLineEdit::textChanged, this,
            &SymbolHints::describe);
    connect(qobject_cast<QCheckBox *>(form.widget(Field::VirtualGps)), &QCheckBox::stateChanged,
        this, &SymbolHints::describe);
    describe();
}

void SymbolHints::describe()
{
    for (const Field field : HintedFields)
        m_form.widget(field)->setAccessibleDescription(aprs::symbolFieldExplanation(m_form, field));
}

bool SymbolHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    const Field field = widget == m_form.widget(Field::Symbol) ? Field::Symbol : Field::Overlay;
    QStringList parts;
    if (!widget->toolTip().isEmpty())
        parts << widget->toolTip().toHtmlEscaped();
    const std::optional<aprs::Symbol> symbol = aprs::formSymbol(m_form);
    if (symbol) {
        if (const QString picture = symbolImageHtml(*symbol, PictureSide); !picture.isEmpty())
            parts << picture;
    }
    parts << aprs::symbolFieldExplanation(m_form, field).toHtmlEscaped();
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
        QStringLiteral("<p>%1</p>").arg(parts.join(QStringLiteral("</p><p>"))), widget);
    return true;
}

} // namespace ve715
