#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_MesTransformation;

// The conversions of one unit of the unit table, in order.
class TWClass_MesTransformations : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesTransformations)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_MesTransformation* Transformation(qsizetype index) const;
    // The first conversion into the unit, compared ignoring case; none.
    TWClass_MesTransformation* FindTransformation(const QString& toMesUnit) const;
    TWClass_MesTransformation* AddTransformation(const QString& toMesUnit, double factor);
};
