#pragma once

#include "foundation/model/TW_Borlex.h"

class TBorlexStringList;
class TWClass_MesValueLaboratory;

// The research laboratories a measured value's extension may name, edited in the system configuration.
class TWClass_MesValueLaboratories : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesValueLaboratories)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_MesValueLaboratory* Item(qsizetype index) const;
    // An empty first entry (none), then every entry's name with the entry as object, in list
    // order. The list is cleared first.
    void GetNameList(TBorlexStringList& list) const;
};
