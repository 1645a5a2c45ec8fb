#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_WLQuery;

// The queries handed to a link's target.
class TWClass_WLQueries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLQueries)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 260; }
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_WLQuery* Item(qsizetype index) const;
    TWClass_WLQuery* AddItem();
};
