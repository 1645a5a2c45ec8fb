#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QStringList>

// The fields of one dependency chain, in chain order: each field restricts the next.
class TWClass_FieldDependencies : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldDependencies)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // The editing options of the dependency lists, for items of the class.
    static void FillCollectionOptions(TCollectionOptions& options, const TW_MetaClass& itemClass);
    // Appends the field names in chain order.
    void GetFieldNames(QStringList& names) const;
};
