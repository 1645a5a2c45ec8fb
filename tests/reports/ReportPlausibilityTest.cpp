// The plausibility report: its rules checked on every record of a table, a message field per rule,
// shifted values of neighbouring records, and the records each presentation keeps.
#include "DatabaseTestServers.h"
#include "MesdataListTestSupport.h"
#include "ObjectTestSupport.h"
#include "ReportTestSupport.h"
#include "TW_TestObjectFrame.h"

#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "foundation/model/TW_BorlexTree.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/text/TW_TextParams.h"
#include "measurementdata/TW_LoadedBorlexObject.h"
#include "measurementdata/TW_MesdataInvidList.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "objects/TW_BorlexObject.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQUserSQL.h"
#include "reports/calculated/TCalculatedKinds.h"
#include "reports/calculated/TW_PlausiCalculator.h"
#include "reports/calculated/TW_ReportLabor.h"
#include "reports/definition/TW_Report.h"
#include "reports/definition/TW_ReportDataSource.h"
#include "reports/element/TW_DrawReport.h"
#include "reports/element/TW_GraphicDrawReport.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Plausibilities.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace ReportPlausibilityTest {

// Levels 5, none and 12 at three points.
class ReportPlausibility : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Table = TW_Borlex::CreateRoot<TWClass_Table>();
        TWClass_FieldDefs& fields = *Table->TableStructure()->FieldDefs();
        fields.AddField(u"POINT"_s, u"C"_s, 0, 20);
        fields.AddField(u"LEVEL"_s, u"N"_s, 2, 10);
        for (const auto& [point, level] :
             {std::pair{u"A"_s, u"5"_s}, std::pair{u"B"_s, QString()}, std::pair{u"C"_s, u"12"_s}}) {
            TWClass_Record* record = Table->AppendRecord();
            record->SetValue(0, point);
            record->SetValue(1, level);
        }
        Calculator = TW_Borlex::CreateRoot<TWClass_PlausiCalculator>();
        Borehole = TestBorehole();
    }

    TWClass_Plausibility* AddRule(const QString& name, const QString& condition, TPlausiMode mode,
                                  const QString& message)
    {
        TWClass_Plausibility* rule = Calculator->Plausibilities()->AddPlausibility(name, condition, message);
        rule->SetPlausiMode(mode);
        return rule;
    }

    // Every record's values of the named fields joined by "|".
    QStringList Records(const QStringList& names) const
    {
        const TWClass_FieldDefs& fields = *Table->TableStructure()->FieldDefs();
        QStringList rows;
        for (int32_t r = 0; r < Table->RecordCount(); ++r) {
            QStringList cells;
            for (const QString& name : names) {
                const qsizetype index = fields.FindFieldIndex(name);
                cells.append(index < 0 ? u"?"_s : Table->GetRecord(r)->GetValue(index));
            }
            rows.append(cells.join(u'|'));
        }
        return rows;
    }

    std::unique_ptr<TWClass_Table> Table;
    std::unique_ptr<TWClass_PlausiCalculator> Calculator;
    std::unique_ptr<TWClass_BorlexObject> Borehole;
};

TEST_F(ReportPlausibility, ANewReportShowsTheImplausibleRecords)
{
    EXPECT_EQ(Calculator->PlausiPresentation(), pp_ShowImplausible);
    EXPECT_EQ(Calculator->Plausibilities()->Count(), 0);
    Calculator->SetPlausiPresentation(pp_ShowAll);
    Calculator->Plausibilities()->AddPlausibility(u"High"_s, u"$LEVEL$>10"_s, u"high"_s);
    auto loaded = TW_Borlex::CreateRoot<TWClass_PlausiCalculator>();
    loaded->LoadFromBytes(Calculator->SaveToBytes());
    EXPECT_EQ(loaded->PlausiPresentation(), pp_ShowAll);
    ASSERT_EQ(loaded->Plausibilities()->Count(), 1);
    EXPECT_EQ(loaded->SaveToBytes(), Calculator->SaveToBytes());
}

