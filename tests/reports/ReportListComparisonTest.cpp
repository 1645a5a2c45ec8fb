// The list comparison of a calculated report: its parameters by hand or built from the element's
// numeric programme fields, and the rows the measurement data list compares with them.
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "ReportTestSupport.h"
#include "TW_TestObjectFrame.h"

#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "reports/calculated/TCalculatedKinds.h"
#include "reports/calculated/TW_ListComparison.h"
#include "reports/calculated/TW_ReportStat.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/definition/TW_ReportCols.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "reports/definition/TW_Report.h"
#include "reports/element/TW_DrawReport.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MesdataListTestSupport;

namespace ReportListComparisonTest {

const QString Point = u"PRJ0010042BOH000"_s;

// A water data type "WAN" (NO3 in g/l, CA, the text field "NOTE"), its list "EXAMPLE" / "Class I"
// with NO3 at 10 mg/l, as the system's description and the frame's.
class ReportListComparison : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Description = NewDescription();
        Water = AddDataType(*Description, u"WAN"_s, {u"NO3"_s, u"CA"_s, u"NOTE:C"_s});
        Water->MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s)->SetField_Unit(u"g/l"_s);
        TWClass_CompList& list = *Water->CompareLists()->AddGroup(u"EXAMPLE"_s)->CompLists()->AddList(u"Class I"_s);
        auto* limit = list.CompListFields()->AddClassToCollection<TWClass_CompListField>();
        limit->Field()->AssignClass(Water->MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s));
        limit->Field()->SetField_Unit(u"mg/l"_s);
        limit->SetValue(10.0);
        auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        system->AssignClass(Description.get());
        if (SystemMeasurementDescription()) {
            FPrevious = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
            FPrevious->AssignClass(SystemMeasurementDescription());
        }
        SetSystemMeasurementDescription(std::move(system));

        Graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
        Frame = Graphic->GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
        Frame->DATA_GetMesData()->InitalizeMeasurementDescription(*Description, QString());
        Report = Frame->Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
        TWClass_Report& definition = *Report->Report();
        definition.SetReportType(TGrfReportType::grfrp_calculated);
        definition.SetCalcReportType(TGrfCalcReportType::grfcrp_ListCompare);
        Comparison = dynamic_cast<TWClass_ListComparison*>(definition.ListComparison());
        ASSERT_NE(Comparison, nullptr);
        Comparison->Base()->SetDataType(u"WAN"_s);
        Comparison->Base()->SetListGroup(u"EXAMPLE"_s);
        Comparison->Base()->SetListname(u"Class I"_s);
        Source.INVIDType = 1;
        Source.INVIDList = {Point};
        Source.DATTYPESList = {u"WAN"_s};
    }

    void TearDown() override { SetSystemMeasurementDescription(std::move(FPrevious)); }

    QStringList Names() const
    {
        QStringList names;
        for (qsizetype i = 0; i < Comparison->ParamCount(); ++i)
            names.append(Comparison->ParameterName(i));
        return names;
    }

    // The comparison fields (by name) of every row the measurement data list writes.
    QStringList Compare(const QStringList& fields)
    {
        auto result = TW_Borlex::CreateRoot<TWClass_Table>();
        Frame->DATA_GetMesData()->CalcLV(Source, *Comparison, *result);
        return Rows(*result, fields);
    }

    std::unique_ptr<TWClass_MeasurementDescription> Description;
    TWClass_MeasurementDataType* Water = nullptr;
    std::unique_ptr<TWClass_Graphic> Graphic;
    TW_TestObjectFrame* Frame = nullptr;
    TWClass_DrawReport* Report = nullptr;
    TWClass_ListComparison* Comparison = nullptr;
    TMesdataSeriesSource Source;

private:
    std::unique_ptr<TWClass_MeasurementDescription> FPrevious;
};

// An automatic list over an empty programme takes the numeric fields of the data type, each with
// the shared settings; changing a shared display option changes every built parameter.
TEST_F(ReportListComparison, TheAutomaticListTakesTheNumericFieldsWithTheSharedSettings)
{
    ASSERT_EQ(Comparison->Base()->ParameterSourceType(), pms_Auto);
    Comparison->AutoParams()->SetSensitivity(80);
    Comparison->CheckAutoParams();
    EXPECT_EQ(Names(), (QStringList{u"WAN:NO3"_s, u"WAN:CA"_s}));
    for (qsizetype i = 0; i < Comparison->ParamCount(); ++i) {
        EXPECT_EQ(Comparison->Sensitivity(i), 80);
        EXPECT_EQ(Comparison->ViewOptNILParam(i), lcmpDisplayNILParam);
    }
    Comparison->AutoParams()->SetViewOptNILParam(lcmpNoDisplayNILParam);
    Comparison->AutoParams()->SetViewOptListParam(lcmpExceeding_only);
    for (qsizetype i = 0; i < Comparison->ParamCount(); ++i) {
        EXPECT_EQ(Comparison->ViewOptNILParam(i), lcmpNoDisplayNILParam) << i;
        EXPECT_EQ(Comparison->ViewOptListParam(i), lcmpExceeding_only) << i;
    }
    // A hand-made list is left as it is.
    Comparison->Base()->SetParameterSourceType(pms_Manuell);
    Comparison->ManualParams()->AddParam(u"WAN:NOTE"_s);
    Comparison->CheckAutoParams();
    EXPECT_EQ(Names(), QStringList{u"WAN:NOTE"_s});
}

