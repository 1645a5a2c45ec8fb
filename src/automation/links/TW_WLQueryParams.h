#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_WLQueryParam;

// The parameter values of a query handed to a link's target, by position.
class TWClass_WLQueryParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLQueryParams)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_WLQueryParam* Item(qsizetype index) const;
    TWClass_WLQueryParam* AddItem();
};
