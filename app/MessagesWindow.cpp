/*
 * Lists the status bar's messages in a read-only text, each after its time. The constructor copies
 * what the bar already holds and then follows its signal, so a window opened late still shows
 * those earlier messages.
 */
#include "app/MessagesWindow.h"

#include "app/AppTexts.h"
#include "app/ToolWindowKeys.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ve715 {

// Qt::Window makes it a window of its own although it has a parent, which still deletes it.
MessagesWindow::MessagesWindow(const ElidingStatusBar &bar, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_text(new QPlainTextEdit(this))
{
    setWindowTitle(texts::MessagesWindowTitle());
    m_text->setReadOnly(true);
    m_text->setAccessibleName(texts::MessagesWindowTitle());
    auto *close = new QPushButton(texts::CloseButton(), this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscapeAndCtrlW(*this);
    resize(640, 320);

    for (const ElidingStatusBar::Message &message : bar.messages())
        add(message);
    connect(&bar, &ElidingStatusBar::messageAdded, this, &MessagesWindow::add);
}

void MessagesWindow::add(const ElidingStatusBar::Message &message)
{
    // appendPlainText() starts a new paragraph itself; an entry begins like 09:05:07.042, then a
    // space and the text.
    m_text->appendPlainText(
        message.time.toString(QStringLiteral("HH:mm:ss.zzz")) + u' ' + message.text);
}

} // namespace ve715
