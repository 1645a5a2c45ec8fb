#pragma once

#include "foundation/model/TW_Borlex.h"

#include <cstdint>

class TWClass_FieldDefs;

// The columns of the structure tables themselves: one row per field of a table, with descriptor,
// name, type, length, decimals, counter, options, long name, dictionary, group, unit, format and
// default value. The list is fixed; every check of the values rebuilds it.
class TWClass_StructureDefinition : public TW_Borlex
{
    BORLEX_CLASS(TWClass_StructureDefinition)

    enum : uint8_t
    {
        PropFieldDefs = 1,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;

    TWClass_FieldDefs* FieldDefs() const;
};
