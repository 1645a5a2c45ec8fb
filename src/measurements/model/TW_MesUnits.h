#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_MesUnit;

// The small fixed table of measurement units and the factors between them, with which measured
// values are compared against limits given in another unit. It is not read from a file: an empty
// table fills itself with the built-in pairs. Only the listed pairs convert; the table is not
// symmetric ("mS/m" converts into "µS/cm", not back).
class TWClass_MesUnits : public TW_Borlex
{
    BORLEX_CLASS(TWClass_MesUnits)

    void InitProperties() override;
    // An empty table takes the built-in pairs; a table with entries is kept as it is.
    void CheckPropertyValues() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_MesUnit* Unit(qsizetype index) const;
    // The first unit of the name, compared ignoring case; none.
    TWClass_MesUnit* FindUnit(const QString& name) const;

    // Units equal ignoring case (two empty ones too) give 1. Otherwise the factor of the pair;
    // false, and factor 1, when the table has no such pair.
    bool TryGetFactor(const QString& fromMesUnit, const QString& toMesUnit, double& factor) const;
    // The factor of TryGetFactor: 1 for a pair the table does not know.
    double GetFactor(const QString& fromMesUnit, const QString& toMesUnit) const;
};

// The process-wide unit table, made at its first use.
TWClass_MesUnits& GlobalMesUnits();
