#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_DictionaryCodeTypes;

// One code type of a dictionary: its id, name, option (4 numerical data, 5 percent, 6 soil colour)
// and code types of its own (id 99 among its types: samples of the type are sub-numbered).
class TWClass_DictionaryTypeParam : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryTypeParam)

    enum : uint8_t
    {
        PropTypeID = 1,
        PropTypeName = 2,
        PropTypeOption = 3,
        PropTypeTypes = 4,
    };

    void InitProperties() override;
    // Its name, else "Code".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 110; }

    uint32_t TypeID() const { return GetPVWord32(PropTypeID); }
    void SetTypeID(uint32_t value) { SetPVWord32(PropTypeID, value); }
    QString TypeName() const { return GetPVString(PropTypeName); }
    void SetTypeName(const QString& value) { SetPVString(PropTypeName, value); }
    uint32_t TypeOption() const { return GetPVWord32(PropTypeOption); }
    void SetTypeOption(uint32_t value) { SetPVWord32(PropTypeOption, value); }
    TWClass_DictionaryCodeTypes* TypeTypes() const;
};
