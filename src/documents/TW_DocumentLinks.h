#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_DocumentLink;

// A list of link owners or link rows, in order.
class TWClass_DocumentLinks : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DocumentLinks)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_DocumentLink* Link(qsizetype index) const;
    TWClass_DocumentLink* AddLink();
    // The first link of the document id; none.
    TWClass_DocumentLink* FindLink(int32_t documentID) const;
};
