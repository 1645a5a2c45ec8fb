#pragma once

#include "foundation/model/TW_Borlex.h"

// The tree node of the group functions of a multiple selection.
class TWClass_MultiObjectsGrp : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MultiObjectsGrp)

    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 62; }
};
