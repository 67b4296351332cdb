/*
 * Builds the window that renders the guide, and drives three things from it: history, anchors and
 * text search. showGuide() loads a file and moves to a heading, and the browser's own history then
 * feeds Back and Forward. The search keeps no position of its own: find() goes on from the
 * browser's text cursor, so a click in the text or an earlier match decides where the next search
 * starts.
 */
#include "app/HelpWindow.h"

#include "app/ToolWindowKeys.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace ve715 {

// Qt::Window makes this a top-level window even with a parent, which still owns and deletes it.
HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_browser(new QTextBrowser(this))
    , m_search(new QLineEdit(this))
    , m_notFound(new QLabel(this))
{
    setWindowTitle(tr("User Guide"));
    // Links to the web open in the desktop's browser; the guide's own links stay here.
    m_browser->setOpenExternalLinks(true);
    auto *back = new QPushButton(tr("&Back"), this);
    auto *forward = new QPushButton(tr("&Forward"), this);
    // The history is empty at first; the browser's availability signals below switch the buttons
    // from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    m_search->setPlaceholderText(tr("Search the guide"));
    m_search->setAccessibleName(tr("Search the guide"));
    m_search->setClearButtonEnabled(true);
    auto *close = new QPushButton(tr("Close"), this);

    auto *bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(m_search, 1);
    bar->addWidget(m_notFound);
    bar->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_browser);
    resize(640, 560);

    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    // returnPressed() carries no modifiers, so Shift is looked up when the signal arrives.
    connect(m_search, &QLineEdit::returnPressed, this,
        [this] { find(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier); });
    connect(m_search, &QLineEdit::textEdited, m_notFound, &QLabel::clear);
    // Closing only hides the window, so a later show() brings it back with its page and history.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscapeAndCtrlW(*this);
}

void HelpWindow::showGuide(const QString &path, const QString &anchor)
{
    // The anchor is set apart from the path, so a # in a folder name stays part of the path.
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    m_browser->setSource(url, QTextDocument::MarkdownResource);
    // The same guide again only moves to the anchor, which setSource() leaves alone.
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor);
}

QString HelpWindow::anchor() const
{
    // Follows links clicked inside the guide too; empty before the first showGuide().
    return m_browser->source().fragment();
}

void HelpWindow::find(bool backwards)
{
    const QString text = m_search->text();
    if (text.isEmpty())
        return;
    const QTextDocument::FindFlags flags
        = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // A match becomes the selection, and the next search starts beyond it instead of finding it
    // again.
    if (m_browser->find(text, flags)) {
        m_notFound->clear();
        return;
    }
    // Round again from the other end.
    QTextCursor cursor = m_browser->textCursor();
    // With a single match, a second Enter fails below it, restarts at the top and finds it again;
    // "Not found" therefore means that the whole guide lacks the text.
    cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
    m_browser->setTextCursor(cursor);
    if (m_browser->find(text, flags))
        m_notFound->clear();
    else
        m_notFound->setText(tr("Not found"));
}

} // namespace ve715
