#pragma once

#include "fields/ConfigFile.h"
#include "fields/FactoryValues.h"
#include "fields/FieldRecord.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>

// Configuration files for a test, in a folder of its own.
class ConfigFixture {
public:
    bool isValid() const { return m_folder.isValid(); }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // The factory values with `change` applied, saved as `name`; returns the path.
    QString factoryFile(
        const QString &name, const std::function<void(ve715::FieldValues &)> &change = {})
    {
        ve715::FieldRecord fields;
        ve715::loadFactoryValues(fields);
        if (change)
            change(fields);
        return bytesFile(name, ve715::configBytes(fields, QString()));
    }

    // The factory values without the lines of these fields (none of them the last field).
    QString fileWithout(const QString &name, const QStringList &fieldNames)
    {
        ve715::FieldRecord fields;
        ve715::loadFactoryValues(fields);
        QList<QByteArray> lines = ve715::configBytes(fields, QString()).split('\n');
        for (const QString &field : fieldNames)
            lines.removeIf([&](const QByteArray &line) {
                return line.trimmed().startsWith('"' + field.toUtf8() + "\":");
            });
        return bytesFile(name, lines.join('\n'));
    }

    QString bytesFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

private:
    QTemporaryDir m_folder;
};
