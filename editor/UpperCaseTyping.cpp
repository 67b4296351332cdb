#include "editor/UpperCaseTyping.h"

#include <QLineEdit>

#include <algorithm>

namespace ve715 {

namespace {

QString latin1Capitals(QStringView text)
{
    QString capitals;
    capitals.reserve(text.size());
    for (const QChar c : text) {
        const QChar capital = c.toUpper();
        capitals += capital.unicode() <= 0xFF ? capital : c;
    }
    return capitals;
}

} // namespace

UpperCaseTyping::UpperCaseTyping(QLineEdit *box)
    : QValidator(box)
    , m_shown(box->text())
{
    box->setValidator(this);
    connect(box, &QLineEdit::textChanged, this, [this](const QString &text) { m_shown = text; });
}

// What the edit put in lies between the part before it and the part after it, which it left
// as they were.
QValidator::State UpperCaseTyping::validate(QString &input, int &) const
{
    const qsizetype shorter = std::min(m_shown.size(), input.size());
    qsizetype kept = 0;
    while (kept < shorter && m_shown[kept] == input[kept])
        ++kept;
    qsizetype keptAtEnd = 0;
    while (keptAtEnd < shorter - kept
        && m_shown[m_shown.size() - 1 - keptAtEnd] == input[input.size() - 1 - keptAtEnd])
        ++keptAtEnd;

    const qsizetype typed = input.size() - kept - keptAtEnd;
    input.replace(kept, typed, latin1Capitals(QStringView(input).sliced(kept, typed)));
    return Acceptable;
}

} // namespace ve715
