// The check of imported water analyses by the regression of a time-line graphic archived at the
// borehole, from the click in the running program on SQLite, PostgreSQL and MariaDB: the borehole
// "B 1" with ten analyses whose chloride follows the sodium but for one, and one without sodium; the
// graphic chosen, its regression chosen, Continue, the events shown and filtered, Continue, Yes;
// then the states the regression's events prescribe read back with the backend's own client. A
// write that fails in the middle stores none of the records.
#include "BoreholeWalk.h"
#include "ButtonHintCheck.h"
#include "DatabaseClientRows.h"
#include "DatabaseTestServers.h"
#include "TBorlexWindowDriver.h"
#include "TW_GuidePictures.h"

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
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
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

// The water analysis with its state field and the groundwater levels with a state and the three
// event fields, and the analyses stored for the borehole's measuring point.
void StoreAnalyses(TPJO_Database& physical, const QString& point)
{
    physical.MEASUREMENTS_LoadSystemData();
    AddDataType(physical, u"WAN"_s, u"FLD"_s, {{u"MESSTATE"_s, nullptr}});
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
    }
    ASSERT_TRUE(physical.MEASUREMENTS_InsertTable(*stored, *table, msop_NewSMPID, 6573));
}

// A graphic with a single-object frame linked to the borehole and a time line in it: chloride and
// sodium of the water analyses, and the regression of chloride on sodium whose 95 % band sets the
// analyses outside it to "alarm" (and logs them in the groundwater levels) and those inside to "ok".
QByteArray ChlorideGraphic(const QString& databaseName, const QString& projectID, int32_t locationID,
                           const QString& point)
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
    const auto addEvent = [&](TEventTrigger trigger, const QString& target, const QString& field,
                              const QString& value) {
        auto* event = events->AddClassToCollection<TWClass_RegressionMesValueEvent>();
        event->SetEventTrigger(trigger);
        event->SetEventDestDataType(target);
        event->EventFieldActions()->AddAction(field, value);
    };
    addEvent(mvet_OnExceedOrBelow, u"WAN"_s, u"MESSTATE"_s, u"alarm"_s);
    addEvent(mvet_OnGoodValue, u"WAN"_s, u"MESSTATE"_s, u"ok"_s);
    addEvent(mvet_OnExceedOrBelow, u"GWS"_s, u"STATE"_s, u"alarm"_s);
    // A generator of the regression and a fixed line checking the chloride are offered too.
    TWClass_WDTimeLineSerie* computed = series.AddSerie(wdtlsGenerator, u"Computed chloride"_s);
    dynamic_cast<TWClass_WDTimeLineGenerator*>(computed->Generator())->AssignFromRegression(u"Chloride by sodium"_s);
    TWClass_WDTimeLineSerie* limit = series.AddSerie(wdtlsCheckedFixedLine, u"Chloride limit"_s);
    dynamic_cast<TWClass_WDTimeLineCheckedFixedLine*>(limit->CheckedFixedLine())
        ->TimeLineSourceLink()
        ->SetSourceSeriesName(u"Chloride"_s);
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

    // The borehole with its analyses and the two archived graphics; false when the server is not there.
    bool Prepare(const QString& serverDatabase)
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
        bool readOnly = false;
        QString projectID;
        QString invid;
        TADC_TreeEntryType type = AdcTet_Unknown;
        EXPECT_TRUE(node->GetADCLinkInfo(projectID, invid, readOnly, type));
        Database->DOCUMENTS_CheckOrCreateDatabaseTables(tddl_CheckOrCreate);
        AddObjectDocument(*Database, projectID, invid, GraphicName,
                          ChlorideGraphic(Site.DatabaseName, node->PRJ_ID(), node->LOC_ID(), Point));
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
    QStringList StoredLog() const
    {
        return Client(u"SELECT r.INVID, v.STATE, v.CHKTYPE, v.CHKPARAM, v.CHKSMPID FROM BORLEX_MES_MESREG r JOIN "
                      u"BORLEX_MES_GWSTAB01 v ON v.SMPID = r.SMPID ORDER BY r.SMPID"_s);
    }

    // The window opened on the borehole, the chloride graphic and its regression chosen; Continue
    // calculates and the events show.
    void ChooseAndCalculate(TMethCheckImportValues& window)
    {
        EXPECT_EQ(Rows(*window.ListBoxGraphics()), (QStringList{GraphicName, PlainName, ForeignName}));
        EXPECT_FALSE(window.BtnNext()->isEnabled()) << "nothing chosen";
        ClickRow(*window.ListBoxGraphics(), GraphicName);
        QStringList offered = Rows(*window.ListBoxSeriesNames());
        offered.sort();
        ASSERT_EQ(offered, (QStringList{u"Chloride by sodium"_s, u"Chloride limit"_s, u"Computed chloride"_s}));
        ClickRow(*window.ListBoxSeriesNames(), u"Chloride by sodium"_s);
        ASSERT_TRUE(window.BtnNext()->isEnabled())
            << window.Controller()->Message().toStdString() << " / "
            << window.Controller()->Node().AllInvIDs.join(u","_s).toStdString() << " / " << Point.toStdString();
        EXPECT_EQ(window.LBWirkParamName()->text(), LocalizedStringColon(3050) + u" $WAN:CL$"_s);
        ASSERT_EQ(window.LVWirk()->topLevelItemCount(), 1);
        EXPECT_EQ(window.LVWirk()->topLevelItem(0)->text(2), u"$WAN:NA$"_s);
        Driver.Click(window.BtnNext());
        ASSERT_EQ(window.ActiveDialogStep(), TMethCheckImportValues::cs_Step2);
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
    const QString w6 = Names.key(u"W06"_s);
    EXPECT_EQ(StoredLog(), (QStringList{Point + u"|alarm|WAN|CL|"_s + w6}));

    // A second run: the log of W6 is there already and is not written again.
    Driver.SelectNode(Borehole);
    Driver.OnWindow<TMethCheckImportValues>([&](TMethCheckImportValues& window) {
        ChooseAndCalculate(window);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(window.LBTodoCount()->text(), LocalizedStringColon(10198) + u" 10"_s);
        ASSERT_EQ(window.Controller()->TodoDataTypes(), QStringList{u"WAN"_s});
        Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        Driver.OnMessageBox([](const QString&) {}, u"OK"_s);
        Driver.Click(window.BtnNext());
    });
    Driver.ClickCommand(LocalizedString(8566));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredStates(), FirstStates);
    EXPECT_EQ(StoredLog().size(), 1);
}

