#include "editor/TypingLimit.h"

#include <QLineEdit>
#include <QScopeGuard>

#include <algorithm>

namespace ve715 {

TypingLimit::TypingLimit(int limit, QLineEdit *box)
    : QObject(box)
    , m_box(box)
    , m_limit(limit)
{
    box->setMaxLength(limit);
    connect(box, &QLineEdit::textEdited, this, &TypingLimit::followShortening);
}

void TypingLimit::setProgramText(const QString &text)
{
    // A validator judges what the user types; the program's text goes in as it is.
    const QValidator *validator = m_box->validator();
    m_box->setValidator(nullptr);
    const auto restore = qScopeGuard([&] { m_box->setValidator(validator); });
    // setMaxLength cuts the text the box holds, so the maximum is raised before a longer
    // text goes in and lowered only after a shorter one has replaced it.
    const int maxLength = std::max(m_limit, static_cast<int>(text.size()));
    if (maxLength > m_box->maxLength()) {
        m_box->setMaxLength(maxLength);
        m_box->setText(text);
    } else {
        m_box->setText(text);
        m_box->setMaxLength(maxLength);
    }
    m_box->setCursorPosition(0); // shows the text's beginning, as after any new value
}

void TypingLimit::followShortening()
{
    const int allowed = std::max(m_limit, static_cast<int>(m_box->text().size()));
    if (allowed >= m_box->maxLength())
        return;
    const int cursor = m_box->cursorPosition();
    m_box->setMaxLength(allowed);
    m_box->setCursorPosition(cursor);
}

} // namespace ve715
