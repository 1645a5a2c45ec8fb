// The check of imported water analyses by the regression of a time-line graphic archived at the
// borehole, from the click in the running program on SQLite, PostgreSQL and MariaDB: the borehole
// "B 1" with ten analyses whose chloride follows the sodium but for one, and one without sodium; the
// graphic chosen, its regression chosen, Continue, the events shown and filtered, Continue, Yes;
// then the states the regression's events prescribe read back with the backend's own client, and
// the remarks in the checked values' extensions kept; the
// generator and the fixed line of the same graphic likewise, and the check started on the measuring
// point and by the automation's request. A write refused at its second record or at its last
// stores none of the records and leaves them waiting as they were.
#include "BoreholeWalk.h"
#include "MeasurementWalk.h"
#include "ButtonHintCheck.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TW_GuidePictures.h"

#include "automationserver/bridge/Borlex_COM_Bridge.h"
#include "charts/element/TW_DrawWDChart.h"
#include "charts/model/TW_WDChart.h"
#include "charts/regression/TW_RegressionMesValueEvent.h"
#include "charts/timeline/TW_EventFieldAction.h"
#include "charts/timeline/TW_TimeLineSourceLink.h"
#include "charts/timeline/TW_WDTimeLineDerived.h"
#include "charts/timeline/TW_WDTimeLineChart.h"
#include "charts/timeline/TW_WDTimeLineRegression.h"
#include "charts/timeline/TW_WDTimeLineSeries.h"
#include "database/model/TW_BorlexApplication.h"
#include "database/model/TW_Database.h"
#include "database/model/TW_Databases.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_String.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_AutomationState.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_SObjectFrame.h"
#include "graphics/documents/document/TW_SObjectFrameParams.h"
#include "graphics/elements/base/TGraphicDataServices.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexTreeView.h"
#include "import/commands/TCheckImportValuesController.h"
#include "import/ui/TMethCheckImportValues.h"
#include "logs/params/TW_CurveVisualResult.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/ui/mainwindow/TBorlexOM.h"
#include "shell/ui/CheckImportValuesNodeReader.h"

#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;

namespace CheckImportValuesTestDetail {

const QString GraphicName = u"Chloride check"_s;
const QString PlainName = u"Site photo board"_s;
const QString ForeignName = u"Chloride check of B 9"_s;

// The analyses: sodium 10, 12 ... 28 mg/l, chloride 2 NA + 5 with small deviations, W6 with 8 mg/l
// more. R (tests/fixtures/import/chloride-check.R, lm(CL ~ NA)) fits 5.376667 + 2.023333 NA;
// the 95 % prediction band holds every analysis but W6 (53.0 above 52.335). W11 has no sodium; W12
// has sodium only, the same as W10 a day before, so that W10's sodium is the mean of both.
struct TAnalysis
{
    QString Name;
    QString Date;
    QString Sodium;
    QString Chloride;
};
const std::vector<TAnalysis>& Analyses()
{
    static const std::vector<TAnalysis> analyses = {
        {u"W01"_s, u"05.01.2024"_s, u"10"_s, u"25.3"_s},  {u"W02"_s, u"05.02.2024"_s, u"12"_s, u"28.8"_s},
        {u"W03"_s, u"05.03.2024"_s, u"14"_s, u"33.1"_s},  {u"W04"_s, u"05.04.2024"_s, u"16"_s, u"36.7"_s},
        {u"W05"_s, u"05.05.2024"_s, u"18"_s, u"41.2"_s},  {u"W06"_s, u"05.06.2024"_s, u"20"_s, u"53.0"_s},
        {u"W07"_s, u"05.07.2024"_s, u"22"_s, u"48.9"_s},  {u"W08"_s, u"05.08.2024"_s, u"24"_s, u"53.25"_s},
        {u"W09"_s, u"05.09.2024"_s, u"26"_s, u"56.85"_s}, {u"W10"_s, u"05.10.2024"_s, u"28"_s, u"61.1"_s},
        {u"W11"_s, u"05.11.2024"_s, QString(), u"40"_s},  {u"W12"_s, u"06.10.2024"_s, u"28"_s, QString()},
    };
    return analyses;
}

// The remarks stored in the extensions of the chlorides of these analyses.
const QMap<QString, QString>& ExtensionRemarks()
{
    static const QMap<QString, QString> remarks = {{u"W02"_s, u"diluted 1:2"_s}, {u"W06"_s, u"repeated"_s}};
    return remarks;
}
// "name|remark" as stored, and after every check.
const QStringList KeptRemarks = {u"W02|diluted 1:2"_s, u"W06|repeated"_s};

// The system library's data type of the descriptor with the text fields added, into the database
// for boreholes.
void AddDataType(TPJO_Database& physical, const QString& descriptor, const QString& group,
                 const std::vector<std::pair<QString, bool (TWClass_FieldDef::*)() const>>& fields)
{
    ASSERT_NE(SystemMeasurementDescription(), nullptr);
    // A copy of the library's description, so that the data type added lies in one.
    auto description = TW_Borlex::CreateRoot<TWClass_MeasurementDescription>();
    description->AssignClass(SystemMeasurementDescription());
    TWClass_MeasurementDataType* copy = description->DATATYPE_ROOT_FindDataType(descriptor);
    ASSERT_NE(copy, nullptr) << descriptor.toStdString();
    auto added = TW_Borlex::CreateRoot<TWClass_FieldDefs>();
    uint32_t parameter = 100;
    for (const auto& [name, flag] : fields) {
        TWClass_FieldDef* field = added->AddTextFieldDef(name, 20, name);
        // A parameter of the data type's first group, as the data type dialog adds one.
        field->SetField_Grp(group);
        field->SetField_Opt(256);
        field->SetPVWord32(TWClass_FieldDef::PropParam_ID, ++parameter);
        if (flag == &TWClass_FieldDef::IsEventField_RecordID)
            field->SetIsEventField_RecordID(true);
        else if (flag == &TWClass_FieldDef::IsEventField_DatTypDesc)
            field->SetIsEventField_DatTypDesc(true);
        else if (flag == &TWClass_FieldDef::IsEventField_Param)
            field->SetIsEventField_Param(true);
    }
    copy->MESPARAM_DATTYPE_AddFieldDefs(*added);
    ASSERT_TRUE(physical.MEASUREMENTS_ROOT_AddDataType(*copy, {}, nullptr, {u"BOH"_s}));
}

// The water analysis with its state and remark fields and the groundwater levels with a state and
// the three event fields, and the analyses stored for the borehole's measuring point.
void StoreAnalyses(TPJO_Database& physical, const QString& point)
{
    physical.MEASUREMENTS_LoadSystemData();
    AddDataType(physical, u"WAN"_s, u"FLD"_s, {{u"MESSTATE"_s, nullptr}, {u"REMARK"_s, nullptr}});
    AddDataType(physical, u"GWS"_s, u"GW"_s,
                {{u"STATE"_s, nullptr},
                 {u"CHKSMPID"_s, &TWClass_FieldDef::IsEventField_RecordID},
                 {u"CHKTYPE"_s, &TWClass_FieldDef::IsEventField_DatTypDesc},
                 {u"CHKPARAM"_s, &TWClass_FieldDef::IsEventField_Param}});
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const TWClass_MeasurementDataType* stored =
        physical.MEASUREMENTS_Description()->DATATYPE_COMPLEX_FindDataType(u"WAN"_s);
    ASSERT_NE(stored, nullptr);
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    stored->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
    for (const TAnalysis& analysis : Analyses()) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(0, point);
        record->SetValue(1, point.mid(10, 3));
        record->SetValue(3, analysis.Name);
        record->SetValue(4, analysis.Date);
        if (!analysis.Chloride.isEmpty())
            record->SetValue(u"CL"_s, analysis.Chloride);
        if (!analysis.Sodium.isEmpty())
            record->SetValue(u"NA"_s, analysis.Sodium);
        record->SetValue(u"MESSTATE"_s, u"new"_s);
        // The laboratory's remarks on two chlorides, one checked good and the outlier.
        if (const QString remark = ExtensionRemarks().value(analysis.Name); !remark.isEmpty())
            record->GetValueExtWrite(table->TableStructure()->FieldDefs()->FindFieldIndex(u"CL"_s))
                ->SetMesComment(remark);
    }
    ASSERT_TRUE(physical.MEASUREMENTS_InsertTable(*stored, *table, msop_NewSMPID, 6573));
}

