#pragma once

#include "foundation/model/TW_Borlex.h"
#include "schema/fields/TVAL_Types.h"

#include <QString>

// How a dictionary input field is entered.
class TWClass_MaskItem_EditValidDictionary : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskItem_EditValidDictionary)

    enum : uint8_t
    {
        PropDictionaryInputType = 1,
    };

    void InitProperties() override;
    // "Dictionary".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 169; }

    // A stored kind outside the enumeration reads as TV_NoDict.
    TVAL_InpFldType DictionaryInputType() const;
    void SetDictionaryInputType(TVAL_InpFldType type) { SetPVByte(PropDictionaryInputType, type); }
};
