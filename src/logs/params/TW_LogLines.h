#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TWClass_Line;

// A centre line through the column and a line at the bottom of the last layer.
class TWClass_LogLines : public TW_Borlex
{
    BORLEX_CLASS(TWClass_LogLines)

    enum : uint8_t
    {
        PropDrawLines = 1,
        PropCenterLine = 2,
        PropBottomLine = 3,
    };

    void InitProperties() override;
    // "Show as line".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 39; }
    int32_t ClassChangeMsg() const override { return 201; }

    bool DrawLines() const { return GetPVBoolean(PropDrawLines); }
    void SetDrawLines(bool value) { SetPVBoolean(PropDrawLines, value); }
    TWClass_Line* CenterLine() const;
    TWClass_Line* BottomLine() const;
};
