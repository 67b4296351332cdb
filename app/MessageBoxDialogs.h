#pragma once

#include "app/WindowDialogs.h"

#include <memory>

class QMessageBox;

namespace ve715 {

// The window's questions in Qt's message boxes and file dialogs, each shown modally until the
// user answers. The boxes are made by the functions below, which show nothing themselves.
class MessageBoxDialogs final : public WindowDialogs {
public:
    SaveChoice askToSaveChanges(QWidget *parent, const QString &question) override;
    QString askFileToOpen(QWidget *parent, const FileQuestion &question) override;
    QString askWhereToSave(QWidget *parent, const FileQuestion &question) override;
    bool askToReplace(QWidget *parent, const QString &question) override;
    bool askYesOrNo(QWidget *parent, const QString &question) override;
    void showMessage(
        QWidget *parent, Message kind, const QString &title, const QString &text) override;
};

// A warning with Save, Discard and Cancel, Save the default.
std::unique_ptr<QMessageBox> saveChangesBox(QWidget *parent, const QString &question);
// A question with Yes and No, No the default, titled with the program's name.
std::unique_ptr<QMessageBox> yesOrNoBox(QWidget *parent, const QString &question);
// Information or a warning with one button that closes it (Close, OK); About has Qt's own box.
std::unique_ptr<QMessageBox> messageBox(
    QWidget *parent, WindowDialogs::Message kind, const QString &title, const QString &text);

} // namespace ve715