// A graphic with a single-object frame linked to the borehole and a time line in it: chloride and
// sodium of the water analyses, and the regression of chloride on sodium whose 95 % band sets the
// analyses outside it to "alarm" (and logs them in the groundwater levels) and those inside to "ok".
// With a second event for each target, an analysis above the band also gets the remark "outlier"
// and is logged as "alarm" once more.
QByteArray ChlorideGraphic(const QString& databaseName, const QString& projectID, int32_t locationID,
                           const QString& point, bool secondEvents = false)
{
    auto graphic = TW_Borlex::CreateRoot<TWClass_Graphic>();
    graphic->SetIsLayout(false);
    auto* frame = graphic->GraphicObjects()->AddClassToCollection<TWClass_SObjectFrame>();
    frame->SetElementPosition(100, 100, 2000, 1500);
    frame->Basic()->SetLayer(1);
    TWClass_SObjectFrameParams* params = frame->FrameParams();
    params->SetConnectionType(WLSCon_Link);
    params->ProjectParams()->SetPrjID(projectID);
    params->ProjectParams()->SetPrjDatabaseName(databaseName);
    params->SetLocationID(static_cast<int16_t>(locationID));
    params->SetINVID(point);
    auto element = TW_Borlex::CreateRoot<TWClass_DrawWDChart>();
    element->SetElementPosition(200, 200, 1800, 1300);
    element->WDChart()->SetChartType(wdtTimeLine);
    TWClass_WDTimeLineChart& timeLine = *element->WDChart()->TimeLineChart();
    TWClass_WDTimeAxisRange& range = *timeLine.TimeAxis()->AxisRange();
    range.SetStartType(tiaxt_absolut);
    range.SetStartAbsolute(45292); // 01.01.2024, python: days since 30.12.1899
    range.SetEndType(tiaxt_absolut);
    range.SetEndAbsolute(45627); // 01.12.2024
    TWClass_ValueAxisParams& values = *timeLine.LeftYAxis()->AxisParams();
    values.SetUserRange(true);
    values.SetUserVon(0);
    values.SetUserBis(100);
    TWClass_WDTimeLineSeries& series = *element->WDChartParams()->TimeLineDrawSeries()->Series();
    for (const auto& [caption, formula] : {std::pair{u"Chloride"_s, u"$WAN:CL$"_s}, std::pair{u"Sodium"_s, u"$WAN:NA$"_s}}) {
        TWClass_WDTimeLineSerie& data = *series.AddSerie(wdtlsData, caption);
        data.DataSource()->SetDataSourceType(1);
        data.DataSource()->SetFormula(formula);
    }
    TWClass_WDTimeLineSerie* owner = series.AddSerie(wdtlsRegression, u"Chloride by sodium"_s);
    auto* regression = dynamic_cast<TWClass_WDTimeLineRegression*>(owner->Regression());
    regression->RegressionMasterSource()->SetSourceSeriesName(u"Chloride"_s);
    regression->RegressionMasterSource()->SetTimeSlot(0);
    // The sodium of two days around each chloride; two of them are merged to their mean.
    TWClass_TimeLineSourceLink* sodium = regression->RegressionSources()->AddLink(u"Sodium"_s);
    sodium->SetTimeSlot(2);
    sodium->SetTimeSlotType(tiaxrt_days);
    auto* band = regression->CurveVisualResults()->AddClassToCollection<TWClass_CurveVisualResult>();
    auto* events = dynamic_cast<TWClass_RegressionMesValueEvents*>(band->MesValueEvents());
    const auto addEventTo = [](TWClass_RegressionMesValueEvents* events, TEventTrigger trigger,
                               const QString& target, const QString& field, const QString& value) {
        auto* event = events->AddClassToCollection<TWClass_RegressionMesValueEvent>();
        event->SetEventTrigger(trigger);
        event->SetEventDestDataType(target);
        event->EventFieldActions()->AddAction(field, value);
    };
    const auto addEvent = [&](TEventTrigger trigger, const QString& target, const QString& field,
                              const QString& value) { addEventTo(events, trigger, target, field, value); };
    addEvent(mvet_OnExceedOrBelow, u"WAN"_s, u"MESSTATE"_s, u"alarm"_s);
    addEvent(mvet_OnGoodValue, u"WAN"_s, u"MESSTATE"_s, u"ok"_s);
    addEvent(mvet_OnExceedOrBelow, u"GWS"_s, u"STATE"_s, u"alarm"_s);
    if (secondEvents) {
        addEvent(mvet_OnExceed, u"WAN"_s, u"REMARK"_s, u"outlier"_s);
        addEvent(mvet_OnExceed, u"GWS"_s, u"STATE"_s, u"alarm"_s);
    }
    // A generator computing chloride as 5 + 2 sodium from the regression's sources, with a tolerance
    // of 0.22 either side: above "high", below "low", within "ok", outside logged as "tolerance".
    TWClass_WDTimeLineSerie* computed = series.AddSerie(wdtlsGenerator, u"Computed chloride"_s);
    auto* generator = dynamic_cast<TWClass_WDTimeLineGenerator*>(computed->Generator());
    generator->AssignFromRegression(u"Chloride by sodium"_s);
    generator->SetConstCoefficient(5);
    generator->GeneratorSources()->Link(0)->SetMultiLinRegrCoeff(2);
    auto* tolerance = generator->CurveVisualResults()->AddClassToCollection<TWClass_CurveVisualResult>();
    tolerance->SetCalculationMode(clm_ToleranceBand);
    tolerance->SetLevelType(tlt_BothBand);
    tolerance->SetLevelValue(0.22);
    tolerance->SetShowLine(true);
    auto* toleranceEvents = dynamic_cast<TWClass_RegressionMesValueEvents*>(tolerance->MesValueEvents());
    addEventTo(toleranceEvents, mvet_OnExceed, u"WAN"_s, u"MESSTATE"_s, u"high"_s);
    addEventTo(toleranceEvents, mvet_OnBelow, u"WAN"_s, u"MESSTATE"_s, u"low"_s);
    addEventTo(toleranceEvents, mvet_OnGoodValue, u"WAN"_s, u"MESSTATE"_s, u"ok"_s);
    addEventTo(toleranceEvents, mvet_OnExceedOrBelow, u"GWS"_s, u"STATE"_s, u"tolerance"_s);
    // A fixed line at 50 mg/l checking the chloride: above "above" and logged as "limit", below "ok".
    TWClass_WDTimeLineSerie* limit = series.AddSerie(wdtlsCheckedFixedLine, u"Chloride limit"_s);
    dynamic_cast<TWClass_WDTimeLineFixedLine*>(limit->FixedLine())->SetFixedValue(50);
    auto* fixedLine = dynamic_cast<TWClass_WDTimeLineCheckedFixedLine*>(limit->CheckedFixedLine());
    fixedLine->TimeLineSourceLink()->SetSourceSeriesName(u"Chloride"_s);
    addEventTo(fixedLine->MesValueEvents(), mvet_OnExceed, u"WAN"_s, u"MESSTATE"_s, u"above"_s);
    addEventTo(fixedLine->MesValueEvents(), mvet_OnBelow, u"WAN"_s, u"MESSTATE"_s, u"ok"_s);
    addEventTo(fixedLine->MesValueEvents(), mvet_OnExceed, u"GWS"_s, u"STATE"_s, u"limit"_s);
    frame->Add(std::move(element));
    return graphic->SaveToBytes();
}

