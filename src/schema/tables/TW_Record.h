#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>
#include <memory>

class TMEMClass_RecordValues;
class TWClass_FieldDefs;
class TWClass_Table;
class TWClass_TableStructure;

enum TRecordState : uint8_t
{
    trst_read = 0,
    trst_update = 1,
    trst_new = 2,
    trst_delete = 3,
};

// One row of an in-memory table. Only non-empty values are kept, each as text with the index of
// its field in the owning table's field definitions; typed access converts in fixed,
// locale-independent text forms. A record outside a table has no field names.
class TWClass_Record : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Record)

    enum : uint8_t
    {
        PropRecordValues = 1,
        PropRecordState = 2,
        PropRecordClassData = 3,
    };

    TWClass_Record();
    ~TWClass_Record() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;

    // --- Run-time fields ---
    int32_t RecordID = 0;
    bool RecordSelected = false;
    // Attached by callers; never owned or copied by the record.
    void* BorlexTag = nullptr;
    TMEMClass_RecordValues& MEMValues() const { return *FMEMValues; }

    TRecordState RecordState() const { return static_cast<TRecordState>(GetPVByte(PropRecordState)); }
    void SetRecordState(TRecordState state) { SetPVByte(PropRecordState, state); }

    // The nearest table among the parents; none.
    TWClass_Table* OwningTable() const;
    // The owning table's structure and field definitions; none without a table.
    TWClass_TableStructure* TableStructure() const;
    TWClass_FieldDefs* FieldDefs() const;
    qsizetype FindFieldIndex(const QString& name) const;

    qsizetype ValueCount() const;
    // Empty for index -1 or when nothing is stored.
    QString GetValue(qsizetype index) const;
    QString GetValue(const QString& name) const { return GetValue(FindFieldIndex(name)); }
    // An empty text removes the value (and its extension); otherwise the text replaces the stored
    // one (the extension stays) or is appended.
    void SetValue(qsizetype index, const QString& value);
    void SetValue(const QString& name, const QString& value) { SetValue(FindFieldIndex(name), value); }

private:
    std::unique_ptr<TMEMClass_RecordValues> FMEMValues;
};
