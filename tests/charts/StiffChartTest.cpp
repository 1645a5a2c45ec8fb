#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSeries.h"
#include "charts/model/TW_WDChartStiff.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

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
    for (qsizetype i = 0; i < 3; ++i) {
        builder.SetListParamValue(i, 0, values[i].first);
        builder.SetListParamValue(i, 1, values[i].second);
    }
    builder.PrepareResultTable();
    const double expected[] = {3.0 / 4, 2.0 / 4, 1.0 / 4};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(stiff->ResultTableLeft()->GetRecord(i)->GetValueReal(1), expected[i], 1e-6) << i;
        EXPECT_NEAR(stiff->ResultTableRight()->GetRecord(i)->GetValueReal(1), expected[i], 1e-6) << i;
    }
    EXPECT_EQ(stiff->ResultTableLeft()->GetRecord(1)->GetValueReal(0), 4.0);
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
    EXPECT_EQ(params->GetStiffNames(), u"$WAS:NA$ - Parameter"_s);
    params->AddParam(u"$WAS:K$"_s, u"K"_s);
    EXPECT_TRUE(params->GetStiffNames().isEmpty());
}