// A document of the borehole's archive.
void AddObjectDocument(TWClass_Database& database, const QString& projectID, const QString& invid,
                       const QString& name, const QByteArray& content)
{
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(name);
    item->SetADC_TYPE(u"WGF"_s);
    item->SetADC_FILE(name + u".wgf"_s);
    item->SetADCLink_DatabaseName(database.DatabaseName());
    item->SetADCLink_PRJID(projectID);
    item->SetADCLink_INVID(invid);
    item->ADC_DATA = std::make_unique<TBorlexStream>(content);
    item->SetADC_SIZE(int32_t(content.size()));
    database.DOCUMENTS_AddDocument(*item, true);
}

void ClickRow(QListWidget& list, const QString& text)
{
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(found.first()).center());
}

QStringList Rows(const QListWidget& list)
{
    QStringList rows;
    for (int i = 0; i < list.count(); ++i)
        rows.append(list.item(i)->text());
    return rows;
}

// "image|SMPID" of the event list's shown rows.
QStringList ShownEvents(const QTreeWidget& list, const QMap<QString, QString>& names)
{
    QStringList rows;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (const QTreeWidgetItem* item = list.topLevelItem(i); !item->isHidden())
            rows.append(QString::number(item->data(0, Qt::UserRole + 1).toInt()) + u'|' +
                        names.value(item->text(1), item->text(1)));
    return rows;
}

