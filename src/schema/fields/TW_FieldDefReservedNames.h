#pragma once

#include <QString>

#include <span>

// Names a field definition may not use as its column name. Both lists are compared ignoring the
// case of the letters A to Z.

// SQL words that some supported database reserves.
std::span<const char16_t* const> ReservedSQLWords();
// Columns the system adds to its own tables.
std::span<const char16_t* const> ReservedSystemFieldNames();

bool IsReservedSQLWord(const QString& name);
bool IsReservedSystemFieldName(const QString& name);
