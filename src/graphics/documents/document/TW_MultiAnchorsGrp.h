#pragma once

#include "foundation/model/TW_Borlex.h"

// The tree node of the anchor settings of a multiple selection.
class TWClass_MultiAnchorsGrp : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MultiAnchorsGrp)

    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 408; }
};