class CheckImportValues : public ::testing::TestWithParam<TTestBackend>
{
protected:
    void SetUp() override
    {
        FPrevious = IBorlexGraphicDataServices::Install(nullptr);
        InstallGraphicDataServices();
    }
    void TearDown() override { IBorlexGraphicDataServices::Install(FPrevious); }

    // The borehole with its analyses and the three archived graphics, the chloride check's with its
    // second events when asked; false when the server is not there.
    bool Prepare(const QString& serverDatabase, bool secondEvents = false)
    {
        QString whyNot;
        if (!StartOnBackend(Driver, GetParam(), serverDatabase, Site, whyNot)) {
            WhyNot = whyNot;
            return false;
        }
        EXPECT_TRUE(SaveNamedBorehole(Driver, Site));
        Borehole = BoreholePath(Driver, Site, Name);
        auto* node = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(Driver.Node(Borehole)));
        EXPECT_NE(node, nullptr);
        if (!node)
            return true;
        Point = node->PRJ_ID() + QString::number(node->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s;
        Physical = node->GetWDODatabase();
        Database = node->GetDatabase();
        StoreAnalyses(*Physical, Point);
        EXPECT_EQ(StoredRemarks(), KeptRemarks);
        bool readOnly = false;
        QString projectID;
        QString invid;
        TADC_TreeEntryType type = AdcTet_Unknown;
        EXPECT_TRUE(node->GetADCLinkInfo(projectID, invid, readOnly, type));
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        AddObjectDocument(
            *Database, projectID, invid, GraphicName,
            ChlorideGraphic(Site.DatabaseName, node->PRJ_ID(), node->LOC_ID(), Point, secondEvents));
        auto plain = TW_Borlex::CreateRoot<TWClass_Graphic>();
        AddObjectDocument(*Database, projectID, invid, PlainName, plain->SaveToBytes());
        // The same check made for another borehole's measuring point.
        AddObjectDocument(*Database, projectID, invid, ForeignName,
                          ChlorideGraphic(Site.DatabaseName, node->PRJ_ID(), node->LOC_ID() + 8,
                                          node->PRJ_ID() + QString::number(node->LOC_ID() + 8).rightJustified(4, u'0') +
                                              u"BOH000"_s));
        // The sample names by SMPID, for the event list.
        for (const QString& row : Client(u"SELECT SMPID, SMPNAME FROM BORLEX_MES_MESREG WHERE DAT_TYPE = 'WAN'"_s))
            Names.insert(row.section(u'|', 0, 0), row.section(u'|', 1));
        EXPECT_EQ(Names.size(), 12);
        return true;
    }

    QStringList Client(const QString& sql) const
    {
        QStringList rows = DatabaseClientRows(Site.Backend, Site.DatabaseFile, sql, Site.Server.Database);
        for (QString& row : rows)
            row.replace(u"|NULL"_s, u"|"_s);
        return rows;
    }

    // "name|state" of the stored analyses.
    QStringList StoredStates() const
    {
        return Client(u"SELECT r.SMPNAME, v.MESSTATE FROM BORLEX_MES_MESREG r JOIN BORLEX_MES_WANTAB01 v ON "
                      u"v.SMPID = r.SMPID ORDER BY r.SMPNAME"_s);
    }
    // "name|remark" of the stored value extensions of the analyses.
    QStringList StoredRemarks() const
    {
        const TWClass_MeasurementDataType* wan = Physical->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
        const TWClass_TableStructure* structure = wan ? Physical->MEASUREMENTS_GetExtMesValStructure(*wan, u'N') : nullptr;
        if (!structure)
            return {u"no extension table"_s};
        return Client(u"SELECT r.SMPNAME, x.MESCOMMENT FROM BORLEX_MES_MESREG r JOIN "_s +
                      Physical->WDO_GetPrefixTabName(u"MES_"_s + structure->Description()->Tab_Desc()) +
                      u" x ON x.SMPID = r.SMPID WHERE x.MESCOMMENT IS NOT NULL ORDER BY r.SMPNAME"_s);
    }
    QStringList StoredLog() const
    {
        return Client(u"SELECT r.INVID, v.STATE, v.CHKTYPE, v.CHKPARAM, v.CHKSMPID FROM BORLEX_MES_MESREG r JOIN "
                      u"BORLEX_MES_GWSTAB01 v ON v.SMPID = r.SMPID ORDER BY r.SMPID"_s);
    }

    // The window opened on the borehole, the chloride graphic and its regression (or the series
    // named, with its influencing sodium or none) chosen; Continue calculates and the events show.
    void ChooseAndCalculate(TMethCheckImportValues& window, const QString& seriesName = u"Chloride by sodium"_s,
                            bool withSodium = true)
    {
        EXPECT_EQ(Rows(*window.ListBoxGraphics()), (QStringList{GraphicName, PlainName, ForeignName}));
        EXPECT_FALSE(window.BtnNext()->isEnabled()) << "nothing chosen";
        ClickRow(*window.ListBoxGraphics(), GraphicName);
        QStringList offered = Rows(*window.ListBoxSeriesNames());
        offered.sort();
        ASSERT_EQ(offered, (QStringList{u"Chloride by sodium"_s, u"Chloride limit"_s, u"Computed chloride"_s}));
        ClickRow(*window.ListBoxSeriesNames(), seriesName);
        ASSERT_TRUE(window.BtnNext()->isEnabled())
            << window.Controller()->Message().toStdString() << " / "
            << window.Controller()->Node().AllInvIDs.join(u","_s).toStdString() << " / " << Point.toStdString();
        EXPECT_EQ(window.LBWirkParamName()->text(), LocalizedStringColon(3050) + u" $WAN:CL$"_s);
        ASSERT_EQ(window.LVWirk()->topLevelItemCount(), withSodium ? 1 : 0);
        if (withSodium)
            EXPECT_EQ(window.LVWirk()->topLevelItem(0)->text(2), u"$WAN:NA$"_s);
        Driver.Click(window.BtnNext());
        ASSERT_EQ(window.ActiveDialogStep(), TMethCheckImportValues::cs_Step2);
    }

