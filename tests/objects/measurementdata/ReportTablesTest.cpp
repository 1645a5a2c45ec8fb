// Report tables: measured values compared against comparison lists, statistics per INVID and
// computed report columns.
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "TW_FakeMeasurementGraphics.h"

#include "foundation/text/Ext_Numbers.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_CompList.h"
#include "measurements/model/TW_CompListField.h"
#include "measurements/model/TW_CompListFields.h"
#include "measurements/model/TW_CompListGroup.h"
#include "measurements/model/TW_CompListGroups.h"
#include "measurements/model/TW_CompLists.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "objects/TW_BorlexObject.h"
#include "reports/definition/TW_GReportCell.h"
#include "reports/definition/TW_GReportCellDesign.h"
#include "reports/definition/TW_GReportCellDesigns.h"
#include "reports/definition/TW_GraphicCellDesign.h"
#include "reports/definition/TW_ReportCol.h"
#include "reports/element/TW_GReportCells.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace MesdataListTestSupport;

namespace ReportTablesTest {

// Most tests measure at Location; OtherLocation serves the statistics, which need a second INVID.
const QString Location = u"PRJ0010042BOH000"_s;
const QString OtherLocation = u"PRJ0010043BOH000"_s;

// The comparison fields behind the three sample fields: p is their first.
enum : int
{
    // The values are offsets from the column %MESPARAMLONG and follow the order of the columns in
    // the result. A new name in the middle shifts all those behind it.
    MesParamLong,
    MesParamShort,
    ListParamUnit,
    ListValue,
    MesValue,
    MesPercent,
    MesFactor,
    ListValueSens,
    Sensitivity,
    MesParamValue,
    MesParamUnit,
};

// The limits are not handed to the list directly. SetUp builds them in Description and installs a
// copy as the system description, from which the comparison takes them. That description is
// global, so TearDown has to put the previous one back.
class ReportTables : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Description = NewDescription();
        Water = AddDataType(*Description, u"W01"_s, {u"CA"_s, u"MG"_s, u"NO3"_s});
        // NO3 gets neither a unit nor a limit; the test of parameters without limit depends on
        // that.
        Water->MESPARAM_DATTYPE_FindFieldDef(u"CA"_s)->SetField_Unit(u"mg/l"_s);
        Water->MESPARAM_DATTYPE_FindFieldDef(u"MG"_s)->SetField_Unit(u"µg/l"_s);
        // The limits of list "I" of the group "Drinking water": CA 10 mg/l, MG 10000 µg/l.
        TWClass_CompList& list =
            *Water->CompareLists()->AddGroup(u"Drinking water"_s)->CompLists()->AddList(u"I"_s);
        for (const auto& [name, limit] : {std::pair{u"CA"_s, 10.0}, std::pair{u"MG"_s, 10000.0}}) {
            auto* field = list.CompListFields()->AddClassToCollection<TWClass_CompListField>();
            // The field of the comparison list takes over the unit together with the name. It is
            // separate from the parameter's own field, so a test can change one unit without the
            // other.
            field->Field()->AssignClass(Water->MESPARAM_DATTYPE_FindFieldDef(name));
            field->SetValue(limit);
        }
        // Copied only after the limits have been added. Later changes to Description do not reach
        // the system description, and the other way round.
        auto system = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
        system->AssignClass(Description.get());
        if (SystemMeasurementDescription()) {
            // A copy of the previous description is kept, since installing the new one replaces
            // it. If there was none, FPrevious stays null.
            FPrevious = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
            FPrevious->AssignClass(SystemMeasurementDescription());
        }
        SetSystemMeasurementDescription(std::move(system));
        List = TW_Borlex::CreateRoot<TWClass_MesdataInvidList>();
        List->InitalizeMeasurementDescription(*Description, QString());
        // These three names must match the data type, group and list built above, or no limit is
        // found.
        Comparison.DataTypeName = u"W01"_s;
        Comparison.Group = u"Drinking water"_s;
        Comparison.List = u"I"_s;
        Source.INVIDType = 1;
        Source.INVIDList = {Location};
        Source.DATTYPESList = {u"W01"_s};
    }

    // Restores what was there before SetUp, or null if there was nothing, so later tests do not
    // see these limits.
    void TearDown() override { SetSystemMeasurementDescription(std::move(FPrevious)); }

    void Sample(const QList<std::pair<QString, QString>>& values)
    {
        // Each call adds a record and none is replaced, although name and date are the same.
        // Calling it twice gives two rows to compare.
        AddLoaded(*List, *Water, Location, u"S1"_s, u"01.02.2020"_s, values);
    }

    // The comparison fields of each result row.
    QStringList Compare(const QList<int>& fields)
    {
        auto result = TW_Borlex::CreateRoot<TWClass_Table>();
        List->CalcLV(Source, Comparison, *result);
        // The position is looked up because the sample fields come first in the result. It is -1
        // when the result has no comparison fields.
        const qsizetype p = result->TableStructure()->FieldDefs()->FindFieldIndex(u"%MESPARAMLONG"_s);
        QList<int> columns;
        for (const int field : fields)
            columns.append(int(p) + field);
        // Columns computed from -1 are never used. An empty list can mean either that these fields
        // are missing or that no row was reported.
        return p < 0 ? QStringList() : Columns(*result, columns);
    }

    std::unique_ptr<TWClass_MeasurementDescription> Description;
    // Points into Description and is valid only as long as that lives.
    TWClass_MeasurementDataType* Water = nullptr;
    std::unique_ptr<TWClass_MesdataInvidList> List;
    TFakeListComparison Comparison;
    TMesdataSeriesSource Source;

