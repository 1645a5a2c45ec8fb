/*
 * Checks the settings behind the well column on bare objects, with no frame, page or drawing. The
 * width tests send a diameter through the horizontal scale and pin down its fallbacks and
 * rounding; SaveParams fixes the state that ParamsChanged and CalculatePreviousWidth compare with
 * later. Further tests cover how piezometer numbers map to nine objects, the defaults of a new
 * well, and changed settings that pass through SaveToBytes and LoadFromBytes. Each test creates
 * its own objects, so no state passes between them.
 */
#include "foundation/model/TW_Borlex.h"
#include "logs/params/TW_Piezometer.h"
#include "logs/params/TW_Piezometers.h"
#include "logs/params/TW_Well.h"
#include "logs/params/TW_WellGraphicLines.h"
#include "logs/params/TW_WellGraphicOptions.h"
#include "logs/params/TW_WellHorScale.h"
#include "logs/params/TW_WellSourceOptions.h"
#include "logs/params/TW_WellTableText.h"
#include "logs/params/TW_WellText.h"
#include "logs/params/TW_WellTextOptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace WellColumnParamsTestCases {

TEST(WellColumnParams, TheColumnWidthFollowsScalePercentAndConstantWidth)
{
    struct TCase
    {
        const char* Name;
        uint16_t Scale;
        int16_t Percent;
        bool Constant;
        int32_t Width;
    };
    const TCase cases[] = {
        {"scale 10", 10, 0, false, 250},
        {"scale 20", 20, 0, false, 125},
        {"10 percent", 10, 10, false, 275},
        {"scale 0", 0, 0, false, 10},
        {"scale below 10", 5, 0, false, 500},
        {"constant width", 0, 10, true, 140},
        {"percent -500 counts as 0.01", 10, -500, false, 2},
    };
    // One object serves all cases; each case sets scale, percent and the constant switch again, so
    // nothing carries over. The 140 is present from the start and must be ignored while the switch
    // is off. Without it the width is diameter * 10 / scale * (1 + percent / 100): 250 at 10
    // percent gives 275, and a factor of 0.01 gives 2.5, rounded to 2.
    auto scale = TW_Borlex::CreateRoot<TWClass_WellHorScale>();
    scale->SetConstantWide(140);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        scale->SetScale(c.Scale);
        scale->SetBoreHolePercent(c.Percent);
        scale->SetUseConstantWide(c.Constant);
        EXPECT_EQ(scale->CalculateCurrentWidth(250), c.Width);
    }
    // A constant width of 0 takes the 10-unit width.
    scale->SetConstantWide(0);
    scale->SetUseConstantWide(true);
    EXPECT_EQ(scale->CalculateCurrentWidth(250), 10);
    // Halves round to even.
    scale->SetUseConstantWide(false);
    // The last case left -500 here, which would shrink the widths to almost nothing. At scale 40
    // the diameters give 62.5 and 63.5, which round to 62 and 64.
    scale->SetBoreHolePercent(0);
    scale->SetScale(40);
    EXPECT_EQ(scale->CalculateCurrentWidth(250), 62);
    EXPECT_EQ(scale->CalculateCurrentWidth(254), 64);
}

TEST(WellColumnParams, ThePreviousWidthUsesTheSavedSettings)
{
    auto scale = TW_Borlex::CreateRoot<TWClass_WellHorScale>();
    EXPECT_EQ(scale->LastGraphicWidth(), -1);
    scale->SaveParams();
    EXPECT_FALSE(scale->ParamsChanged());
    scale->SetScale(20);
    EXPECT_TRUE(scale->ParamsChanged());
    // The saved scale is still 10 and gives 250, while the current scale of 20 gives 125. The
    // second SaveParams makes 20 the new reference.
    EXPECT_EQ(scale->CalculatePreviousWidth(250), 250);
    EXPECT_EQ(scale->CalculateCurrentWidth(250), 125);
    scale->SaveParams();
    EXPECT_FALSE(scale->ParamsChanged());
    scale->SetBoreHolePercent(10);
    EXPECT_TRUE(scale->ParamsChanged());
}

