#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BorlexCxColumn;

// The columns of a saved grid view, kept sorted by their positions.
class TWClass_BorlexCxColumns : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexCxColumns)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // Sorted ascending by position.
    void CheckPropertyValues() override;

    // None for an index outside the list.
    TWClass_BorlexCxColumn* Column(qsizetype index) const;
    // The column of the field (names compared ignoring case); none.
    TWClass_BorlexCxColumn* FindColumn(const QString& fieldName) const;
};
