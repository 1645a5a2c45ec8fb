#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

class TWClass_FieldDependency;

// The fields of one dependency chain in chain order: each field restricts the code list of the
// next one.
class TWClass_FieldDependencies : public TW_Borlex
{
    BORLEX_CLASS(TWClass_FieldDependencies)

    void InitProperties() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_FieldDependency* FieldDependency(qsizetype index) const;
    // Appends the field names in chain order.
    void GetFieldNames(QStringList& list) const;
};