// 0.012 g/l against 10 mg/l at 80 % sensitivity: 12 mg/l, 120 %, factor 1.2, threshold 8; a value
// of 0 has no percent or factor but its threshold and sensitivity.
TEST_F(ReportListComparison, AValueIsComparedInTheListsUnit)
{
    AddLoaded(*Frame->DATA_GetMesData(), *Water, Point, u"S1"_s, u"01.02.2020"_s, {{u"NO3"_s, u"0.012"_s}});
    AddLoaded(*Frame->DATA_GetMesData(), *Water, Point, u"S2"_s, u"02.02.2020"_s, {{u"NO3"_s, u"0"_s}});
    Comparison->AutoParams()->SetSensitivity(80);
    Comparison->CheckAutoParams();
    EXPECT_EQ(Compare({u"%MESPARAMSHORT"_s, u"%MESVALUE"_s, u"%MESPERCENT"_s, u"%MESFACTOR"_s,
                       u"%LISTVALUESENS"_s, u"%SENSITIVITY"_s, u"%LISTPARAMUNIT"_s}),
              (QStringList{u"NO3|12.00|120.00|1.20|8.00|80|mg/l"_s, u"NO3|0|||8.00|80|mg/l"_s}));
    EXPECT_EQ(Comparison->Params()->Param(0)->ListValue, 10.0);
    EXPECT_EQ(Comparison->Params()->Param(0)->ListValueUnit, u"mg/l"_s);
}

// A comparison with a list that has no limit for a parameter leaves the parameter the limit it had;
// a new parameter has none.
TEST_F(ReportListComparison, AParameterWithoutLimitInTheListKeepsItsLimit)
{
    TWClass_CompList& other = *Water->CompareLists()->Group(0)->CompLists()->AddList(u"Class II"_s);
    auto* limit = other.CompListFields()->AddClassToCollection<TWClass_CompListField>();
    limit->Field()->AssignClass(Water->MESPARAM_DATTYPE_FindFieldDef(u"CA"_s));
    limit->SetValue(50.0);
    auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    system->AssignClass(Description.get());
    SetSystemMeasurementDescription(std::move(system));
    Comparison->Base()->SetParameterSourceType(pms_Manuell);
    Comparison->ManualParams()->AddParam(u"WAN:NO3"_s);
    Comparison->ManualParams()->AddParam(u"WAN:CA"_s);
    AddLoaded(*Frame->DATA_GetMesData(), *Water, Point, u"S1"_s, u"01.02.2020"_s,
              {{u"NO3"_s, u"0.012"_s}, {u"CA"_s, u"60"_s}});
    EXPECT_EQ(Comparison->ListValue(1), -1.0);
    Compare({u"%MESPARAMSHORT"_s});
    EXPECT_EQ(Comparison->ListValue(0), 10.0);
    EXPECT_EQ(Comparison->ListValue(1), -1.0);
    Comparison->Base()->SetListname(u"Class II"_s);
    Compare({u"%MESPARAMSHORT"_s});
    EXPECT_EQ(Comparison->ListValue(0), 10.0);
    EXPECT_EQ(Comparison->ListValueUnit(0), u"mg/l"_s);
    EXPECT_EQ(Comparison->ListValue(1), 50.0);
}

// Only exceeding values, without parameters missing from the list: CA (no limit) and values at or
// below the threshold write nothing.
TEST_F(ReportListComparison, OnlyExceedingValuesOfListedParameters)
{
    AddLoaded(*Frame->DATA_GetMesData(), *Water, Point, u"S1"_s, u"01.02.2020"_s,
              {{u"NO3"_s, u"0.008"_s}, {u"CA"_s, u"50"_s}});
    AddLoaded(*Frame->DATA_GetMesData(), *Water, Point, u"S2"_s, u"02.02.2020"_s,
              {{u"NO3"_s, u"0.0081"_s}, {u"CA"_s, u"60"_s}});
    Comparison->AutoParams()->SetSensitivity(80);
    Comparison->CheckAutoParams();
    EXPECT_EQ(Compare({u"%MESPARAMSHORT"_s}), (QStringList{u"NO3"_s, u"CA"_s, u"NO3"_s, u"CA"_s}));
    Comparison->AutoParams()->SetViewOptListParam(lcmpExceeding_only);
    Comparison->AutoParams()->SetViewOptNILParam(lcmpNoDisplayNILParam);
    EXPECT_EQ(Compare({u"%MESPARAMSHORT"_s, u"%MESVALUE"_s}), QStringList{u"NO3|8.10"_s});
}

