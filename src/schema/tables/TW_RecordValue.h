#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_MesValueExtension;

// The stored form of one record value: field index, value text and, only when the value has
// one, its extension as child 3.
class TWClass_RecordValue : public TW_Borlex
{
    BORLEX_CLASS(TWClass_RecordValue)

    enum : uint8_t
    {
        PropFieldIndex = 1,
        PropValue = 2,
        PropMesValExt = 3,
    };

    void InitProperties() override;

    uint16_t FieldIndex() const { return GetPVWord16(PropFieldIndex); }
    void SetFieldIndex(uint16_t index) { SetPVWord16(PropFieldIndex, index); }
    QString Value() const { return GetPVString(PropValue); }
    void SetValue(const QString& value) { SetPVString(PropValue, value); }

    // None when the value has no extension.
    TWClass_MesValueExtension* MesValExt() const;
    // The extension, created when it is missing.
    TWClass_MesValueExtension* MesValueExtensionNeed();
    void MesValueExtensionClear();
};