TEST_P(CheckImportValues, AWriteThatFailsInTheMiddleStoresNoneOfTheRecords)
{
    if (!Prepare(u"borlex_test_e2e_check_values_fail"_s))
        BORLEX_END_UNREACHABLE(GetParam(), WhyNot);
    ASSERT_FALSE(HasFatalFailure());
    Driver.SelectNode(Borehole);
    QStringList errors;
    Driver.OnWindow<TMethCheckImportValues>([&](TMethCheckImportValues& window) {
        ChooseAndCalculate(window);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(window.Controller()->TodoDataTypes(), (QStringList{u"WAN"_s, u"GWS"_s}));
        // The analyses' states go first; the log's table is gone, so its record fails after them.
        Physical->ExecuteSQL(u"DROP TABLE "_s + Physical->WDO_GetPrefixTabName(u"MES_GWSTAB01"_s));
        Driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        Driver.OnErrorDialog([&](const QStringList& lines) { errors = lines; });
        Driver.Click(window.BtnNext());
        EXPECT_EQ(window.ActiveDialogStep(), TMethCheckImportValues::cs_Step2) << "the window stays";
        Driver.Click(window.BtnCancel());
    });
    Driver.ClickCommand(LocalizedString(8566));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(errors.join(u' ').contains(u"GWSTAB01"_s, Qt::CaseInsensitive)) << errors.join(u' ').toStdString();
    EXPECT_EQ(StoredStates().filter(QRegularExpression(u"\\|new$"_s)).size(), 12) << StoredStates().join(u", "_s).toStdString();
    EXPECT_EQ(Client(u"SELECT COUNT(*) FROM BORLEX_MES_MESREG WHERE DAT_TYPE = 'GWS'"_s), QStringList{u"0"_s});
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
    // The command started on the borehole with the parameter text runs without showing its window.
    AutomationState().ClearError();
    Driver.SelectNode(Borehole);
    auto params = TW_Borlex::CreateRoot<TWClass_String>();
    params->SetStringValue(u"[Regression]\r\nLAYOUT="_s + GraphicName + u"\r\nSeriesName=Chloride by sodium"_s);
    Driver.Window().WOM_StartMethod(CWT_CheckImportValues, -1, QPoint(), ewpt_Ignore, {}, params.get());
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredStates(), FirstStates);
    EXPECT_EQ(AutomationState().AutomationErrorValue, 0);
    AutomationState().ClearError();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(CheckImportValues);
