#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

// A small filesystem of its own (a tmpfs on a temporary folder) that the test fills, so that
// the next write on it fails as on a full disk. Mounting takes root; whyNot() says what kept
// it from being made, for the skip message.
class FullDisk {
public:
    FullDisk()
    {
        if (!m_folder.isValid())
            m_whyNot = QStringLiteral("no temporary folder");
        else if (::mount("tmpfs", QFile::encodeName(m_folder.path()).constData(), "tmpfs", 0,
                     "size=64k")
            != 0)
            m_whyNot = QStringLiteral("mounting a small tmpfs needs root: %1")
                           .arg(qt_error_string(errno));
    }
    ~FullDisk()
    {
        if (m_whyNot.isEmpty())
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    QString whyNot() const { return m_whyNot; }
    QString path(const QString &name) const { return m_folder.filePath(name); }

    // Takes every free block with one file; false when the disk does not fill up.
    bool fill()
    {
        QFile filler(path(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        for (int i = 0; i < 1000; ++i) {
            if (filler.write(block) != block.size())
                return true;
        }
        return false;
    }

    // Every name in the disk's folder besides the filler: what a save left there.
    QStringList entries() const
    {
        QStringList names = QDir(m_folder.path())
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    QTemporaryDir m_folder;
    QString m_whyNot;
};
