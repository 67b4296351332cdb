#include "editor/SymbolHints.h"

#include "aprs/FieldSymbols.h"
#include "editor/ConfigWindow.h"
#include "editor/SymbolArt.h"

#include <QHelpEvent>
#include <QToolTip>

namespace ve715 {

namespace {

constexpr Field HintedFields[] = { Field::Symbol, Field::Overlay };

} // namespace

SymbolHints::SymbolHints(ConfigWindow &form)
    : QObject(&form)
    , m_form(form)
{
    for (const Field field : HintedFields)
        form.widget(field)->installEventFilter(this);
}

bool SymbolHints::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    const auto paragraph = [](const QString &text) {
        return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
    };
    // The words are the control's description: what the field means and the symbol it makes.
    // A tooltip that differs from it is a mark another part of the tool put there (Verify's).
    QStringList parts;
    if (widget->toolTip() != widget->accessibleDescription())
        parts << paragraph(widget->toolTip());
    if (const std::optional<aprs::Symbol> symbol = aprs::formSymbol(m_form)) {
        if (const QString picture = symbolImageHtml(*symbol, LargeSymbolSide); !picture.isEmpty())
            parts << picture;
    }
    parts << paragraph(widget->accessibleDescription());
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
        QStringLiteral("<p>%1</p>").arg(parts.join(QStringLiteral("</p><p>"))), widget);
    return true;
}

} // namespace ve715
