#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_IDList;

// The storey numbers a packet is looked for in (similar packets of a borehole counted from the top
// down), or below a sequence its series numbers; an empty list does not restrict.
class TWClass_SVQ_Stockwerk : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SVQ_Stockwerk)

    enum : uint8_t
    {
        PropStockwerkList = 1,
    };

    void InitProperties() override;
    // "Structural level".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }

    TWClass_IDList* StockwerkList() const;
};