// A comparison stored before the parameter source existed keeps its hand-made list; saved and
// loaded again a comparison is what it was, byte for byte.
TEST_F(ReportListComparison, AnOldComparisonKeepsItsHandMadeList)
{
    auto stored = TW_Borlex::CreateRoot<TWClass_ListComparison>();
    stored->Base()->SetDataType(u"WAN"_s);
    stored->ManualParams()->AddParam(u"WAN:NO3"_s)->SetSensitivity(70);
    auto copy = TW_Borlex::CreateRoot<TWClass_ListComparison>();
    copy->LoadFromBytes(stored->SaveToBytes());
    EXPECT_EQ(copy->Base()->ParameterSourceType(), pms_Auto);
    EXPECT_EQ(copy->SaveToBytes(), stored->SaveToBytes());
    stored->Base()->FreeObject(TWClass_ListComparisonBase::PropParameterSourceType);
    auto old = TW_Borlex::CreateRoot<TWClass_ListComparison>();
    old->LoadFromBytes(stored->SaveToBytes());
    EXPECT_EQ(old->Base()->ParameterSourceType(), pms_Manuell);
    ASSERT_EQ(old->ParamCount(), 1);
    EXPECT_EQ(old->ParameterName(0), u"WAN:NO3"_s);
    EXPECT_EQ(old->Sensitivity(0), 70);
}

// In a layout the statistic and the list comparison fill the report element with their rows for
// the frame object's samples, one cell per column macro.
TEST_F(ReportListComparison, TheElementShowsTheRowsOfBothKinds)
{
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    TWClass_Table& samples = *borehole->TABLES_TableNeeded(u"BHSAMPLE"_s);
    AddTestRecord(samples, {QString(), u"1"_s, u"PRJ0010042PRB001"_s, u"1.5"_s, u"2"_s, u"P1"_s});
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    loaded->Initialize(borehole.release(), false, QString());
    Frame->SetFirstObject(std::move(loaded));
    Frame->ObjectCount = 1;
    for (const auto& [date, value] : {std::pair{u"05.03.2019"_s, u"0.004"_s}, std::pair{u"10.09.2019"_s, u"0.012"_s}})
        AddLoaded(*Frame->DATA_GetMesData(), *Water, u"PRJ0010042PRB001"_s, u"S1"_s, date, {{u"NO3"_s, value}});
    TWClass_Report& definition = *Report->Report();
    definition.ReportDataSource()->SetDataSource(u"->SMPREP"_s);
    ReportTestSupport::SetColumns(*definition.ReportCols(), {300, 300, 300});
    InstallCalculatedReportKinds();
    const auto texts = [&](const QStringList& macros) {
        for (qsizetype c = 0; c < macros.size(); ++c)
            definition.ReportCols()->Column(c)->TextParams()->SetText(macros[c]);
        Report->CreateElementPictures();
        return Report->GraphicDrawReport ? ReportTestSupport::LineTexts(*Report->GraphicDrawReport) : QStringList();
    };
    const QStringList comparison = texts({u"$%MESPARAMSHORT$"_s, u"$%MESVALUE$"_s, u"$%MESPERCENT$"_s});
    definition.SetCalcReportType(TGrfCalcReportType::grfcrp_Statistic);
    auto* statistic = dynamic_cast<TWClass_ReportStat*>(definition.ReportStat());
    ASSERT_NE(statistic, nullptr);
    statistic->SetParameterSourceType(pms_Manuell);
    statistic->ManuellParams()->AddParam(u"WAN:NO3"_s);
    const QStringList rows = texts({u"$%MESPARAMSHORT$"_s, u"$%MESPARAMCOUNT$"_s, u"$%MESPARAMMAX$"_s});
    RemoveCalculatedReportKinds();
    EXPECT_EQ(comparison, (QStringList{u"NO3|4.00|40.00"_s, u"NO3|12.00|120.00"_s}));
    // The statistic writes the maximum with the parameter's two display decimals, the column
    // shows the result field's four.
    EXPECT_EQ(rows, QStringList{u"NO3|2|0.0100"_s});
}

} // namespace ReportListComparisonTest