// With every record shown, a rule describing plausible data reports nothing for the record
// without a level, where a rule describing implausible data reads the missing level as 0; the
// message takes the record's value.
TEST_F(ReportPlausibility, ShowingAllRemovesNoRecordAndFillsTheMessages)
{
    AddRule(u"Range"_s, u"$LEVEL$<=10"_s, pm_Plausible, u"Level $LEVEL$ at $POINT$"_s);
    AddRule(u"Low"_s, u"$LEVEL$<6"_s, pm_UnPlausible, u"low"_s);
    Calculator->SetPlausiPresentation(pp_ShowAll);
    Calculator->CalculatePlausis(Borehole.get(), *Table);
    EXPECT_EQ(Records({u"POINT"_s, u"%P0_Range"_s, u"%P1_Low"_s}),
              (QStringList{u"A||low"_s, u"B||low"_s, u"C|Level 12.00 at C|"_s}));
}

TEST_F(ReportPlausibility, EachPresentationKeepsItsRecords)
{
    const QList<std::pair<TPlausiPresentation, QStringList>> cases{
        {pp_ShowImplausible, {u"C"_s}},
        {pp_ShowPlausible, {u"A"_s, u"B"_s}},
    };
    for (const auto& [presentation, points] : cases) {
        SetUp();
        AddRule(u"High"_s, u"$LEVEL$>10"_s, pm_UnPlausible, u"high"_s);
        Calculator->SetPlausiPresentation(presentation);
        Calculator->CalculatePlausis(Borehole.get(), *Table);
        EXPECT_EQ(Records({u"POINT"_s}), points) << int(presentation);
    }
}

// Two rules of one name get a field each, told apart by their place.
TEST_F(ReportPlausibility, TwoRulesOfOneNameHaveTwoMessageFields)
{
    AddRule(u"X"_s, u"$LEVEL$>10"_s, pm_UnPlausible, u"first"_s);
    AddRule(u"X"_s, u"$LEVEL$>4"_s, pm_UnPlausible, u"second"_s);
    Calculator->CalculatePlausis(Borehole.get(), *Table);
    EXPECT_EQ(Records({u"POINT"_s, u"%P0_X"_s, u"%P1_X"_s}),
              (QStringList{u"A||second"_s, u"C|first|second"_s}));
}

// A variable with (-1) reads the record before, (+1) the record after; the last record has none
// after it and stays empty, "-~" is the first record, "~" and "+~" the last.
TEST_F(ReportPlausibility, ShiftedVariablesReadTheirNeighbours)
{
    AddRule(u"Rise"_s, u"$LEVEL(-1)$<$LEVEL$"_s, pm_UnPlausible,
            u"$LEVEL(+1)$;$LEVEL(-~)$;$LEVEL(~)$;$LEVEL(+~)$"_s);
    Calculator->SetPlausiPresentation(pp_ShowAll);
    Calculator->CalculatePlausis(Borehole.get(), *Table);
    EXPECT_EQ(Records({u"LEVEL(-1)"_s, u"LEVEL(+1)"_s, u"LEVEL(-~)"_s, u"LEVEL(~)"_s, u"LEVEL(+~)"_s}),
              (QStringList{u"||5|12|12"_s, u"5|12|5|12|12"_s, u"||5|12|12"_s}));
}

// A condition that cannot be decided marks no record; a rule without message text marks its
// records by its name.
TEST_F(ReportPlausibility, AnUndecidableConditionMarksNothing)
{
    AddRule(u"Broken"_s, u"$LEVEL$ >> ((("_s, pm_UnPlausible, u"broken"_s);
    AddRule(u"Silent"_s, u"$LEVEL$>10"_s, pm_UnPlausible, QString());
    Calculator->SetPlausiPresentation(pp_ShowAll);
    Calculator->CalculatePlausis(Borehole.get(), *Table);
    EXPECT_EQ(Records({u"%P0_Broken"_s, u"%P1_Silent"_s}), (QStringList{u"|"_s, u"|"_s, u"|Silent"_s}));
}

// One record: the messages of the rules that fire, each with its rule.
TEST_F(ReportPlausibility, OneRecordListsItsMessagesWithTheirRules)
{
    TWClass_Plausibility* high = AddRule(u"High"_s, u"$LEVEL$>10"_s, pm_UnPlausible, u"high at $POINT$"_s);
    TWClass_Plausibility* low = AddRule(u"Low"_s, u"$LEVEL$<6"_s, pm_UnPlausible, u"low"_s);
    TBorlexStringList messages;
    messages.Add(u"old"_s);
    EXPECT_EQ(Calculator->CalculatePlausisOnSingleDS(Borehole.get(), *Table, messages, *Table->GetRecord(2)),
              0);
    ASSERT_EQ(messages.Count(), 1);
    EXPECT_EQ(messages[0], u"high at C"_s);
    EXPECT_EQ(messages.Objects(0), high);
    EXPECT_FALSE(high->IsPlausible);
    EXPECT_TRUE(low->IsPlausible);
    EXPECT_EQ(Table->RecordCount(), 3);
}

