// The annual statistic of a calculated report: its stored settings, the period it selects and the
// sheet of years against months that a layout's report element shows.
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "ReportTestSupport.h"
#include "TW_TestObjectFrame.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Dates.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_PreSelection.h"
#include "querymodel/TW_Selector.h"
#include "querymodel/TW_Selectors.h"
#include "reports/calculated/TCalculatedKinds.h"
#include "reports/calculated/TW_ReportYearStat.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/tables/TW_Table.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MesdataListTestSupport;

namespace ReportYearStatisticTest {

double Date(const QString& dmy)
{
    return Ext_StrToDateDMY(dmy);
}

// A stored start month outside the twelve months loads as January.
TEST(ReportYearStatistic, AStartMonthOutsideTheYearLoadsAsJanuary)
{
    for (const uint8_t stored : {uint8_t(13), uint8_t(0), uint8_t(255)}) {
        auto original = TW_Borlex::CreateRoot<TWClass_ReportYearStat>();
        original->SetStartMonth(stored);
        auto loaded = TW_Borlex::CreateRoot<TWClass_ReportYearStat>();
        loaded->LoadFromBytes(original->SaveToBytes());
        EXPECT_EQ(loaded->StartMonth(), 1) << int(stored);
    }
    auto original = TW_Borlex::CreateRoot<TWClass_ReportYearStat>();
    original->SetStartMonth(11);
    auto loaded = TW_Borlex::CreateRoot<TWClass_ReportYearStat>();
    loaded->LoadFromBytes(original->SaveToBytes());
    EXPECT_EQ(loaded->StartMonth(), 11);
    EXPECT_EQ(loaded->SaveToBytes(), original->SaveToBytes());
}

// The rows are captioned by their January only when the year starts after January.
TEST(ReportYearStatistic, OnlyAYearStartingAfterJanuaryIsCaptionedByItsJanuary)
{
    auto statistic = TW_Borlex::CreateRoot<TWClass_ReportYearStat>();
    statistic->SetYearCaptionJan(true);
    EXPECT_FALSE(statistic->CheckYearCaptionJan());
    statistic->SetStartMonth(11);
    EXPECT_TRUE(statistic->CheckYearCaptionJan());
    statistic->SetYearCaptionJan(false);
    EXPECT_FALSE(statistic->CheckYearCaptionJan());
}

// The automatic period selects nothing; a user range becomes one condition on the sample date.
TEST(ReportYearStatistic, AUserRangeBecomesOneSelectorOnTheSampleDate)
{
    auto statistic = TW_Borlex::CreateRoot<TWClass_ReportYearStat>();
    statistic->SetUserRangeStart(Date(u"01.01.2020"_s));
    statistic->SetUserRangeEnd(Date(u"01.01.2021"_s));
    EXPECT_EQ(statistic->CreatePreSelection()->Selectors()->Count(), 0);
    statistic->SetUserRange(true);
    const std::unique_ptr<TWClass_PreSelection> range = statistic->CreatePreSelection();
    ASSERT_EQ(range->Selectors()->Count(), 1);
    EXPECT_EQ(range->Selectors()->Item(0)->ExpressionMacro(),
              u"($SMPDATE$>='20200101') AND ($SMPDATE$<='20210101')"_s);
}

// A new statistic covers the current calendar year; its layout has the stated defaults.
TEST(ReportYearStatistic, ANewStatisticHasItsDefaults)
{
    auto statistic = TW_Borlex::CreateRoot<TWClass_ReportYearStat>();
    const QDate today = QDate::currentDate();
    EXPECT_EQ(Ext_DateToStrDMY(statistic->UserRangeStart()),
              QDate(today.year(), 1, 1).toString(u"dd.MM.yyyy"_s));
    EXPECT_EQ(Ext_DateToStrDMY(statistic->UserRangeEnd()),
              QDate(today.year() + 1, 1, 1).toString(u"dd.MM.yyyy"_s));
    EXPECT_FALSE(statistic->UserRange());
    EXPECT_EQ(statistic->StartMonth(), 1);
    const TWClass_ReportYearStatConfig& config = *statistic->Config();
    EXPECT_EQ(config.Decimals(), 2);
    EXPECT_EQ(config.MinCaption(), u"Min"_s);
    EXPECT_EQ(config.MaxCaption(), u"Max"_s);
    EXPECT_TRUE(config.Half1Caption().startsWith(u"1. "_s));
    EXPECT_TRUE(config.Half2Caption().startsWith(u"2. "_s));
    EXPECT_EQ(config.BasicCellWide(), 130);
    EXPECT_FALSE(config.SwitchMinMax());
    EXPECT_NE(statistic->Font(), nullptr);
}

// Every table prefix of the formula's macros once, behind the ones already listed.
TEST(ReportYearStatistic, TheFormulaNamesEachDataTypeOnce)
{
    auto statistic = TW_Borlex::CreateRoot<TWClass_ReportYearStat>();
    statistic->SetFormula(u"($WAN:NO3$ + $WAS:WASNN$) / $WAN:CA$ * 2"_s);
    QStringList dataTypes{u"GWL"_s};
    statistic->GetUsedDatTypes(dataTypes);
    EXPECT_EQ(dataTypes, (QStringList{u"GWL"_s, u"WAN"_s, u"WAS"_s}));
    statistic->SetFormula(u"$%ROWNUMBER$ + 1"_s);
    dataTypes.clear();
    statistic->GetUsedDatTypes(dataTypes);
    EXPECT_TRUE(dataTypes.isEmpty());
}

// In a layout the annual statistic of the frame object's samples shows a block per year and the
// closing block over all years; a user range leaves out the values outside it.
class ReportYearStatisticElement : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Description = NewDescription();
        Water = AddDataType(*Description, u"WAN"_s, {u"NO3"_s, u"CA"_s});
        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Frame = Graphic->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        Frame->DATA_GetMesData()->InitalizeMeasurementDescription(*Description, QString());
        Report = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
        std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
        AddTestRecord(*borehole->TABLES_TableNeeded(u"BHSAMPLE"_s),
                      {QString(), u"1"_s, Sample, u"1.5"_s, u"2"_s, u"P1"_s});
        auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
        loaded->Initialize(borehole.release(), false, QString());
        Frame->SetFirstObject(std::move(loaded));
        Frame->ObjectCount = 1;
        TWClass_Report& definition = *Report->Report();
        definition.SetReportType(TGrfReportType::grfrp_calculated);
        definition.SetCalcReportType(TGrfCalcReportType::grfcrp_YearStatistic);
        definition.ReportDataSource()->SetDataSource(u"->SMPREP"_s);
        Statistic = dynamic_cast<TWClass_ReportYearStat*>(definition.ReportYearStat());
        ASSERT_NE(Statistic, nullptr);
        Statistic->SetFormula(u"$WAN:NO3$"_s);
        Statistic->Config()->SetDecimals(1);
        for (const auto& [date, value] :
             {std::pair{u"05.03.2019"_s, u"4"_s}, std::pair{u"10.09.2019"_s, u"6"_s},
              std::pair{u"15.03.2020"_s, u"5"_s}})
            AddLoaded(*Frame->DATA_GetMesData(), *Water, Sample, u"S1"_s, date, {{u"NO3"_s, value}});
        InstallCalculatedReportKinds();
    }

    void TearDown() override { RemoveCalculatedReportKinds(); }

    QStringList Sheet()
    {
        Report->CreateElementPictures();
        return Report->GraphicDrawReport ? ReportTestSupport::LineTexts(*Report->GraphicDrawReport)
                                         : QStringList();
    }

    const QString Sample = u"PRJ0010042PRB001"_s;
    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* Water = nullptr;
    std::unique_ptr<TWClass_Graphic> Graphic;
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawReport* Report = nullptr;
    TWClass_ReportYearStat* Statistic = nullptr;
};

