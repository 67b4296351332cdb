#pragma once

#include "app/DocumentState.h"
#include "app/FormHistory.h"
#include "fields/Field.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace ve715 {

class FieldValues;
class RecentFiles;

// The form as a document: the file it belongs to, whether it is modified, Open and Save of
// configuration files, and Undo of the replacements of the whole form. It works on any set
// of fields; the main window gives it the form.
class ConfigDocument : public QObject {
    Q_OBJECT

public:
    ConfigDocument(FieldValues &form, RecentFiles &recentFiles);

    const DocumentState &state() const { return m_state; }

    // Around a replacement of the whole form by Load Default or Read Config: before it, the
    // form is kept for Undo under the replacement's name; after it, a form that changed is
    // modified, and one that did not (a read the tracker never answered) is forgotten again.
    void replacing(const QString &replacedBy);
    void replaced();
    // The user changed a field.
    void edited();
    // A successful Write: the tracker holds what the form holds.
    void written();

    // For the status line: what was done, or why not.
    struct Outcome {
        bool done = false;
        QString message;
    };
    // File > New: the fields as `empty` holds them (as at start-up), with no file and nothing
    // modified; the version text stays, as Open leaves it. Undo gives the form before it back.
    void renew(const FieldValues &empty);
    // A refused file leaves the form and the document exactly as they were.
    Outcome open(const QString &path);
    // File > Apply Template and Apply Region: the file's fields, but the form's own values of
    // `kept` (a club's file and the user's callsign) and of every field the file lacks (a
    // region's file holds only Frequency and Digi Path). The form stays the document of its
    // own file, modified when a field changed; Undo under `replacedBy` gives the form before
    // it back. The message names the file as `shownName`. `changed` lists the fields whose
    // values it changed.
    struct Applied {
        Outcome outcome;
        QList<Field> changed;
    };
    Applied applyTemplate(const QString &path, const QList<Field> &kept, const QString &replacedBy,
        const QString &shownName);
    // An edit of some fields that the tool makes for the user (a symbol picked, a position
    // entered): one step of Undo under its name; the form is modified unless nothing changed.
    void editFields(const QString &name, const std::function<void(FieldValues &)> &edit);
    Outcome save(const QString &path);

    bool canUndo() const { return m_history.canUndo(); }
    QString undoName() const { return m_history.lastReplacedBy(); }
    void undo();

signals:
    // The file, the modified state or what Undo would undo changed.
    void stateChanged();
    // Open or Undo put other values into every field.
    void formReplaced();

private:
    FormState currentState() const;

    FieldValues &m_form;
    RecentFiles &m_recentFiles;
    DocumentState m_state;
    FormHistory m_history;
};

// The path with ".ve715" at its end, added when missing (in any letter case).
QString withConfigExtension(const QString &path);

} // namespace ve715
