#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// The grid lines of one direction of a measured-curve field.
class TWClass_DataSeqGridLines : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DataSeqGridLines)

    enum : uint8_t
    {
        PropMainLine = 1,
        PropHelpLine = 2,
    };

    void InitProperties() override;
    // "Horizontal grid lines" as the grid's ident 3, else "Vertical grid lines".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 87; }
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_Line* MainLine() const;
    TWClass_Line* HelpLine() const;
};
