#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Line;

// The pen holder of the line element: one line (child 1) that the property tree shows under
// "Properties".
class TWClass_OutLine : public TW_Borlex
{
    BORLEX_CLASS(TWClass_OutLine)

    enum : uint8_t
    {
        PropLine = 1,
    };

    void InitProperties() override;
    // "Properties".
    QString GetUserClassName() const override;
    int32_t ClassChangeMsg() const override { return 201; }

    TWClass_Line* Line() const;
};
