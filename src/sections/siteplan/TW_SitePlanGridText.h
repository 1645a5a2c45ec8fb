/*
 * Describes the grid labels by one show flag and one rotation flag per side, with decimals and a
 * font common to all sides. The frame copies the side flags and the decimals into its style for
 * the layout, and gives each label a copy of the font. The older direction flags serve as the
 * source of defaults when the properties are set up.
 */
#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_Font;

// The labels of a site plan's grid: decimals, font, and on which sides of the map they stand
// and whether they are turned upright. Idents 7-14 replaced 1, 2, 5 and 6; a stored text without
// them takes their values from the older ones, so old files keep their look.
class TWClass_SitePlanGridText : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SitePlanGridText)

    enum : uint8_t
    {
        // These idents have to stay although the sides have their own flags: InitProperties still
        // reads idents 1, 2, 5 and 6 to fill in sides that have no value.
        PropDrawHorizontalGridText_Deprecated = 1,
        PropDrawVerticalGridText_Deprecated = 2,
        PropTextDecimals = 3,
        PropFont = 4,
        PropRotateHorizontalGridText_Deprecated = 5,
        PropRotateVerticalGridText_Deprecated = 6,
        // Each side has a pair, the odd ident for showing the label and the following even one for
        // turning it. TWClass_SitePlanFrames::AddSingleFrame uses 7, 9, 11 and 13 as plain
        // numbers, so these values must not move.
        PropTopGridText = 7,
        PropTopGridTextRotate = 8,
        PropBottomGridText = 9,
        PropBottomGridTextRotate = 10,
        PropLeftGridText = 11,
        PropLeftGridTextRotate = 12,
        PropRightGridText = 13,
        PropRightGridTextRotate = 14,
    };

    void InitProperties() override;
    // "Text".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 21; }

    // Setting an older flag later does not change the sides: the frame's Style reads the side
    // flags, and the older ones count only during InitProperties.
    bool DrawHorizontalGridText_Deprecated() const { return GetPVBoolean(PropDrawHorizontalGridText_Deprecated); }
    void SetDrawHorizontalGridText_Deprecated(bool value) { SetPVBoolean(PropDrawHorizontalGridText_Deprecated, value); }
    bool DrawVerticalGridText_Deprecated() const { return GetPVBoolean(PropDrawVerticalGridText_Deprecated); }
    void SetDrawVerticalGridText_Deprecated(bool value) { SetPVBoolean(PropDrawVerticalGridText_Deprecated, value); }
    uint8_t TextDecimals() const { return GetPVByte(PropTextDecimals); }
    void SetTextDecimals(uint8_t value) { SetPVByte(PropTextDecimals, value); }
    // The stored font is a template. The frame sets the angle of a label on a copy, so the angle
    // does not end up here.
    TWClass_Font* Font() const;
    bool RotateHorizontalGridText_Deprecated() const { return GetPVBoolean(PropRotateHorizontalGridText_Deprecated); }
    void SetRotateHorizontalGridText_Deprecated(bool value) { SetPVBoolean(PropRotateHorizontalGridText_Deprecated, value); }
    bool RotateVerticalGridText_Deprecated() const { return GetPVBoolean(PropRotateVerticalGridText_Deprecated); }
    void SetRotateVerticalGridText_Deprecated(bool value) { SetPVBoolean(PropRotateVerticalGridText_Deprecated, value); }
    bool TopGridText() const { return GetPVBoolean(PropTopGridText); }
    void SetTopGridText(bool value) { SetPVBoolean(PropTopGridText, value); }
    bool TopGridTextRotate() const { return GetPVBoolean(PropTopGridTextRotate); }
    void SetTopGridTextRotate(bool value) { SetPVBoolean(PropTopGridTextRotate, value); }
    bool BottomGridText() const { return GetPVBoolean(PropBottomGridText); }
    void SetBottomGridText(bool value) { SetPVBoolean(PropBottomGridText, value); }
    bool BottomGridTextRotate() const { return GetPVBoolean(PropBottomGridTextRotate); }
    void SetBottomGridTextRotate(bool value) { SetPVBoolean(PropBottomGridTextRotate, value); }
    bool LeftGridText() const { return GetPVBoolean(PropLeftGridText); }
    void SetLeftGridText(bool value) { SetPVBoolean(PropLeftGridText, value); }
    bool LeftGridTextRotate() const { return GetPVBoolean(PropLeftGridTextRotate); }
    void SetLeftGridTextRotate(bool value) { SetPVBoolean(PropLeftGridTextRotate, value); }
    bool RightGridText() const { return GetPVBoolean(PropRightGridText); }
    void SetRightGridText(bool value) { SetPVBoolean(PropRightGridText, value); }
    bool RightGridTextRotate() const { return GetPVBoolean(PropRightGridTextRotate); }
    void SetRightGridTextRotate(bool value) { SetPVBoolean(PropRightGridTextRotate, value); }
};
