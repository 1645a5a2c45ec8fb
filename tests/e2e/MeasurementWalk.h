#pragma once

#include "BoreholeWalk.h"

#include "measurements/model/TW_MeasurementDataType.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class QTreeWidgetItem;
class TBorlexCxGrid;
class TW_Borlex;
class TWOMDB_MesPoints;
class TBorlexWindowDriver;
class TMES_Editor;
class TPJO_Database;
class TW_Borlex;
class TWOMDB_MesPoints;
class QTreeWidgetItem;

// The steps of a measuring point's values entered through the measurement editor, each through the
// program's windows, for the walk tests of this folder.
namespace MeasurementWalk {

// The open measurement editor; none.
TMES_Editor* MeasurementEditor();
// The database of the node at the path.
TPJO_Database* DatabaseOf(TBorlexWindowDriver& driver, const QStringList& path);
// The water analysis (or the data type of the descriptor) of the system library added to the
// database for boreholes (or the investigation types given), with the options asked for besides
// its own.
bool AddWaterAnalysis(TPJO_Database& physical, const QString& descriptor = QStringLiteral("WAN"),
                      const std::vector<TWClass_MeasurementDataType::TDataTypeOption>& options = {},
                      const QStringList& invTypes = {QStringLiteral("BOH")});
// Tab from cell to cell until the field's cell is the current one.
void TabTo(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QString& field);
// The editor's button of the tag clicked; it must be shown and enabled.
void ClickEditorButton(TBorlexWindowDriver& driver, TMES_Editor& editor, int32_t tag);
// The samples of the measuring point as stored: "name|date|PH|CL", numbers as numbers.
QStringList StoredSamples(const BoreholeWalk::TWalkSite& site, const QString& invid);
// The water analysis's page clicked unless it is the active one; whether the editor shows its grid.
bool ClickWaterAnalysisPage(TBorlexWindowDriver& driver, TMES_Editor& editor);
// The program on its own database of the backend (a server's made afresh); false, with the
// failure, when the server is not reachable.
bool StartOn(TBorlexWindowDriver& driver, TTestBackend backend, BoreholeWalk::TWalkSite& site);
// The program on its own database with the borehole "B 1" whose boreholes hold the water
// analysis (its ground level typed in the borehole's mask when given; the samples typed on its
// sample page when given, and then the borehole samples hold the water content with its single
// test values); the borehole selected and
// "Measurement data" pressed: the editor on the water analysis's page (none when it did not
// come), and the borehole's measuring point.
TMES_Editor*
OpenOnBorehole(TBorlexWindowDriver& driver, BoreholeWalk::TWalkSite& site, QString& invid,
               bool withGroundwaterLevels = false, bool withGroupTabs = false,
               TTestBackend backend = TTestBackend::SQLite,
               const std::vector<TWClass_MeasurementDataType::TDataTypeOption>& waterOptions = {},
               const QString& groundLevel = {}, const std::vector<BoreholeWalk::TSample>& samples = {},
               const BoreholeWalk::THabits& habits = BoreholeWalk::THabits());
// The page of the data type clicked unless it is the active one; whether the editor shows its grid.
bool ClickDataTypePage(TBorlexWindowDriver& driver, TMES_Editor& editor, const QString& dataType);
// Edit, insert and the new sample's name and date typed, Tab between them.
void StartSample(TBorlexWindowDriver& driver, TMES_Editor& editor, const BoreholeWalk::THabits& habits,
                 const QString& name);

// ---- The walk
// The borehole's node selected again and "Measurement data" pressed; the editor on the water
// analysis's page (none when it did not come).
TMES_Editor* ReopenOnBorehole(TBorlexWindowDriver& driver, const BoreholeWalk::TWalkSite& site);
// W1 (17.05.2024 10:30, CA 12,5, MG 3,2, NA 8,1, K 1,4, PH 7,2) typed cell by cell, its sum of
// cations checked; W2 (18.05.2024) with a pH of 15 refused by the pH rule, its cell kept open,
// then "6,9"; saved.
void EnterWaterSamples(TBorlexWindowDriver& driver, TMES_Editor& editor, const BoreholeWalk::THabits& habits);
// The record mask on W1's calcium: "13,0" typed, OK; the sum follows; saved.
void ChangeCalciumInMask(TBorlexWindowDriver& driver, TMES_Editor& editor);
// Quick entry of one day chosen in the options; a new record is dated a day after the focused W2;
// deleted after the question; saved.
void AddQuickRecordAndDelete(TBorlexWindowDriver& driver, TMES_Editor& editor, const BoreholeWalk::THabits& habits);
// The groundwater levels' page: a level "W1" of 17.05.2024 with the depth "1,5" typed cell by cell;
// saved; back on the water analysis's page.
void EnterGroundwaterLevel(TBorlexWindowDriver& driver, TMES_Editor& editor, const BoreholeWalk::THabits& habits);
// The borehole samples chosen as the investigation type: on the sample BP1's water content page
// a record "BP1" with WN "18,5", on its level of single test values a record with WNI "17,9" and
// RHO "1,852", each typed cell by cell and saved; back on the boreholes' water analysis.
void EnterSampleTests(TBorlexWindowDriver& driver, TMES_Editor& editor);
// The borehole samples chosen as the investigation type: on the water content page in edit mode
// the first record of the grid's level (0 the water content, 1 its single test values) deleted
// after the question, saved; back on the boreholes' water analysis.
void DeleteSampleTest(TBorlexWindowDriver& driver, TMES_Editor& editor, int level);
// The investigation type of the name chosen in the editor's list (its entry named so or with the
// sample type after it); whether the editor shows a grid.
bool ChooseInvType(TBorlexWindowDriver& driver, TMES_Editor& editor, const QString& name);
// The sample tests as the grid shows them after a start on the borehole's water analysis:
// "SMPNAME|WN" of the water content, then "WNI|RHO" of its single test values.
QStringList GridSampleTests(TBorlexWindowDriver& driver, TMES_Editor& editor);
// The register's rows of the borehole's measuring points (the borehole's and its samples') as the
// backend's own client prints them: "DAT_TYPE|INVID|SMPNAME|yyyy-mm-dd", ordered by data type and
// name.
QStringList ClientRegister(const BoreholeWalk::TWalkSite& site, const QString& boreholeInvid);
// The sample tests of the borehole's samples as the backend's own client prints them:
// "L01|SMPNAME|WN" and "L02|SMPNAME|WNI|RHO|master", master the data type of the register's row
// the single test's PARSMPID names.
QStringList ClientSampleTests(const BoreholeWalk::TWalkSite& site, const QString& boreholeInvid);
// The groundwater levels' grid as shown: "date|GWDEPTH|GWLEVEL".
QStringList GridGroundwaterLevels(TBorlexWindowDriver& driver, TMES_Editor& editor);
// The editor closed with the close button of its method.
void CloseMeasurementEditor(TBorlexWindowDriver& driver);
// The grid shows the two samples as the walk left them: "name|CA|SUMKAT|PH".
QStringList GridSamples(TMES_Editor& editor);
// The samples as the backend's own client prints them: "name|yyyy-mm-dd|CA|MG|NA|K|PH|SUMKAT",
// numbers as numbers, empty values empty.
QStringList ClientSamples(const BoreholeWalk::TWalkSite& site, const QString& invid);
// The groundwater levels as the backend's own client prints them: "yyyy-mm-dd|yyyy-mm-dd|GWDEPTH|GWLEVEL".
QStringList ClientGroundwaterLevels(const BoreholeWalk::TWalkSite& site, const QString& invid);

// ---- The tree
// The captions from the tree's top to the item.
QStringList PathOf(QTreeWidgetItem* item);
// The item below (or at) the start that shows the node.
QTreeWidgetItem* ItemOf(QTreeWidgetItem* start, const TW_Borlex* node);
// The project's folder of measuring points, expanded in the tree; none when the project is missing.
TWOMDB_MesPoints* ExpandedMesPointsFolder(TBorlexWindowDriver& driver, const BoreholeWalk::TWalkSite& site,
                                          QTreeWidgetItem*& projectItem);

} // namespace MeasurementWalk
