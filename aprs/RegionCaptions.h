#pragma once

#include <QString>

namespace ve715::aprs {

// A region preset's caption ("Europe and Africa") in the user's language. The presets' files
// hold their captions in English; those this table knows are translated, any other stays as
// the file has it.
QString regionCaption(const QString &english);

} // namespace ve715::aprs
