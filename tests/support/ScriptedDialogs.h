#pragma once

#include "app/WindowDialogs.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <functional>

// The window's dialogs answered by the test: each question takes the next answer queued for its
// kind, or without one what its box does on Enter (Save, No; a file dialog is cancelled), and
// is kept in `asked` in the order the window asked.
class ScriptedDialogs final : public ve715::WindowDialogs {
public:
    enum class Ask { SaveChanges, FileToOpen, WhereToSave, Replace, YesOrNo, Message };
    struct Asked {
        Ask ask;
        QString text {};  // the question or the message; a file dialog's title
        QString title {}; // a message's title
        FileQuestion file {};
        Message message = Message::Information;
    };

    QList<SaveChoice> saveChoices;
    QList<bool> yesOrNo; // to the replace questions and the procedures' questions
    QStringList files;   // picked in the file dialogs; an empty one cancels

    QList<Asked> asked;
    // Runs as each question is asked, before it is answered: what the window shows then, and
    // answers queued on the spot.
    std::function<void(const Asked &)> onAsk;

    // "Save", "Discard" or "Cancel", as a test's table names them.
    static SaveChoice saveChoice(QStringView name)
    {
        return name == u"Save"   ? SaveChoice::Save
            : name == u"Discard" ? SaveChoice::Discard
                                 : SaveChoice::Cancel;
    }

    QStringList texts() const
    {
        QStringList all;
        for (const Asked &one : asked)
            all << one.text;
        return all;
    }
    qsizetype count(Ask kind) const
    {
        return std::count_if(
            asked.cbegin(), asked.cend(), [kind](const Asked &one) { return one.ask == kind; });
    }

    SaveChoice askToSaveChanges(QWidget *, const QString &question) override
    {
        note({ .ask = Ask::SaveChanges, .text = question });
        return saveChoices.isEmpty() ? SaveChoice::Save : saveChoices.takeFirst();
    }
    QString askFileToOpen(QWidget *, const FileQuestion &question) override
    {
        note({ .ask = Ask::FileToOpen, .text = question.title, .file = question });
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    QString askWhereToSave(QWidget *, const FileQuestion &question) override
    {
        note({ .ask = Ask::WhereToSave, .text = question.title, .file = question });
        return files.isEmpty() ? QString() : files.takeFirst();
    }
    bool askToReplace(QWidget *, const QString &question) override
    {
        note({ .ask = Ask::Replace, .text = question });
        return !yesOrNo.isEmpty() && yesOrNo.takeFirst();
    }
    bool askYesOrNo(QWidget *, const QString &question) override
    {
        note({ .ask = Ask::YesOrNo, .text = question });
        return !yesOrNo.isEmpty() && yesOrNo.takeFirst();
    }
    void showMessage(QWidget *, Message kind, const QString &title, const QString &text) override
    {
        note({ .ask = Ask::Message, .text = text, .title = title, .message = kind });
    }

private:
    void note(const Asked &one)
    {
        asked << one;
        if (onAsk)
            onAsk(one);
    }
};
