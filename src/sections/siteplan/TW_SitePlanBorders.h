/*
 * Holds one flag for each side of the map and a single pen for all of them. The frame copies the
 * flags into its style and draws every line marked as a border with this pen.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Line;

// The border lines around a site plan's map: which of the four are drawn and their pen.
class TWClass_SitePlanBorders : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanBorders)

    enum : uint8_t
    {
        // The ident ties a property set up in InitProperties to its accessor below, so both must
        // use the same one.
        PropDrawLeftBorder = 1,
        PropDrawRightBorder = 2,
        PropDrawTopBorder = 3,
        PropDrawBottomBorder = 4,
        PropBorderLine = 5,
    };

    void InitProperties() override;
    // "Outline".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 15; }

    // The flags are kept as byte properties and read as booleans.
    bool DrawLeftBorder() const { return GetPVBoolean(PropDrawLeftBorder); }
    void SetDrawLeftBorder(bool value) { SetPVBoolean(PropDrawLeftBorder, value); }
    bool DrawRightBorder() const { return GetPVBoolean(PropDrawRightBorder); }
    void SetDrawRightBorder(bool value) { SetPVBoolean(PropDrawRightBorder, value); }
    bool DrawTopBorder() const { return GetPVBoolean(PropDrawTopBorder); }
    void SetDrawTopBorder(bool value) { SetPVBoolean(PropDrawTopBorder, value); }
    bool DrawBottomBorder() const { return GetPVBoolean(PropDrawBottomBorder); }
    void SetDrawBottomBorder(bool value) { SetPVBoolean(PropDrawBottomBorder, value); }
    TWClass_Line* BorderLine() const;
};
