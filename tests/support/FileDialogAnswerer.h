#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

// Answers every file dialog that the tool shows, from the moment it appears until it goes: picks
// `path` (or cancels for an empty one) and remembers the folder each dialog opened in.
class FileDialogAnswerer : public QObject {
public:
    explicit FileDialogAnswerer(QString path)
        : m_path(std::move(path))
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (dialog != m_answered) {
                m_answered = dialog;
                folders << dialog->directory().absolutePath();
            }
            // Answered at every look until it has gone: a dialog still gathering its folder
            // may not take the first answer.
            if (m_path.isEmpty()) {
                dialog->reject();
                return;
            }
            // Typed into the file name box as a user would: selectFile() leaves that box alone
            // once it has the focus, and the dialog then has nothing to accept.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(m_path);
            else
                dialog->selectFile(m_path);
            static_cast<QDialog *>(dialog)->accept(); // public there
        });
        m_poll.start();
    }

    QStringList folders;

private:
    QString m_path;
    QTimer m_poll;
    // A guarded pointer: the next dialog may be made where the last one was.
    QPointer<QFileDialog> m_answered;
};
