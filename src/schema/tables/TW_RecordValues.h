#pragma once

#include "foundation/model/TW_Borlex.h"

class TMEMClass_RecordValues;
class TWClass_RecordValue;

// The stored form of a record's values: a collection of TWClass_RecordValue in the order of the
// record's value list.
class TWClass_RecordValues : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RecordValues)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_RecordValue* AddRecordValue();
    // None for an index outside the items.
    TWClass_RecordValue* RecordValue(qsizetype index) const;

    // The in-memory values, with their extensions, replace the items.
    void AssignMEM2ClassItems(const TMEMClass_RecordValues& MEMItems);
    // The items replace the in-memory values. A value list holds each field once and no empty
    // value: of stored items repeating a field index only the first is taken, empty values are
    // left out.
    void AssignClass2MEMItems(TMEMClass_RecordValues& MEMItems) const;
};
