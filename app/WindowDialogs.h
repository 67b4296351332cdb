#pragma once

#include <QString>

class QWidget;

namespace ve715 {

// The questions that the main window and its tool windows ask in dialogs of their own, one
// function each, over `parent`. The program shows Qt's boxes (MessageBoxDialogs); a test
// answers them itself.
class WindowDialogs {
public:
    enum class SaveChoice { Save, Discard, Cancel };
    // A file dialog: its title, the folder or the proposed path it starts at, its filter.
    struct FileQuestion {
        QString title {};
        QString start {};
        QString filter {};
        // Whether the dialog itself asks before a file is replaced; the window asks after it
        // when it adds the extension.
        bool dialogAsksToReplace = true;
    };

    virtual ~WindowDialogs() = default;

    // Save, Discard or Cancel for a modified form before it is replaced or left, Save by
    // default; `question` names the form.
    virtual SaveChoice askToSaveChanges(QWidget *parent, const QString &question) = 0;
    // The file to open; empty when the user cancels.
    virtual QString askFileToOpen(QWidget *parent, const FileQuestion &question) = 0;
    // Where to save; empty when the user cancels.
    virtual QString askWhereToSave(QWidget *parent, const FileQuestion &question) = 0;
    // Whether to replace a file that is there already, No by default.
    virtual bool askToReplace(QWidget *parent, const QString &question) = 0;
    // A procedure's Yes or No question (whether to exit), No by default.
    virtual bool askYesOrNo(QWidget *parent, const QString &question) = 0;

    enum class Message { About, Information, Warning };
    // A message that the user closes: About the program, a result, a failure.
    virtual void showMessage(
        QWidget *parent, Message kind, const QString &title, const QString &text)
        = 0;
};

} // namespace ve715
