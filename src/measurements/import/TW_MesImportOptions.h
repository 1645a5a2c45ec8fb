/*
 * Holds the import options as numbered properties behind typed accessors. The flags and the record
 * mode are registered as byte properties in InitProperties; the flags are then read and written as
 * booleans and the mode through a cast to IV_upMode.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

// How an older import parameter record handles existing records.
enum IV_upMode : uint8_t
{
    IV_upExistChange = 0,
    IV_upExistComplete = 1,
    IV_upExistIgnore = 2,
    IV_upNewIgnore = 3,
    IV_upImportParams = 4,
};

// The options of an older import parameter record.
class TWClass_MesImportOptions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesImportOptions)

    enum : uint8_t
    {
        // Each number links a property's registration in InitProperties with its getter and
        // setter, so the numbers must stay distinct within the class.
        PropDoUpdate = 1,
        PropRecordHandlingType = 2,
        PropRecordHandlingIgnore = 3,
        PropHeadLine = 4,
        PropSearchDateTime = 5,
        PropSearchSmpName = 6,
    };

    void InitProperties() override;

    bool DoUpdate() const { return GetPVBoolean(PropDoUpdate); }
    void SetDoUpdate(bool value) { SetPVBoolean(PropDoUpdate, value); }
    // The byte is cast without a range check: 2 reads as IV_upIgnore's value IV_upExistIgnore,
    // while a byte above 4 matches no named mode.
    IV_upMode RecordHandlingType() const { return static_cast<IV_upMode>(GetPVByte(PropRecordHandlingType)); }
    void SetRecordHandlingType(IV_upMode mode) { SetPVByte(PropRecordHandlingType, mode); }
    // No new records are added while updating.
    bool RecordHandlingIgnore() const { return GetPVBoolean(PropRecordHandlingIgnore); }
    void SetRecordHandlingIgnore(bool value) { SetPVBoolean(PropRecordHandlingIgnore, value); }
    QString HeadLine() const { return GetPVString(PropHeadLine); }
    void SetHeadLine(const QString& text) { SetPVString(PropHeadLine, text); }
    bool SearchDateTime() const { return GetPVBoolean(PropSearchDateTime); }
    void SetSearchDateTime(bool value) { SetPVBoolean(PropSearchDateTime, value); }
    bool SearchSmpName() const { return GetPVBoolean(PropSearchSmpName); }
    void SetSearchSmpName(bool value) { SetPVBoolean(PropSearchSmpName, value); }
};