TEST(WellColumnParams, PiezometersOutsideOneToEightAreTheNinth)
{
    auto piezometers = TW_Borlex::CreateRoot<TWClass_Piezometers>();
    EXPECT_TRUE(piezometers->AutoOffsets());
    TWClass_Piezometer* ninth = piezometers->Piezometer9();
    ASSERT_NE(ninth, nullptr);
    EXPECT_EQ(piezometers->Piezometer(0), ninth);
    EXPECT_EQ(piezometers->Piezometer(12), ninth);
    EXPECT_EQ(piezometers->Piezometer(-3), ninth);
    EXPECT_EQ(piezometers->Piezometer(3), piezometers->Piezometer3());
    EXPECT_EQ(piezometers->Piezometer(8), piezometers->Piezometer8());
    EXPECT_TRUE(ninth->GetUserClassName().endsWith(u" 9"_s));
    EXPECT_TRUE(piezometers->Piezometer1()->GetUserClassName().endsWith(u" 1"_s));

    // Piezometer numbers start at 1 but the array starts at 0, so switching off number 4 sets
    // hide[3].
    piezometers->Piezometer(4)->SetDrawPiezometer(false);
    bool hide[9] = {};
    piezometers->InitHideRT(hide);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(hide[i], i == 3) << i;
}

TEST(WellColumnParams, ANewWellDrawsTheBoreholeInGreyWithNinePiezometers)
{
    auto well = TW_Borlex::CreateRoot<TWClass_Well>();
    const TWClass_WellGraphicOptions* graphic = well->WellGraphicOptions();
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->WallColor(), 0xC8C8C8);
    EXPECT_TRUE(graphic->DrawBorehole());
    EXPECT_TRUE(graphic->DrawSpecialCasing());
    EXPECT_FALSE(graphic->DrawCasingWall());
    EXPECT_TRUE(graphic->DrawColors());
    EXPECT_NE(graphic->Lines()->BoreholeLineOptions(), nullptr);
    EXPECT_NE(graphic->Lines()->CasingLineOptions(), nullptr);
    EXPECT_EQ(well->WellHorScale()->Scale(), 10);
    EXPECT_EQ(well->WellHorScale()->ConstantWide(), 100);
    EXPECT_EQ(well->WellSourceOptions()->MFrameObjIndex(), 1);
    EXPECT_EQ(well->WellSourceOptions()->Version(), QString());
    for (int i = 1; i <= 9; ++i) {
        ASSERT_NE(well->Piezometers()->Piezometer(i), nullptr) << i;
        EXPECT_TRUE(well->Piezometers()->Piezometer(i)->DrawPiezometer()) << i;
    }
    // Filled with true, so the test fails unless InitHideRT writes false into all nine places.
    bool hide[9] = {true, true, true, true, true, true, true, true, true};
    well->Piezometers()->InitHideRT(hide);
    EXPECT_TRUE(std::none_of(std::begin(hide), std::end(hide), [](bool h) { return h; }));

    const TWClass_WellText* text = well->WellText();
    EXPECT_TRUE(text->WellTextOptions()->DrawDepth());
    EXPECT_TRUE(text->WellTextOptions()->DrawData());
    EXPECT_TRUE(text->DataTextOn());
    EXPECT_EQ(text->TextBorehole()->TabType(), 4);
    EXPECT_EQ(text->TextFilter()->TabType(), 8);
    // UseText is off while no macro is set; the stream test below sets a macro and then finds it
    // on.
    EXPECT_FALSE(text->TextBorehole()->UseText());
}

TEST(WellColumnParams, TheSettingsSurviveTheStream)
{
    auto well = TW_Borlex::CreateRoot<TWClass_Well>();
    // The values differ from those of a new well, such as 25 against the default scale of 10, so a
    // setting lost in the stream would show up as its default.
    well->WellHorScale()->SetScale(25);
    well->WellHorScale()->SetUseCenterAxis(true);
    well->WellGraphicOptions()->SetWallColor(0x102030);
    well->WellText()->TextSpecial()->SetTextMacro(u"#Typ"_s);
    well->Piezometers()->Piezometer(7)->SetPiezometerOffset(-30);
    auto copy = TW_Borlex::CreateRoot<TWClass_Well>();
    copy->LoadFromBytes(well->SaveToBytes());
    EXPECT_EQ(copy->WellHorScale()->Scale(), 25);
    EXPECT_TRUE(copy->WellHorScale()->UseCenterAxis());
    EXPECT_EQ(copy->WellGraphicOptions()->WallColor(), 0x102030);
    EXPECT_TRUE(copy->WellText()->TextSpecial()->UseText());
    EXPECT_EQ(copy->Piezometers()->Piezometer(7)->PiezometerOffset(), -30);

    // No data texts when every table is off.
    for (TWClass_WellTableText* table : {copy->WellText()->TextBorehole(), copy->WellText()->TextBackfill(),
                                         copy->WellText()->TextWellDesign(), copy->WellText()->TextSpecial(),
                                         copy->WellText()->TextFilter()})
        table->SetDrawText(false);
    EXPECT_FALSE(copy->WellText()->DataTextOn());
}

} // namespace WellColumnParamsTestCases
