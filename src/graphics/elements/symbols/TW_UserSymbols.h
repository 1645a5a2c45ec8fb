#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_UserSymbol;

// The free symbols of a chart design.
class TWClass_UserSymbols : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UserSymbols)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Symbols".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 32; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_UserSymbol* AddSymbol();
    // None when the index is out of range.
    TWClass_UserSymbol* Symbol(qsizetype index) const;
};
