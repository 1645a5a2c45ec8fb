#pragma once

#include <QString>

#include <cstdint>

// The sign and symbol libraries a log column draws with for its translation type, loaded. A
// standard's library the system library lacks gives way to the default library "BRLXDEF", whose
// numbers the default code lists carry; where that is not there either, the signs stay unfilled
// and the drawing goes on.
void LogSignSymbolTables(uint16_t translationType, QString& signTable, QString& symbolTable);
