/*
 * Asks the window's questions in Qt's modal boxes and file dialogs and turns the results into the
 * plain values of WindowDialogs. Three functions build a box without running it; the methods call
 * exec() on such a box, which its unique_ptr deletes once the answer is in. A question closed
 * without an answer comes back as Cancel, No or an empty path.
 */
#include "app/MessageBoxDialogs.h"

#include "app/AppTexts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ve715 {

std::unique_ptr<QMessageBox> saveChangesBox(QWidget *parent, const QString &question)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning,
        QApplication::applicationDisplayName(), question,
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box->setDefaultButton(QMessageBox::Save);
    // Only the captions are replaced; exec() still returns the standard button codes that
    // askToSaveChanges() switches on.
    box->button(QMessageBox::Save)->setText(texts::SaveButton());
    box->button(QMessageBox::Discard)->setText(texts::DiscardButton());
    box->button(QMessageBox::Cancel)->setText(texts::CancelButton());
    return box;
}

std::unique_ptr<QMessageBox> yesOrNoBox(QWidget *parent, const QString &question)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question,
        QApplication::applicationDisplayName(), question, QMessageBox::Yes | QMessageBox::No,
        parent);
    // Enter on the untouched box answers No, so Yes takes a deliberate choice.
    box->setDefaultButton(QMessageBox::No);
    return box;
}

std::unique_ptr<QMessageBox> messageBox(
    QWidget *parent, WindowDialogs::Message kind, const QString &title, const QString &text)
{
    // Any kind but Warning gets the information icon and a Close button, so showMessage() must
    // pick out About before it calls this.
    const bool warning = kind == WindowDialogs::Message::Warning;
    auto box
        = std::make_unique<QMessageBox>(warning ? QMessageBox::Warning : QMessageBox::Information,
            title, text, warning ? QMessageBox::Ok : QMessageBox::Close, parent);
    if (warning)
        box->setDefaultButton(QMessageBox::Ok);
    return box;
}

WindowDialogs::SaveChoice MessageBoxDialogs::askToSaveChanges(
    QWidget *parent, const QString &question)
{
    switch (saveChangesBox(parent, question)->exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    // Escape and the box's own close button end here along with Cancel.
    default:
        return SaveChoice::Cancel;
    }
}

QString MessageBoxDialogs::askFileToOpen(QWidget *parent, const FileQuestion &question)
{
    return QFileDialog::getOpenFileName(parent, question.title, question.start, question.filter);
}

QString MessageBoxDialogs::askWhereToSave(QWidget *parent, const FileQuestion &question)
{
    // With DontConfirmOverwrite the dialog returns an existing file's path without a word, which
    // leaves the question to the caller and askToReplace().
    return QFileDialog::getSaveFileName(parent, question.title, question.start, question.filter,
        nullptr,
        question.dialogAsksToReplace ? QFileDialog::Options()
                                     : QFileDialog::Options(QFileDialog::DontConfirmOverwrite));
}

bool MessageBoxDialogs::askToReplace(QWidget *parent, const QString &question)
{
    return askYesOrNo(parent, question);
}

bool MessageBoxDialogs::askYesOrNo(QWidget *parent, const QString &question)
{
    return yesOrNoBox(parent, question)->exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::showMessage(
    QWidget *parent, Message kind, const QString &title, const QString &text)
{
    if (kind == Message::About)
        QMessageBox::about(parent, title, text);
    else
        messageBox(parent, kind, title, text)->exec();
}

} // namespace ve715
