#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexObjectPathItem;

// The steps of an object path, in order.
class TWClass_BorlexObjectPathItems : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexObjectPathItems)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // The step at the index; none outside the list.
    TWClass_BorlexObjectPathItem* PathItem(qsizetype index) const;
};