private:
    std::unique_ptr<TWClass_MeasurementDescription> FPrevious;
};

TEST_F(ReportTables, AValueAboveItsLimitInPercentAndAsFactor)
{
    Sample({{u"CA"_s, u"12"_s}});
    Comparison.Params = {{u"W01:CA"_s, 100}};
    // 12 against a limit of 10 is 120 percent or a factor of 1.2. With a sensitivity of 100 the
    // lowered limit equals the limit itself.
    EXPECT_EQ(Compare({MesParamShort, ListValue, MesValue, MesPercent, MesFactor, ListValueSens, Sensitivity,
                       MesParamUnit}),
              QStringList{u"CA|10.00|12.00|120.00|1.20|10.00|100|mg/l"_s});
    // Percent and factor round half to even.
    Sample({{u"CA"_s, u"12.0025"_s}});
    // 12.0025 of 10 is 120.025 percent, halfway between two results, and goes to the even digit,
    // 120.02. The first row still comes from the sample with 12.
    EXPECT_EQ(Compare({MesPercent}), (QStringList{u"120.00"_s, u"120.02"_s}));
}

TEST_F(ReportTables, TheSensitivityLowersTheLimit)
{
    Sample({{u"CA"_s, u"9"_s}});
    Sample({{u"CA"_s, u"7"_s}});
    // A sensitivity of 80 lowers the limit from 10 to 8. The 9 is above that though below the full
    // limit, and the 7 is left out because only exceeding values are asked for.
    Comparison.Params = {{u"W01:CA"_s, 80, lcmpExceeding_only}};
    EXPECT_EQ(Compare({MesValue, ListValueSens}), QStringList{u"9.00|8.00"_s});
}

TEST_F(ReportTables, ParametersWithoutLimitOnlyWhenAsked)
{
    Sample({{u"SMPID"_s, u"7"_s}, {u"NO3"_s, u"3"_s}});
    Comparison.Params = {{u"W01:NO3"_s}, {u"W01:SMPID"_s}};
    // With the default option neither parameter gives a row, although both have values.
    EXPECT_EQ(Compare({MesParamShort}), QStringList());
    // The loop takes each parameter by reference; with a copy the option would be lost. The rows
    // then follow the order of Params, not that of the sample's values.
    for (TFakeListComparison::TParam& param : Comparison.Params)
        param.NILOption = lcmpDisplayNILParam;
    // A field that is no measurement parameter: its name twice, 4 decimals, no unit.
    EXPECT_EQ(Compare({MesParamLong, MesParamShort, ListValue, MesValue, MesParamUnit}),
              (QStringList{u"NO3|NO3||3.00|"_s, u"W01:SMPID|W01:SMPID||7.0000|"_s}));
}

TEST_F(ReportTables, ValuesAreComparedInTheUnitOfTheList)
{
    // MG is measured in µg/l, its limit is in µg/l; CA is compared in mg/l. A list unit other
    // than the parameter's converts the value.
    Sample({{u"CA"_s, u"15"_s}});
    // The limit is changed in the system description, where the comparison reads it. The parameter
    // in Description keeps mg/l.
    TWClass_CompListField* limit = SystemMeasurementDescription()
                                       ->COMPLIST_FindGroup(u"W01"_s, u"Drinking water"_s)
                                       ->CompLists()
                                       ->List(0)
                                       ->FIELD_Get(u"CA"_s);
    // Changing the unit does not convert the value, so the limit is set anew: 10000 µg/l are the
    // former 10 mg/l.
    limit->Field()->SetField_Unit(u"µg/l"_s);
    limit->SetValue(10000.0);
    Comparison.Params = {{u"W01:CA"_s, 100}};
    // The measured 15 mg/l become 15000 µg/l for the comparison, while the last two columns keep
    // the value and unit as measured.
    EXPECT_EQ(Compare({ListParamUnit, ListValue, MesValue, MesParamValue, MesParamUnit}),
              QStringList{u"µg/l|10000.00|15000.00|15.00|mg/l"_s});
}

