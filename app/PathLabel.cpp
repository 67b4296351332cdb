/*
 * Keeps the whole path apart from the shown text, so that every resize shortens it afresh from the
 * full string and a widened label gets its characters back.
 */
#include "app/PathLabel.h"

#include "app/AppTexts.h"

#include <QDir>

namespace ve715 {

PathLabel::PathLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // Ignored keeps the text's width out of the layout's reckoning.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setAccessibleName(texts::PathLabelName());
}

void PathLabel::setPath(const QString &path)
{
    m_path = QDir::toNativeSeparators(path);
    setToolTip(m_path);
    showElided();
}

void PathLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    showElided();
}

void PathLabel::showElided()
{
    setText(fontMetrics().elidedText(m_path, Qt::ElideMiddle, contentsRect().width()));
}

} // namespace ve715
