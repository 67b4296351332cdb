/*
 * Lays out rows in two passes: the first finds each column's widest cell, the second pads the
 * cells to it.
 */
#include "cli/TextTable.h"

#include <algorithm>

namespace ve715::cli {

QString textTable(const QList<QStringList> &rows)
{
    QList<qsizetype> widths;
    for (const QStringList &cells : rows) {
        widths.resize(std::max(widths.size(), cells.size()));
        for (qsizetype i = 0; i < cells.size(); ++i)
            widths[i] = std::max(widths[i], cells[i].size());
    }
    QString text;
    for (const QStringList &cells : rows) {
        QString line;
        // With rows {a, bb} and {ccc, d} the first column is 3 wide, so "a" is padded to 5.
        for (qsizetype i = 0; i < cells.size(); ++i)
            line += i + 1 < cells.size() ? cells[i].leftJustified(widths[i] + 2) : cells[i];
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

} // namespace ve715::cli
