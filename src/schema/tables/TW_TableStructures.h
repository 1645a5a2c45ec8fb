#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

class TWClass_TableStructure;

// The table structures of a database (or of the built-in system tables), in order.
class TWClass_TableStructures : public TW_Borlex
{
    BORLEX_CLASS(TWClass_TableStructures)

    void InitProperties() override;

    // None for an index outside the list.
    TWClass_TableStructure* Structure(qsizetype index) const;
    // The first structure with the descriptor, ignoring case; none.
    TWClass_TableStructure* TableStructureByDescriptor(const QString& descriptor) const;
};
