/*
 * Builds fresh sample, groundwater, symbol and table-selection settings of log columns and checks
 * their starting values against literals. The sample and selection tests also save changed
 * settings to bytes and load them into a second root object, which shows what survives the stream.
 * The groundwater and selection tests change one object step by step, so each expectation depends
 * on the switches, macro and parameter left by the steps before it. Where a selection owns a
 * selector, both are read, because the two must agree after a change or a load.
 */
#include "foundation/model/TW_Borlex.h"
#include "graphics/elements/lines/TW_Line.h"
#include "logs/params/TW_GWater.h"
#include "logs/params/TW_GWaterGraphicOptions.h"
#include "logs/params/TW_GWaterSource.h"
#include "logs/params/TW_GWaterTextOptions.h"
#include "logs/params/TW_SampleDrawType.h"
#include "logs/params/TW_SampleGraphic.h"
#include "logs/params/TW_SampleGraphicOptions.h"
#include "logs/params/TW_SampleSourceOptions.h"
#include "logs/params/TW_SampleTable.h"
#include "logs/params/TW_SampleText.h"
#include "logs/params/TW_SampleTextMacro.h"
#include "logs/params/TW_SampleTextOptions.h"
#include "logs/params/TW_Samples.h"
#include "logs/params/TW_SymbolLog.h"
#include "logs/params/TW_SymbolLogDataSource.h"
#include "logs/params/TW_TableSelection.h"
#include "querymodel/TW_Selector.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ColumnParamsTestCases {

TEST(ColumnParams, ANewSampleColumnDrawsCentredSymbolsBetweenTheDepthFields)
{
    auto samples = TW_Borlex::CreateRoot<TWClass_Samples>();
    const TWClass_SampleSourceOptions* source = samples->SampleSourceOptions();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->SampleBeginField(), u"INVZBEG"_s);
    EXPECT_EQ(source->SampleEndField(), u"INVZEND"_s);
    EXPECT_EQ(source->MFrameObjIndex(), 1);
    EXPECT_FALSE(source->ProbenartenExl());
    ASSERT_NE(source->Selection(), nullptr);
    const TWClass_SampleDrawType* drawType = samples->SampleDrawType();
    EXPECT_EQ(drawType->DrawType(), 0);
    const TWClass_SampleGraphic* graphic = drawType->SampleGraphicOptions()->SampleGraphic();
    EXPECT_EQ(graphic->RectangleWidth(), 20);
    EXPECT_EQ(graphic->RectangleHeight(), 25);
    EXPECT_EQ(graphic->SymbolPosition(), 0);
    EXPECT_TRUE(graphic->DrawTicks());
    EXPECT_TRUE(graphic->DrawColors());
    EXPECT_TRUE(graphic->ShowInLegend());
    EXPECT_EQ(graphic->SampleTRC(), 0);
    EXPECT_NE(drawType->SampleTable()->Boundaries(), nullptr);
    EXPECT_EQ(samples->SampleText()->SampleTextMacro()->TextType(), 0);
    EXPECT_EQ(samples->SampleText()->SampleTextOptions()->TextAlignTRC(), 3);
    EXPECT_TRUE(samples->SampleText()->SampleTextOptions()->DrawData());

    // The settings are kept in the stream.
    samples->SampleSourceOptions()->SetSampleEndField(u"TIEFE_BIS"_s);
    // The default asserted above is 0, so a 1 in the copy can only have come through the stream.
    // The end field is moved away from INVZEND for the same reason.
    samples->SampleDrawType()->SetDrawType(1);
    samples->SampleSourceOptions()->Selection()->SetExpressionMacro(u"PRB:ART = %STRINGPARAM"_s);
    auto copy = TW_Borlex::CreateRoot<TWClass_Samples>();
    copy->LoadFromBytes(samples->SaveToBytes());
    EXPECT_EQ(copy->SampleSourceOptions()->SampleEndField(), u"TIEFE_BIS"_s);
    EXPECT_EQ(copy->SampleDrawType()->DrawType(), 1);
    EXPECT_EQ(copy->SampleSourceOptions()->Selection()->ExpressionMacro(), u"PRB:ART = %STRINGPARAM"_s);
    // The macro was set on the selection only. Reading it from the copy's selector as well shows
    // that loading leaves the two in step.
    EXPECT_EQ(copy->SampleSourceOptions()->Selection()->Selector()->ExpressionMacro(),
              u"PRB:ART = %STRINGPARAM"_s);
}

TEST(ColumnParams, ANewGroundwaterColumnWritesTwoDecimalsToTheLeft)
{
    auto water = TW_Borlex::CreateRoot<TWClass_GWater>();
    TWClass_GWaterTextOptions* text = water->TextOptions();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Decimals(), 2);
    EXPECT_TRUE(text->DrawDepth());
    EXPECT_TRUE(text->DrawData());
    EXPECT_FALSE(text->AbsoluteDepth());
    EXPECT_NE(text->Schriftart(), nullptr);
    const TWClass_GWaterGraphicOptions* graphic = water->GraphicOptions();
    EXPECT_TRUE(graphic->DrawToLeft());
    EXPECT_TRUE(graphic->DrawSymbol());
    EXPECT_TRUE(graphic->DrawTicks());
    EXPECT_TRUE(graphic->ShowInLegend());
    EXPECT_NE(graphic->Symbols(), nullptr);
    EXPECT_NE(graphic->Ticks(), nullptr);
    EXPECT_EQ(water->GWaterDataSource()->MFrameObjIndex(), 1);

    EXPECT_TRUE(text->DrawAText());
    // Depth and data must both be off before the next switch is tried, since either could keep
    // DrawAText true and hide its effect.
    text->SetDrawDepth(false);
    text->SetDrawData(false);
    EXPECT_FALSE(text->DrawAText());
    // DrawDataExt alone is enough to make DrawAText true again, and clearing it below brings back
    // false.
    text->SetDrawDataExt(true);
    EXPECT_TRUE(text->DrawAText());
    text->SetDrawDataExt(false);
    EXPECT_FALSE(text->DrawAText());
}

