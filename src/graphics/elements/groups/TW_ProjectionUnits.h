#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_ProjectionUnit;

// The units of shown positions or sizes, kept with the largest factor first.
class TWClass_ProjectionUnits : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ProjectionUnits)

    void InitProperties() override;
    // Sorts the units, largest factor first.
    void CheckPropertyValues() override;

    TWClass_ProjectionUnit* Unit(qsizetype index) const;
    // Appends a unit and sorts again.
    TWClass_ProjectionUnit* AddUnit(const QString& unitName, double unitFactor);
};
