#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_MaskItem_Position;

// The base of the items of a mask page: every item has a position (ident 1).
class TWClass_MaskItem_Basic : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskItem_Basic)

    enum : uint8_t
    {
        PropPosition = 1,
    };

    void InitProperties() override;
    // Pasting an item over this one takes everything but the position, which stays.
    void ExecutePasteFromClipboard(const TW_Borlex* clipClass, TClipInsertOption insertOption) override;

    TWClass_MaskItem_Position* Position() const;
};
