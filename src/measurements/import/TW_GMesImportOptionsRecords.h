#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// Which sample field identifies the existing record of a measuring point.
enum TGMesImportRecordSearchBy : uint8_t
{
    gmirsb_SmpDate = 0,
    gmirsb_SmpName = 1,
    gmirsb_SmpID = 2,
};

// What an import does with the values of an existing record it found.
enum TGMesImportRecordUpdateType : uint8_t
{
    gmirup_Replace = 0,
    // Only empty values are filled.
    gmirup_Extend = 1,
    // Found records are left alone.
    gmirup_Ignore = 2,
};

// Whether a measurement import adds new records, looks for existing ones and how it updates them.
class TWClass_GMesImportOptionsRecords : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportOptionsRecords)

    enum : uint8_t
    {
        PropAddRecords = 1,
        PropUpdateRecords = 2,
        PropSearchBy = 3,
        PropUpdateType = 4,
    };

    void InitProperties() override;

    bool AddRecords() const { return GetPVBoolean(PropAddRecords); }
    void SetAddRecords(bool value) { SetPVBoolean(PropAddRecords, value); }
    bool UpdateRecords() const { return GetPVBoolean(PropUpdateRecords); }
    void SetUpdateRecords(bool value) { SetPVBoolean(PropUpdateRecords, value); }
    TGMesImportRecordSearchBy SearchBy() const
    {
        return static_cast<TGMesImportRecordSearchBy>(GetPVByte(PropSearchBy));
    }
    void SetSearchBy(TGMesImportRecordSearchBy value) { SetPVByte(PropSearchBy, value); }
    TGMesImportRecordUpdateType UpdateType() const
    {
        return static_cast<TGMesImportRecordUpdateType>(GetPVByte(PropUpdateType));
    }
    void SetUpdateType(TGMesImportRecordUpdateType value) { SetPVByte(PropUpdateType, value); }
};
