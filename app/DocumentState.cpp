#include "app/DocumentState.h"

#include "app/AppTexts.h"
#include "editor/ControlTable.h"

#include <QFileInfo>

namespace ve715 {

void DocumentState::opened(const QString &path)
{
    m_filePath = path;
    m_copyOf.clear();
    m_modified = false;
}

void DocumentState::openedCopy(const QString &backupName)
{
    opened(QString());
    m_copyOf = backupName;
}

void DocumentState::restore(const QString &path, bool modified)
{
    m_filePath = path;
    m_copyOf.clear();
    m_modified = modified;
}

QString DocumentState::displayName() const
{
    if (!m_copyOf.isEmpty())
        return texts::copyOfBackup(m_copyOf);
    return m_filePath.isEmpty() ? texts::Untitled() : QFileInfo(m_filePath).fileName();
}

QString DocumentState::windowTitle() const
{
    // A literal "[*]" in a file name would be taken for the marker; Qt reads "[*][*]" as one.
    QString name = displayName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    // The caption the form has always had ends the title.
    return name + QStringLiteral("[*] - ") + form::TitleText();
}

} // namespace ve715
