/*
 * Runs the two edits that start in a dialog: a method opens it and returns at once, and the work
 * is done in the handler of its accepted signal. A handler changes the form through the document,
 * so that Undo knows the step, then clears the Verify marks of the changed fields and tells the
 * user. Cancelling leaves everything as it was.
 */
#include "app/AprsEdits.h"

#include "app/AprsEditTexts.h"
#include "app/ConfigDocument.h"
#include "app/VerifyMarks.h"
#include "aprs/FieldSymbols.h"
#include "aprs/Summaries.h"
#include "editor/ConfigWindow.h"
#include "editor/PositionEditor.h"
#include "editor/SymbolPicker.h"

namespace ve715 {

namespace {

// Where the Virtual GPS text holds its table and its code: "!3035.00N/11417.00Er".
constexpr int TableAt = 9;
// Counted from 0: the "!" is at 0, the latitude "3035.00N" at 1 to 8, the table at 9, the
// longitude "11417.00E" at 10 to 18, and the code at 19.
constexpr int CodeAt = 19;

} // namespace

// The form, the document and the marks are borrowed and must outlive this object. tell is called
// without a check, so it must hold a function.
AprsEdits::AprsEdits(ConfigWindow &form, ConfigDocument &document, VerifyMarks &marks,
    std::function<void(const QString &)> tell, QObject *parent)
    : QObject(parent)
    , m_form(form)
    , m_document(document)
    , m_marks(marks)
    , m_tell(std::move(tell))
{
}

void AprsEdits::chooseSymbol()
{
    const bool virtualGps = m_form.checkValue(Field::VirtualGps) == CheckValue::Checked;
    std::optional<aprs::Symbol> current = aprs::formSymbol(m_form);
    if (virtualGps) {
        // The new table and code are written at fixed places in this text, so one that does not
        // decode is turned away before a dialog opens.
        const aprs::PositionDecoding position = aprs::virtualGpsPosition(m_form);
        if (!position.report) {
            m_tell(texts::virtualGpsTextUndecoded(aprs::positionFaultSummary(position)));
            return;
        }
        current = position.report->symbol;
    }
    auto *picker = new SymbolPicker(current,
        virtualGps ? texts::PickSetsVirtualGpsText() : texts::PickSetsSymbolAndOverlay(),
        m_form.window());
    picker->setAttribute(Qt::WA_DeleteOnClose);
    // virtualGps is captured by value: the pick goes where the dialog said it would when it
    // opened.
    connect(picker, &QDialog::accepted, this, [this, picker, virtualGps] {
        const std::optional<aprs::Symbol> chosen = picker->chosen();
        if (!chosen)
            return;
        if (virtualGps) {
            QString text = m_form.text(Field::VirtualGpsText);
            text[TableAt] = chosen->table;
            text[CodeAt] = chosen->code;
            // The function borrows the local text, so it has to run before editFields returns.
            m_document.editFields(texts::ChooseSymbolName(),
                [&text](FieldValues &fields) { fields.setText(Field::VirtualGpsText, text); });
            m_marks.clear(Field::VirtualGpsText);
            m_tell(texts::virtualGpsSymbolChosen(aprs::symbolSummary(*chosen)));
            return;
        }
        // Both fields change in one call, so a single Undo takes back the whole symbol and never
        // half of it.
        m_document.editFields(texts::ChooseSymbolName(), [&chosen](FieldValues &fields) {
            fields.setText(Field::Symbol, QString(chosen->table));
            fields.setText(Field::Overlay, QString(chosen->code));
        });
        m_marks.clear(Field::Symbol);
        m_marks.clear(Field::Overlay);
        m_tell(texts::symbolChosen(aprs::symbolSummary(*chosen)));
    });
    picker->open();
}

void AprsEdits::editVirtualGpsPosition()
{
    // A text that does not decode starts from the form's own symbol.
    const aprs::Symbol fallback
        = aprs::formSymbol(m_form).value_or(aprs::Symbol { aprs::PrimaryTable, u'>' });
    // The fallback has a fallback too: a form that makes no symbol gives the primary table with
    // ">".
    auto *editor
        = new PositionEditor(m_form.text(Field::VirtualGpsText), fallback, m_form.window());
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, [this, editor] {
        const QString text = editor->text();
        // An empty or unchanged text makes no step of Undo, and its marks stay.
        if (text.isEmpty() || text == m_form.text(Field::VirtualGpsText))
            return;
        m_document.editFields(texts::VirtualGpsPositionName(),
            [&text](FieldValues &fields) { fields.setText(Field::VirtualGpsText, text); });
        m_marks.clear(Field::VirtualGpsText);
        m_tell(texts::virtualGpsPositionSet(text));
    });
    editor->open();
}

} // namespace ve715
