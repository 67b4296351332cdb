#pragma once

#include <QString>

namespace ve715::sim {

// A symbolic link that gives the pseudo-terminal's slave a stable name. It replaces a
// symbolic link left at that path (by an earlier run) but never any other file, and it is
// removed again when this object goes, as long as it still points where it was made to.
class SlaveLink {
public:
    SlaveLink() = default;
    ~SlaveLink();
    SlaveLink(const SlaveLink &) = delete;
    SlaveLink &operator=(const SlaveLink &) = delete;

    // False with the reason in *error.
    bool create(const QString &linkPath, const QString &target, QString *error);

private:
    void remove();

    QString m_linkPath;
    QString m_target;
};

} // namespace ve715::sim
