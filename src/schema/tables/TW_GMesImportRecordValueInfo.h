#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

enum TGMesImportValueValidState : uint8_t
{
    gmivs_IsValid = 0,
    gmivs_IsInValid = 1,
    // A required value is missing.
    gmivs_IsInValidEmpty = 2,
};

enum TGMesImportValueUpdateState : uint8_t
{
    // The import does not feed the field.
    gmius_WithoutParameter = 0,
    gmius_New = 1,
    gmius_Keep = 2,
    // An existing value is replaced.
    gmius_Update = 3,
    // The new value is refused.
    gmius_NoUpdate = 4,
    // A formula calculated the value.
    gmius_Calculate = 5,
};

// The import state of one field of an imported record: whether its value is valid and what the
// import does with it.
class TWClass_GMesImportRecordValueInfo : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GMesImportRecordValueInfo)

    enum : uint8_t
    {
        PropFieldIndex = 1,
        PropValidState = 2,
        PropValidMessage = 3,
        PropUpdateState = 4,
        PropOldValue = 5,
    };

    void InitProperties() override;

    int16_t FieldIndex() const { return GetPVInt16(PropFieldIndex); }
    void SetFieldIndex(int16_t index) { SetPVInt16(PropFieldIndex, index); }
    TGMesImportValueValidState ValidState() const
    {
        return static_cast<TGMesImportValueValidState>(GetPVByte(PropValidState));
    }
    void SetValidState(TGMesImportValueValidState state) { SetPVByte(PropValidState, state); }
    QString ValidMessage() const { return GetPVString(PropValidMessage); }
    void SetValidMessage(const QString& message) { SetPVString(PropValidMessage, message); }
    TGMesImportValueUpdateState UpdateState() const
    {
        return static_cast<TGMesImportValueUpdateState>(GetPVByte(PropUpdateState));
    }
    void SetUpdateState(TGMesImportValueUpdateState state) { SetPVByte(PropUpdateState, state); }
    // The replaced value (gmius_Update) or the refused one (gmius_NoUpdate).
    QString OldValue() const { return GetPVString(PropOldValue); }
    void SetOldValue(const QString& value) { SetPVString(PropOldValue, value); }

    // The preview's hint of the cell: the validity message of an invalid value, else what the
    // import does with the existing or the new content; empty when there is nothing to say.
    QString GetCellHint() const;
};
