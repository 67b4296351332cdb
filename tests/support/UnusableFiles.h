#pragma once

#include "link/IniFile.h"
#include "link/SettingsFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <sys/stat.h>

// What can stand where a settings file should be and keeps the tool from using it.
enum class Unusable {
    Folder,
    Fifo,          // an open would block until a writer comes
    LinkToDevZero, // a read would never end
    OverLargeFile, // a settings file with 1 MiB and one byte of comments
    LinkToNothing,
    FileAsFolder, // a regular file where the file's folder should be
};

// Puts the thing at `path`, making the folders above as needed.
inline bool makeUnusable(Unusable thing, const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (thing == Unusable::FileAsFolder) {
        QFile file(folder);
        return QDir().mkpath(QFileInfo(folder).absolutePath()) && file.open(QIODevice::WriteOnly)
            && file.write("not a folder") > 0;
    }
    if (!QDir().mkpath(folder))
        return false;
    switch (thing) {
    case Unusable::Folder:
        return QDir().mkpath(path);
    case Unusable::Fifo:
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    case Unusable::LinkToDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Unusable::OverLargeFile: {
        const QByteArray settings = "[ZIVIver]\r\npar5=COM3\r\n";
        QFile file(path);
        return file.open(QIODevice::WriteOnly)
            && file.write(settings + QByteArray(ve715::MaxIniFileSize - settings.size() + 1, ';'))
            > 0;
    }
    case Unusable::LinkToNothing:
        return QFile::link(folder + QStringLiteral("/absent.ini"), path);
    case Unusable::FileAsFolder:
        break;
    }
    return false;
}

// A table's columns "thing" and "reason", with a row for each thing that the command line and
// the window refuse as their settings file and the reason they name.
inline void addUnusableSettingsRows()
{
    QTest::addColumn<Unusable>("thing");
    QTest::addColumn<QString>("reason");

    QTest::newRow("a folder") << Unusable::Folder << "is not a regular file .";
    QTest::newRow("a FIFO") << Unusable::Fifo << "is not a regular file .";
    QTest::newRow("a link to /dev/zero") << Unusable::LinkToDevZero << "is not a regular file .";
    QTest::newRow("a link to nothing") << Unusable::LinkToNothing << "cannot be read .";
    QTest::newRow("over 1 MiB") << Unusable::OverLargeFile << "is larger than 1 MiB .";
}

// The thing where the tool's settings file should be, in a folder emptied first, while this
// lives; then the folder, or the file standing in its place, goes again.
class UnusableSettingsFile {
public:
    explicit UnusableSettingsFile(Unusable thing)
        : m_folder(QFileInfo(ve715::settingsFilePath()).absolutePath())
    {
        QDir(m_folder).removeRecursively();
        m_made = makeUnusable(thing, ve715::settingsFilePath());
    }
    ~UnusableSettingsFile()
    {
        QFile::remove(m_folder);
        QDir(m_folder).removeRecursively();
    }
    UnusableSettingsFile(const UnusableSettingsFile &) = delete;
    UnusableSettingsFile &operator=(const UnusableSettingsFile &) = delete;

    bool isMade() const { return m_made; }

private:
    QString m_folder;
    bool m_made = false;
};
