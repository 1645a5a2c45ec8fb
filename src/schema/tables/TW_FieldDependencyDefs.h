#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QList>
#include <QStringList>

// The field dependencies of a table structure.
class TWClass_FieldDependencyDefs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldDependencyDefs)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 58; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // The field names of every dependency, each chain in its order.
    QList<QStringList> Chains() const;
};
