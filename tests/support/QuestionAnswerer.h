#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

// Answers every question box that the tool shows, the moment it appears, and remembers
// what each one looked like.
class QuestionAnswerer : public QObject {
public:
    struct Question {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton defaultButton;
    };

    // answer presses the box's button; the default presses Enter, which picks the default.
    explicit QuestionAnswerer(std::function<void(QMessageBox *)> answer = pressEnter)
        : m_answer(std::move(answer))
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || box == m_answered)
                return;
            m_answered = box;
            questions.append({ box->windowTitle(), box->text(), box->icon(),
                box->standardButton(box->defaultButton()) });
            m_answer(box);
        });
        m_poll.start();
    }

    static void pressEnter(QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); }
    static void pressYes(QMessageBox *box) { box->button(QMessageBox::Yes)->click(); }

    QList<Question> questions;

private:
    std::function<void(QMessageBox *)> m_answer;
    QTimer m_poll;
    // A guarded pointer: the next dialog may be made where the last one was.
    QPointer<QMessageBox> m_answered;
};
