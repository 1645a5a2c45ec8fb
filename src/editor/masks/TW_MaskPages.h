#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_MaskPage;

// The pages of an input mask in stored order.
class TWClass_MaskPages : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskPages)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_MaskPage* Page(qsizetype index) const;
    TWClass_MaskPage* AddPage();
};