    // The command pressed on the selected node, the regression calculated with the number of records
    // to write (and what else the caller looks at), Continue and Yes.
    void CalculateAndWrite(int32_t todo, const std::function<void(TMethCheckImportValues&)>& look = {})
    {
        Driver.OnWindow<TMethCheckImportValues>([&](TMethCheckImportValues& window) {
            ChooseAndCalculate(window);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(window.LBTodoCount()->text(), LocalizedStringColon(10198) + u' ' + QString::number(todo));
            if (look)
                look(window);
            Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
            Driver.OnMessageBox([](const QString&) {}, u"OK"_s);
            Driver.Click(window.BtnNext());
        });
        Driver.ClickCommand(LocalizedString(8566));
        Driver.ExpectAllWindowsSeen();
    }

    IBorlexGraphicDataServices* FPrevious = nullptr;
    TBorlexWindowDriver Driver;
    TWalkSite Site;
    QString WhyNot;
    QStringList Borehole;
    QString Point;
    TPJO_Database* Physical = nullptr;
    TWClass_Database* Database = nullptr;
    QMap<QString, QString> Names;
};

const QStringList FirstStates = {u"W01|ok"_s, u"W02|ok"_s, u"W03|ok"_s, u"W04|ok"_s, u"W05|ok"_s, u"W06|alarm"_s,
                                 u"W07|ok"_s, u"W08|ok"_s, u"W09|ok"_s, u"W10|ok"_s, u"W11|new"_s, u"W12|new"_s};

} // namespace CheckImportValuesTestDetail

using namespace CheckImportValuesTestDetail;

TEST_P(CheckImportValues, TheRegressionFlagsTheOutlierAndItsStatesAreWrittenFromTheClick)
{
    if (!Prepare(u"borlex_test_e2e_check_values"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    ASSERT_FALSE(HasFatalFailure());
    Driver.SelectNode(Borehole);
    ASSERT_TRUE(Driver.Offers(LocalizedString(8566)));

    // A graphic without calculation series offers none, and Continue stays off; the chloride
    // check's regression fits R's line and flags W6 only; hidden alarms are still written; No
    // leaves everything as it was and the window in step 2; Yes writes.
    Driver.OnWindow<TMethCheckImportValues>([&](TMethCheckImportValues& window) {
        EXPECT_TRUE(ButtonsThatSayNothing(window).isEmpty()) << ButtonsThatSayNothing(window).join(u", "_s).toStdString();
        EXPECT_EQ(window.windowTitle(), LocalizedString(8566));
        ClickRow(*window.ListBoxGraphics(), PlainName);
        EXPECT_TRUE(Rows(*window.ListBoxSeriesNames()).isEmpty());
        EXPECT_FALSE(window.BtnNext()->isEnabled());
        // A check made for another borehole's measurement says so and cannot go on.
        ClickRow(*window.ListBoxGraphics(), ForeignName);
        QString note;
        Driver.OnMessageBox([&](const QString& text) { note = text.simplified(); }, u"OK"_s);
        ClickRow(*window.ListBoxSeriesNames(), u"Chloride by sodium"_s);
        EXPECT_EQ(note, LocalizedString(8597).simplified());
        EXPECT_FALSE(window.BtnNext()->isEnabled());
        ChooseAndCalculate(window);
        ASSERT_FALSE(HasFatalFailure());
        // The fit as R made it.
        TWClass_Graphic* graphic = window.Controller()->Graphic();
        ASSERT_NE(graphic, nullptr);
        TWClass_WDTimeLineRegression* regression = nullptr;
        graphic->ProcessClass(TWClass_WDTimeLineSeries::StaticClass(), [&](TW_Borlex* found) {
            if (TWClass_WDTimeLineSerie* serie = static_cast<TWClass_WDTimeLineSeries*>(found)->SERIES_GetSerieByTypeAndCaption(
                    wdtlsRegression, u"Chloride by sodium"_s))
                regression = dynamic_cast<TWClass_WDTimeLineRegression*>(serie->Regression());
        });
        ASSERT_NE(regression, nullptr);
        EXPECT_NEAR(regression->RegrResult_KonstCoeff(), 5.376667, 1e-5);
        ASSERT_NE(regression->RegressionSources()->Link(0), nullptr);
        EXPECT_NEAR(regression->RegressionSources()->Link(0)->MultiLinRegrCoeff(), 2.023333, 1e-5);

        // Ten good or alarm events (W6 twice alarmed: its state and its log), the mean of W10's
        // sodium, one warning for W11.
        QStringList expected;
        for (const TAnalysis& analysis : Analyses()) {
            if (analysis.Name == u"W11"_s) {
                expected.append(u"420|W11"_s);
                continue;
            }
            if (analysis.Name == u"W12"_s)
                continue;
            if (analysis.Name == u"W10"_s)
                expected.append(u"406|W10"_s);
            const bool alarm = analysis.Name == u"W06"_s;
            expected.append((alarm ? u"442|"_s : u"364|"_s) + analysis.Name);
            if (alarm)
                expected.append(u"442|W06"_s);
        }
        QStringList shown = ShownEvents(*window.EventList(), Names);
        QStringList sortedShown = shown;
        sortedShown.sort();
        expected.sort();
        EXPECT_EQ(sortedShown, expected);
        EXPECT_EQ(window.LBTodoCount()->text(), LocalizedStringColon(10198) + u" 11"_s);
        SaveGuidePicture(u"check-measurements.png"_s, window);
        // Alarms hidden by their button; shown again by the next click.
        Driver.Click(window.SBtnRedFlags());
        EXPECT_FALSE(ShownEvents(*window.EventList(), Names).join(u' ').contains(u"442|"_s));
        Driver.Click(window.SBtnWarning());
        EXPECT_FALSE(ShownEvents(*window.EventList(), Names).join(u' ').contains(u"420|"_s));
        EXPECT_EQ(ShownEvents(*window.EventList(), Names).size(), 10);
        QStringList merged;
        for (int i = 0; i < window.EventList()->topLevelItemCount(); ++i)
            if (window.EventList()->topLevelItem(i)->data(0, Qt::UserRole + 1).toInt() == 406)
                merged.append(window.EventList()->topLevelItem(i)->text(2));
        EXPECT_EQ(merged, QStringList{u"Mean [28] from 2 data records in the series [Sodium] used."_s});
        Driver.Click(window.SBtnWarning());

        Driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(8534)); }, u"No"_s);
        Driver.Click(window.BtnNext());
        EXPECT_EQ(window.ActiveDialogStep(), TMethCheckImportValues::cs_Step2);
        EXPECT_EQ(StoredStates().filter(QRegularExpression(u"\\|new$"_s)).size(), 12) << "No writes nothing";
        // Back to the choice and Continue again: the calculation starts its lists afresh.
        Driver.Click(window.BtnPrev());
        EXPECT_EQ(window.ActiveDialogStep(), TMethCheckImportValues::cs_Step1);
        EXPECT_FALSE(window.BtnPrev()->isEnabled());
        Driver.Click(window.BtnNext());
        ASSERT_EQ(window.ActiveDialogStep(), TMethCheckImportValues::cs_Step2);
        EXPECT_EQ(window.LBTodoCount()->text(), LocalizedStringColon(10198) + u" 11"_s);
        EXPECT_EQ(window.EventList()->topLevelItemCount(), 13);
        Driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(8534)); }, u"Yes"_s);
        Driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(1043)); }, u"OK"_s);
        Driver.Click(window.BtnNext());
    });
    Driver.ClickCommand(LocalizedString(8566));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredStates(), FirstStates);
    EXPECT_EQ(StoredRemarks(), KeptRemarks) << "the values' extensions stay";
    const QString w6 = Names.key(u"W06"_s);
    EXPECT_EQ(StoredLog(), (QStringList{Point + u"|alarm|WAN|CL|"_s + w6}));

    // A second run: the log of W6 is there already and is not written again.
    Driver.SelectNode(Borehole);
    CalculateAndWrite(10, [](TMethCheckImportValues& window) {
        EXPECT_EQ(window.Controller()->TodoDataTypes(), QStringList{u"WAN"_s});
    });
    EXPECT_EQ(StoredStates(), FirstStates);
    EXPECT_EQ(StoredLog().size(), 1);
}

