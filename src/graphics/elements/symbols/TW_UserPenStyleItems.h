#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_UserPenStyleItem;

// The dash pattern of a line type: dash and gap pairs repeated along the line.
class TWClass_UserPenStyleItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserPenStyleItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_UserPenStyleItem* AddItem(uint32_t dashLen, uint32_t spaceLen);
    TWClass_UserPenStyleItem* Item(qsizetype index) const;
};
