#pragma once

#include "measurementdata/evaluation/TW_MacroParser.h"

#include <QString>

#include <memory>

class TWClass_FieldDefs;
class TWClass_Record;

// One value of a chart point, time line or curve, over the rows of one table: a field reference
// (exactly two "$", one at each end, naming a field of the rows) reads the field's number; any
// other text is a formula, bound once and calculated per row. A reference to a field the rows do
// not have is calculated as a formula.
class TMesdataPointFormula
{
public:
    TMesdataPointFormula();
    ~TMesdataPointFormula();
    TMesdataPointFormula(const TMesdataPointFormula&) = delete;
    TMesdataPointFormula& operator=(const TMesdataPointFormula&) = delete;

    void Prepare(const QString& text, const TWClass_FieldDefs& fields,
                 TFormulaCalculationOptions options = {});
    const QString& Text() const { return FText; }
    bool IsEmpty() const { return FText.isEmpty(); }
    // The field read; -1 for a formula.
    qsizetype FieldIndex() const { return FField; }
    // False when the field holds no finite number or the formula cannot be calculated; never
    // raises for the row's content.
    bool Value(const TWClass_Record& row, double& value);

    // The name of the field a text of exactly two "$", one at each end, refers to; empty otherwise.
    static QString ReferencedFieldName(const QString& text);

private:
    QString FText;
    qsizetype FField = -1;
    std::unique_ptr<TWClass_MacroParser> FParser;
};
