#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BasicSign;

// The signs of a sign library, in their order.
class TWClass_BasicSigns : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BasicSigns)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_BasicSign* AddSign();
    // None when the index is out of range.
    TWClass_BasicSign* Sign(qsizetype index) const;
};
