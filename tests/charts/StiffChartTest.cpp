/*
 * Checks the result tables, names and colours of a Stiff chart and of its parameters. Rows with a
 * left and a right parameter are filled by row and parameter index through IMesdataStiffChart.
 * PrepareResultTable then turns them into two tables, one for each side, with the value in column
 * 0 and the height in column 1. The values have to be set before that call, and ClearResultTable
 * takes the results away again. The palette test works on a global palette and puts it back as it
 * found it.
 */
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace Qt::StringLiterals;

TEST(StiffChart, RowsLieFromTheTop)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChart>();
    TWClass_WDChartStiff* stiff = chart->StiffChart();
    ASSERT_NE(stiff, nullptr);
    EXPECT_EQ(stiff->AxisX()->AxisParams()->UserBis(), 5.0);
    EXPECT_EQ(stiff->AxisX()->AxisParams()->AnzahlHaupt(), 5);
    EXPECT_EQ(stiff->AxisY()->AxisParams()->UserBis(), 1.0);
    // Both axes of a Stiff chart show as X axes.
    EXPECT_EQ(stiff->AxisY()->GetUserClassName(), u"X-axis"_s);
    const QList<QPair<QString, QString>> ions = {{u"Na"_s, u"Cl"_s}, {u"Ca"_s, u"HCO3"_s}, {u"Mg"_s, u"SO4"_s}};
    const QList<QPair<double, double>> values = {{2.0, 3.5}, {4.0, 1.0}, {0.5, 2.5}};
    for (const auto& [left, right] : ions) {
        TWClass_ChartParamsList* row = stiff->Rows()->AddRow();
        // A new row has its left and right parameter.
        ASSERT_EQ(row->Params()->Count(), 2);
        EXPECT_EQ(row->Params()->Param(0)->Title(), u"left"_s);
        EXPECT_EQ(row->Params()->Param(1)->Title(), u"right"_s);
        row->Params()->Param(0)->SetTitle(left);
        row->Params()->Param(1)->SetTitle(right);
        row->Params()->Param(0)->SetFormula(u"$WAS:"_s + left.toUpper() + u'$');
    }
    IMesdataStiffChart& builder = *stiff;
    ASSERT_EQ(builder.ParamListCount(), 3);
    EXPECT_EQ(builder.ListParamFormula(1, 0), u"$WAS:CA$"_s);
    // The second argument selects the side: 0 is the left parameter of the row and 1 the right
    // one.
    for (qsizetype i = 0; i < 3; ++i) {
        builder.SetListParamValue(i, 0, values[i].first);
        builder.SetListParamValue(i, 1, values[i].second);
    }
    builder.PrepareResultTable();
    // Three rows divide the height into four equal parts, so that no row lies on the top or bottom
    // edge. The first row is the highest at 3/4, and both sides share the same heights.
    const double expected[] = {3.0 / 4, 2.0 / 4, 1.0 / 4};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(stiff->ResultTableLeft()->GetRecord(i)->GetValueReal(1), expected[i], 1e-6) << i;
        EXPECT_NEAR(stiff->ResultTableRight()->GetRecord(i)->GetValueReal(1), expected[i], 1e-6) << i;
    }
    EXPECT_EQ(stiff->ResultTableLeft()->GetRecord(1)->GetValueReal(0), 4.0);
    // The largest value of both sides together: the left side reaches 4.0 and the right side only
    // 3.5.
    EXPECT_EQ(stiff->GetMaxXValue(), 4.0);
    EXPECT_EQ(stiff->Rows()->Row(0)->Params()->GetStiffNames(), u"Na - Cl"_s);
    builder.ClearResultTable();
    EXPECT_EQ(stiff->ResultTableRight()->RecordCount(), 0);
    EXPECT_EQ(stiff->GetMaxXValue(), 0.0);
}

TEST(StiffChart, NamesOnlyForTwoParameters)
{
    auto params = TW_Borlex::CreateRoot<TWClass_SingleChartParams>();
    params->AddParam(u"$WAS:NA$"_s, QString());
    EXPECT_TRUE(params->GetStiffNames().isEmpty());
    params->AddParam(QString(), QString());
    // A parameter without a title is named by its formula, and one without either by the word
    // Parameter. Names exist for exactly two parameters, so the third one added below makes the
    // text empty again.
    EXPECT_EQ(params->GetStiffNames(), u"$WAS:NA$ - Parameter"_s);
    params->AddParam(u"$WAS:K$"_s, u"K"_s);
    EXPECT_TRUE(params->GetStiffNames().isEmpty());
}

TEST(StiffChart, ANewChartIsFilledOlive)
{
    auto stiff = TW_Borlex::CreateRoot<TWClass_WDChartStiff>();
    const TWClass_GraphicSign* sign = stiff->ChildAs<TWClass_SignOutLine>(TWClass_WDChartStiff::PropSignOutLine)->Sign();
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->Colors()->UserDefined());
    // 32896 is 0x008080, with red in the lowest byte: red and green at 128 and no blue, which is
    // olive.
    EXPECT_EQ(sign->Colors()->SignColor(), 32896u);
    EXPECT_EQ(sign->SignDefs()->SignType(), FTWL_Brush);
    EXPECT_EQ(sign->SignDefs()->MainSign(1)->Index(), 1);
}

TEST(SingleChartParams, NewParametersTakeTheirPlacesPaletteColour)
{
    // The palette is shared by the whole program. Its state is remembered here and restored at the
    // end, since this test both creates and removes it.
    const bool hadPalette = ColorPalette() != nullptr;
    InitColorPalette();
    auto params = TW_Borlex::CreateRoot<TWClass_SingleChartParams>();
    // Entries 9, 10, 11, 12, 13, 14, 8, 7, 6, 5, 4, 3, 2, 1 of the standard colours, then again.
    const uint32_t expected[] = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x808080,
                                 0x808000, 0x800080, 0x800000, 0x008080, 0x008000, 0x000080, 0x0000FF};
    // The colour depends on the position in the list. There are 14 colours, so the 15th parameter
    // starts again with the first one, 0x0000FF.
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TWClass_SingleChartParam* param = params->AddParam(QString(), QString());
        EXPECT_EQ(param->SignOutLine()->Sign()->Colors()->SignColor(), expected[i]) << i;
    }
    // Without a palette the colour stays as it was made.
    DoneColorPalette();
    auto later = TW_Borlex::CreateRoot<TWClass_SingleChartParams>();
    // A parameter created outside a list shows the colour it has from its creation, which serves
    // as the reference.
    const uint32_t made = TW_Borlex::CreateRoot<TWClass_SingleChartParam>()->SignOutLine()->Sign()->Colors()->SignColor();
    EXPECT_EQ(later->AddParam(QString(), QString())->SignOutLine()->Sign()->Colors()->SignColor(), made);
    if (hadPalette)
        InitColorPalette();
}
