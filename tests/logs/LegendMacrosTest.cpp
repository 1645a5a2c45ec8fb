/*
 * Checks how a list of legend macros labels its entries, which legend text it hands out and what
 * it keeps when saved. Macros are added in order, evaluated texts are set on the entries by hand
 * and then cleared, and a round trip through bytes gives back the macros without those texts.
 */
#include "foundation/model/TW_Borlex.h"
#include "logs/params/TW_LegendMacro.h"
#include "logs/params/TW_LegendMacros.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace LegendMacrosTestCases {

TEST(LegendMacros, AnEmptyListShowsAQuestionMarkAndNoMacro)
{
    auto macros = TW_Borlex::CreateRoot<TWClass_LegendMacros>();
    EXPECT_EQ(macros->GetMasterLegendText(), u"?"_s);
    EXPECT_EQ(macros->GetMasterLegendMacro(), QString());
    EXPECT_EQ(macros->GetLegendText(-1), u"?"_s);
}

TEST(LegendMacros, TheTreeShowsThePositionAndTheFirstFifteenCharacters)
{
    auto macros = TW_Borlex::CreateRoot<TWClass_LegendMacros>();
    TWClass_LegendMacro* first = macros->AddMacro(u"#Name# (#Unit#)x"_s + u"1234"_s);
    // The first 15 of these 20 characters are "#Name# (#Unit#)", so the label is cut there and
    // gets three dots.
    ASSERT_EQ(first->Macro().size(), 20);
    EXPECT_EQ(first->GetUserClassName(), u"1: #Name# (#Unit#)..."_s);
    TWClass_LegendMacro* second = macros->AddMacro(u"exactly fifteen"_s);
    EXPECT_EQ(second->GetUserClassName(), u"2: exactly fifteen"_s);
    TWClass_LegendMacro* third = macros->AddMacro(QString());
    EXPECT_EQ(third->GetUserClassName(), u"3: "_s);

    EXPECT_EQ(macros->GetMasterLegendMacro(), first->Macro());
    first->LegendText = u"B1 (m)"_s;
    second->LegendText = u"qc"_s;
    EXPECT_EQ(macros->GetMasterLegendText(), u"B1 (m)"_s);
    EXPECT_EQ(macros->GetLegendText(1), u"qc"_s);
    // Index 3 is past the last of three macros and gives "?", while an existing entry without a
    // text gives an empty string.
    EXPECT_EQ(macros->GetLegendText(3), u"?"_s);
    macros->ResetLegendTexts();
    EXPECT_EQ(macros->GetMasterLegendText(), QString());
    EXPECT_EQ(macros->GetLegendText(1), QString());

    // The evaluated texts are not stored; the macros are, in order.
    first->LegendText = u"kept?"_s;
    auto copy = TW_Borlex::CreateRoot<TWClass_LegendMacros>();
    copy->LoadFromBytes(macros->SaveToBytes());
    ASSERT_EQ(copy->Count(), 3);
    EXPECT_EQ(copy->Macro(1)->Macro(), u"exactly fifteen"_s);
    EXPECT_EQ(copy->GetMasterLegendText(), QString());
}

} // namespace LegendMacrosTestCases
