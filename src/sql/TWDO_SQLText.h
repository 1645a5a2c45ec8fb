#pragma once

#include "sql/TSQLDialect.h"

#include <QString>

// Checks of SQL texts that the program puts together from stored parts (conditions, field names,
// FROM texts of queries) or runs as a user's own statement. A small lexer reads quotes ('...',
// "...", `...`, [...]), brackets and comments ("--", "/*", and "#" on MySQL); nothing is rewritten.

// A part that goes into a statement the program builds: outside quotes it may hold neither ";"
// nor a comment starter, and its quotes and brackets must close within it (raises 10271, 10277).
void WDO_CheckSQLFragment(const QString& fragment, TSQLDialect dialect);
// A user's statement: one statement only; a ";" may end it, followed by nothing but blanks and
// comments (raises 10270).
void WDO_CheckSingleStatement(const QString& sql, TSQLDialect dialect);
// Whether the column list of a SELECT holds "*" (or "table.*"): its columns are those the table
// has when it runs, so a statement prepared earlier may no longer match them.
bool WDO_SelectsEveryColumn(const QString& sql, TSQLDialect dialect);
// A plain SQL identifier: ASCII letters, digits and underscores, not starting with a digit.
bool WDO_IsSQLIdentifier(const QString& name);
