/*
 * Checks the settings objects behind a chart without drawing one: the defaults of new charts and
 * series, the renaming of frame queries, the tests for whether a chart is defined, the value range
 * over a series' point table, and saving and loading. Each test creates its own root object and
 * reads results back through the accessors, so the tests share no model data. The exception is the
 * process-wide chart type source, which one test installs and removes again.
 */
#include "BorlexTestSupport.h"

#include "charts/hooks/TChartsHooks.h"
#include "charts/model/TW_DiagParams.h"
#include "charts/model/TW_WDChart.h"
#include "charts/model/TW_WDChartRose.h"
#include "charts/model/TW_WDChartSeries.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_Property.h"
#include "logs/params/TW_AngleParam.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

TEST(ChartModel, NewChartAndNewSeries)
{
    auto params = TW_Borlex::CreateRoot<TWClass_WDChartParams>();
    ASSERT_NE(params->WDChart(), nullptr);
    EXPECT_EQ(params->WDChart()->ChartType(), wdtTimeLine);
    ASSERT_NE(params->Series(), nullptr);
    EXPECT_EQ(params->Series()->Count(), 0);
    EXPECT_TRUE(params->GetFrameQueryName().isEmpty());
    EXPECT_EQ(params->WDChart()->RoseChart(), nullptr);
    // Every ion diagram holds its 22 analysis values.
    EXPECT_EQ(params->WDChart()->PiperChart()->Params()->Count(), 22);
    EXPECT_EQ(params->WDChart()->DurovChart()->Params()->Count(), 22);
    EXPECT_EQ(params->WDChart()->GeneseChart()->Params()->Count(), 22);

    TWClass_WDChartSerie* serie = params->Series()->AddSerie();
    ASSERT_NE(serie->DataSource(), nullptr);
    EXPECT_EQ(serie->DataSource()->DataSourceType(), 8);
    EXPECT_EQ(serie->DataSource()->QueryName(), u"->UTQREP"_s);
    EXPECT_EQ(serie->DataSource()->SampleNumber(), 1);
    EXPECT_TRUE(serie->ShowInLegend());
    EXPECT_EQ(serie->GetUserClassName(), u"Series"_s);
    // The name comes from the series' data source: the same call gave an empty string above, while
    // there was no series.
    EXPECT_EQ(params->GetFrameQueryName(), u"->UTQREP"_s);
    // The help of the series' pages and their change message.
    EXPECT_EQ(serie->HelpClassID(), 629);
    EXPECT_EQ(serie->DataSource()->HelpClassID(), 648);
    EXPECT_EQ(serie->PointLabel()->HelpClassID(), 660);
    EXPECT_EQ(serie->LineConnection()->HelpClassID(), 4779);
    EXPECT_EQ(serie->XYSeriesParameters()->HelpClassID(), 8760);
    EXPECT_EQ(serie->ClassChangeMsg(), 203);
    EXPECT_EQ(params->WDChart()->PiperChart()->ClassChangeMsg(), 203);
    // The grain defaults also reach a series that already exists: its data source type goes from 8
    // to 9.
    params->Series()->SetGrainDefaults();
    EXPECT_EQ(serie->DataSource()->DataSourceType(), 9);

    // The chart type of the settings, as the text options of chart templates ask it.
    TChartsHooks::Install();
    params->WDChart()->SetChartType(wdtPiper);
    EXPECT_EQ(TWO_ChartTypeSource::Current().GetChartType(*params), wdtPiper);
    // The installed source answers by the object it is asked with: the chart parameters give
    // Piper, a series gives unknown.
    EXPECT_EQ(TWO_ChartTypeSource::Current().GetChartType(*serie), wdtUnknown);
    // The source outlives this test, so it has to be removed here. The checks since the
    // installation are EXPECTs, which do not return on failure, so this line is reached even when
    // one of them fails.
    TChartsHooks::Remove();
    EXPECT_EQ(TWO_ChartTypeSource::Current().GetChartType(*params), wdtUnknown);
}

TEST(ChartModel, RenamingAFrameQuery)
{
    auto series = TW_Borlex::CreateRoot<TWClass_WDChartSeries>();
    // The names differ in the blank after the arrow and in what follows Q1, so a rename that
    // matched by prefix would wrongly turn "-> Q10" into "-> Q20".
    const QStringList names{u"-> Q1"_s, u"->Q1"_s, u"-> Q10"_s, u"->UTQREP"_s, u"-> Other"_s};
    for (const QString& name : names)
        series->AddSerie()->DataSource()->SetQueryName(name);
    QStringList listed;
    series->DATA_HandleFrameQueryNames(u"Q1"_s, u"Q2"_s, &listed);
    QStringList now;
    for (qsizetype i = 0; i < series->Count(); ++i)
        now.append(series->Serie(i)->DataSource()->QueryName());
    EXPECT_EQ(now, (QStringList{u"-> Q2"_s, u"->Q1"_s, u"-> Q10"_s, u"->UTQREP"_s, u"-> Other"_s}));
    // The list shows the names after the rename, hence Q2 and not Q1. Names written without the
    // blank, "->Q1" and "->UTQREP", are neither renamed nor listed.
    EXPECT_EQ(listed, (QStringList{u"-> Q2"_s, u"-> Q10"_s, u"-> Other"_s}));

    // An empty old name changes nothing and lists every "-> " name.
    listed.clear();
    series->DATA_HandleFrameQueryNames(QString(), u"X"_s, &listed);
    EXPECT_EQ(listed, (QStringList{u"-> Q2"_s, u"-> Q10"_s, u"-> Other"_s}));
    EXPECT_EQ(series->Serie(0)->DataSource()->QueryName(), u"-> Q2"_s);
}

