#pragma once

#include "measurements/model/TW_MeasurementModelTypes.h"

#include <QChar>
#include <QString>

#include <cstdint>

#include <vector>

class TWClass_MeasurementDataType;

// One value table of a data type's model: the suffix of its name, the kind of its field list and
// its composite index.
struct TMESValueTableDef
{
    QString Suffix;
    TDataTypeTableType Kind;
    QString CombinationIndex;
};

// The value tables of the data type's model, in table-definition order: "TAB01", "TAB02" for the
// small model, "VAL01", "TXT01", "DAT01" for the large one.
std::vector<TMESValueTableDef> MESValueTables(const TWClass_MeasurementDataType& dataType);
// The suffix of the value table that keeps values (large model) or value extensions (small model)
// of parameters of the type letter; empty for letters without one.
QString MESValueTableSuffix(const TWClass_MeasurementDataType& dataType, QChar fieldType);
// Table descriptor: the data type's descriptor and the suffix (ABCTAB01).
QString MESTableDescriptor(const TWClass_MeasurementDataType& dataType, const QString& suffix);

// Record positions of the reserved sample fields of a data type's complete record layout.
enum TMESRecordField : int32_t
{
    fldINVID = 0,
    fldINVTYPE = 1,
    fldSMPID = 2,
    fldSMPNAME = 3,
    fldSMPDATE = 4,
    fldSMPTIME = 5,
    fldPARSMPID = 6,
    fldBORLEXGUID = 7,
};

// Table type of the value-table structures among a database's checked structures.
inline constexpr uint16_t MESValueTableType = 17;
