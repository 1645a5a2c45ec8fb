#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_WQAnd;

// The conditions of one group of a where tree.
class TWClass_WQAnds : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQAnds)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 306; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_WQAnd* Item(qsizetype index) const;
};