TEST(ChartModel, DefinedCharts)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChart>();
    TWClass_WDChartTriangle* triangle = chart->Triangle();
    triangle->Edge(1)->SetFormula(u"$WAS:CA$"_s);
    triangle->Edge(2)->SetFormula(u"$WAS:MG$"_s);
    // A formula of blanks counts as empty, so two real corners and this one do not make a defined
    // triangle.
    triangle->Edge(3)->SetFormula(u"  "_s);
    EXPECT_FALSE(triangle->EdgesDefined());
    triangle->Edge(3)->SetFormula(u"$WAN:NA$"_s);
    EXPECT_TRUE(triangle->EdgesDefined());
    QStringList prefixes{u"OLD"_s};
    triangle->GetUsedDatTypes(prefixes);
    // The call replaces what the list held, so "OLD" is gone, and a prefix used by two corners,
    // here WAS, appears once.
    EXPECT_EQ(prefixes, (QStringList{u"WAS"_s, u"WAN"_s}));
    EXPECT_EQ(triangle->Edge(1)->GetUserClassName(), u"Left corner"_s);
    triangle->Edge(2)->SetTitle(u"Mg"_s);
    EXPECT_EQ(triangle->Edge(2)->GetUserClassName(), u"Upper corner  (Mg)"_s);

    TWClass_WDChartXY* xy = chart->XYChart();
    xy->YParameter()->SetFormula(u"$WAS:PH$"_s);
    EXPECT_FALSE(xy->AxisDefined());
    // Categories built from the records stand in for the missing X formula, so the Y formula alone
    // now defines the axes.
    xy->XParameter()->SetRecordsBuildXCategories(true);
    EXPECT_TRUE(xy->AxisDefined());
    // The category setting is not enough: the chart still has its initial type, and the answer
    // changes once the type is XY.
    EXPECT_FALSE(chart->IsXYCategoriesChart());
    chart->SetChartType(wdtXY);
    EXPECT_TRUE(chart->IsXYCategoriesChart());
    EXPECT_FALSE(chart->IsXYCategoriesDistanceChart());
    xy->XParameter()->SetDistanceFormula(u"$WAS:DIST$"_s);
    EXPECT_TRUE(chart->IsXYCategoriesDistanceChart());
    EXPECT_EQ(xy->XAxis()->GetUserClassName(), u"X-axis"_s);
    EXPECT_EQ(xy->YAxis()->GetUserClassName(), u"Y-axis"_s);

    xy->XParameter()->SetFormula(u"$>DS:Level$"_s);
    xy->YParameter()->SetFormula(u"$>DS:Temperature$ + $>DS:Level$"_s);
    EXPECT_TRUE(chart->IsDataSeqXYChart());
    EXPECT_TRUE(chart->IsBasedOnBorlexObjectChart());
    EXPECT_FALSE(chart->IsDynamicMeasurementDataXYChart());
    QStringList sequences;
    xy->XParameter()->GetDataSequenceNames(sequences);
    xy->YParameter()->GetDataSequenceNames(sequences);
    // Both calls add to the same list, unlike the prefixes of the triangle above. Level occurs in
    // the X and the Y formula but is listed once.
    EXPECT_EQ(sequences, (QStringList{u"Level"_s, u"Temperature"_s}));

    // A stored type beyond the known ones reads as unknown and keeps its byte.
    chart->SetPVByte(TWClass_WDChart::PropChartType, 200);
    EXPECT_EQ(chart->ChartType(), wdtUnknown);
    EXPECT_EQ(chart->ChartTypeByte(), 200);
}

