#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_CalcFormulas;
class TWClass_FieldDefs;
class TWClass_FieldDependencyDefs;
class TWClass_Plausibilities;
class TWClass_TableDescription;

// The schema of one database table of an object type: its description and field definitions,
// with the plausibility rules, calculation formulas and field dependencies of the table.
class TWClass_TableStructure : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableStructure)

    enum : uint8_t
    {
        PropDescription = 1,
        PropFieldDefs = 2,
        PropPlausibilities = 3,
        PropCalcFormulas = 4,
        PropFieldDependencyDefs = 5,
    };

    void InitProperties() override;

    TWClass_TableDescription* Description() const;
    TWClass_FieldDefs* FieldDefs() const;
    TWClass_Plausibilities* Plausibilities() const;
    TWClass_CalcFormulas* CalcFormulas() const;
    TWClass_FieldDependencyDefs* FieldDependencyDefs() const;
};
