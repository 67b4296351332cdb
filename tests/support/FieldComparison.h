#pragma once

#include "fields/FieldTable.h"
#include "fields/FieldValues.h"

#include <QStringList>

// Every way in which two sets of fields differ as the FieldValues operations read them:
// values, enabled states and the version text, one line each, empty when they agree.
inline QStringList fieldDifferences(const ve715::FieldValues &a, const ve715::FieldValues &b)
{
    using namespace ve715;
    const auto shown = [](const FieldValues &fields, Field field) {
        if (holdsText(field))
            return QStringLiteral("\"%1\"").arg(fields.text(field));
        if (holdsCheck(field))
            return QString::number(int(fields.checkValue(field)));
        return QString::number(int(fields.outputMode()));
    };
    QStringList differences;
    for (const FieldInfo &info : fieldTable()) {
        if (shown(a, info.field) != shown(b, info.field))
            differences << QStringLiteral("%1: %2 against %3")
                               .arg(info.name, shown(a, info.field), shown(b, info.field));
        if (a.isEnabled(info.field) != b.isEnabled(info.field))
            differences << QStringLiteral("%1: enabled %2 against %3")
                               .arg(info.name)
                               .arg(a.isEnabled(info.field))
                               .arg(b.isEnabled(info.field));
    }
    if (a.versionText() != b.versionText())
        differences << QStringLiteral("version: \"%1\" against \"%2\"")
                           .arg(a.versionText(), b.versionText());
    return differences;
}