// The message fields offered to the columns: a node per rule under "CALCPARS".
TEST_F(ReportPlausibility, TheTreeOffersTheMessageFields)
{
    AddRule(u"High"_s, u"$LEVEL$>10"_s, pm_UnPlausible, u"high"_s);
    AddRule(u"Low"_s, u"$LEVEL$<6"_s, pm_UnPlausible, u"low"_s);
    auto tree = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    Calculator->BuildPlausiCalculatorParameters(*tree);
    QStringList nodes;
    for (const TWClass_BorlexTreeNode* node = tree->RootNode(); node; node = node->GetNext())
        nodes.append(node->Text() + u'@' + QString::number(node->NodeImage()));
    EXPECT_EQ(nodes, (QStringList{u"Plausibilities   [CALCPARS]@285"_s, u"High   [%P0_High]@284"_s,
                                  u"Low   [%P1_Low]@284"_s}));
}

// A layout's object frame over the test borehole with samples P1 and P2, its measurement data
// of the description.
TW_TestObjectFrame* BoreholeFrame(TWClass_Graphic& graphic, const TWClass_MeasurementDescription& description)
{
    auto* frame = graphic.GraphicObjects()->AddClassToCollection<TW_TestObjectFrame>();
    std::unique_ptr<TWClass_BorlexObject> borehole = TestBorehole();
    TWClass_Table& samples = *borehole->TABLES_TableNeeded(u"BHSAMPLE"_s);
    AddTestRecord(samples, {QString(), u"1"_s, u"PRJ0010042PRB001"_s, u"1.5"_s, u"2"_s, u"P1"_s});
    AddTestRecord(samples, {QString(), u"2"_s, u"PRJ0010042PRB002"_s, u"3.5"_s, u"4"_s, u"P2"_s});
    auto loaded = TW_Borlex::CreateRoot<TWClass_LoadedBorlexObject>();
    loaded->Initialize(borehole.release(), false, QString());
    frame->SetFirstObject(std::move(loaded));
    frame->ObjectCount = 1;
    frame->DATA_GetMesData()->InitalizeMeasurementDescription(description, QString());
    return frame;
}

// The lines a plausibility report of the source with the one rule and the columns shows in the
// frame.
QStringList PlausibilityLines(TW_TestObjectFrame& frame, const QString& source, const QString& name,
                              const QString& condition, const QString& message, const QStringList& columns)
{
    auto* report = frame.Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
    TWClass_Report& definition = *report->Report();
    definition.SetReportType(TGrfReportType::grfrp_calculated);
    definition.SetCalcReportType(TGrfCalcReportType::grfcrp_Plausi);
    definition.ReportDataSource()->SetDataSource(source);
    auto* calculator = dynamic_cast<TWClass_PlausiCalculator*>(definition.PlausiCalculator());
    EXPECT_NE(calculator, nullptr);
    if (!calculator)
        return {};
    calculator->Plausibilities()->AddPlausibility(name, condition, message);
    report->DATA_DefineCols(columns);
    InstallCalculatedReportKinds();
    report->CreateElementPictures();
    RemoveCalculatedReportKinds();
    return report->GraphicDrawReport ? ReportTestSupport::LineTexts(*report->GraphicDrawReport)
                                     : QStringList();
}

// In a layout the plausibility report checks the frame object's samples and shows the implausible
// ones with their message.
TEST(ReportPlausibilityElement, TheElementShowsTheImplausibleSamples)
{
    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    const TWClass_MeasurementDataType& water =
        *MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"NO3"_s});
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TW_TestObjectFrame& frame = *BoreholeFrame(*graphic, *description);
    TWClass_MesdataInvidList& list = *frame.DATA_GetMesData();
    MesdataListTestSupport::AddLoaded(list, water, u"PRJ0010042PRB001"_s, u"S1"_s, u"01.02.2020"_s,
                                      {{u"NO3"_s, u"12"_s}});
    MesdataListTestSupport::AddLoaded(list, water, u"PRJ0010042PRB002"_s, u"S2"_s, u"01.02.2020"_s,
                                      {{u"NO3"_s, u"80"_s}});
    EXPECT_EQ(PlausibilityLines(frame, u"->SMPREP"_s, u"Nitrate"_s, u"$WAN:NO3$>50"_s, u"$WAN:NO3$ over 50"_s,
                                {u"$INVNAME$"_s, u"$%P0_Nitrate$"_s}),
              QStringList{u"P2|80.00 over 50"_s});
}

