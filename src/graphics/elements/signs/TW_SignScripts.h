#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class TWClass_SignLib;
class TWClass_SymbolLib;

// The text scripts of fill-pattern and symbol libraries: reading and writing them, finding a
// pattern's header line, compiling them into libraries and checking them by compiling.

enum class TSignScriptKind : uint8_t
{
    FillPatterns, // ".SGN" libraries
    Symbols,      // ".SYM" libraries
};

struct TSignScriptEntry
{
    QString Name;
    int32_t Number = 0;
    int Line = 0; // of its header, from 1
};

// The lines of a script file: UTF-16 or UTF-8 after a byte-order mark, else the legacy code page.
// A file that cannot be read raises.
QStringList SignScript_ReadFile(const QString& fileName);
// Writes the lines as UTF-16 with byte-order mark and CR LF line ends, atomically.
void SignScript_WriteFile(const QString& fileName, const QStringList& lines);

// The line (from 1) of the last header "[... #number]" whose text after the first "#", at most 20
// characters, up to the next "]" is the number; 0 when there is none.
int SignScript_HeaderLine(const QStringList& lines, int32_t number);

// Checks the script by compiling it; returns its patterns (symbols) in order. An error raises
// EBorlexError 1615, 1616 or 1618-1621 with the line's text and number, and actLine holds that line.
std::vector<TSignScriptEntry> SignScript_Check(TSignScriptKind kind, const QStringList& lines, int& actLine);
// A fresh library compiled from the script; errors as SignScript_Check.
std::unique_ptr<TWClass_SignLib> SignScript_CompileSigns(const QStringList& lines, int32_t& actLine);
std::unique_ptr<TWClass_SymbolLib> SignScript_CompileSymbols(const QStringList& lines, int32_t& actLine);