TEST(ChartModel, PointsOfASeries)
{
    auto serie = TW_Borlex::CreateRoot<TWClass_WDChartSerie>();
    // Without records the range must come out as 0 to 0, not as leftover start values of a search.
    serie->CalculateDataMinMax(1);
    EXPECT_EQ(serie->DataMinValue, 0.0);
    EXPECT_EQ(serie->DataMaxValue, 0.0);
    TWClass_Table& pictures = *serie->Pictures();
    for (const QString& name : {u"X"_s, u"Y"_s, u"X2"_s, u"Y2"_s})
        pictures.TableStructure()->FieldDefs()->AddField(name, u"N"_s, 2, 10);
    const QList<QStringList> rows = {{u"7"_s, u"2.5"_s, u"1"_s, u"9"_s},
                                     {u"3"_s, u"-1"_s, u"4"_s, u"0.5"_s},
                                     {u"5"_s, u"4"_s, u"2"_s, u"3"_s}};
    for (const QStringList& row : rows) {
        TWClass_Record* record = pictures.AppendRecord();
        for (qsizetype i = 0; i < row.size(); ++i)
            record->SetValue(i, row[i]);
    }
    EXPECT_TRUE(serie->Pictures()->RecordCount() == 3);
    serie->CalculateDataMinMax(1);
    // Column 1 holds 2.5, -1 and 4. The 7 in column 0 and the 9 in column 3 must not count.
    EXPECT_EQ(serie->DataMinValue, -1.0);
    EXPECT_EQ(serie->DataMaxValue, 4.0);
    // A Schoeller series: its values in every second column.
    serie->CalculateDataMinMaxSchoeller(1, 2);
    EXPECT_EQ(serie->DataMinValue, -1.0);
    // Starting at column 1 in steps of 2 takes columns 1 and 3, so the 9 of the first row becomes
    // the maximum while -1 stays the minimum.
    EXPECT_EQ(serie->DataMaxValue, 9.0);
    // This overwrites column 0 with the record's position counted from 1: 7, 3, 5 become 1, 2, 3.
    serie->CalculateXRecordCategories();
    for (int32_t r = 0; r < 3; ++r)
        EXPECT_EQ(pictures.GetRecord(r)->GetValueReal(0), r + 1.0);
}

TEST(ChartModel, AStoredRoseChartIsKeptAndWrittenBack)
{
    auto chart = TW_Borlex::CreateRoot<TWClass_WDChart>();
    TBorlexStream saved;
    chart->SaveBorlexClassToStream(saved);
    QByteArray bytes = saved.Data();
    // The chart's own record: marker 1, ident, class 240, item count; a rose record is added to
    // its items as an older file holds it.
    qsizetype at = -1;
    // The bound keeps the read of the fourth byte inside the data. The cast is needed because a
    // plain char may be signed, and 240 would then compare as -16.
    for (qsizetype i = 0; i + 3 < bytes.size(); ++i)
        if (bytes[i] == 1 && static_cast<uint8_t>(bytes[i + 2]) == 240 && bytes[i + 3] == 0) {
            at = i;
            break;
        }
    // Must stop the test here, since the count is read and written at an offset from this
    // position.
    ASSERT_GE(at, 0);
    int32_t count = 0;
    std::memcpy(&count, bytes.constData() + at + 4, sizeof count);
    ++count;
    // The raised count has to match the record appended below, or the loader would not expect the
    // extra item. It is copied bytewise because its offset need not be aligned for an int32_t.
    std::memcpy(bytes.data() + at + 4, &count, sizeof count);
    // A rose as it is written, under the chart's ident 11.
    auto stored = TW_Borlex::CreateRoot<TWClass_WDChartRose>();
    stored->AngleParam()->SetFormula(u"$WIN:DIR$"_s);
    stored->ValueParam()->SetTitle(u"Wind 2023"_s);
    TBorlexStream roseStream;
    stored->SaveBorlexClassToStream(roseStream);
    QByteArray rose = roseStream.Data();
    ASSERT_EQ(rose[0], 1);
    // The rose was saved as a root object, so its ident byte is replaced by the one under which
    // the chart looks for its rose child.
    rose[1] = char(TWClass_WDChart::PropRoseChart);
    bytes.append(rose);

    TBorlexStream file;
    file.SetData(bytes);
    auto loaded = TW_Borlex::CreateRoot<TWClass_WDChart>();
    loaded->LoadBorlexClassFromStream(file);
    // The typed accessor still gives null after loading; the stored rose is reached only as a
    // child object under its ident.
    EXPECT_EQ(loaded->RoseChart(), nullptr);
    const auto* kept = dynamic_cast<const TWClass_WDChartRose*>(loaded->GetChildObject(TWClass_WDChart::PropRoseChart));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->AngleParam()->Formula(), u"$WIN:DIR$"_s);
    EXPECT_EQ(kept->ValueParam()->Title(), u"Wind 2023"_s);
    TBorlexStream written;
    loaded->SaveBorlexClassToStream(written);
    EXPECT_TRUE(written.Data().contains(rose));
    // Together with the unchanged rose bytes, the equal size shows that the round trip neither
    // drops an item nor adds one.
    EXPECT_EQ(written.Data().size(), bytes.size());

    // A new chart has none.
    EXPECT_EQ(chart->GetChildObject(TWClass_WDChart::PropRoseChart), nullptr);
}
