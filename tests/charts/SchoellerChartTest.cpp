/*
 * Checks the Schoeller chart's model without a window: the axes a new chart starts with, the
 * category axis built from its parameters, and the answers it gives through
 * IMesdataSchoellerChart. For the categories, parameters and the two end flags go in first,
 * SetXAxis then fixes the range, and PrepareCategoriesLabels fills the labels that are read back
 * as axis values.
 */
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartSchoeller.h"
#include "logs/params/TW_ValueAxisParams.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SchoellerChartTestDetail {

struct TLabel
{
    QString Caption;
    double Value;
};

// The labels of the category axis at their axis values.
std::vector<TLabel> Labels(TWClass_ValueAxisParams& axis)
{
    std::vector<TLabel> labels;
    const TCategorieLabels& list = *axis.CategorieLabels();
    // Positions are converted back through the axis, so the values hold only for the range the
    // axis has at this moment.
    for (qsizetype i = 0; i < list.Count(); ++i)
        labels.push_back({list.At(i)->LabelCaption, axis.ReNormiereEinzelWert(list.At(i)->LabelPosition)});
    return labels;
}

} // namespace SchoellerChartTestDetail

using namespace SchoellerChartTestDetail;

TEST(SchoellerChart, NewChartAxes)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChart>();
    TWClass_WDChartSchoeller* schoeller = chart->SchoellerChart();
    // Stops here on null, since the lines below dereference the pointer.
    ASSERT_NE(schoeller, nullptr);
    EXPECT_TRUE(schoeller->StartOnAxisFlag());
    EXPECT_TRUE(schoeller->EndOnAxis());
    EXPECT_FALSE(schoeller->XAxis()->LogScale());
    EXPECT_EQ(schoeller->XAxis()->UserBis(), 1.0);
    EXPECT_TRUE(schoeller->YAxis()->LogScale());
    EXPECT_EQ(schoeller->YAxis()->UserVon(), 0.1);
    EXPECT_EQ(schoeller->YAxis()->UserBis(), 100.0);
    EXPECT_EQ(schoeller->YAxis()->AnzahlHaupt(), 2);
    EXPECT_EQ(schoeller->YAxis()->AnzahlTeil(), 8);
    EXPECT_EQ(schoeller->YAxis()->Decimals(), 1);
}

TEST(SchoellerChart, CategoriesOfThreeParameters)
{
    struct TCase
    {
        bool StartOnAxis;
        bool EndOnAxis;
        double UpperBound;
        std::vector<TLabel> Expected;
    };
    // Three parameters span two steps, 0 to 2. Each flag that is false adds one step with an empty
    // caption at its end: both false give 2 + 1 + 1 = 4 and move Ca from 0 to 1.
    const std::vector<TCase> cases = {
        {true, true, 2, {{u"Ca"_s, 0}, {u"Mg"_s, 1}, {u"Na"_s, 2}}},
        {false, false, 4, {{QString(), 0}, {u"Ca"_s, 1}, {u"Mg"_s, 2}, {u"Na"_s, 3}, {QString(), 4}}},
        {true, false, 3, {{u"Ca"_s, 0}, {u"Mg"_s, 1}, {u"Na"_s, 2}, {QString(), 3}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.UpperBound);
        auto schoeller = TW_Borlex::CreateRoot<TWClass_WDChartSchoeller>();
        for (const QString& ion : {u"Ca"_s, u"Mg"_s, u"Na"_s})
            schoeller->Params()->AddParam(u"$WAS:"_s + ion.toUpper() + u'$', ion);
        schoeller->SetStartOnAxis(c.StartOnAxis);
        schoeller->SetEndOnAxis(c.EndOnAxis);
        schoeller->SetXAxis();
        TWClass_ValueAxisParams& x = *schoeller->XAxis();
        EXPECT_EQ(x.UserVon(), 0.0);
        EXPECT_EQ(x.UserBis(), c.UpperBound);
        // One main division per step, so that each category lies on a division.
        EXPECT_EQ(x.AnzahlHaupt(), c.UpperBound);
        EXPECT_FALSE(x.LogScale());
        schoeller->PrepareCategoriesLabels();
        const std::vector<TLabel> labels = Labels(x);
        // The loop indexes Expected by the label count, so unequal sizes must end the test first.
        ASSERT_EQ(labels.size(), c.Expected.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            EXPECT_EQ(labels[i].Caption, c.Expected[i].Caption) << i;
            // Positions are kept with six decimals.
            EXPECT_NEAR(labels[i].Value, c.Expected[i].Value, 1e-5) << i;
        }
    }
}

TEST(SchoellerChart, AnswersTheSeriesBuilder)
{
    auto schoeller = TW_Borlex::CreateRoot<TWClass_WDChartSchoeller>();
    schoeller->Params()->AddParam(u"$WAS:CA$"_s, u"Ca"_s);
    schoeller->Params()->AddParam(u"$WAS:MG$"_s, QString());
    IMesdataSchoellerChart& chart = *schoeller;
    EXPECT_EQ(chart.ParamCount(), 2);
    EXPECT_EQ(chart.ParamFormula(1), u"$WAS:MG$"_s);
    // Index 2 is one past the last parameter and yields an empty formula.
    EXPECT_TRUE(chart.ParamFormula(2).isEmpty());
    chart.SetParamRuntimeValue(0, 3.5);
    // No parameter has index 5: the call must be harmless and leave the 3.5 of parameter 0 alone.
    chart.SetParamRuntimeValue(5, 1.0);
    EXPECT_EQ(schoeller->Params()->Param(0)->RuntimeValue, 3.5);
    EXPECT_TRUE(chart.StartOnAxis());
    // The line break goes between entries only, with none after the last.
    chart.AppendProtokoll(u"a"_s);
    chart.AppendProtokoll(u"b"_s);
    EXPECT_EQ(schoeller->Protokoll, u"a\nb"_s);
    chart.ClearProtokoll();
    EXPECT_TRUE(schoeller->Protokoll.isEmpty());
    // Added with an empty title, this parameter shows its formula as its name.
    EXPECT_EQ(schoeller->Params()->Param(1)->GetUserClassName(), u"$WAS:MG$"_s);
}
