/*
 * Declares the item for one integer coordinate; its index in the owning list tells whether it is X
 * or Y.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

// One coordinate of an export item.
class TWClass_GrfExpPoint : public TW_Borlex
{
    BORLEX_CLASS(TWClass_GrfExpPoint)

    enum : uint8_t
    {
        PropValue = 1,
    };

    void InitProperties() override;

    int32_t Value() const { return GetPVInt32(PropValue); }
    void SetValue(int32_t value) { SetPVInt32(PropValue, value); }
};
