/*
 * Turns a text into one number per table row, read from a field or calculated by a formula.
 * Prepare picks the way once: a field that is found wins, otherwise a parser is bound to the
 * fields. Value then follows that choice, so Prepare must run first, and again when the field
 * layout changes; before it, or with an empty text, Value returns false and 0.
 */
#include "measurementdata/TMesdataPointFormula.h"

#include "foundation/text/Ext_Macros.h"
#include "foundation/text/Ext_Numbers.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"

#include <cmath>

TMesdataPointFormula::TMesdataPointFormula() = default;
TMesdataPointFormula::~TMesdataPointFormula() = default;

QString TMesdataPointFormula::ReferencedFieldName(const QString& text)
{
    // "$DEPTH$" has 7 characters; 5 are taken from position 1, which gives "DEPTH".
    return Ext_IsDollarMacro(text) ? text.mid(1, text.size() - 2) : QString();
}

void TMesdataPointFormula::Prepare(const QString& text, const TWClass_FieldDefs& fields,
                                   TFormulaCalculationOptions options)
{
    FText = text;
    FField = -1;
    FParser.reset();
    if (text.isEmpty())
        return;
    const QString name = ReferencedFieldName(text);
    if (!name.isEmpty())
        FField = fields.FindFieldIndex(name);
    if (FField >= 0)
        return;
    FParser = TW_Borlex::CreateRoot<TWClass_MacroParser>();
    try {
        FParser->InitializeRecordFormula(text, fields, options);
    } catch (const std::exception& e) {
        if (IsUserCancelledError(e))
            throw;
        // A formula that does not bind gives no value on any row.
        FParser.reset();
    }
}

bool TMesdataPointFormula::Value(const TWClass_Record& row, double& value)
{
    value = 0.0;
    if (FField >= 0)
        return Ext_TryStrToFloat(row.GetValue(FField), value);
    if (!FParser)
        return false;
    bool calculated = false;
    try {
        value = FParser->CalculateRecordFormula(row, calculated);
    } catch (const std::exception& e) {
        // A cancel by the user is passed on instead of counting as a missing value.
        if (IsUserCancelledError(e))
            throw;
        calculated = false;
    }
    if (!calculated || !std::isfinite(value)) {
        value = 0.0;
        return false;
    }
    return true;
}
