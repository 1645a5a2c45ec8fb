#pragma once

#include "foundation/util/TBorlexObjectCollection.h"

#include <QString>

#include <cstdint>

class TWClass_MeasurementDataType;
class TWClass_MesdataDataType;
class TWClass_Record;

// The detail records of one sub data type that belong to a set of master records; the records
// are referenced, never owned.
class TComplexDataTypeRecords
{
public:
    TComplexDataTypeRecords() : RecordReferences(false) {}

    const TWClass_MeasurementDataType* DataTypeReference = nullptr;
    TWClass_MesdataDataType* MesdataDataTypeReference = nullptr;
    TBorlexObjectCollection<TWClass_Record> RecordReferences;
};

// The detail records of every sub data type of a complex, depth first; the list owns its entries.
class TComplexDataTypeRecordReferences : public TBorlexObjectCollection<TComplexDataTypeRecords>
{
public:
    TComplexDataTypeRecordReferences() : TBorlexObjectCollection<TComplexDataTypeRecords>(true) {}

    // The entry of the sub data type (ignoring case); none.
    TComplexDataTypeRecords* FindDataType(const QString& dataTypeDescriptor) const;

    // One line per sub data type with records: its name, ": ", the count and "Records".
    QString InfoMsg;
    // The detail records of all levels (not the root records).
    int32_t TotalRecordCount = 0;
};
