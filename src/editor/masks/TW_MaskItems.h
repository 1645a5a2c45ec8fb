#pragma once

#include "foundation/model/TW_Borlex.h"

// The items of a mask page in drawing and tab order: labels, frames, buttons, radio buttons and
// input fields. The list takes children of any registered class, re-created in stream order.
class TWClass_MaskItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MaskItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
};
