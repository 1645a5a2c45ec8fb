#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_FieldDependencyDef;

// The field-dependency chains of a table structure (its child 5).
class TWClass_FieldDependencyDefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldDependencyDefs)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_FieldDependencyDef* FieldDependencyDef(qsizetype index) const;
};
