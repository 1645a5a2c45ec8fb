#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_WQAnd;
class TWClass_WQAnds;

// One group of a where tree: its conditions, joined by AND (by OR under an AND tree).
class TWClass_WQOr : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQOr)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    int32_t ClassChangeMsg() const override { return 306; }
    bool CollectionCompareItemID(TWVariant& id) const override;
    void TreeViewUI_CreateChildNodes() override;

    TWClass_WQAnds* Ands() const;
    qsizetype AndCount() const;
    TWClass_WQAnd* AndAt(qsizetype index) const;

    // A new condition with its defaults, appended.
    TWClass_WQAnd* AddAnd();
    TWClass_WQAnd* AddAnd(const QString& fieldName, const QString& condition, bool required);

    bool UseExtendedSyntax() const;
    bool UnderAndTree() const;
};
