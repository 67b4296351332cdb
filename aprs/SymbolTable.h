#pragma once

#include "aprs/Symbol.h"

#include <QLatin1StringView>
#include <QString>

#include <span>

namespace ve715::aprs {

// Whether a code has a meaning in its table. Unassigned codes are free for a later meaning;
// reserved ones must not be sent (the "|" and "~" codes switch a TNC's streams).
enum class SymbolUse : quint8 { Assigned, Unassigned, Reserved };

struct SymbolEntry {
    char code;
    SymbolUse use;
    const char *name; // English source text, translated in the context "SymbolNames"
};

// The 94 codes of a table, "!" first; primary for "/" and alternate for "\" and the overlay
// characters. Empty for any other character.
std::span<const SymbolEntry> symbolTable(QChar table);
// The entry of a valid symbol (its base table's); nullptr for an invalid one.
const SymbolEntry *symbolEntry(Symbol symbol);

// The symbol's name: "Car", "Digipeater with overlay 1". English for files and JSON, translated
// for people; empty for an invalid symbol.
QString englishSymbolName(Symbol symbol);
QString symbolName(Symbol symbol);

// The table's name: "primary table", "alternate table", "overlay A".
QString tableName(QChar table);

} // namespace ve715::aprs
