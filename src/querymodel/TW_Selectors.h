/*
 * Declares the ordered collection of selectors with typed access to its items. The order carries
 * meaning, since the loop selection of TWClass_PreSelection works on the item at index 0.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Selector;

// The selectors of a pre-selection, applied in list order.
class TWClass_Selectors : public TW_Borlex
{
    BORLEX_CLASS(TWClass_Selectors)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 121; }
    int32_t ClassChangeMsg() const override { return 203; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_Selector* Item(qsizetype index) const;
    TWClass_Selector* AddSelector();
};
