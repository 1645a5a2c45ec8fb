#pragma once

#include <QString>

#include <cstdint>

class TMEMClass_MesValueExtension;
class TWClass_Record;

// One stored value as the enumerator hands it out; the extension is the record's own.
struct TRecordValueEnumItem
{
    int32_t FieldIndex = -1;
    QString Value;
    TMEMClass_MesValueExtension* ValueExt = nullptr;
};

// Walks a record's stored values in list order. The value list must not change while it runs.
class TRecordValueEnumerator
{
public:
    explicit TRecordValueEnumerator(const TWClass_Record& record) : FRecord(&record) {}

    // Advances; false once the position has left the list.
    bool MoveNext();
    // The entry at the position; call only after MoveNext answered true.
    TRecordValueEnumItem Current() const;

private:
    const TWClass_Record* FRecord;
    qsizetype FValueIndex = -1;
};