TEST_F(ReportTables, StatisticsPerInvidOrMerged)
{
    AddLoaded(*List, *Water, Location, u"S1"_s, u"01.02.2020"_s, {{u"CA"_s, u"1"_s}});
    AddLoaded(*List, *Water, Location, u"S2"_s, u"02.02.2020"_s, {{u"CA"_s, u"2"_s}});
    AddLoaded(*List, *Water, OtherLocation, u"S3"_s, u"01.02.2020"_s, {{u"CA"_s, u"4"_s}});
    TFakeReportStatistic statistic;
    statistic.Field = u"W01:CA"_s;
    auto result = TW_Borlex::CreateRoot<TWClass_Table>();
    List->CalcStatistic(nullptr, 1, {Location, OtherLocation}, {u"W01"_s}, nullptr, QString(), statistic,
                        *result);
    // One result per INVID, beginning with the sum: 1 + 2 = 3 for the first location and 4 for the
    // second.
    EXPECT_EQ(statistic.Results, (QStringList{u"3|1"_s, u"4|4"_s}));
    // The results of the first run are removed so that the next comparison sees only the merged
    // one.
    statistic.Results.clear();
    statistic.Merge = true;
    List->CalcStatistic(nullptr, 1, {Location, OtherLocation}, {u"W01"_s}, nullptr, QString(), statistic,
                        *result);
    // Merged, the values of both locations form one series, and its sum is 1 + 2 + 4 = 7.
    EXPECT_EQ(statistic.Results, QStringList{u"7|4"_s});
}

TEST_F(ReportTables, AColumnOverSamplesTakesTheListedOnes)
{
    auto object = TestBorehole();
    TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    AddTestRecord(samples, {QString(), u"1"_s, u"PRJ0010042PRB001"_s, u"1.5"_s, u"2"_s, u"P1"_s});
    AddTestRecord(samples, {QString(), u"2"_s, u"PRJ0010042PRB002"_s, u"3.5"_s, u"4"_s, u"P2"_s});
    TFakeReportColumn column;
    column.TextMacro = u"Sample $INVNAME$"_s;
    column.Title = u"Samples"_s;
    TFakeReportCells cells;
    // The selection is made by INVID, not by position or name.
    const QStringList second{u"PRJ0010042PRB002"_s};
    // The macro is expanded once per selected record of the table, so P1 gives no cell.
    List->CalcGReportColumn(object.get(), samples, &second, column, 0, 1.0, cells);
    EXPECT_EQ(cells.Cells, QStringList{u"Sample P2"_s});
    EXPECT_TRUE(column.TitleTranslated);
    TFakeReportCells all;
    // A null pointer means no selection and takes every record. Separate cells keep the result of
    // the first call out of this one.
    List->CalcGReportColumn(object.get(), samples, nullptr, column, 0, 1.0, all);
    EXPECT_EQ(all.Cells, (QStringList{u"Sample P1"_s, u"Sample P2"_s}));
}

// A column of a table report computes into the cells of the rendered report, each cell with the
// design whose condition holds for it.
TEST_F(ReportTables, AReportColumnFillsTheReportsCellsWithTheirDesigns)
{
    auto object = TestBorehole();
    TWClass_Table& samples = *object->TABLES_TableNeeded(u"BHSAMPLE"_s);
    AddTestRecord(samples, {QString(), u"1"_s, u"PRJ0010042PRB001"_s, u"1.5"_s, u"2"_s, u"P1"_s});
    AddTestRecord(samples, {QString(), u"2"_s, u"PRJ0010042PRB002"_s, u"3.5"_s, u"4"_s, u"P2"_s});
    auto column = TW_Borlex::CreateRoot<TWClass_ReportCol>();
    column->TextParams()->SetText(u"$INVNAME$"_s);
    TWClass_GReportCellDesign* design = column->CellDesigns()->AddCellDesign();
    // The condition is tested on the finished text of the cell, which it reaches as %CELLTEXT. It
    // therefore holds for P2 and not for P1.
    design->SetCellConditionType(Tcdtype::tcd_resultcondition);
    design->SetCellTextFormat(0);
    design->SetCondition(u"$%CELLTEXT$ = 'P2'"_s);
    // The size serves as a mark by which the design is recognized on the cell below.
    design->Font()->SetFontSize(33);
    auto cells = TW_Borlex::CreateRoot<TWClass_GReportCells>();
    // The column has to be bound to its cells before the calculation, which is also given the same
    // cells.
    column->BindResultCells(cells.get());
    List->CalcGReportColumn(object.get(), samples, nullptr, *column, 0, 1.0, *cells);
    // The cells are declared after the column and destroyed before it, so the binding is removed
    // while both still exist.
    column->BindResultCells(nullptr);
    // The cells are accessed by index below, so a wrong count must end the test here.
    ASSERT_EQ(cells->Count(), 2);
    EXPECT_EQ(cells->Cell(0)->CellText(), u"P1"_s);
    EXPECT_EQ(cells->Cell(1)->CellText(), u"P2"_s);
    // No condition holds for P1, and a cell without a matching design has none at all, not a
    // default one.
    EXPECT_EQ(cells->Cell(0)->CellDesign(), nullptr);
    ASSERT_NE(cells->Cell(1)->CellDesign(), nullptr);
    EXPECT_EQ(cells->Cell(1)->CellDesign()->Font()->FontSize(), 33);
}

} // namespace ReportTablesTest