// Four events for the outlier W06 in one run: its state and its remark both land in its one record
// updated, and its log is written once, as the second log event finds the first one's record.
TEST_P(CheckImportValues, TwoEventsForOneAnalysisFillItsOneRecordAndLogItOnce)
{
    if (!Prepare(u"borlex_test_e2e_check_values_twice"_s, true))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    ASSERT_FALSE(HasFatalFailure());
    Driver.SelectNode(Borehole);
    CalculateAndWrite(11, [this](TMethCheckImportValues& window) {
        EXPECT_EQ(window.Controller()->TodoDataTypes(), (QStringList{u"WAN"_s, u"GWS"_s}));
        EXPECT_EQ(ShownEvents(*window.EventList(), Names).filter(u"442|W06"_s).size(), 4);
    });
    EXPECT_EQ(StoredStates(), FirstStates);
    EXPECT_EQ(Client(u"SELECT r.SMPNAME, v.REMARK FROM BORLEX_MES_MESREG r JOIN BORLEX_MES_WANTAB01 v ON "
                     u"v.SMPID = r.SMPID WHERE v.REMARK IS NOT NULL ORDER BY r.SMPNAME"_s),
              QStringList{u"W06|outlier"_s});
    EXPECT_EQ(StoredLog(), (QStringList{Point + u"|alarm|WAN|CL|"_s + Names.key(u"W06"_s)}));
}

