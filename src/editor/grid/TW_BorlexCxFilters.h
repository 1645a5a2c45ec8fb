#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexCxFilter;

// The most recently used filters of a saved grid view.
class TWClass_BorlexCxFilters : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexCxFilters)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_BorlexCxFilter* Filter(qsizetype index) const;
};