// In a layout the laboratory report writes, per sample, its text line across the table and a row
// per parameter with the parameter fields as the columns ask (the value as stored; a parameter
// without value in a sample still has its row).
TEST(ReportLaborElement, TheElementShowsTheLinesPerSample)
{
    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    TWClass_MeasurementDataType& water =
        *MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"NO3"_s, u"CA"_s});
    water.MESPARAM_DATTYPE_FindFieldDef(u"NO3"_s)->SetField_Unit(u"mg/l"_s);
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TW_TestObjectFrame& frame = *BoreholeFrame(*graphic, *description);
    TWClass_MesdataInvidList& list = *frame.DATA_GetMesData();
    MesdataListTestSupport::AddLoaded(list, water, u"PRJ0010042PRB001"_s, u"S1"_s, u"01.02.2020"_s,
                                      {{u"NO3"_s, u"12"_s}, {u"CA"_s, u"40"_s}});
    MesdataListTestSupport::AddLoaded(list, water, u"PRJ0010042PRB002"_s, u"S2"_s, u"01.02.2020"_s,
                                      {{u"NO3"_s, u"80"_s}});
    auto* report = frame.Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
    TWClass_Report& definition = *report->Report();
    definition.SetReportType(TGrfReportType::grfrp_calculated);
    definition.SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    definition.ReportDataSource()->SetDataSource(u"->SMPREP"_s);
    auto* labor = dynamic_cast<TWClass_ReportLabor*>(definition.ReportLabor());
    ASSERT_NE(labor, nullptr);
    labor->LaborLines()->AddLine(rplb_Text)->LineText()->TextParams()->SetText(u"Sample $INVNAME$"_s);
    labor->LaborLines()->AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"WAN:NO3"_s);
    labor->LaborLines()->AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"WAN:CA"_s);
    // All parameters of the data type, as the element names them, with one significant figure.
    TWClass_ReportLaborLineMesProg& programme = *labor->LaborLines()->AddLine(rplb_MesProg)->LineMesProg();
    programme.SetDatType(u"WAN"_s);
    programme.SetUseSignifikant(true);
    programme.SetSignifikantAnzahl(1);
    report->DATA_DefineCols({u"$%MESPARAMSHORT$"_s, u"$%MESPARAMVALUE$ $%MESPARAMUNIT$"_s});
    InstallCalculatedReportKinds();
    report->CreateElementPictures();
    RemoveCalculatedReportKinds();
    ASSERT_NE(report->GraphicDrawReport, nullptr);
    EXPECT_EQ(ReportTestSupport::LineTexts(*report->GraphicDrawReport),
              (QStringList{u"Sample P1"_s, u"NO3|12 mg/l"_s, u"CA|40 "_s, u"NO3|10 mg/l"_s, u"CA|40 "_s,
                           u"Sample P2"_s, u"NO3|80 mg/l"_s, u"CA| "_s, u"NO3|80 mg/l"_s, u"CA| "_s}));
}

