/*
 * Replaces, saves and restores the whole form while keeping three things in step: the field
 * values, the file and modified flag in m_state, and the Undo entries in m_history. A replacement
 * made here pushes currentState() before it touches the form, then updates m_state, and emits
 * formReplaced ahead of stateChanged, so listeners find values and state already in place. A file
 * that fails to load returns before the push and adds no Undo step.
 */
#include "app/ConfigDocument.h"

#include "app/AppTexts.h"
#include "app/RecentFiles.h"
#include "fields/ConfigFile.h"
#include "fields/FieldTable.h"
#include "link/StateFolder.h"

#include <QDir>
#include <QFileInfo>

namespace ve715 {

ConfigDocument::ConfigDocument(FieldValues &form, RecentFiles &recentFiles)
    : m_form(form)
    , m_recentFiles(recentFiles)
{
}

FormState ConfigDocument::currentState() const
{
    return { FieldRecord(m_form), m_state.filePath(), m_state.isModified() };
}

// Needs a matching replaced() afterwards: that call compares the form with the last entry, which
// must be the one pushed here.
void ConfigDocument::replacing(const QString &replacedBy)
{
    m_history.push(replacedBy, currentState());
    emit stateChanged();
}

void ConfigDocument::replaced()
{
    if (!m_history.dropIfUnchanged(m_form))
        m_state.changed();
    emit stateChanged();
}

void ConfigDocument::edited()
{
    // Only the edit that turns a clean form modified is announced; further typing emits nothing.
    if (m_state.isModified())
        return;
    m_state.changed();
    emit stateChanged();
}

void ConfigDocument::written()
{
    m_state.written();
    emit stateChanged();
}

void ConfigDocument::renew(const FieldValues &empty)
{
    m_history.push(texts::NewName(), currentState());
    // The version label names the tracker last read, which New does not forget.
    const QString versionText = m_form.versionText();
    // restoreForm overwrites the version text too, hence the copy taken before it.
    restoreForm(empty, m_form);
    m_form.setVersionText(versionText);
    m_state.restore({}, false);
    emit formReplaced();
    emit stateChanged();
}

ConfigDocument::Outcome ConfigDocument::open(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    const ConfigLoad load = loadConfigFile(file);
    if (!load.config)
        return { false, load.error };

    m_history.push(texts::OpenName(), currentState());
    applyConfig(*load.config, m_form);
    // However it was opened: a backup shows what a tracker held, so it is never the form's
    // file, and Open Recent does not offer it.
    const bool backup = liesInBackupFolder(file);
    if (backup) {
        m_state.openedCopy(QFileInfo(file).fileName());
    } else {
        m_state.opened(file);
        m_recentFiles.add(file);
    }
    emit formReplaced();
    emit stateChanged();
    QStringList message { backup ? texts::openedCopyOfBackup(QFileInfo(file).fileName())
                                 : texts::opened(QFileInfo(file).fileName()) };
    message << loadNotes(*load.config, QFileInfo(file).fileName());
    return { true, message.join(QStringLiteral("\r\n")) };
}

ConfigDocument::Outcome ConfigDocument::applyTemplate(const QString &path, const QList<Field> &kept)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    ConfigLoad load = loadConfigFile(file);
    if (!load.config)
        return { false, load.error };

    m_history.push(texts::ApplyTemplateName(), currentState());
    LoadedConfig &config = *load.config;
    // Read from the form while it still has them: applyConfig below writes the record, kept values
    // included, over it.
    for (const Field field : kept) {
        setValue(config.fields, field, valueOf(m_form, field));
        // Kept, so not left empty.
        config.missing.removeAll(fieldInfo(field).name);
    }
    applyConfig(config, m_form);
    // Leaves the file path alone, so the form does not become the template's document.
    m_state.changed();
    emit formReplaced();
    emit stateChanged();
    QStringList message { texts::templateApplied(QFileInfo(file).fileName()) };
    message << loadNotes(config, QFileInfo(file).fileName());
    return { true, message.join(QStringLiteral("\r\n")) };
}

ConfigDocument::Outcome ConfigDocument::save(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    // Checked before anything is written; after this refusal or a failed write, the path, the
    // modified flag and the recent files stay as they were.
    if (liesInBackupFolder(file))
        return { false, texts::backupNotRewritten(QDir::toNativeSeparators(backupFolderPath())) };
    QString error;
    if (!saveConfigFile(file, m_form, m_form.versionText(), &error))
        return { false, error };
    m_state.saved(file);
    m_recentFiles.add(file);
    emit stateChanged();
    return { true, texts::saved(QFileInfo(file).fileName()) };
}

void ConfigDocument::undo()
{
    if (!m_history.canUndo())
        return;
    // The state being undone is not pushed anywhere, so there is no redo.
    const FormState before = m_history.takeLast();
    restoreForm(before.fields, m_form);
    m_state.restore(before.filePath, before.modified);
    emit formReplaced();
    emit stateChanged();
}

// Appends rather than replaces: "home.txt" becomes "home.txt.ve715", while "home.VE715" is
// returned as it is.
QString withConfigExtension(const QString &path)
{
    return path.endsWith(texts::ConfigExtension, Qt::CaseInsensitive)
        ? path
        : path + texts::ConfigExtension;
}

} // namespace ve715
