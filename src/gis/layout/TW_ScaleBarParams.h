#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_ScaleBar;
class TWClass_ScaleBarText;
class TWClass_SignOutLine;

// What a scale bar looks like: its segments, its label's font and the fills of the odd and even
// segments (new ones solid black and solid white, outlined black).
class TWClass_ScaleBarParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_ScaleBarParams)

    enum : uint8_t
    {
        PropScaleBar = 1,
        PropScaleBarText = 2,
        PropFirstBar = 3,
        PropSecondBar = 4,
    };

    void InitProperties() override;
    void CheckPropertyValues() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    int32_t ClassChangeMsg() const override { return 203; }

    TWClass_ScaleBar* ScaleBar() const;
    TWClass_ScaleBarText* ScaleBarText() const;
    TWClass_SignOutLine* FirstBar() const;
    TWClass_SignOutLine* SecondBar() const;

private:
    bool FFirstBarCreated = false;
    bool FSecondBarCreated = false;
};
