#pragma once

#include "charts/model/THydroAnalysis.h"

class TWClass_FieldDefs;
class TWClass_Record;

// The analysis values of a measurement record: its fields named as in the water-analysis tables
// (CA, MG, ..., PO4_O), the alternative fields filling what is still 0 (FE_3, NH4_N, NO3_N, ...).
class THydroRecordValues
{
public:
    // Fills the 22 values of `data` in mg/l from the record.
    static void Load(const TWClass_FieldDefs& fields, const TWClass_Record& record, Datensatz& data);

    // The check of the record's analysis in the given mode, with its protocol appended when a list
    // is given; `balance` receives the ion-balance error in per cent, or -999 when it cannot be
    // evaluated. True when it could.
    static bool IonBalance(const TWClass_FieldDefs& fields, const TWClass_Record& record, QStringList* protocol,
                           THydroMode mode, double& balance);
};