// A value stored in exponent notation shows as stored, where the sensitivity, detection limit and
// confidence of its extension are written out in plain digits; with significant figures asked for
// the value is rounded and written in plain digits as well.
TEST(ReportLaborElement, AnExponentValueShowsAsStoredAndItsLimitsInPlainDigits)
{
    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    TWClass_MeasurementDataType& water =
        *MesdataListTestSupport::AddDataType(*description, u"WAN"_s, {u"NO3"_s});
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TW_TestObjectFrame& frame = *BoreholeFrame(*graphic, *description);
    TWClass_Record* stored =
        MesdataListTestSupport::AddLoaded(*frame.DATA_GetMesData(), water, u"PRJ0010042PRB001"_s, u"S1"_s,
                                          u"01.02.2020"_s, {{u"NO3"_s, u"1.2E-3"_s}});
    const qsizetype nitrate = stored->FindFieldIndex(u"NO3"_s);
    ASSERT_GE(nitrate, 0);
    TMEMClass_MesValueExtension& extension = *stored->GetValueExtWrite(nitrate);
    extension.SetMesSensib(u"1E-4"_s);
    extension.SetMesEvidence(u"5E-5"_s);
    extension.SetMesConfidence(u"2.5E-1"_s);
    auto* report = frame.Add(TW_Borlex::CreateRoot<TWClass_DrawReport>());
    TWClass_Report& definition = *report->Report();
    definition.SetReportType(TGrfReportType::grfrp_calculated);
    definition.SetCalcReportType(TGrfCalcReportType::grfcrp_Labor);
    definition.ReportDataSource()->SetDataSource(u"->SMPREP"_s);
    auto* labor = dynamic_cast<TWClass_ReportLabor*>(definition.ReportLabor());
    ASSERT_NE(labor, nullptr);
    labor->LaborLines()->AddLine(rplb_MesParam)->LineParam()->SetParameterName(u"WAN:NO3"_s);
    TWClass_ReportLaborLineMesProg& programme = *labor->LaborLines()->AddLine(rplb_MesProg)->LineMesProg();
    programme.SetDatType(u"WAN"_s);
    programme.SetUseSignifikant(true);
    programme.SetSignifikantAnzahl(1);
    report->DATA_DefineCols({u"$%MESPARAMVALUE$"_s, u"$%MESPARAMQUANTIFLIMIT$"_s,
                             u"$%MESPARAMDETECTIONLIMIT$"_s, u"$%MESPARAMCONFIDENCE$"_s});
    InstallCalculatedReportKinds();
    report->CreateElementPictures();
    RemoveCalculatedReportKinds();
    ASSERT_NE(report->GraphicDrawReport, nullptr);
    EXPECT_EQ(ReportTestSupport::LineTexts(*report->GraphicDrawReport),
              (QStringList{u"1.2E-3|0.0001|0.00005|0.25"_s, u"0.001|0.0001|0.00005|0.25"_s}));
}

// A plausibility report over a query of the frame reads its records from the project database and
// shows the implausible ones.
class ReportPlausibilityDatabase : public ::testing::TestWithParam<TTestBackend>
{
};

TEST_P(ReportPlausibilityDatabase, TheRulesCheckTheRecordsOfTheDatabase)
{
    QTemporaryDir folder;
    auto database = TW_Borlex::CreateRoot<TWClass_Database>();
    database->INIT_CreatePhysicalLink(FDC_DataBase, u"PlausibilityReport"_s);
    TPJO_Database& physical = *database->WDODatabase();
    QString whyNot;
    if (!OpenTestConnection(physical, GetParam(), folder.path(), whyNot))
        BORLEX_END_UNREACHABLE(GetParam(), whyNot);
    physical.TABLES_UniquePrepareDatabase();
    const QString table = u"REPPLAUSI_LEVELS"_s;
    DropTestTable(physical, table);
    physical.ExecuteSQL(u"CREATE TABLE "_s + table + u" (POINTNAME VARCHAR(20), LEVELM NUMERIC(10,2))"_s);
    for (const QString& row : {u"'A', 5"_s, u"'B', 12.5"_s, u"'C', 7"_s, u"'D', 30"_s})
        physical.ExecuteSQL(u"INSERT INTO "_s + table + u" (POINTNAME, LEVELM) VALUES ("_s + row + u')');

    std::unique_ptr<TWClass_MeasurementDescription> description = MesdataListTestSupport::NewDescription();
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    TW_TestObjectFrame& frame = *BoreholeFrame(*graphic, *description);
    frame.Database = database.get();
    frame.ProjectDatabase = &physical;
    auto query = TW_Borlex::CreateRoot<TWClass_WQSingleQuery>();
    query->SetQueryType(wqsqt_UserSQL);
    query->UserSQL()->SetSQL(u"SELECT POINTNAME, LEVELM FROM "_s + table + u" ORDER BY POINTNAME"_s);
    frame.SourceQueryName = u"-> Levels"_s;
    frame.SourceQuery = query.get();
    const QStringList lines =
        PlausibilityLines(frame, u"-> Levels"_s, u"High"_s, u"$LEVELM$>10"_s, u"$POINTNAME$ too high"_s,
                          {u"$POINTNAME$"_s, u"$%P0_High$"_s});
    DropTestTable(physical, table);
    frame.SourceQuery = nullptr;
    EXPECT_EQ(lines, (QStringList{u"B|B too high"_s, u"D|D too high"_s}))
        << graphic->ExceptionStack.join(u'\n').toStdString();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(ReportPlausibilityDatabase);

} // namespace ReportPlausibilityTest
