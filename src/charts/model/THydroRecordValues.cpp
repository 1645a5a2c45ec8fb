/*
 * Reads the values of a water analysis out of a measurement record and passes them to the analysis
 * check to get the ion balance. Load asks for the fixed field of each row first and then lets the
 * substitute fields fill the rows that are still 0. IonBalance runs Load and the check on a local
 * data set, so nothing is kept between two calls.
 */
#include "charts/model/THydroRecordValues.h"

#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace THydroRecordValuesDetail {

struct TSubstitute
{
    int Row;
    const char16_t* Field;
    double Factor;
};

// In the order they are tried.
constexpr TSubstitute Substitutes[] = {
    {hr_Fe, u"FE_3", 1.0},      {hr_Fe, u"FE_2", 1.0},      {hr_NH4, u"NH4_N", 1.286},
    {hr_NO3, u"NO3_N", 4.429},  {hr_NO2, u"NO2_N", 3.286},  {hr_PO4, u"PO4_O_P", 3.067},
    {hr_PO4, u"PO4_G", 1.0},    {hr_PO4, u"PO4_G_P", 3.067},
};

// The record's number in the named field; 0 when there is no such field or no number in it.
double FieldValue(const TWClass_FieldDefs& fields, const TWClass_Record& record, const QString& name)
{
    qsizetype index = -1;
    // A field that is absent and a field that holds 0 give the same result, and Load relies on
    // this when it goes on to the substitutes.
    if (!fields.FindFieldDef(name, index) || index < 0)
        return 0.0;
    const double value = record.GetValueReal(index);
    return std::isfinite(value) ? value : 0.0;
}

} // namespace THydroRecordValuesDetail

void THydroRecordValues::Load(const TWClass_FieldDefs& fields, const TWClass_Record& record, Datensatz& data)
{
    using namespace THydroRecordValuesDetail;
    // The values are taken as mg/l: the unit factor is 1.
    for (int row = 0; row < HydroRowCount; ++row)
        data.Param[row] = FieldValue(fields, record, THydroAnalysis::LinkFieldName(row));
    for (const TSubstitute& substitute : Substitutes) {
        // The first substitute with a number wins: with FE_3 at 0.4, FE_2 is no longer read. The
        // factor scales the value, so an NH4_N of 2.0 is stored as 2.572.
        if (data.Param[substitute.Row] != 0.0)
            continue;
        const double value = FieldValue(fields, record, QString::fromUtf16(substitute.Field));
        if (value != 0.0)
            data.Param[substitute.Row] = value * substitute.Factor;
    }
}

bool THydroRecordValues::IonBalance(const TWClass_FieldDefs& fields, const TWClass_Record& record,
                                    QStringList* protocol, THydroMode mode, double& balance)
{
    Datensatz data;
    Load(fields, record, data);
    THydroAnalysis::Check(data, mode, protocol);
    // The marker has to be tested before the scaling, because -999 times 100 would no longer be
    // recognised. Otherwise the error is a fraction: 0.05 becomes 5 per cent.
    if (data.Fehler == HydroMissing) {
        balance = HydroMissing;
        return false;
    }
    balance = data.Fehler * 100.0;
    return true;
}