// The generator and then the fixed line of the same graphic, each from the click: the states of
// tests/fixtures/import/chloride-check.R (generator 5 + 2 sodium with a tolerance of 0.22, the
// limit at 50 mg/l) with their pictures in the event list, the checked analyses' states updated and
// each analysis outside logged in the groundwater levels with the checked type, parameter and SMPID.
TEST_P(CheckImportValues, TheGeneratorAndTheFixedLineWriteWhatTheirEventsPrescribe)
{
    if (!Prepare(u"borlex_test_e2e_check_values_series"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    ASSERT_FALSE(HasFatalFailure());
    struct TCase
    {
        QString Series;
        bool WithSodium;
        // The states of W01 ... W12 as R gives them; empty where the series does not check.
        QStringList States;
        QString LogState;
        // The state of a good value, shown with its picture; a fixed line only tells above and
        // below, both shown as alarms.
        QString GoodState;
    };
    const TCase cases[] = {
        {u"Computed chloride"_s, true,
         {u"high"_s, u"ok"_s, u"ok"_s, u"low"_s, u"ok"_s, u"high"_s, u"ok"_s, u"high"_s, u"ok"_s, u"ok"_s, {}, {}},
         u"tolerance"_s, u"ok"_s},
        {u"Chloride limit"_s, false,
         {u"ok"_s, u"ok"_s, u"ok"_s, u"ok"_s, u"ok"_s, u"above"_s, u"ok"_s, u"above"_s, u"above"_s, u"above"_s, u"ok"_s, {}},
         u"limit"_s, {}},
    };
    QStringList expectedLog;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Series.toStdString());
        QStringList events;
        QStringList states;
        QStringList log;
        int32_t todo = 0;
        for (size_t i = 0; i < Analyses().size(); ++i) {
            const QString name = Analyses()[i].Name;
            const QString state = c.States[qsizetype(i)];
            if (state.isEmpty()) {
                states.append(name + u"|new"_s);
                continue;
            }
            const bool logged = state != u"ok"_s;
            events.append((state == c.GoodState ? u"364|"_s : u"442|"_s) + name);
            ++todo;
            if (logged) {
                events.append(u"442|"_s + name);
                log.append(Point + u'|' + c.LogState + u"|WAN|CL|"_s + Names.key(name));
                ++todo;
            }
            states.append(name + u'|' + state);
        }
        events.sort();
        expectedLog += log;
        Driver.SelectNode(Borehole);
        Driver.OnWindow<TMethCheckImportValues>([&](TMethCheckImportValues& window) {
            ChooseAndCalculate(window, c.Series, c.WithSodium);
            ASSERT_FALSE(HasFatalFailure());
            QStringList shown = ShownEvents(*window.EventList(), Names);
            shown.sort();
            EXPECT_EQ(shown, events);
            EXPECT_EQ(window.LBTodoCount()->text(), LocalizedStringColon(10198) + u' ' + QString::number(todo));
            Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
            Driver.OnMessageBox([](const QString& text) { EXPECT_EQ(text.simplified(), LocalizedString(1043)); }, u"OK"_s);
            Driver.Click(window.BtnNext());
        });
        Driver.ClickCommand(LocalizedString(8566));
        Driver.ExpectAllWindowsSeen();
        EXPECT_EQ(StoredStates(), states);
        QStringList stored = StoredLog();
        QStringList sortedExpected = expectedLog;
        stored.sort();
        sortedExpected.sort();
        EXPECT_EQ(stored, sortedExpected);
    }
}

