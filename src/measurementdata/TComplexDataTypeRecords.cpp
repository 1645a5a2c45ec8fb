/*
 * Finds the detail records of a sub data type by descriptor; entries without a data type are
 * skipped and the first match wins.
 */
#include "measurementdata/TComplexDataTypeRecords.h"

#include "measurements/model/TW_MeasurementDataType.h"

TComplexDataTypeRecords*
TComplexDataTypeRecordReferences::FindDataType(const QString& dataTypeDescriptor) const
{
    for (TComplexDataTypeRecords* entry : *this) {
        if (entry->DataTypeReference &&
            entry->DataTypeReference->Descriptor().compare(dataTypeDescriptor, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return nullptr;
}
