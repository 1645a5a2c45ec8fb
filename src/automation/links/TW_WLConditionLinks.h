#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_WLConditionLink;

// The ordered links of an element; the first whose condition holds gives the link.
class TWClass_WLConditionLinks : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WLConditionLinks)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "Portal links".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 203; }

    // None outside the list.
    TWClass_WLConditionLink* ConditionLink(qsizetype index) const;
    TWClass_WLConditionLink* AddConditionLink();
};