// The check started on the borehole's measuring point in the project's measuring points, whose
// archive holds the borehole's graphics.
TEST_P(CheckImportValues, TheCheckStartsOnTheMeasuringPoint)
{
    if (!Prepare(u"borlex_test_e2e_check_values_point"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    ASSERT_FALSE(HasFatalFailure());
    QTreeWidgetItem* projectItem = nullptr;
    TWOMDB_MesPoints* folder = MeasurementWalk::ExpandedMesPointsFolder(Driver, Site, projectItem);
    ASSERT_NE(folder, nullptr);
    TWOMDB_MesQuery* query = folder->GetDescMesQuery(u"BOH"_s);
    ASSERT_NE(query, nullptr);
    Driver.ExpandNode(MeasurementWalk::PathOf(MeasurementWalk::ItemOf(projectItem, query)));
    TWOMDB_MesPoint* point = query->GetMesPointNode(Point);
    ASSERT_NE(point, nullptr);
    bool readOnly = false;
    QString projectID;
    QString invid;
    TADC_TreeEntryType type = AdcTet_Unknown;
    ASSERT_TRUE(point->GetADCLinkInfo(projectID, invid, readOnly, type));
    EXPECT_EQ(invid, Point) << "the point's archive is the borehole's";
    Driver.SelectNode(MeasurementWalk::PathOf(MeasurementWalk::ItemOf(projectItem, point)));
    ASSERT_TRUE(Driver.Offers(LocalizedString(8566)));
    CalculateAndWrite(11);
    EXPECT_EQ(StoredStates(), FirstStates);
    EXPECT_EQ(StoredLog(), (QStringList{Point + u"|alarm|WAN|CL|"_s + Names.key(u"W06"_s)}));
}

// Two failures injected into the same window's writes: the backend refuses W02's new state, the
// second record written; then the log's table is gone, so the last record fails. Each time nothing
// of the run is stored, the window stays in its second step, and the records waiting read as they
// did before Continue (none marked stored, no sample number given to the log's new record).
TEST_P(CheckImportValues, AWriteThatFailsInTheMiddleStoresNoneOfTheRecords)
{
    if (!Prepare(u"borlex_test_e2e_check_values_fail"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    ASSERT_FALSE(HasFatalFailure());
    const QString values = Physical->WDO_GetPrefixTabName(u"MES_WANTAB01"_s);
    const QString w02 = Names.key(u"W02"_s);
    const QString refuse = GetParam() == TTestBackend::SQLite
                               ? u"CREATE TRIGGER REFUSE_W02 BEFORE UPDATE ON "_s + values + u" WHEN NEW.SMPID = "_s + w02 +
                                     u" BEGIN SELECT RAISE(ABORT, 'REFUSE_W02'); END"_s
                               : u"ALTER TABLE "_s + values + u" ADD CONSTRAINT REFUSE_W02 CHECK (SMPID <> "_s + w02 +
                                     u" OR MESSTATE = 'new')"_s;
    const QString allow = GetParam() == TTestBackend::SQLite
                              ? u"DROP TRIGGER REFUSE_W02"_s
                              : u"ALTER TABLE "_s + values + u" DROP CONSTRAINT REFUSE_W02"_s;
    struct TCase
    {
        QString Name;
        std::function<void()> Inject;
        QString Named;
    };
    const TCase cases[] = {
        {u"second record"_s, [&] { Physical->ExecuteSQL(refuse); }, u"REFUSE_W02"_s},
        {u"last record"_s,
         [&] {
             Physical->ExecuteSQL(allow);
             Physical->ExecuteSQL(u"DROP TABLE "_s + Physical->WDO_GetPrefixTabName(u"MES_GWSTAB01"_s));
         },
         u"GWSTAB01"_s},
    };
    // "descriptor|state|SMPID" of every record waiting.
    const auto waiting = [](const TCheckImportValuesController& controller) {
        QStringList rows;
        for (const QString& descriptor : controller.TodoDataTypes())
            for (int32_t i = 0; i < controller.TodoTable(descriptor)->RecordCount(); ++i) {
                const TWClass_Record* record = controller.TodoTable(descriptor)->GetRecord(i);
                rows.append(descriptor + u'|' + QString::number(record->RecordState()) + u'|' +
                            record->GetValue(u"SMPID"_s));
            }
        return rows;
    };
    Driver.SelectNode(Borehole);
    Driver.OnWindow<TMethCheckImportValues>([&](TMethCheckImportValues& window) {
        ChooseAndCalculate(window);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(window.Controller()->TodoDataTypes(), (QStringList{u"WAN"_s, u"GWS"_s}));
        const QStringList before = waiting(*window.Controller());
        ASSERT_EQ(before.size(), 11);
        EXPECT_EQ(before.filter(QRegularExpression(u"^WAN\\|\\d+\\|\\d+$"_s)).size(), 10);
        EXPECT_EQ(before.filter(QRegularExpression(u"^GWS\\|\\d+\\|$"_s)).size(), 1) << "no number yet";
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name.toStdString());
            c.Inject();
            QStringList errors;
            Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
            Driver.OnErrorDialog([&](const QStringList& lines) { errors = lines; });
            Driver.Click(window.BtnNext());
            EXPECT_TRUE(errors.join(u' ').contains(c.Named, Qt::CaseInsensitive)) << errors.join(u' ').toStdString();
            EXPECT_EQ(window.ActiveDialogStep(), TMethCheckImportValues::cs_Step2) << "the window stays";
            EXPECT_EQ(StoredStates().filter(QRegularExpression(u"\\|new$"_s)).size(), 12)
                << StoredStates().join(u", "_s).toStdString();
            EXPECT_EQ(Client(u"SELECT COUNT(*) FROM BORLEX_MES_MESREG WHERE DAT_TYPE = 'GWS'"_s), QStringList{u"0"_s});
            EXPECT_EQ(waiting(*window.Controller()), before);
            EXPECT_EQ(window.LBTodoCount()->text(), LocalizedStringColon(10198) + u" 11"_s);
        }
        Driver.Click(window.BtnCancel());
    });
    Driver.ClickCommand(LocalizedString(8566));
    Driver.ExpectAllWindowsSeen();
}

// Without a window: an unknown graphic or series is refused with code 4; the named one runs the
// whole check.
TEST_P(CheckImportValues, TheAutomationRunsTheNamedGraphicAndSeries)
{
    if (!Prepare(u"borlex_test_e2e_check_values_auto"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    ASSERT_FALSE(HasFatalFailure());
    auto* node = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(Driver.Node(Borehole)));
    ASSERT_NE(node, nullptr);
    struct TCase
    {
        QString Layout;
        QString Series;
        uint16_t Text;
    };
    const TCase cases[] = {{u"Nowhere"_s, u"Chloride by sodium"_s, 10167}, {GraphicName, u"Other"_s, 10168}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        TCheckImportValuesController controller(ReadCheckImportValuesNode(node));
        AutomationState().ClearError();
        try {
            controller.RunAutomation(u"[Regression]\r\nLAYOUT="_s + c.Layout + u"\r\nSeriesName="_s + c.Series);
            ADD_FAILURE() << "refused";
        } catch (const EBorlexError& e) {
            EXPECT_EQ(e.WDError(), c.Text);
            EXPECT_EQ(AutomationState().AutomationErrorValue, 4);
        }
    }
    EXPECT_EQ(StoredStates().filter(QRegularExpression(u"\\|new$"_s)).size(), 12);
    // The automation's request 53 on the selected borehole, through the main window's message: an
    // unknown graphic gives 10167 with its name and code 4, shown and kept for the client to ask,
    // and writes nothing; the named one runs without showing the window.
    Driver.SelectNode(Borehole);
    AutomationState().ClearError();
    QStringList errors;
    Driver.OnErrorDialog([&](const QStringList& lines) { errors = lines; });
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteMethodParams(53, u"[Regression]\r\nLAYOUT=Nowhere\r\nSeriesName=Chloride by sodium"_s), 0)
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(errors.join(u' ').simplified(), LocalizedStringFmt(10167, {TWVariant::FromString(u"Nowhere"_s)}).simplified());
    EXPECT_EQ(Borlex_COM_Bridge::ExceptionValue(), 4);
    EXPECT_TRUE(Borlex_COM_Bridge::ExceptionMsg().contains(u"Nowhere"_s)) << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    EXPECT_EQ(StoredStates().filter(QRegularExpression(u"\\|new$"_s)).size(), 12);
    AutomationState().ClearError();
    EXPECT_EQ(Borlex_COM_Bridge::ExecuteMethodParams(
                  53, u"[Regression]\r\nLAYOUT="_s + GraphicName + u"\r\nSeriesName=Chloride by sodium"_s),
              0)
        << Borlex_COM_Bridge::ExceptionMsg().toStdString();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredStates(), FirstStates);
    EXPECT_EQ(AutomationState().AutomationErrorValue, 0);
    AutomationState().ClearError();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(CheckImportValues);
