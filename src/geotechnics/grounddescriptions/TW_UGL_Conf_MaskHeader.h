/*
 * Declares the heading record and its collection, which the mask builder of a ground type queries
 * once per visible property.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_MaskItem_Label;

// A heading shown above one property in the input mask generated for a ground type.
class TWClass_UGL_Conf_MaskHeader : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_MaskHeader)

    enum : uint8_t
    {
        PropGUID = 1,
        PropMaskItem_Label = 2,
    };

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }

    // Refers to the property below the heading and is not an identity of the heading itself.
    uint16_t GUID() const { return GetPVWord16(PropGUID); }
    void SetGUID(uint16_t value) { SetPVWord16(PropGUID, value); }
    TWClass_MaskItem_Label* MaskItem_Label() const;
};

class TWClass_UGL_Conf_MaskHeaders : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UGL_Conf_MaskHeaders)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // A null result is an ordinary case: the mask builder then places the property's label and
    // edit without a heading row.
    TWClass_UGL_Conf_MaskHeader* FindByGUID(uint16_t guid) const;
};