TEST_F(ReportYearStatisticElement, TheSheetHasABlockPerYearAndOneOverAllYears)
{
    const QStringList sheet = Sheet();
    ASSERT_EQ(sheet.size(), 12);
    // 2019: March 4, September 6; half years 4 and 6, mean 5, minimum 4, maximum 6.
    EXPECT_EQ(sheet[1], u"2019|||4.0||||||6.0|||"_s);
    EXPECT_TRUE(sheet[3].startsWith(u"|4.0|6.0|5.0|4.0|"_s)) << sheet[3].toStdString();
    EXPECT_EQ(sheet[5], u"2020|||5.0|||||||||"_s);
    // Over all years: March (4 + 5) / 2, September 6; the first half year 4.5, the mean 5.
    EXPECT_EQ(sheet[9], u"2019 - 2020|||4.5||||||6.0|||"_s);
    EXPECT_TRUE(sheet[11].startsWith(u"|4.5|6.0|5.0|4.0|"_s)) << sheet[11].toStdString();
    EXPECT_EQ(sheet[10].split(u'|').value(4), u"Min"_s);
}

TEST_F(ReportYearStatisticElement, AUserRangeLeavesOutTheOtherYears)
{
    Statistic->SetUserRange(true);
    Statistic->SetUserRangeStart(Date(u"01.01.2020"_s));
    Statistic->SetUserRangeEnd(Date(u"01.01.2021"_s));
    const QStringList sheet = Sheet();
    ASSERT_EQ(sheet.size(), 8);
    EXPECT_EQ(sheet[1], u"2020|||5.0|||||||||"_s);
    EXPECT_EQ(sheet[5], u"2020 - 2020|||5.0|||||||||"_s);
}

// Without the calculation (a tool that did not install it) or without values there is no sheet.
TEST_F(ReportYearStatisticElement, WithoutValuesThereIsNoSheet)
{
    Statistic->SetFormula(u"$WAN:CA$"_s);
    EXPECT_TRUE(Sheet().isEmpty()) << Sheet().join(u'\n').toStdString();
    Statistic->SetFormula(u"$WAN:NO3$"_s);
    RemoveCalculatedReportKinds();
    EXPECT_TRUE(Sheet().isEmpty());
}

} // namespace ReportYearStatisticTest
