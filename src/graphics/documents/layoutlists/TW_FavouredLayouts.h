#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_FavouredLayout;

// The favoured layouts of a query node or of its result nodes.
class TWClass_FavouredLayouts : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FavouredLayouts)

    void InitProperties() override;
    // "Favourite layouts"; inside a query's holder "For query" (its first list) or "For results
    // of the query".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 144; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_FavouredLayout* Item(qsizetype index) const;
    // Every file and name upper-cased, in order: tells the quick view whether the set changed.
    QString GetFullIdent() const;
    // The first start layout, else the first item; none for an empty list.
    TWClass_FavouredLayout* FindStartLayout() const;
    // The first item whose address is the given one, ignoring case; none.
    TWClass_FavouredLayout* HasLayout(const QString& address) const;
};
