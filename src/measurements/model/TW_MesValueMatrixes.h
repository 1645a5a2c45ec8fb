#pragma once

#include "foundation/model/TW_Borlex.h"

class TBorlexStringList;
class TWClass_MesValueMatrix;

// The sample matrices a measured value's extension may name, edited in the system configuration.
class TWClass_MesValueMatrixes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesValueMatrixes)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_MesValueMatrix* Item(qsizetype index) const;
    // An empty first entry (none), then every entry's name with the entry as object, in list
    // order. The list is cleared first.
    void GetNameList(TBorlexStringList& list) const;
};
