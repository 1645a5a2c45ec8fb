#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_WQQuery;

// One system query of the query-definition folder: the stored query and the file it was read
// from.
class TWClass_WQSystemQuery : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQSystemQuery)

    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // The file name without folder and extension.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 203; }
    // Sorted and compared by that name (compared in upper case).
    TWVariant GetSortValue() const override { return TWVariant(GetUserClassName()); }
    bool CollectionCompareItemID(TWVariant& id) const override;

    TWClass_WQQuery* GetWQQuery() const;

    // The full path of the file.
    QString FileName;
};