TEST(ColumnParams, ANewSymbolColumnUsesGroupSixteenOfTheFirstObject)
{
    auto symbols = TW_Borlex::CreateRoot<TWClass_SymbolLog>();
    const TWClass_SymbolLogDataSource* source = symbols->SymbolLogDataSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GroupCode(), 16);
    EXPECT_EQ(source->MFrameObjIndex(), 1);
    EXPECT_FALSE(source->UseComponentData());
    EXPECT_TRUE(source->ShowInLegend());
    EXPECT_NE(symbols->LineType(), nullptr);
}

TEST(ColumnParams, ATableSelectionChangesOnlyWithQuickConfiguration)
{
    auto selection = TW_Borlex::CreateRoot<TWClass_TableSelection>();
    selection->SetSelectionName(u"Kind"_s);
    selection->SetExpressionMacro(u"PRB:ART = 'K'"_s);
    QStringList offered;
    // Quick configuration is off on a new selection, so nothing is offered although a name and a
    // macro are set.
    EXPECT_FALSE(selection->HasQVSelector(&offered));
    EXPECT_TRUE(offered.isEmpty());
    // The name matches, yet the change is refused while the flag is off, and the macro must still
    // hold 'K' afterwards.
    EXPECT_FALSE(selection->HasChangedQVSelector(u"Kind"_s, u"PRB:ART = 'G'"_s));
    EXPECT_EQ(selection->ExpressionMacro(), u"PRB:ART = 'K'"_s);

    selection->SetAllowQuickConfig(true);
    EXPECT_TRUE(selection->HasQVSelector(&offered));
    // The list was still empty before this call, so the single name comes from here.
    EXPECT_EQ(offered, QStringList{u"Kind"_s});
    // Another name is no change; without a placeholder the change replaces the condition.
    EXPECT_FALSE(selection->HasChangedQVSelector(u"Other"_s, u"x"_s));
    // Names are compared without regard to case: KIND matches the selection named Kind.
    EXPECT_TRUE(selection->HasChangedQVSelector(u"KIND"_s, u"PRB:ART = 'G'"_s));
    EXPECT_EQ(selection->ExpressionMacro(), u"PRB:ART = 'G'"_s);
    // The replacement has to reach the owned selector too, not just the selection's own text.
    EXPECT_EQ(selection->Selector()->ExpressionMacro(), u"PRB:ART = 'G'"_s);

    // With a placeholder the change is the parameter.
    selection->SetExpressionMacro(u"PRB:ART = %STRINGPARAM AND PRB:TIEFE > 2 AND prb:art <> ''"_s);
    // The parameter type follows from the placeholder in the macro; no call sets it here.
    EXPECT_EQ(selection->ParamType(), tspt_string);
    EXPECT_TRUE(selection->HasChangedQVSelector(u"Kind"_s, u"O'K"_s));
    // The parameter is kept as it was given, with its single quote. Doubling happens only when the
    // expression is built.
    EXPECT_EQ(selection->SelectorDefaultParam(), u"O'K"_s);
    // The placeholder is replaced by a quoted literal: O'K becomes 'O''K'. The rest of the macro
    // passes through unchanged, including the lower-case prb:art.
    EXPECT_EQ(selection->Expression(), u"PRB:ART = 'O''K' AND PRB:TIEFE > 2 AND prb:art <> ''"_s);
    QStringList types;
    selection->GetUsedDatTypes(types);
    // PRB occurs three times, once in lower case, and is listed once.
    EXPECT_EQ(types, QStringList{u"PRB"_s});
    QStringList fields;
    selection->AddQueryFieldNames(fields);
    // Each field is written as $TABLE.FIELD$ in order of first appearance. The third mention,
    // prb:art, differs from PRB:ART only in case and adds no entry.
    EXPECT_EQ(fields, QStringList({u"$PRB.ART$"_s, u"$PRB.TIEFE$"_s}));

    // A number parameter written as a number is kept in the stored form.
    selection->SetExpressionMacro(u"PRB:TIEFE > %NUMERICPARAM"_s);
    selection->SetParamAsNumber(4.5);
    EXPECT_DOUBLE_EQ(selection->ParamAsNumber(), 4.5);
    // The numeric setter and the text accessor share one parameter, so 4.5 is read back as text
    // and the earlier O'K is gone.
    EXPECT_EQ(selection->SelectorDefaultParam(), u"4.5"_s);

    // A copy brings its own selector.
    auto copy = TW_Borlex::CreateRoot<TWClass_TableSelection>();
    copy->LoadFromBytes(selection->SaveToBytes());
    EXPECT_EQ(copy->Selector()->ExpressionMacro(), u"PRB:TIEFE > %NUMERICPARAM"_s);
    EXPECT_EQ(copy->Selector()->SelectorDefaultParam(), u"4.5"_s);
    // The flag was switched on far above and is off by default, so a true value here shows that it
    // is streamed and handed on to the selector.
    EXPECT_TRUE(copy->Selector()->AllowQuickConfig());
}

} // namespace ColumnParamsTestCases
