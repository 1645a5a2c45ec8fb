#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BasicSymbol;

// The symbols of a symbol library, in their order.
class TWClass_BasicSymbols : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BasicSymbols)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_BasicSymbol* AddSymbol();
    // None when the index is out of range.
    TWClass_BasicSymbol* Symbol(qsizetype index) const;
};
