#pragma once

#include <QString>

#include <cstdint>

class TWClass_Dictionary;
class TWClass_DictionaryCode;
class TWClass_DictionaryCodeDef;
class TWDOBASDatabase;

// The sign definition of one code in one language in the column layout of the older dictionary
// format: three option words, the norm text, the sign numbers, colours, bar width and percent
// formula.
struct TLegacySignDef
{
    uint32_t Option1 = 0;
    uint32_t Option2 = 0;
    uint32_t Option3 = 0;
    QString Norm;
    uint16_t Sign1 = 0;
    uint16_t Sign2 = 0;
    uint32_t SignColor = 0;
    uint32_t BackColor = 0;
    uint8_t BarWide = 0;
    QString PercentFormula;
};

// Option word 1: the intensity (below 16) in bits 0-7, the grammar type in bits 16-18 and its use
// in bit 20; for the class language also the syntax and translate options in bits 8-11 and a
// symbol-log group (+ 15) instead of the intensity. Option word 2: graphic type, line style, draw
// order, text alignment and symbol number. Option word 3: the code-group options of the class
// language.
TLegacySignDef ConvertLegacySignDef(const TWClass_DictionaryCode& code,
                                    const TWClass_DictionaryCodeDef& codeDef, bool isClassLanguage);

// Writes one dictionary into an open database as two tables: the code table named by its
// descriptor and the sign table (descriptor + "D") with nine sign columns per language. Their
// rows are replaced. A descriptor that is no plain SQL name is refused before any table is
// touched. Between the two tables the dictionary's name is shown as a progress
// step; a cancel request found there leaves the sign table untouched and gives false.
class TWClass_DictionaryExport
{
public:
    bool ExportDictionaryToDatabase(const TWClass_Dictionary& dictionary, TWDOBASDatabase& database);
};
