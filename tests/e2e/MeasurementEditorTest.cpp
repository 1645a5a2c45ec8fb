// Measured values entered the way a user enters them: a borehole, which is its own measuring
// point, selected in the tree, "Measurement data" pressed, the values typed key by key into the grid (decimal
// comma, Tab between the cells, a value the cell refuses), saved; the rows read back with plain
// SQL.
#include "BoreholeWalk.h"
#include "DatabaseTestServers.h"
#include "GridTyping.h"
#include "MeasurementTestSupport.h"
#include "MeasurementWalk.h"
#include "MeasuringPointGroup.h"

#include "TBorlexWindowDriver.h"
#include "TestChildProcess.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "commands/TW_MethodHandler.h"
#include "database/schema/TPJO_Database.h"
#include "database/schema/TPJO_MeasurementOptions.h"
#include "database/schema/TPJO_PrjDefObj.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/measurementeditor/ui/TBorlexMesdataTimeLineRuler.h"
#include "editor/measurementeditor/ui/TDlgExtMesDataAllRecords.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_AddRecords.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_InputOptions.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_RecordMask.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_CalcFormulas.h"
#include "editor/measurementeditor/ui/TDlg_MesEdit_MesPointLink.h"
#include "editor/measurementeditor/ui/TFrmCompact.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "editor/measurementeditor/ui/TMES_PreviewPages.h"
#include "editor/measurementeditor/ui/TMeth_DBMultiAdd.h"
#include "editor/measurementeditor/ui/TWFRM_MesValueExtension.h"
#include "editor/objecteditor/TObjectEditorTypes.h"
#include "editor/ui/TBorlexCxChart.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_SystemUtils.h"
#include "foundation/text/Ext_Dates.h"
#include "foundation/text/TW_Variant.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCxTreeList.h"
#include "gui/TBorlexCxTimeEdit.h"
#include "gui/TBorlexDateEdit.h"
#include "gui/TBorlexMemo.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDataTypeLoadOptions.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "measurements/model/TW_MeasurementInvType.h"
#include "measurements/model/TW_MeasurementInvTypes.h"
#include "measurements/model/TW_MeasurementParameterGroup.h"
#include "measurements/model/TW_MeasurementParameterGroups.h"
#include "measurements/model/TW_MesdataDataTypeInfo.h"
#include "measurements/model/TW_ShortCut.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "schema/fields/TW_FieldDef.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypeVar.h"
#include "schema/objecttypes/TW_ObjectTypeVars.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TMEMClass_MesValueExtension.h"
#include "schema/tables/TMesValueExtensionType.h"
#include "schema/tables/TW_CalcFormula.h"
#include "schema/tables/TW_CalcFormulas.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_MesPoint.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace GridTyping;
using namespace MeasurementWalk;

// The helpers of this file, declared below as the tests need them.
namespace MeasurementEditorTestDetail {
} // namespace MeasurementEditorTestDetail
using namespace MeasurementEditorTestDetail;

// A sample typed into the water analysis of a borehole's measuring point: the pH with a decimal
// comma, a chloride the cell refuses, then the right one, Tab between the cells; saved, the rows
// hold what the user meant and the refused text never reached them. Deleted after the question,
// the rows go.
TEST(MeasurementEditor, ValuesTypedIntoTheGridOfAMeasuringPointAreStoredAsMeant)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    TBorlexCxGrid* grid = editor->Grid();
    // Every column the grid shows has a name.
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (!grid->isColumnHidden(column))
            EXPECT_FALSE(grid->model()->headerData(column, Qt::Horizontal).toString().trimmed().isEmpty())
                << "column " << column;
    // Every button has its tooltip and its picture.
    for (const int32_t tag :
         {MesTB_Edit, MesTB_Undo, MesTB_Save, MesTB_Refresh, MesTB_TopDS, MesTB_PrevDS, MesTB_NextDS,
          MesTB_BottomDS, MesTB_InsertLine, MesTB_DuplicateLine, MesTB_DeleteLine}) {
        const TBorlexSpeedButton* button = editor->Button(tag);
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }

    StartSample(driver, *editor, habits, u"W1"_s);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    // On by Tab, past the time of day, to the chloride: a number with two commas is refused and
    // the cell keeps its old value (none).
    TabTo(driver, *grid, u"CL"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"12,5,1"_s);
    QString message;
    NextMessage(driver, message);
    PressKey(driver, Qt::Key_Tab);
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(message.isEmpty());
    QLineEdit* refused = ShownCellEditor(*grid);
    ASSERT_NE(refused, nullptr) << "the refused cell keeps its editor";
    EXPECT_EQ(refused->text(), u"12,5,1"_s);
    EXPECT_EQ(grid->currentIndex().column(), FieldIndex(*grid, u"CL"_s));
    EXPECT_EQ(grid->FocusedRecord()->GetValue(FieldIndex(*grid, u"CL"_s)), QString());
    // Corrected: the value goes in with its decimal comma; on by Tab to the pH, which stays open
    // when the user saves.
    refused->selectAll();
    TypeKeys(driver, u"4,5"_s);
    TabTo(driver, *grid, u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"7,2"_s);
    ASSERT_NE(ShownCellEditor(*grid), nullptr) << "the pH is still being typed";
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid), QStringList{u"W1|2024-02-01|7.2|4.5"_s});

    // The stored sample deleted again, after the question.
    QString question;
    driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
    ClickEditorButton(driver, *editor, MesTB_DeleteLine);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.contains(LocalizedString(4747))) << question.toStdString();
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(StoredSamples(site, invid), QStringList());

    ClickEditorButton(driver, *editor, MesTB_Edit);
    QToolButton* close = driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_MESEditor));
    ASSERT_NE(close, nullptr);
    driver.Click(close);
    driver.Settle();
    EXPECT_EQ(MeasurementEditor(), nullptr);
    EXPECT_EQ(StoredSamples(site, invid), QStringList());
}

// A pH of 15 breaks the water analysis's rule "pH range [PH]": Save and the close button show the
// refusal, nothing is written and the window stays; after the edits are cancelled it closes.
TEST(MeasurementEditor, ARecordItsRulesRefuseIsNeverWrittenAndKeepsTheWindow)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    StartSample(driver, *editor, habits, u"W2"_s);
    TabTo(driver, *editor->Grid(), u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"15"_s);
    QString refusal;
    NextMessage(driver, refusal);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(refusal.contains(u"pH range [PH]"_s)) << refusal.toStdString();
    EXPECT_EQ(StoredSamples(site, invid), QStringList());

    QToolButton* close = driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_MESEditor));
    ASSERT_NE(close, nullptr);
    QString again;
    NextMessage(driver, again);
    driver.Click(close);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(again.contains(u"pH range [PH]"_s)) << again.toStdString();
    ASSERT_EQ(MeasurementEditor(), editor) << "the window stays with the refused record";
    EXPECT_EQ(StoredSamples(site, invid), QStringList());

    QString question;
    driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
    ClickEditorButton(driver, *editor, MesTB_Undo);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question.simplified(), LocalizedString(7839).simplified());
    driver.Click(close);
    driver.Settle();
    EXPECT_EQ(MeasurementEditor(), nullptr);
    EXPECT_EQ(StoredSamples(site, invid), QStringList());
}

namespace MeasurementEditorTestDetail {

// The start text another program hands over for the borehole's measuring point.
QString StartText(const QString& database, const QString& invid, int32_t jumpTo)
{
    return u"[Params]\r\nDatabase="_s + database +
           u"\r\nINVTYPE=BOH\r\nDatType=WAN\r\nGrpVisible=0\r\nParamLongnames=0\r\nParamUnits=0\r\n"
           u"JumpToSMPID="_s +
           QString::number(jumpTo) + u"\r\n[Objects]\r\n"_s + invid + u"\r\n[Parameters]\r\nCL\r\nPH\r\n"_s;
}

bool HasAdHocProgram()
{
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* wan = system ? system->DATATYPE_ROOT_FindDataType(u"WAN"_s) : nullptr;
    return wan && wan->MESPROGRAM_Get(u"ad hoc"_s) != nullptr;
}

// The fields of the grid's shown columns, left to right.
QStringList ShownFields(const TBorlexCxGrid& grid)
{
    QStringList fields;
    const TWClass_FieldDefs* defs = grid.Table()->TableStructure()->FieldDefs();
    QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (grid.isColumnHidden(column))
            continue;
        for (qsizetype field = 0; field < defs->Count(); ++field)
            if (FieldIndex(grid, defs->FieldDef(field)->Field_Name()) == column)
                fields.append(defs->FieldDef(field)->Field_Name());
    }
    return fields;
}

} // namespace MeasurementEditorTestDetail

// Another program hands the editor a start text (as the automation's measurement-editor request
// does): the editor opens on the measuring point the text names with only its parameters, in its
// order, on the sample of the text's sample id; the text's measuring point gets no new records.
// A value typed there is stored; the programme "ad hoc" exists only while the window is open, and
// the hidden group tabs stay the user's choice. Texts naming an unknown database, no measuring
// points or no data type show what the editor is told and nothing else.
TEST(MeasurementEditor, AStartTextOpensTheEditorOnItsMeasuringPointsAndParameters)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    StartSample(driver, *editor, habits, u"W1"_s);
    TabTo(driver, *editor->Grid(), u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"7,2"_s);
    ClickEditorButton(driver, *editor, MesTB_InsertLine);
    ClickCell(driver, *editor->Grid(), u"SMPNAME"_s);
    TypeKeys(driver, u"W2"_s);
    PressKey(driver, Qt::Key_Tab);
    TypeKeys(driver, habits.Date(u"02.02.2024"_s));
    TabTo(driver, *editor->Grid(), u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"6,9"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    const QStringList ids = PlainRows(site, u"SELECT SMPID FROM BORLEX_MES_MESREG WHERE SMPNAME = 'W2'"_s);
    ASSERT_EQ(ids.size(), 1);
    const int32_t w2 = ids.first().toInt();

    ASSERT_TRUE(BorlexMethodHandler().StartMeasurementEditor(StartText(site.DatabaseName, invid, w2)));
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->MesEditMode(), tmemNoWOMSmpid);
    EXPECT_EQ(editor->PageDataTypes(), QStringList{u"WAN"_s});
    TBorlexCxGrid* grid = editor->Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(ShownFields(*grid),
              (QStringList{u"INVID"_s, u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"CL"_s, u"PH"_s}));
    // Short names in the headings, without units.
    EXPECT_EQ(grid->model()->headerData(FieldIndex(*grid, u"PH"_s), Qt::Horizontal).toString(), u"PH"_s);
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    EXPECT_EQ(grid->FocusedRecord()->GetValue(MesFld_SMPNAME), u"W2"_s);
    EXPECT_TRUE(HasAdHocProgram());
    EXPECT_EQ(Ext_RegReadInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowStfGrp"_s, 1), 0);

    ClickEditorButton(driver, *editor, MesTB_Edit);
    EXPECT_FALSE(editor->Button(MesTB_InsertLine)->isEnabled());
    EXPECT_FALSE(editor->Button(MesTB_DeleteLine)->isEnabled());
    ClickCell(driver, *grid, u"CL"_s);
    TypeKeys(driver, u"12,5"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid),
              (QStringList{u"W1|2024-02-01|7.2|<null>"_s, u"W2|2024-02-02|6.9|12.5"_s}));

    // A second text closes the open editor and opens a new one; its measuring point gets the same
    // columns, and JumpToSMPID 0 moves the focus nowhere (no sample has the id 0): it stays on the
    // first sample, where the grid puts it.
    ASSERT_TRUE(BorlexMethodHandler().StartMeasurementEditor(StartText(site.DatabaseName, invid, 0)));
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    ASSERT_NE(MeasurementEditor(), nullptr);
    editor = MeasurementEditor();
    ASSERT_NE(editor->Grid(), nullptr);
    ASSERT_NE(editor->Grid()->FocusedRecord(), nullptr);
    EXPECT_EQ(editor->Grid()->FocusedRecord()->GetValue(MesFld_SMPNAME), u"W1"_s);
    EXPECT_TRUE(HasAdHocProgram());
    QToolButton* close = driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_MESEditor));
    ASSERT_NE(close, nullptr);
    driver.Click(close);
    driver.Settle();
    EXPECT_EQ(MeasurementEditor(), nullptr);
    EXPECT_FALSE(HasAdHocProgram()) << "the programme of the start text goes with the window";

    // What bad texts give: the error of an unknown database or of a text without measuring points,
    // and nothing at all without a data type.
    struct TBadText
    {
        QString Text;
        QString Message;
    };
    const TBadText bad[] = {
        {StartText(u"Nowhere"_s, invid, -1), LocalizedStringFmt(2354, {TWVariant(u"Nowhere"_s)})},
        {u"[Params]\r\nDatabase="_s + site.DatabaseName + u"\r\nINVTYPE=BOH\r\nDatType=WAN\r\n"_s,
         LocalizedString(7880)},
        {u"[Objects]\r\n"_s + invid + u"\r\n"_s, QString()},
    };
    for (const TBadText& each : bad) {
        QString shown;
        if (!each.Message.isEmpty())
            NextMessage(driver, shown);
        ASSERT_TRUE(BorlexMethodHandler().StartMeasurementEditor(each.Text));
        driver.Settle();
        driver.ExpectAllWindowsSeen();
        EXPECT_TRUE(shown.contains(each.Message)) << shown.toStdString();
        editor = MeasurementEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->Grid(), nullptr);
        EXPECT_EQ(editor->Message()->text(), u'<' + LocalizedString(4717) + u'>');
    }
    EXPECT_EQ(StoredSamples(site, invid),
              (QStringList{u"W1|2024-02-01|7.2|<null>"_s, u"W2|2024-02-02|6.9|12.5"_s}));
}

// The sum of cations of the water analysis copying its record into the groundwater levels when it
// writes, for the lifetime of the scope.
class TCopyingSumScope
{
public:
    TCopyingSumScope()
    {
        const TWClass_MeasurementDataType* wan =
            SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
        for (qsizetype i = 0; wan && i < wan->CalcFormulas()->Count(); ++i)
            if (TWClass_CalcFormula* formula = wan->CalcFormulas()->Formula(i);
                formula->Destination() == u"SUMKAT"_s)
                FFormula = formula;
        if (FFormula) {
            FWasAction = FFormula->Action();
            FWasDataType = FFormula->DestinationDataType();
            FFormula->SetAction(tcfa_CopyRecord);
            FFormula->SetDestinationDataType(u"GWS"_s);
        }
    }
    ~TCopyingSumScope()
    {
        if (FFormula) {
            FFormula->SetAction(FWasAction);
            FFormula->SetDestinationDataType(FWasDataType);
        }
    }
    TCopyingSumScope(const TCopyingSumScope&) = delete;
    TCopyingSumScope& operator=(const TCopyingSumScope&) = delete;
    bool Found() const { return FFormula != nullptr; }

private:
    TWClass_CalcFormula* FFormula = nullptr;
    TCalcFormulaAction FWasAction = tcfa_Nothing;
    QString FWasDataType;
};

// The water analysis computes its sum of cations from calcium, magnesium, sodium and potassium
// (12,5 + 3,2 + 8,1 + 1,4 = 25,2, by python3) as the values are typed; the sum's cells are shaded as
// calculated, also while empty (the even first row lighter than the odd second); the formula's
// action copies the posted sample into the groundwater levels. Text moves between cells with the
// Copy, Cut and Paste buttons as a user moves it.
TEST(MeasurementEditor, CalculatedValuesFollowAtOnceAndClipboardButtonsMoveCellText)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, true);
    ASSERT_NE(editor, nullptr);
    const TCopyingSumScope copying;
    ASSERT_TRUE(copying.Found());
    TBorlexCxGrid* grid = editor->Grid();
    for (const int32_t tag : {MesTB_Cut, MesTB_Copy, MesTB_Paste}) {
        const TBorlexSpeedButton* button = editor->Button(tag);
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
        EXPECT_FALSE(button->isEnabled()) << "only while editing";
    }
    // Two samples named and dated first, then the cations of the first typed.
    StartSample(driver, *editor, habits, u"W1"_s);
    ClickEditorButton(driver, *editor, MesTB_InsertLine);
    ClickCell(driver, *grid, u"SMPNAME"_s);
    TypeKeys(driver, u"W2"_s);
    PressKey(driver, Qt::Key_Tab);
    TypeKeys(driver, habits.Date(u"02.02.2024"_s));
    PressKey(driver, Qt::Key_Tab);
    // The row of each sample as the grid orders them; W1 is reached with the first- or the
    // last-record button.
    TBorlexCxTableView& view = *grid->MainView();
    ASSERT_EQ(view.RowCount(), 2);
    const int w1 = view.RecordOfRow(0)->GetValue(MesFld_SMPNAME) == u"W1"_s ? 0 : 1;
    const int w2 = 1 - w1;
    ClickEditorButton(driver, *editor, w1 == 0 ? MesTB_TopDS : MesTB_BottomDS);
    ASSERT_EQ(grid->FocusedRecord()->GetValue(MesFld_SMPNAME), u"W1"_s);
    for (const auto& [field, value] : {std::pair{u"CA"_s, u"12,5"_s}, std::pair{u"MG"_s, u"3,2"_s},
                                       std::pair{u"NA"_s, u"8,1"_s}, std::pair{u"K"_s, u"1,4"_s}}) {
        TabTo(driver, *grid, field);
        ASSERT_FALSE(HasFatalFailure());
        TypeKeys(driver, value);
    }
    PressKey(driver, Qt::Key_Tab);
    const int sum = FieldIndex(*grid, u"SUMKAT"_s);
    ASSERT_GE(sum, 0);
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    EXPECT_DOUBLE_EQ(grid->FocusedRecord()->GetValue(sum).toDouble(), 25.2);
    // The focused row is drawn as selected; the other row shows the shade of its place (odd rows
    // darker), W2's sum still empty.
    const auto shade = [](int row) { return row % 2 == 1 ? QColor(226, 237, 245) : QColor(242, 248, 251); };
    EXPECT_EQ(view.CellDrawInfo(w2, sum).BackgroundColor, shade(w2));
    ClickEditorButton(driver, *editor, w2 == 0 ? MesTB_TopDS : MesTB_BottomDS);
    ASSERT_EQ(grid->FocusedRecord()->GetValue(MesFld_SMPNAME), u"W2"_s);
    EXPECT_EQ(view.CellDrawInfo(w1, sum).BackgroundColor, shade(w1));
    EXPECT_NE(view.CellDrawInfo(w1, FieldIndex(*grid, u"PH"_s)).BackgroundColor, shade(w1));

    // The chloride cut away and pasted into the pH, then copied from there.
    TabTo(driver, *grid, u"CL"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"6,8"_s);
    PressKey(driver, Qt::Key_Home, Qt::ShiftModifier);
    ClickEditorButton(driver, *editor, MesTB_Cut);
    ASSERT_NE(ShownCellEditor(*grid), nullptr);
    EXPECT_EQ(ShownCellEditor(*grid)->text(), QString());
    TabTo(driver, *grid, u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"0"_s);
    PressKey(driver, Qt::Key_Home, Qt::ShiftModifier);
    ClickEditorButton(driver, *editor, MesTB_Paste);
    ASSERT_NE(ShownCellEditor(*grid), nullptr);
    EXPECT_EQ(ShownCellEditor(*grid)->text(), u"6,8"_s);
    QApplication::clipboard()->clear();
    PressKey(driver, Qt::Key_Home, Qt::ShiftModifier);
    ClickEditorButton(driver, *editor, MesTB_Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), u"6,8"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid),
              (QStringList{u"W1|2024-02-01|<null>|<null>"_s, u"W2|2024-02-02|6.8|<null>"_s}));
    const QStringList sums =
        PlainRows(site, u"SELECT r.SMPNAME, v.SUMKAT FROM BORLEX_MES_MESREG r JOIN BORLEX_MES_WANTAB01 v "
                        u"ON v.SMPID = r.SMPID ORDER BY r.SMPNAME"_s);
    ASSERT_EQ(sums.size(), 2);
    EXPECT_DOUBLE_EQ(sums[0].section(u'|', 1, 1).toDouble(), 25.2);
    EXPECT_EQ(PlainRows(site, u"SELECT SMPNAME FROM BORLEX_MES_MESREG WHERE DAT_TYPE = 'GWS'"_s),
              QStringList{u"W1"_s});
}

// The cations of a new sample typed (its sum's formula would copy the sample into the groundwater
// levels), then the edit given up with Esc: the next sample posted is copied nowhere, the
// cancelled one is not stored.
TEST(MeasurementEditor, AnEditCancelledWithEscTakesItsCalculationsCopyWithIt)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, true);
    ASSERT_NE(editor, nullptr);
    const TCopyingSumScope copying;
    ASSERT_TRUE(copying.Found());
    TBorlexCxGrid* grid = editor->Grid();
    StartSample(driver, *editor, habits, u"W1"_s);
    for (const auto& [field, value] : {std::pair{u"CA"_s, u"12,5"_s}, std::pair{u"MG"_s, u"3,2"_s},
                                       std::pair{u"NA"_s, u"8,1"_s}, std::pair{u"K"_s, u"1,4"_s}}) {
        TabTo(driver, *grid, field);
        ASSERT_FALSE(HasFatalFailure());
        TypeKeys(driver, value);
    }
    PressKey(driver, Qt::Key_Tab);
    ASSERT_NE(grid->FocusedRecord(), nullptr);
    EXPECT_DOUBLE_EQ(grid->FocusedRecord()->GetValue(FieldIndex(*grid, u"SUMKAT"_s)).toDouble(), 25.2);
    PressKey(driver, Qt::Key_Escape);
    driver.Settle();
    EXPECT_EQ(grid->model()->rowCount(), 0) << "the new sample went with its edit";

    // The second sample only named and dated; its sum is never calculated.
    ClickEditorButton(driver, *editor, MesTB_InsertLine);
    ClickCell(driver, *grid, u"SMPNAME"_s);
    TypeKeys(driver, u"W2"_s);
    PressKey(driver, Qt::Key_Tab);
    TypeKeys(driver, habits.Date(u"02.02.2024"_s));
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid), QStringList{u"W2|2024-02-02|<null>|<null>"_s});
    EXPECT_EQ(PlainRows(site, u"SELECT SMPNAME FROM BORLEX_MES_MESREG WHERE DAT_TYPE = 'GWS'"_s),
              QStringList());
}

// With highlighting on and the comparison list "EXAMPLE: Class I" kept for the water analysis, a
// nitrate of 15 (above the list's limit) is drawn on the list's colour, one of 5 is not.
TEST(MeasurementEditor, ValuesAboveTheChosenComparisonListAreHighlighted)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    const QString key = u"ChildWindows\\MesEdit\\"_s;
    ExtReg_WriteString(key, u"WAN"_s, u"CompareList"_s, u"EXAMPLE: Class I"_s);
    ExtReg_WriteInteger(key, u"WAN"_s, u"BelowLimitColor"_s, 1);
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    TBorlexCxGrid* grid = editor->Grid();
    StartSample(driver, *editor, habits, u"W1"_s);
    TabTo(driver, *grid, u"NO3"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"15"_s);
    ClickEditorButton(driver, *editor, MesTB_InsertLine);
    ClickCell(driver, *grid, u"SMPNAME"_s);
    TypeKeys(driver, u"W2"_s);
    PressKey(driver, Qt::Key_Tab);
    TypeKeys(driver, habits.Date(u"02.02.2024"_s));
    TabTo(driver, *grid, u"NO3"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"5"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    TBorlexCxTableView& view = *grid->MainView();
    ASSERT_EQ(view.RowCount(), 2);
    const int nitrate = FieldIndex(*grid, u"NO3"_s);
    const int w1 = view.RecordOfRow(0)->GetValue(MesFld_SMPNAME) == u"W1"_s ? 0 : 1;
    const int w2 = 1 - w1;
    // The focused row is drawn as selected: each row is looked at while the other is focused.
    ClickEditorButton(driver, *editor, w2 == 0 ? MesTB_TopDS : MesTB_BottomDS);
    EXPECT_EQ(view.CellDrawInfo(w1, nitrate).BackgroundColor, QColor(255, 199, 206));
    ClickEditorButton(driver, *editor, w1 == 0 ? MesTB_TopDS : MesTB_BottomDS);
    EXPECT_NE(view.CellDrawInfo(w2, nitrate).BackgroundColor, QColor(255, 199, 206));
}


// The borehole's measuring point put into a measurement group of the project's measuring points
// (the group made as the tree makes a stored one), the point selected and the editor opened by its
// command: the page has no INVID column (the point is the one measuring point), a sample typed is
// stored for the point.
TEST(MeasurementEditor, AMeasuringPointNodeOpensTheEditorOnThatPoint)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site = StartOnEmbeddedDatabase(driver);
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowStfGrp"_s, 0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(AddWaterAnalysis(*physical));
    const QStringList borehole = BoreholePath(driver, site, Name);
    auto* boreholeNode = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(borehole)));
    ASSERT_NE(boreholeNode, nullptr);
    const QString invid = boreholeNode->PRJ_ID() +
                          QString::number(boreholeNode->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s;
    QTreeWidgetItem* projectItem = nullptr;
    TWOMDB_MesPoints* folder = ExpandedMesPointsFolder(driver, site, projectItem);
    ASSERT_NE(folder, nullptr);

    TWOMDB_MesQuery* group =
        MeasuringPointGroup::AddGroup(*folder, boreholeNode->PRJ_ID(), site.ProjectCaption, invid, Name);
    ASSERT_NE(group, nullptr);
    driver.ExpandNode(PathOf(ItemOf(projectItem, group)));
    TWOMDB_MesPoint* point = group->GetMesPointNode(invid);
    ASSERT_NE(point, nullptr);
    QTreeWidgetItem* pointItem = ItemOf(projectItem, point);
    ASSERT_NE(pointItem, nullptr);
    driver.SelectNode(PathOf(pointItem));
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr) << "the measurement editor opened";
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, *editor));
    TBorlexCxGrid* grid = editor->Grid();
    EXPECT_TRUE(grid->isColumnHidden(MesFld_INVID));
    StartSample(driver, *editor, habits, u"P1"_s);
    TabTo(driver, *grid, u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"6,9"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid), QStringList{u"P1|2024-02-01|6.9|<null>"_s});
}

// The water analysis's shortcut Ctrl+Shift+W for the lifetime of the scope.
class TWaterAnalysisShortCutScope
{
public:
    TWaterAnalysisShortCutScope()
    {
        const TWClass_MeasurementDataType* wan =
            SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
        FShortCut = wan ? wan->ShortCut() : nullptr;
        if (!FShortCut)
            return;
        FWas = {FShortCut->Shift(), FShortCut->Ctrl(), FShortCut->Alt(), FShortCut->Letter()};
        FShortCut->SetFromKeyPress(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_W, u"W"_s);
    }
    ~TWaterAnalysisShortCutScope()
    {
        if (!FShortCut)
            return;
        FShortCut->SetShift(FWas.Shift);
        FShortCut->SetCtrl(FWas.Ctrl);
        FShortCut->SetAlt(FWas.Alt);
        FShortCut->SetLetter(FWas.Letter);
    }
    TWaterAnalysisShortCutScope(const TWaterAnalysisShortCutScope&) = delete;
    TWaterAnalysisShortCutScope& operator=(const TWaterAnalysisShortCutScope&) = delete;
    bool Found() const { return FShortCut != nullptr; }

private:
    struct TWas
    {
        bool Shift = false;
        bool Ctrl = false;
        bool Alt = false;
        QString Letter;
    };
    TWClass_ShortCut* FShortCut = nullptr;
    TWas FWas;
};

// With the water analysis's shortcut Ctrl+Shift+W, the key switches from the groundwater levels'
// page to the water analysis's; Ctrl with a digit switches nothing.
TEST(MeasurementEditor, ALetterWithCtrlSwitchesToThePageOfItsShortcutAndADigitNever)
{
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, true);
    ASSERT_NE(editor, nullptr);
    const TWaterAnalysisShortCutScope shortCut;
    ASSERT_TRUE(shortCut.Found());
    const int gws = int(editor->PageDataTypes().indexOf(u"GWS"_s));
    ASSERT_GE(gws, 0) << editor->PageDataTypes().join(u',').toStdString();
    QTabBar* pages = editor->Pages();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(gws).center());
    driver.Settle();
    ASSERT_EQ(editor->ActiveDataType(), u"GWS"_s);
    ClickEditorButton(driver, *editor, MesTB_Edit);
    ASSERT_TRUE(editor->Grid()->hasFocus() || editor->Grid()->isAncestorOf(QApplication::focusWidget()));
    PressKey(driver, Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(editor->ActiveDataType(), u"GWS"_s);
    PressKey(driver, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    driver.Settle();
    EXPECT_EQ(editor->ActiveDataType(), u"WAN"_s);
    EXPECT_TRUE(editor->Button(MesTB_Edit)->isChecked()) << "the edit mode goes on on the new page";
    driver.ExpectAllWindowsSeen();
}

// A pH the cell refuses ("7,2,1") is pending when the groundwater levels' tab is clicked: the
// refusal is shown, the water analysis stays the page and its tab stays the selected one, the
// typed text still in its cell.
TEST(MeasurementEditor, ARefusedPageChangeKeepsThePageAndItsTabSelected)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, true);
    ASSERT_NE(editor, nullptr);
    const int wan = int(editor->PageDataTypes().indexOf(u"WAN"_s));
    const int gws = int(editor->PageDataTypes().indexOf(u"GWS"_s));
    ASSERT_GE(gws, 0) << editor->PageDataTypes().join(u',').toStdString();
    StartSample(driver, *editor, habits, u"W1"_s);
    TabTo(driver, *editor->Grid(), u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"7,2,1"_s);
    QString refusal;
    NextMessage(driver, refusal);
    QTabBar* pages = editor->Pages();
    QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(gws).center());
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    EXPECT_FALSE(refusal.isEmpty());
    EXPECT_EQ(editor->ActiveDataType(), u"WAN"_s);
    EXPECT_EQ(pages->currentIndex(), wan) << "the tab of the page shown is the selected one";
    ASSERT_NE(ShownCellEditor(*editor->Grid()), nullptr);
    EXPECT_EQ(ShownCellEditor(*editor->Grid())->text(), u"7,2,1"_s);
    EXPECT_EQ(StoredSamples(site, invid), QStringList());
}

// On the borehole itself, a location object, the measuring point's record tools (combining data
// sets, intervals, sample links) are not offered: they stay hidden when the page changes and when
// the window is laid out anew, their tool bar actions hidden with them; the record mask stays.
TEST(MeasurementEditor, TheRecordToolsOfAMeasuringPointStayHiddenOnALocationObject)
{
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, true);
    ASSERT_NE(editor, nullptr);
    const auto actionOf = [&](const QWidget* button) -> QAction* {
        for (QToolBar* bar : editor->findChildren<QToolBar*>())
            for (QAction* action : bar->actions())
                if (bar->widgetForAction(action) == button)
                    return action;
        return nullptr;
    };
    const auto expectShown = [&](const char* when) {
        SCOPED_TRACE(when);
        for (int32_t tag : {MesTB_Compact, MesTB_AddMultiLine, MesTB_SmpLink, MesTB_Import}) {
            SCOPED_TRACE(tag);
            const TBorlexSpeedButton* button = editor->Button(tag);
            ASSERT_NE(button, nullptr);
            const QAction* action = actionOf(button);
            ASSERT_NE(action, nullptr) << "a button of a tool bar";
            EXPECT_FALSE(action->isVisible());
            EXPECT_FALSE(button->isVisible());
        }
        const TBorlexSpeedButton* mask = editor->Button(MesTB_InputMask);
        ASSERT_NE(mask, nullptr);
        EXPECT_TRUE(mask->isVisible());
        EXPECT_TRUE(actionOf(mask) && actionOf(mask)->isVisible());
    };
    expectShown("the water analysis");
    ASSERT_TRUE(ClickDataTypePage(driver, *editor, u"GWS"_s));
    expectShown("the groundwater levels");
    QWidget* window = editor->window();
    window->resize(window->width() - 40, window->height());
    driver.Settle();
    expectShown("the window narrower");
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, *editor));
    window->resize(window->width() + 40, window->height());
    driver.Settle();
    expectShown("back on the water analysis, the window wider");
    driver.ExpectAllWindowsSeen();
}

namespace MeasurementEditorTestDetail {

// The preview page's tab clicked as a user clicks it.
void ClickPreviewPage(TBorlexWindowDriver& driver, TMES_PreviewPages& previews, int page)
{
    auto* tabs = previews.findChild<QTabBar*>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->isTabVisible(page)) << page;
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
    driver.Settle();
    ASSERT_EQ(previews.currentIndex(), page);
}

// A line of the ion-balance check's protocol: its heading (a text number), a tab, the long text.
QString Tabbed(uint16_t heading, const QString& text)
{
    return LocalizedString(heading) + u'\t' + text;
}

// The rows of a preview list, each its column texts joined by "|".
QStringList ListRows(const QTreeWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < list.columnCount(); ++column)
            texts.append(list.topLevelItem(row)->text(column));
        rows.append(texts.join(u'|'));
    }
    return rows;
}

} // namespace MeasurementEditorTestDetail

// F5 shows the diagrams and analysis below the grid and hides them again, as the page's check box
// does, and the choice stays the user's for the data type; F4 (the value extensions' key) changes
// nothing. The pages follow what is typed: the column chart shows the focused column, the
// plausibility page the rule the typed pH breaks, the formulas page nothing until a value is
// calculated and then the sum of cations, the list comparison the nitrate above the chosen list
// (15 against 10: factor 1,5, 50 per cent), and the ion balance that the calcium alone cannot be
// balanced. The page shown last is the one the next opening shows.
TEST(MeasurementEditor, F5ShowsThePreviewsBelowTheGridAndTheyFollowTheFocusedRecord)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    const QString key = u"ChildWindows\\MesEdit\\"_s;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    TBorlexCxGrid* grid = editor->Grid();
    TMES_PreviewPages* previews = editor->PreviewPages();
    ASSERT_NE(previews, nullptr);
    // Hidden at first; the page's check box says so.
    EXPECT_FALSE(previews->isVisible());
    ASSERT_TRUE(editor->ShowGraphicsBox()->isVisible());
    EXPECT_FALSE(editor->ShowGraphicsBox()->isChecked());
    EXPECT_EQ(editor->ShowGraphicsBox()->text(), LocalizedString(5285));

    grid->setFocus();
    PressKey(driver, Qt::Key_F4);
    EXPECT_FALSE(previews->isVisible()) << "F4 is not the previews' key";
    PressKey(driver, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(previews->isVisible()) << "only F5 without Ctrl and Alt";
    PressKey(driver, Qt::Key_F5);
    ASSERT_TRUE(previews->isVisible());
    EXPECT_TRUE(editor->ShowGraphicsBox()->isChecked());
    EXPECT_EQ(Ext_RegReadInteger(key, u"WAN"_s, u"ShowGraphics"_s, 0), 1);
    EXPECT_GE(previews->height(), 120);
    // The water analysis compares with lists and has an ion balance: all six pages.
    QStringList captions;
    for (int page = 0; page < previews->count(); ++page)
        if (previews->PageShown(page))
            captions.append(previews->tabText(page));
    EXPECT_EQ(captions, (QStringList{LocalizedString(5286), LocalizedString(5288), LocalizedString(6622),
                                     LocalizedString(5686), LocalizedString(6186), LocalizedString(6522)}));
    EXPECT_EQ(previews->currentIndex(), TMES_PreviewPages::ppg_ColumnChart);
    EXPECT_TRUE(previews->ColumnValuesChart()->View().Active());

    // The formulas page is empty until a value is calculated.
    ClickPreviewPage(driver, *previews, TMES_PreviewPages::ppg_Formulas);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"GraphicPage"_s, QString()), u"Formulas"_s);
    EXPECT_EQ(previews->FormulaTreeList()->topLevelItemCount(), 0);
    StartSample(driver, *editor, habits, u"W1"_s);
    TabTo(driver, *grid, u"CA"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"12,5"_s);
    PressKey(driver, Qt::Key_Tab);
    const QStringList formulas = ListRows(*previews->FormulaTreeList());
    ASSERT_FALSE(formulas.isEmpty());
    const QStringList sumRows = formulas.filter(u"[SUMKAT]|"_s);
    ASSERT_EQ(sumRows.size(), 1) << formulas.join(u'\n').toStdString();
    EXPECT_TRUE(sumRows.first().section(u'|', 1, 1).startsWith(u"12,5"_s)) << sumRows.first().toStdString();
    EXPECT_FALSE(sumRows.first().section(u'|', 2, 2).contains(u'$')) << "the formula as a user reads it";

    // The nitrate, above the list chosen below; then the rule the typed pH breaks, until mended.
    TabTo(driver, *grid, u"NO3"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"15"_s);
    ClickPreviewPage(driver, *previews, TMES_PreviewPages::ppg_Plausibilities);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(previews->PlausiTreeList()->topLevelItemCount(), 0);
    TabTo(driver, *grid, u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"15"_s);
    // The pH is the row's last cell: a click on another cell of the record keeps the record.
    ClickCell(driver, *grid, u"NO3"_s);
    EXPECT_EQ(ListRows(*previews->PlausiTreeList()),
              QStringList{LocalizedString(2787) + u"|pH range [PH]|(PH>=0) AND (PH<=14)"_s});
    ClickCell(driver, *grid, u"PH"_s);
    PressKey(driver, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(driver, u"7,5"_s);
    ClickCell(driver, *grid, u"NO3"_s);
    EXPECT_EQ(previews->PlausiTreeList()->topLevelItemCount(), 0);

    ClickPreviewPage(driver, *previews, TMES_PreviewPages::ppg_ListCompare);
    ASSERT_FALSE(HasFatalFailure());
    QComboBox* lists = previews->CompLists();
    const int classOne = lists->findText(u"EXAMPLE: Class I"_s);
    ASSERT_GE(classOne, 0);
    lists->setCurrentIndex(classOne);
    driver.Settle();
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"CompareList"_s, QString()), u"EXAMPLE: Class I"_s);
    const QStringList excesses = ListRows(*previews->CompTreeList());
    ASSERT_EQ(excesses.size(), 1) << excesses.join(u'\n').toStdString();
    EXPECT_TRUE(excesses.first().endsWith(u"(NO3)|10|mg/l|15|1,5|50"_s)) << excesses.first().toStdString();
    EXPECT_EQ(Ext_RegReadInteger(key, u"WAN"_s, u"BelowLimitColor"_s, 0), 0);
    driver.Click(previews->CompListGrid());
    driver.Settle();
    EXPECT_EQ(Ext_RegReadInteger(key, u"WAN"_s, u"BelowLimitColor"_s, 0), 1);
    EXPECT_TRUE(
        ImageMatchesReference(previews->grab().toImage(), u"e2e_measurement_editor_list_comparison"_s));
    // The record's values as bars.
    ClickPreviewPage(driver, *previews, TMES_PreviewPages::ppg_RowChart);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(previews->RowValuesChart()->View().HasSeries());
    EXPECT_TRUE(ImageMatchesReference(previews->grab().toImage(), u"e2e_measurement_editor_row_chart"_s));

    ClickPreviewPage(driver, *previews, TMES_PreviewPages::ppg_IonBalance);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(previews->IonenBilanz()->toPlainText().split(u'\n'),
              (QStringList{Tabbed(7007, LocalizedString(7006) + u"Mg, Na, K, HCO3, Cl, SO4"_s),
                           Tabbed(7009, LocalizedString(7008) + u"Fe, Mn, NH4, NO2, PO4(o)"_s),
                           Tabbed(7013, LocalizedString(7012))}));

    // Saved: the typed values as meant. F5 hides the area again and the choice is kept.
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid), QStringList{u"W1|2024-02-01|7.5|<null>"_s});
    EXPECT_EQ(PlainRows(site, u"SELECT v.NO3, v.CA FROM BORLEX_MES_WANTAB01 v"_s), QStringList{u"15|12.5"_s});
    grid->setFocus();
    PressKey(driver, Qt::Key_F5);
    EXPECT_FALSE(previews->isVisible());
    EXPECT_FALSE(editor->ShowGraphicsBox()->isChecked());
    EXPECT_EQ(Ext_RegReadInteger(key, u"WAN"_s, u"ShowGraphics"_s, 1), 0);
    driver.Click(editor->ShowGraphicsBox());
    driver.Settle();
    EXPECT_TRUE(previews->isVisible());
    EXPECT_EQ(previews->currentIndex(), TMES_PreviewPages::ppg_IonBalance) << "the page shown last";
}

namespace MeasurementEditorTestDetail {

// The ion balance of a water analysis after DVWK 1992, computed apart from the program from the
// values in mg/l ("CA=60" ...): the ions in mmol(eq)/l by their equivalent factors, a minor ion
// not analysed as 0.00001 mg/l. Printed as JSON: without chloride its estimate C - A in
// mmol(eq)/l; with it the balance error (C - A) / (TDS / 2) in per cent and whether it is
// plausible (below 5 per cent under a TDS of 5 mmol(eq)/l, else below 2), each with two decimals.
const QString IonBalanceScript = uR"(import json, sys
factors = {"CA": 0.0499, "MG": 0.0822, "NA": 0.0435, "K": 0.0256, "HCO3": 0.0164, "CO3": 0.0333,
           "CL": 0.0282, "SO4": 0.0208, "FE": 0.0358, "MN": 0.0364, "NH4": 0.0554, "NO3": 0.0161,
           "NO2": 0.0217, "PO4": 0.0316}
minors = ("FE", "MN", "NH4", "NO3", "NO2", "PO4")
mg = dict.fromkeys(factors, 0.0)
for arg in sys.argv[1:]:
    name, value = arg.split("=")
    mg[name] = float(value)
meq = {k: (v if v or k not in minors else 0.00001) * factors[k] for k, v in mg.items()}
cations = sum(meq[k] for k in ("CA", "MG", "NA", "K", "FE", "MN", "NH4"))
anions = sum(meq[k] for k in ("HCO3", "CO3", "CL", "SO4", "NO3", "NO2", "PO4"))
if mg["CL"] == 0:
    print(json.dumps({"estimate": "%.2f" % (cations - anions)}))
else:
    tds = sum(meq.values())
    error = (cations - anions) / (tds * 0.5)
    print(json.dumps({"error": "%.2f" % (error * 100), "plausible": abs(error) < (0.05 if tds < 5 else 0.02)}))
)"_s;

// The script's answer for the typed values (decimal commas read as points).
QJsonObject ExpectedIonBalance(const QList<std::pair<QString, QString>>& typed)
{
    QStringList arguments;
    for (const auto& [field, text] : typed)
        arguments.append(field + u'=' + QString(text).replace(u',', u'.'));
    const TOutsideToolRun run = RunSystemPython(IonBalanceScript, arguments);
    EXPECT_TRUE(OutsideToolSucceeded(run));
    return QJsonDocument::fromJson(run.Output.toUtf8()).object();
}

} // namespace MeasurementEditorTestDetail

// The ion-balance page checks the analysis the user types, cell by cell with decimal commas: the
// major ions without chloride give its estimate and no balance; a chloride too low gives an
// implausible balance error; the right one a plausible error. Each number is the one python3
// computes from the typed values; the minor ions the analysis does not hold are named missing.
TEST(MeasurementEditor, TheIonBalancePageChecksTheTypedAnalysis)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    TBorlexCxGrid* grid = editor->Grid();
    TMES_PreviewPages* previews = editor->PreviewPages();
    ASSERT_NE(previews, nullptr);
    driver.Click(editor->ShowGraphicsBox());
    driver.Settle();
    ASSERT_TRUE(previews->isVisible());
    ClickPreviewPage(driver, *previews, TMES_PreviewPages::ppg_IonBalance);
    ASSERT_FALSE(HasFatalFailure());
    StartSample(driver, *editor, habits, u"W1"_s);
    const QString minors = Tabbed(7009, LocalizedString(7008) + u"Fe, Mn, NH4, NO3, NO2, PO4(o)"_s);
    const auto protocol = [&] { return previews->IonenBilanz()->toPlainText().split(u'\n'); };

    QList<std::pair<QString, QString>> typed = {{u"CA"_s, u"60"_s},    {u"MG"_s, u"12,5"_s},
                                                {u"NA"_s, u"25"_s},    {u"K"_s, u"3,2"_s},
                                                {u"HCO3"_s, u"150"_s}, {u"SO4"_s, u"45"_s}};
    for (const auto& [field, text] : typed) {
        ClickCell(driver, *grid, field);
        TypeKeys(driver, text);
    }
    ClickCell(driver, *grid, u"PH"_s);
    const QJsonObject estimate = ExpectedIonBalance(typed);
    ASSERT_TRUE(estimate.contains(u"estimate"_s));
    EXPECT_EQ(protocol(),
              (QStringList{Tabbed(7007, LocalizedString(7006) + u"Cl"_s),
                           Tabbed(7016, u"Cl"_s + LocalizedString(7015) + estimate[u"estimate"_s].toString()),
                           minors, Tabbed(7013, LocalizedString(7012))}));

    // A chloride that leaves the cations far above the anions, then the one that balances them.
    struct TChloride
    {
        QString Typed;
        bool Plausible;
    };
    for (const TChloride& chloride : {TChloride{u"38,4"_s, false}, TChloride{u"63,8"_s, true}}) {
        ClickCell(driver, *grid, u"CL"_s);
        PressKey(driver, Qt::Key_A, Qt::ControlModifier);
        TypeKeys(driver, chloride.Typed);
        ClickCell(driver, *grid, u"PH"_s);
        QList<std::pair<QString, QString>> all = typed;
        all.append({u"CL"_s, chloride.Typed});
        const QJsonObject expected = ExpectedIonBalance(all);
        ASSERT_TRUE(expected.contains(u"error"_s));
        EXPECT_EQ(expected[u"plausible"_s].toBool(), chloride.Plausible) << "the case as chosen";
        EXPECT_EQ(protocol(), (QStringList{Tabbed(6975, LocalizedString(6974)), minors,
                                           LocalizedString(7001) + u' ' + expected[u"error"_s].toString(),
                                           chloride.Plausible ? Tabbed(7003, LocalizedString(7002))
                                                              : Tabbed(7005, LocalizedString(7004))}))
            << chloride.Typed.toStdString();
    }
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid), QStringList{u"W1|2024-02-01|<null>|63.8"_s});
}

// The page's measurement programme chooses the grid's parameters: the combo offers all and the
// used parameters and the water analysis's programmes, sorted; "<used parameters>" on a point
// without values says why there is no grid; a sample typed under all parameters then shows only
// its filled parameters, and the programme "Field" its two in its order. Each choice is the user's
// for the data type.
TEST(MeasurementEditor, TheProgrammeComboChoosesTheParametersOfTheGrid)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    const QString key = u"ChildWindows\\MesEdit\\"_s;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    QComboBox* programmes = editor->ProgramCombo();
    ASSERT_NE(programmes, nullptr);
    ASSERT_TRUE(programmes->isVisible());
    QStringList entries;
    for (int i = 0; i < programmes->count(); ++i)
        entries.append(programmes->itemText(i));
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries.mid(0, 2), (QStringList{LocalizedString(6568), LocalizedString(7775)}));
    EXPECT_TRUE(entries.contains(u"Field"_s));
    EXPECT_EQ(programmes->currentText(), LocalizedString(6568));
    const auto choose = [&](const QString& text) {
        const int index = programmes->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        programmes->setCurrentIndex(index);
        driver.Settle();
    };

    choose(LocalizedString(7775));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"MesProg"_s, QString()), u"UsedCols"_s);
    EXPECT_EQ(editor->Grid(), nullptr);
    EXPECT_TRUE(editor->Message()->isVisible());
    EXPECT_EQ(editor->Message()->text(), LocalizedString(5274) + u'\n' + LocalizedString(4123));
    EXPECT_FALSE(editor->Button(MesTB_Edit)->isEnabled());

    choose(LocalizedString(6568));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(editor->Grid(), nullptr);
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"MesProg"_s, QString()), u"NULL"_s);
    StartSample(driver, *editor, habits, u"W1"_s);
    TabTo(driver, *editor->Grid(), u"CL"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"12,5"_s);
    TabTo(driver, *editor->Grid(), u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"7,2"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid), QStringList{u"W1|2024-02-01|7.2|12.5"_s});

    // The edit mode goes on with the new programme.
    choose(LocalizedString(7775));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(editor->Grid(), nullptr);
    EXPECT_EQ(ShownFields(*editor->Grid()),
              (QStringList{u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"CL"_s, u"PH"_s}));
    EXPECT_TRUE(editor->Button(MesTB_Edit)->isChecked());
    choose(u"Field"_s);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(editor->Grid(), nullptr);
    EXPECT_EQ(ShownFields(*editor->Grid()),
              (QStringList{u"SMPNAME"_s, u"SMPDATE"_s, u"SMPTIME"_s, u"LF"_s, u"PH"_s}));
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"MesProg"_s, QString()), u"Field"_s);
}

// The parameter groups of the water analysis as tabs below the grid (the default): the grid shows
// the selected group's parameters; a click on another tab shows that group's, on the same
// sample, and is remembered; a value typed in one group and one in another are both stored. The
// page's check box puts all parameters back into one grid and is remembered too.
class MeasurementEditorGroups : public ::testing::TestWithParam<TTestBackend>
{
};

TEST_P(MeasurementEditorGroups, TheGroupTabsShowTheParametersOfOneGroup)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    const QString key = u"ChildWindows\\MesEdit\\"_s;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, false, true, GetParam());
    ASSERT_NE(editor, nullptr);
    QTabBar* groups = editor->GroupTabs();
    ASSERT_TRUE(groups->isVisible());
    ASSERT_GE(groups->count(), 2);
    EXPECT_TRUE(editor->ShowGroupsBox()->isChecked());
    EXPECT_EQ(editor->ShowGroupsBox()->text(), LocalizedString(7821));
    const auto parameters = [&] {
        QStringList fields = ShownFields(*editor->Grid());
        fields.removeAll(u"SMPNAME"_s);
        fields.removeAll(u"SMPDATE"_s);
        fields.removeAll(u"SMPTIME"_s);
        return fields;
    };
    const auto clickGroup = [&](const QString& field) {
        // The tab of the group that holds the field.
        for (int tab = 0; tab < groups->count(); ++tab) {
            QTest::mouseClick(groups, Qt::LeftButton, {}, groups->tabRect(tab).center());
            driver.Settle();
            if (editor->Grid() && parameters().contains(field))
                return;
        }
        ADD_FAILURE() << "no group shows " << field.toStdString();
    };
    const QStringList first = parameters();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_LT(first.size(), 20) << "one group's parameters only";
    StartSample(driver, *editor, habits, u"W1"_s);
    clickGroup(u"CA"_s);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(parameters().contains(u"PH"_s));
    ClickCell(driver, *editor->Grid(), u"CA"_s);
    TypeKeys(driver, u"12,5"_s);
    PressKey(driver, Qt::Key_Tab);
    clickGroup(u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(parameters().contains(u"CA"_s));
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"ParameterGroup"_s, QString()),
              groups->tabData(groups->currentIndex()).toString());
    ASSERT_NE(editor->Grid()->FocusedRecord(), nullptr);
    EXPECT_EQ(editor->Grid()->FocusedRecord()->GetValue(MesFld_SMPNAME), u"W1"_s);
    ClickCell(driver, *editor->Grid(), u"PH"_s);
    TypeKeys(driver, u"7,2"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid), QStringList{u"W1|2024-02-01|7.2|<null>"_s});
    const QStringList calcium = PlainRows(site, u"SELECT v.CA FROM BORLEX_MES_WANTAB01 v"_s);
    ASSERT_EQ(calcium.size(), 1);
    EXPECT_DOUBLE_EQ(calcium.first().toDouble(), 12.5);

    driver.Click(editor->ShowGroupsBox());
    driver.Settle();
    EXPECT_FALSE(groups->isVisible());
    EXPECT_EQ(Ext_RegReadInteger(key, u"WAN"_s, u"ShowStfGrp"_s, 1), 0);
    ASSERT_NE(editor->Grid(), nullptr);
    EXPECT_TRUE(parameters().contains(u"CA"_s) && parameters().contains(u"PH"_s));
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorGroups);

// A laboratory data type (the water content, keeping laboratory conditions) recorded on the
// borehole's samples, whose table holds a condition field; the sample "P 1" entered in the
// borehole's editor. The water content is given to the samples' investigation type: it has no
// standard programme, so it never comes with the borehole type, and a sample without a data type
// of its own shows "<No data to display>". The borehole selected and the editor opened: its
// samples' page shows the water content's grid, and a new record typed there and saved leaves the
// sample as it was. The sample's measuring point selected and the editor opened: the same record's
// value changed key by key (decimal comma), left by Tab and saved marks the sample analysed
// (condition 2) in the database.
class MeasurementEditorSamples : public ::testing::TestWithParam<TTestBackend>
{
};

TEST_P(MeasurementEditorSamples, AChangedLaboratoryValueMarksItsSampleAnalysed)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    ASSERT_FALSE(HasFatalFailure());
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    TBAS_EDITOR* boreholeEditor = NewBorehole(driver, site);
    ASSERT_NE(boreholeEditor, nullptr);
    StartEditing(driver, *boreholeEditor);
    TypeField(driver, *boreholeEditor, u"LONGNAME"_s, Name);
    ClickButton(driver, *boreholeEditor, TB_Save);
    CloseEditor(driver);
    driver.ExpectAllWindowsSeen();
    // The condition field in the samples of the borehole type and in its table.
    TWClass_TableStructure* samples = physical->DatabaseOTD()->TableStructureByDescriptor(u"BHSAMPLE"_s);
    ASSERT_NE(samples, nullptr);
    samples->FieldDefs()->AddField(u"SMP_COND"_s, u"N"_s, u"Sample condition"_s, uint8_t(0), 4);
    physical->ExecuteSQL(u"ALTER TABLE "_s + physical->WDO_GetPrefixTabName(u"LOC_BHSAMPLE"_s) +
                         u" ADD SMP_COND INTEGER"_s);
    physical->TABLES_CheckObjectTypeLOCTables(u"BOREHOLE"_s);
    // The water content, keeping laboratory conditions, on the samples.
    physical->MEASUREMENTS_LoadSystemData();
    const TWClass_MeasurementDataType* source =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"L01"_s);
    ASSERT_NE(source, nullptr);
    std::unique_ptr<TW_Borlex> holder = source->CreateCopy();
    auto* copy = static_cast<TWClass_MeasurementDataType*>(holder.get());
    copy->SetParentBorlex(source->ParentBorlex());
    copy->SetOption(TWClass_MeasurementDataType::dtopt_LabCondition, true);
    ASSERT_TRUE(physical->MEASUREMENTS_ROOT_AddDataType(*copy, {}, nullptr, {u"PRB"_s}));

    const QStringList borehole = BoreholePath(driver, site, Name);
    ASSERT_FALSE(borehole.isEmpty());
    boreholeEditor = OpenEditor(driver, borehole);
    ASSERT_NE(boreholeEditor, nullptr);
    AddSamples(driver, *boreholeEditor, {Samples().front()}, habits);
    ClickButton(driver, *boreholeEditor, TB_Save);
    driver.ExpectAllWindowsSeen();
    CloseEditor(driver);
    const QStringList sampleRows = PlainRows(site, u"SELECT INVID FROM BORLEX_LOC_BHSAMPLE"_s);
    ASSERT_EQ(sampleRows.size(), 1);
    const QString sampleINVID = sampleRows.first();
    const auto condition = [&] {
        const QStringList rows = PlainRows(site, u"SELECT SMP_COND FROM BORLEX_LOC_BHSAMPLE"_s);
        return rows.size() == 1 ? rows.first() : u"?"_s;
    };
    // "INVID|name|water content", the number as a number.
    const auto stored = [&] {
        QStringList rows;
        for (const QString& row :
             PlainRows(site, u"SELECT r.INVID, r.SMPNAME, v.WN FROM BORLEX_MES_MESREG r JOIN "
                             u"BORLEX_MES_L01TAB01 v ON v.SMPID = r.SMPID"_s))
            rows.append(row.section(u'|', 0, 1) + u'|' + QString::number(row.section(u'|', 2).toDouble()));
        return rows;
    };
    // The water content typed into the focused cell, left by Tab, saved.
    const auto typeAndSave = [&](TMES_Editor& editor, const QString& text) {
        TypeKeys(driver, text);
        PressKey(driver, Qt::Key_Tab);
        ClickEditorButton(driver, editor, MesTB_Save);
        driver.ExpectAllWindowsSeen();
    };
    const auto closeEditor = [&] {
        ClickEditorButton(driver, *MeasurementEditor(), MesTB_Edit);
        QToolButton* close = driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_MESEditor));
        ASSERT_NE(close, nullptr);
        driver.Click(close);
        driver.Settle();
        EXPECT_EQ(MeasurementEditor(), nullptr);
    };

    // The borehole: the samples' investigation type, its page and a new record.
    driver.SelectNode(borehole);
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    auto* invTypes = editor->findChild<QComboBox*>(u"CmBInvTypes"_s);
    ASSERT_NE(invTypes, nullptr);
    EXPECT_EQ(invTypes->currentText(), u"Borehole sample"_s);
    EXPECT_EQ(editor->PageDataTypes(), QStringList{u"L01"_s});
    ASSERT_EQ(editor->ActiveDataType(), u"L01"_s);
    TBorlexCxGrid* grid = editor->Grid();
    ASSERT_NE(grid, nullptr) << "the water content's grid";
    ClickEditorButton(driver, *editor, MesTB_Edit);
    ClickEditorButton(driver, *editor, MesTB_InsertLine);
    ClickCell(driver, *grid, u"SMPNAME"_s);
    TypeKeys(driver, u"L1"_s);
    TabTo(driver, *grid, u"WN"_s);
    ASSERT_FALSE(HasFatalFailure());
    typeAndSave(*editor, u"18,5"_s);
    EXPECT_EQ(stored(), QStringList{sampleINVID + u"|L1|18.5"_s});
    EXPECT_EQ(condition(), u"<null>"_s) << "a new record leaves the sample as it was";
    closeEditor();
    ASSERT_FALSE(HasFatalFailure());

    // The sample's measuring point in the measuring points' query of samples.
    QTreeWidgetItem* projectItem = nullptr;
    TWOMDB_MesPoints* folder = ExpandedMesPointsFolder(driver, site, projectItem);
    ASSERT_NE(folder, nullptr);
    TWOMDB_MesQuery* sampleQuery = folder->GetDescMesQuery(u"PRB"_s);
    ASSERT_NE(sampleQuery, nullptr);
    driver.ExpandNode(PathOf(ItemOf(projectItem, sampleQuery)));
    TWOMDB_MesPoint* point = sampleQuery->GetMesPointNode(sampleINVID);
    ASSERT_NE(point, nullptr);
    driver.SelectNode(PathOf(ItemOf(projectItem, point)));
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->ActiveDataType(), u"L01"_s);
    grid = editor->Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    EXPECT_TRUE(grid->isColumnHidden(MesFld_INVID)) << "the one measuring point";
    ClickEditorButton(driver, *editor, MesTB_Edit);
    ClickCell(driver, *grid, u"WN"_s);
    typeAndSave(*editor, u"18,7"_s);
    EXPECT_EQ(stored(), QStringList{sampleINVID + u"|L1|18.7"_s});
    EXPECT_EQ(condition(), u"2"_s) << "the changed record marks its sample analysed";
    closeEditor();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorSamples);

// ---- The time-line ruler

namespace MeasurementEditorTestDetail {

// The program's day number of the date.
double DayNumber(int year, int month, int day)
{
    double date = 0;
    Ext_EncodeDateTime(year, month, day, 0, 0, 0, 0, date);
    return date;
}

// The sample names of the grid's records, sorted.
QStringList GridSampleNames(const TMES_Editor& editor)
{
    QStringList names;
    const TBorlexCxGrid* grid = editor.Grid();
    const TWClass_Table* table = grid ? grid->Table() : nullptr;
    for (qsizetype row = 0; table && row < table->TableData()->RecordCount(); ++row)
        names.append(table->TableData()->Record(row)->GetValue(MesFld_SMPNAME));
    names.sort();
    return names;
}

// Samples of the water analysis stored for the measuring point, each given by its fields' names
// and texts as the database takes them.
bool InsertWaterSamples(TPJO_Database& physical, const QString& invid,
                        const std::vector<std::vector<std::pair<QString, QString>>>& samples)
{
    const TWClass_MeasurementDataType* wan =
        physical.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    if (!wan)
        return false;
    auto table = TW_Borlex::CreateRoot<TWClass_Table>();
    wan->FIELDDEFS_DATTYPE_GetDataTypeFieldDefs(*table->TableStructure()->FieldDefs(), dtfltp_CompleteTable);
    for (const auto& fields : samples) {
        TWClass_Record* record = table->AppendRecord();
        record->SetValue(MesFld_INVID, invid);
        record->SetValue(MesFld_INVTYPE, invid.mid(10, 3));
        for (const auto& [name, value] : fields)
            record->SetValue(name, value);
    }
    return physical.MEASUREMENTS_InsertTable(*wan, *table, msop_NewSMPID, 6573);
}

// One sample a year on 15 June, named "W" and the year, with a pH of 7.
std::vector<std::vector<std::pair<QString, QString>>> YearlySamples(int first, int last)
{
    std::vector<std::vector<std::pair<QString, QString>>> samples;
    for (int year = first; year <= last; ++year)
        samples.push_back({{u"SMPNAME"_s, u"W"_s + QString::number(year)},
                           {u"SMPDATE"_s, u"15.06."_s + QString::number(year)},
                           {u"PH"_s, u"7"_s}});
    return samples;
}

} // namespace MeasurementEditorTestDetail

class MeasurementEditorRuler : public ::testing::TestWithParam<TTestBackend>
{
};

// A water analysis sampled every 15 June from 2017 to 2024: the ruler over the page shows the
// eight records; a start date typed in the German form loads only the records from then on; the
// earlier step loads the span before it of the same length, the next one is cut at the first
// record's day and the later step brings back exactly the span before; the bar dragged by the
// mouse loads its range. Each range is remembered for the next measuring points and data types;
// loading again from the start forgets it.
TEST_P(MeasurementEditorRuler, TheRangeChosenOnTheRulerIsWhatTheGridLoadsAndIsKept)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    // Dates typed into the ruler's date fields; the range kept when the measuring point changes.
    ExtReg_WriteInteger(u"ChildWindows\\"_s, u"MesEdit"_s, u"ControllerEditType"_s, 2);
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"SaveControllerRange"_s, 1);
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"UseTimeRangeController"_s, 1);
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, false, false, GetParam());
    ASSERT_NE(editor, nullptr);
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    const TWClass_MeasurementDataType* wan = physical->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    ASSERT_TRUE(wan->INFO_SupportsTimeLineRuler());
    ASSERT_TRUE(InsertWaterSamples(*physical, invid, YearlySamples(2017, 2024)));
    // Loaded again: the ruler counts the new records.
    ClickEditorButton(driver, *editor, MesTB_Refresh);
    ASSERT_TRUE(editor->Grid());
    TBorlexMesdataTimeLineRuler* ruler = editor->TimeLineRuler();
    ASSERT_NE(ruler, nullptr);
    ASSERT_TRUE(ruler->isVisible());
    EXPECT_EQ(ruler->StatCount()->text(), u"8 "_s + LocalizedString(5210));
    EXPECT_EQ(ruler->StatMin()->text(), u"15.06.2017"_s);
    EXPECT_EQ(ruler->StatMax()->text(), u"16.06.2024"_s);
    EXPECT_EQ(GridSampleNames(*editor).size(), 8);
    EXPECT_FALSE(ruler->EarlierButton()->isEnabled());
    EXPECT_FALSE(ruler->LaterButton()->isEnabled());
    EXPECT_EQ(ruler->EarlierButton()->toolTip(), LocalizedString(3334));
    EXPECT_FALSE(ruler->EarlierButton()->icon().isNull());
    ASSERT_TRUE(ruler->StartEdit()->isVisible());
    EXPECT_EQ(editor->Button(MesTB_Refresh)->toolTip(), LocalizedString(6200) + u'\n' + LocalizedString(4411));

    // The start typed key by key, left by Tab.
    QTest::mouseClick(ruler->StartEdit(), Qt::LeftButton, {}, QPoint(8, ruler->StartEdit()->height() / 2));
    driver.Settle();
    ASSERT_TRUE(ruler->StartEdit()->hasFocus());
    // The day marked as a user marks it, then the whole date typed over it.
    PressKey(driver, Qt::Key_Home);
    PressKey(driver, Qt::Key_Right, Qt::ShiftModifier);
    PressKey(driver, Qt::Key_Right, Qt::ShiftModifier);
    // (a complete day moves on to the month by itself: the short form with its dots)
    TypeKeys(driver, u"1.1.2022"_s);
    EXPECT_EQ(ruler->StartEdit()->text(), u"01.01.2022"_s);
    PressKey(driver, Qt::Key_Tab);
    driver.Settle();
    EXPECT_EQ(GridSampleNames(*editor), (QStringList{u"W2022"_s, u"W2023"_s, u"W2024"_s}));
    EXPECT_EQ(ruler->CountLabel()->text(), u"3"_s);
    EXPECT_EQ(ruler->RangeCaption()->text(), u"01.01.2022 00:00 - 16.06.2024 00:00"_s);
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* systemWan = system->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    const double first2022 = DayNumber(2022, 1, 1);
    EXPECT_EQ(systemWan->LastUserRulerMinDate, first2022);
    EXPECT_EQ(system->LastUserRulerMinDate, first2022);
    EXPECT_EQ(system->LastUserRulerMaxDate, DayNumber(2024, 6, 16));

    // Earlier: the 897 days before, 19.07.2019 to 01.01.2022 (python's date arithmetic).
    driver.Click(ruler->EarlierButton());
    driver.Settle();
    EXPECT_EQ(GridSampleNames(*editor), (QStringList{u"W2020"_s, u"W2021"_s}));
    EXPECT_EQ(ruler->RangeCaption()->text(), u"19.07.2019 00:00 - 01.01.2022 00:00"_s);
    // Again: cut at the first day, 15.06.2017 to 19.07.2019; Later brings back the span before.
    driver.Click(ruler->EarlierButton());
    driver.Settle();
    EXPECT_EQ(GridSampleNames(*editor), (QStringList{u"W2017"_s, u"W2018"_s, u"W2019"_s}));
    EXPECT_FALSE(ruler->EarlierButton()->isEnabled());
    EXPECT_EQ(ruler->RangeCaption()->text(), u"15.06.2017 00:00 - 19.07.2019 00:00"_s);
    EXPECT_TRUE(ImageMatchesReference(ruler->grab().toImage(), u"mesedit_timeline_ruler"_s));
    driver.Click(ruler->LaterButton());
    driver.Settle();
    EXPECT_EQ(GridSampleNames(*editor), (QStringList{u"W2020"_s, u"W2021"_s}));
    EXPECT_EQ(ruler->RangeCaption()->text(), u"19.07.2019 00:00 - 01.01.2022 00:00"_s);
    EXPECT_EQ(systemWan->LastUserRulerMinDate, DayNumber(2019, 7, 19));
    EXPECT_EQ(systemWan->LastUserRulerMaxDate, first2022);

    // The bar dragged to the right end of the track: the last 897 days, with 2022 to 2024.
    TBorlexSpeedButton* bar = ruler->Bar();
    const QPoint grip(bar->width() / 2, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(ruler->width(), 0)),
                     bar->mapToGlobal(QPointF(grip + QPoint(ruler->width(), 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(ruler->width(), 0));
    driver.Settle();
    EXPECT_EQ(GridSampleNames(*editor), (QStringList{u"W2022"_s, u"W2023"_s, u"W2024"_s}));
    EXPECT_EQ(ruler->Geometry().End(), ruler->Geometry().TrackWidth());
    EXPECT_FALSE(ruler->LaterButton()->isEnabled());
    const double keptMin = systemWan->LastUserRulerMinDate;
    EXPECT_GT(keptMin, DayNumber(2021, 6, 15));
    EXPECT_LE(keptMin, DayNumber(2022, 6, 15));
    EXPECT_EQ(systemWan->LastUserRulerMaxDate, DayNumber(2024, 6, 16));

    // Loaded again from the start, the whole span; the kept ranges are forgotten.
    ClickEditorButton(driver, *editor, MesTB_Refresh);
    EXPECT_EQ(GridSampleNames(*editor).size(), 8);
    EXPECT_EQ(systemWan->LastUserRulerMinDate, -1.0);
    driver.ExpectAllWindowsSeen();
}

// The ruler counts the records of the older years window by window after the page shows the
// newest ones. A window that cannot be read (the register table gone meanwhile) stops the
// counting, and the ruler's statistics line says so in red instead of leaving the strip short
// without a word; the page goes on showing its records.
TEST_P(MeasurementEditorRuler, ACountingThatFailsIsToldOnTheRuler)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"UseTimeRangeController"_s, 1);
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, false, false, GetParam());
    ASSERT_NE(editor, nullptr);
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(InsertWaterSamples(*physical, invid, YearlySamples(2001, 2024)));
    // The newest two records first, the rest counted afterwards.
    TWClass_MeasurementDataType* systemWan =
        SystemMeasurementDescription()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(systemWan, nullptr);
    systemWan->LoadOptions()->SetInitiallyRecordCount(2);
    systemWan->LoadOptions()->SetBuildMesFrequency(true);
    ClickEditorButton(driver, *editor, MesTB_Refresh);
    TBorlexMesdataTimeLineRuler* ruler = editor->TimeLineRuler();
    ASSERT_NE(ruler, nullptr);
    ASSERT_TRUE(ruler->isVisible());
    const TWClass_MesdataDataTypeInfo* info = ruler->Geometry().Info();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->ReadInfosStarted) << "windows are left to count";
    ASSERT_FALSE(info->IntervalCountFinished());
    EXPECT_EQ(ruler->StatCount()->text(), u"24 "_s + LocalizedString(5210));
    const QStringList shown = GridSampleNames(*editor);
    EXPECT_EQ(shown.size(), 2);

    const QString table = physical->WDO_GetPrefixTabName(u"MES_MESREG"_s);
    physical->ExecuteSQL(u"ALTER TABLE "_s + table + u" RENAME TO "_s + table + u"_GONE"_s);
    const bool stopped = QTest::qWaitFor([&] { return !info->ReadInfosStarted; }, 60000);
    physical->ExecuteSQL(u"ALTER TABLE "_s + table + u"_GONE RENAME TO "_s + table);
    ASSERT_TRUE(stopped);
    driver.Settle();
    EXPECT_FALSE(info->IntervalCountFinished());
    const QString said = ruler->StatCount()->text();
    const QString lead = LocalizedString(11301).section(u"%s"_s, 0, 0);
    EXPECT_TRUE(said.startsWith(lead)) << said.toStdString();
    EXPECT_GT(said.size(), lead.size()) << "with the database's reason";
    EXPECT_EQ(ruler->StatCount()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(ruler->StatCount()->toolTip(), said);
    EXPECT_EQ(GridSampleNames(*editor), shown);

    // Loaded again from the start, the ruler counts afresh and the message goes.
    ClickEditorButton(driver, *editor, MesTB_Refresh);
    ruler = editor->TimeLineRuler();
    EXPECT_EQ(ruler->StatCount()->text(), u"24 "_s + LocalizedString(5210));
    EXPECT_EQ(ruler->StatCount()->palette().color(QPalette::WindowText), QColor(Qt::black));
    systemWan->LoadOptions()->SetInitiallyRecordCount(5000);
    driver.ExpectAllWindowsSeen();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorRuler);

// ---- The extensions of measured values

class MeasurementEditorExtensions : public ::testing::TestWithParam<TTestBackend>
{
};

namespace MeasurementEditorTestDetail {

// The stored extensions of the water analysis's numbers: "qualifier|limit|remark", in the order
// of the parameters.
QStringList StoredExtensions(TPJO_Database& physical, const TWalkSite& site)
{
    const TWClass_MeasurementDataType* wan =
        physical.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    const TWClass_TableStructure* structure =
        wan ? physical.MEASUREMENTS_GetExtMesValStructure(*wan, u'N') : nullptr;
    if (!structure)
        return {u"no extension table"_s};
    QStringList rows;
    for (const QString& line :
         PlainRows(site, u"SELECT MESCHAR, MESSENSIB, MESCOMMENT FROM "_s +
                             physical.WDO_GetPrefixTabName(u"MES_"_s + structure->Description()->Tab_Desc()) +
                             u" ORDER BY PARAM_DESC"_s)) {
        QStringList values = line.split(u'|');
        bool number = false;
        const double limit = values.size() > 1 ? values[1].toDouble(&number) : 0;
        if (number)
            values[1] = QString::number(limit);
        rows.append(values.join(u'|'));
    }
    return rows;
}

// The combo box clicked open, moved down by the steps and the entry taken with Return.
void ChooseInCombo(TBorlexWindowDriver& driver, QComboBox& combo, int steps)
{
    QTest::mouseClick(&combo, Qt::LeftButton);
    driver.Settle();
    for (int i = 0; i < steps; ++i)
        PressKey(driver, Qt::Key_Down);
    PressKey(driver, Qt::Key_Return);
    driver.Settle();
}

} // namespace MeasurementEditorTestDetail

// F4 shows the extension of the focused value below the grid. A qualifier "<" chosen for the
// chloride nobody typed a value for makes the value with its extension; the quantification limit
// typed with a decimal comma and a remark go with it into the value-extension table on Save. A
// field outside the parameters binds nothing. Undo after a change gives the extension back as it
// was bound, nothing of it is stored, and the panel's state is kept for the next start.
TEST_P(MeasurementEditorExtensions, TheValueExtensionPanelEditsTheFocusedValue)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowExtMesValues"_s, 0);
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, false, false, GetParam());
    ASSERT_NE(editor, nullptr);
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    TBorlexCxGrid* grid = editor->Grid();
    TWFRM_MesValueExtension* frame = editor->ValueExtensionFrame();
    ASSERT_NE(frame, nullptr);
    QCheckBox* box = editor->ShowExtParamsBox();
    ASSERT_TRUE(box->isVisible());
    EXPECT_EQ(box->text(), LocalizedString(7865));
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(editor->ValueExtensionPanel()->isVisible());
    // Water analyses keep no laboratory data: the measurement page alone.
    EXPECT_TRUE(frame->PageShown(TWFRM_MesValueExtension::evp_Measurement));
    EXPECT_FALSE(frame->PageShown(TWFRM_MesValueExtension::evp_Laboratory));
    EXPECT_FALSE(frame->PageShown(TWFRM_MesValueExtension::evp_Status));

    StartSample(driver, *editor, habits, u"W1"_s);
    TabTo(driver, *grid, u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"7,2"_s);
    PressKey(driver, Qt::Key_F4);
    driver.Settle();
    EXPECT_TRUE(box->isChecked());
    ASSERT_TRUE(editor->ValueExtensionPanel()->isVisible());
    EXPECT_TRUE(ExtReg_ReadBool(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowExtMesValues"_s, false));
    // The sample's name binds nothing: the fields are off.
    ClickCell(driver, *grid, u"SMPNAME"_s);
    EXPECT_EQ(frame->FieldIndex(), -1);
    EXPECT_FALSE(frame->Label(mvext_MesChar)->isEnabled());
    EXPECT_FALSE(frame->Edit(mvext_MesChar)->isEnabled());

    ClickCell(driver, *grid, u"CL"_s);
    const int cl = FieldIndex(*grid, u"CL"_s);
    ASSERT_EQ(frame->FieldIndex(), cl);
    for (const int key :
         {int(mvext_MesChar), int(mvext_MesSensib), int(mvext_MesMethod), int(mvext_MesComment)}) {
        EXPECT_TRUE(frame->Label(key)->isEnabled()) << key;
        EXPECT_TRUE(frame->Edit(key)->isEnabled()) << key;
        EXPECT_FALSE(frame->Label(key)->text().isEmpty()) << key;
    }
    EXPECT_EQ(frame->Label(mvext_MesComment)->text(), LocalizedString(6802) + u':');
    EXPECT_EQ(frame->UnitLabel()->text(), u"mg/l"_s);
    TWClass_Record* record = grid->FocusedRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->GetValueExtRead(cl), nullptr);
    // "<" is the second entry after the empty one.
    auto* qualifier = qobject_cast<QComboBox*>(frame->Edit(mvext_MesChar));
    ASSERT_NE(qualifier, nullptr);
    ChooseInCombo(driver, *qualifier, 1);
    EXPECT_EQ(qualifier->currentText(), u"<"_s);
    const TMEMClass_MesValueExtension* made = record->GetValueExtRead(cl);
    ASSERT_NE(made, nullptr) << "the value and its extension are made";
    EXPECT_EQ(made->MesChar(), u"<"_s);
    EXPECT_EQ(record->GetValue(cl), QString());
    QTest::mouseClick(frame->Edit(mvext_MesSensib), Qt::LeftButton);
    TypeKeys(driver, u"0,5"_s);
    QTest::mouseClick(frame->Edit(mvext_MesComment)->findChild<QWidget*>(u"qt_scrollarea_viewport"_s),
                      Qt::LeftButton);
    TypeKeys(driver, u"unsicher"_s);
    EXPECT_EQ(record->GetValueExtRead(cl)->MesSensib(), u"0.5"_s);
    EXPECT_EQ(record->GetValueExtRead(cl)->MesComment(), u"unsicher"_s);
    // A limit that is no number is not stored while typed, and is refused when left.
    QTest::mouseClick(frame->Edit(mvext_MesSensib), Qt::LeftButton);
    PressKey(driver, Qt::Key_End);
    TypeKeys(driver, u"e"_s);
    EXPECT_EQ(record->GetValueExtRead(cl)->MesSensib(), u"0.5"_s);
    QString refused;
    driver.OnMessageBox([&refused](const QString& text) { refused = text; });
    QTest::mouseClick(frame->Edit(mvext_MesComment)->findChild<QWidget*>(u"qt_scrollarea_viewport"_s),
                      Qt::LeftButton);
    driver.Settle();
    EXPECT_EQ(refused, LocalizedString(6064));
    EXPECT_EQ(qobject_cast<QLineEdit*>(frame->Edit(mvext_MesSensib))->text(), u"0,5"_s);
    EXPECT_EQ(record->GetValueExtRead(cl)->MesSensib(), u"0.5"_s);
    // The value itself typed into its cell keeps the extension.
    ClickCell(driver, *grid, u"CL"_s);
    TypeKeys(driver, u"0,5"_s);
    PressKey(driver, Qt::Key_Tab);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamples(site, invid), QStringList{u"W1|2024-02-01|7.2|0.5"_s});
    EXPECT_EQ(StoredExtensions(*physical, site), QStringList{u"<|0.5|unsicher"_s});

    // Changed again, then undone: the extension as bound, the record unchanged, nothing stored.
    ClickCell(driver, *grid, u"CL"_s);
    ASSERT_EQ(frame->FieldIndex(), cl);
    auto* limit = qobject_cast<QLineEdit*>(frame->Edit(mvext_MesSensib));
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->text(), u"0,5"_s) << "shown with the user's decimal comma";
    QTest::mouseClick(limit, Qt::LeftButton);
    PressKey(driver, Qt::Key_End);
    PressKey(driver, Qt::Key_Home, Qt::ShiftModifier);
    TypeKeys(driver, u"2,25"_s);
    ChooseInCombo(driver, *qualifier, 1);
    EXPECT_EQ(grid->FocusedRecord()->GetValueExtRead(cl)->MesChar(), u">"_s);
    driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
    ClickEditorButton(driver, *editor, MesTB_Undo);
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    record = grid->FocusedRecord();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->GetValueExtRead(cl), nullptr);
    EXPECT_EQ(record->GetValueExtRead(cl)->MesChar(), u"<"_s);
    EXPECT_EQ(record->GetValueExtRead(cl)->MesSensib(), u"0.5"_s);
    EXPECT_EQ(record->RecordState(), trst_read);
    EXPECT_EQ(StoredExtensions(*physical, site), QStringList{u"<|0.5|unsicher"_s});
    driver.ExpectAllWindowsSeen();
}

// A water analysis that keeps laboratory data: the laboratory page comes, the status page only
// with laboratory conditions. A stored page of a page not shown opens the first; a clicked page is
// kept. The laboratory's sample number typed there is stored with the value.
TEST_P(MeasurementEditorExtensions, TheLaboratoryPageComesWithItsOption)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowExtMesValues"_s, 1);
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ExtMesValPage"_s, 2);
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, false, false, GetParam(),
                                         {TWClass_MeasurementDataType::dtopt_ExtendedParameters});
    ASSERT_NE(editor, nullptr);
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    TWFRM_MesValueExtension* frame = editor->ValueExtensionFrame();
    ASSERT_TRUE(editor->ValueExtensionPanel()->isVisible()) << "shown as the user left it";
    EXPECT_TRUE(frame->PageShown(TWFRM_MesValueExtension::evp_Laboratory));
    EXPECT_FALSE(frame->PageShown(TWFRM_MesValueExtension::evp_Status));
    QTabWidget* pages = frame->Pages();
    EXPECT_EQ(pages->currentIndex(), 0) << "the stored status page is not there";
    EXPECT_EQ(pages->tabText(1), LocalizedString(7890));

    StartSample(driver, *editor, habits, u"W1"_s);
    TBorlexCxGrid* grid = editor->Grid();
    TabTo(driver, *grid, u"CL"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"12,5"_s);
    PressKey(driver, Qt::Key_Tab);
    ClickCell(driver, *grid, u"CL"_s);
    const int cl = FieldIndex(*grid, u"CL"_s);
    ASSERT_EQ(frame->FieldIndex(), cl);
    QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(1).center());
    driver.Settle();
    ASSERT_EQ(pages->currentIndex(), 1);
    EXPECT_EQ(ExtReg_ReadInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ExtMesValPage"_s, -1), 1);
    QWidget* sampleNumber = frame->Edit(mvext_MesLabNr);
    ASSERT_TRUE(sampleNumber->isVisible());
    EXPECT_TRUE(frame->Label(mvext_MesLabNr)->isEnabled());
    ASSERT_TRUE(sampleNumber->isEnabled());
    QTest::mouseClick(sampleNumber, Qt::LeftButton);
    TypeKeys(driver, u"L-17"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    const TWClass_MeasurementDataType* wan =
        physical->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    const TWClass_TableStructure* structure = physical->MEASUREMENTS_GetExtMesValStructure(*wan, u'N');
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(
        PlainRows(site, u"SELECT MESLABNR FROM "_s +
                            physical->WDO_GetPrefixTabName(u"MES_"_s + structure->Description()->Tab_Desc())),
        QStringList{u"L-17"_s});
    driver.ExpectAllWindowsSeen();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorExtensions);

// ---- The work status of many values

class MeasurementEditorWorkStatus : public ::testing::TestWithParam<TTestBackend>
{
};

namespace MeasurementEditorTestDetail {

// Per sample of the water analysis, how many of its stored values have the work status:
// "name:count", by name.
QStringList StoredWithCondition(TPJO_Database& physical, const TWalkSite& site, int condition)
{
    const TWClass_MeasurementDataType* wan =
        physical.MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    const TWClass_TableStructure* structure =
        wan ? physical.MEASUREMENTS_GetExtMesValStructure(*wan, u'N') : nullptr;
    if (!structure)
        return {u"no extension table"_s};
    QStringList rows;
    for (const QString& name : {u"W1"_s, u"W2"_s}) {
        const QStringList count = PlainRows(
            site, u"SELECT COUNT(*) FROM "_s +
                      physical.WDO_GetPrefixTabName(u"MES_"_s + structure->Description()->Tab_Desc()) +
                      u" e JOIN BORLEX_MES_MESREG r ON r.SMPID = e.SMPID WHERE r.SMPNAME = '"_s + name +
                      u"' AND e.MESCOND = '"_s + QString::number(condition) + u"'"_s);
        rows.append(name + u':' + count.value(0));
    }
    return rows;
}

// The work-status dialog through the editor's button: the status typed key by key into its box,
// the scope clicked (none: the row, as it opens), OK.
void SetWorkStatus(TBorlexWindowDriver& driver, TMES_Editor& editor, const QString& typed,
                   const std::function<QAbstractButton*(TDlgExtMesDataAllRecords&)>& scope,
                   QString* refusal = nullptr)
{
    bool seen = false;
    driver.OnWindow<TDlgExtMesDataAllRecords>([&](TDlgExtMesDataAllRecords& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(6059));
        EXPECT_TRUE(dialog.RowButton()->isChecked());
        for (QAbstractButton* button : {static_cast<QAbstractButton*>(dialog.OKButton()),
                                        static_cast<QAbstractButton*>(dialog.CancelButton())}) {
            EXPECT_FALSE(button->toolTip().isEmpty());
            EXPECT_FALSE(button->icon().isNull());
        }
        if (refusal) {
            // The message stands at the box only while its window has the focus.
            dialog.activateWindow();
            EXPECT_TRUE(driver.WaitFor([&] { return QApplication::activeWindow() == &dialog; }));
        }
        QTest::mouseClick(dialog.StatusBox()->lineEdit(), Qt::LeftButton);
        driver.Settle();
        TypeKeys(driver, typed);
        if (QAbstractButton* button = scope ? scope(dialog) : nullptr)
            QTest::mouseClick(button, Qt::LeftButton);
        if (refusal)
            driver.OnMessageBox([refusal](const QString& text) { *refusal = text; });
        driver.Click(dialog.OKButton());
        if (refusal) {
            // Refused at the box: the dialog stays until it is cancelled.
            EXPECT_TRUE(dialog.isVisible());
            driver.Click(dialog.CancelButton());
        }
    });
    ClickEditorButton(driver, editor, MesTB_ExtDataAllRecords);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
}

// The water analysis keeping laboratory conditions, opened on the borehole of the backend with the
// samples stored and shown; none (with the failure) when a step did not work.
TMES_Editor* OpenOnLabSamples(TBorlexWindowDriver& driver, TWalkSite& site, TTestBackend backend,
                              const std::vector<std::vector<std::pair<QString, QString>>>& samples,
                              TPJO_Database*& physical)
{
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, false, false, backend,
                                         {TWClass_MeasurementDataType::dtopt_LabCondition});
    physical = editor ? DatabaseOf(driver, site.DatabasePath()) : nullptr;
    EXPECT_NE(physical, nullptr);
    if (!physical || !InsertWaterSamples(*physical, invid, samples)) {
        ADD_FAILURE() << "the samples are not stored";
        return nullptr;
    }
    ClickEditorButton(driver, *editor, MesTB_Refresh);
    return editor;
}

} // namespace MeasurementEditorTestDetail

// A water analysis that keeps laboratory conditions offers the work status of many values while
// editing. "Measurement value" gives the status to the focused value alone, a typed text that names
// no status changes nothing, "all columns and rows" gives it to every value of every record; each
// is written at once.
TEST_P(MeasurementEditorWorkStatus, AWorkStatusGoesToTheValuesTheUserChose)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    TPJO_Database* physical = nullptr;
    TMES_Editor* editor = OpenOnLabSamples(driver, site, GetParam(),
                                           {{{u"SMPNAME"_s, u"W1"_s},
                                             {u"SMPDATE"_s, u"17.05.2024"_s},
                                             {u"CA"_s, u"12.5"_s},
                                             {u"MG"_s, u"3.2"_s},
                                             {u"PH"_s, u"7.2"_s}},
                                            {{u"SMPNAME"_s, u"W2"_s},
                                             {u"SMPDATE"_s, u"18.05.2024"_s},
                                             {u"CA"_s, u"12.5"_s},
                                             {u"MG"_s, u"3.2"_s},
                                             {u"PH"_s, u"7.2"_s}}},
                                           physical);
    ASSERT_NE(editor, nullptr);
    TBorlexSpeedButton* button = editor->Button(MesTB_ExtDataAllRecords);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled()) << "only while editing";
    EXPECT_EQ(button->toolTip(), LocalizedString(6059));
    EXPECT_FALSE(button->icon().isNull());
    ClickEditorButton(driver, *editor, MesTB_Edit);
    TBorlexCxGrid* grid = editor->Grid();
    ASSERT_EQ(grid->model()->rowCount(), 2);
    ClickCell(driver, *grid, u"MG"_s);
    const QString focused = grid->FocusedRecord()->GetValue(MesFld_SMPNAME);

    SetWorkStatus(driver, *editor, LocalizedString(6071),
                  [](TDlgExtMesDataAllRecords& dialog) { return dialog.ValueButton(); });
    const QStringList one =
        focused == u"W1"_s ? QStringList{u"W1:1"_s, u"W2:0"_s} : QStringList{u"W1:0"_s, u"W2:1"_s};
    EXPECT_EQ(StoredWithCondition(*physical, site, 3), one);
    EXPECT_EQ(grid->FocusedRecord()->MES_ValueCondition(FieldIndex(*grid, u"MG"_s)), 3);
    EXPECT_EQ(grid->FocusedRecord()->MES_ValueCondition(FieldIndex(*grid, u"CA"_s)), 0);

    // A text that names no status is refused at the box, and nothing changes.
    QString refusal;
    SetWorkStatus(driver, *editor, u"fertig"_s, {}, &refusal);
    EXPECT_EQ(refusal, LocalizedString(11400));
    EXPECT_EQ(StoredWithCondition(*physical, site, 3), one);
    EXPECT_EQ(StoredWithCondition(*physical, site, 4), (QStringList{u"W1:0"_s, u"W2:0"_s}));

    SetWorkStatus(driver, *editor, LocalizedString(6069),
                  [](TDlgExtMesDataAllRecords& dialog) { return dialog.AllBox(); });
    EXPECT_EQ(StoredWithCondition(*physical, site, 4), (QStringList{u"W1:3"_s, u"W2:3"_s}));
    EXPECT_EQ(StoredWithCondition(*physical, site, 3), (QStringList{u"W1:0"_s, u"W2:0"_s}));
    driver.ExpectAllWindowsSeen();
}

// A value of a water analysis that keeps laboratory conditions, changed in the grid and saved,
// carries who changed it and when, and counts as edited (condition 2); the value the user left
// alone carries nothing. The user is the one the system's password database names for the
// process, as python3 reads it.
TEST_P(MeasurementEditorWorkStatus, AChangedValueIsStampedWithWhoChangedItAndWhen)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    TPJO_Database* physical = nullptr;
    TMES_Editor* editor = OpenOnLabSamples(
        driver, site, GetParam(),
        {{{u"SMPNAME"_s, u"W1"_s}, {u"SMPDATE"_s, u"17.05.2024"_s}, {u"CA"_s, u"12.5"_s}, {u"MG"_s, u"3.2"_s}}},
        physical);
    ASSERT_NE(editor, nullptr);
    const TWClass_MeasurementDataType* wan =
        physical->MEASUREMENTS_Description()->DATATYPE_ROOT_FindDataType(u"WAN"_s);
    ASSERT_NE(wan, nullptr);
    const TWClass_TableStructure* extensions = physical->MEASUREMENTS_GetExtMesValStructure(*wan, u'N');
    ASSERT_NE(extensions, nullptr);
    // "parameter|condition|user|day" of the extension rows of the sample.
    const auto stamps = [&] {
        return PlainRows(site, u"SELECT e.PARAM_DESC, e.MESCOND, e.MESEDITUSR, e.MESEDITDAT FROM "_s +
                                   physical->WDO_GetPrefixTabName(u"MES_"_s + extensions->Description()->Tab_Desc()) +
                                   u" e JOIN BORLEX_MES_MESREG r ON r.SMPID = e.SMPID WHERE r.SMPNAME = 'W1' "
                                   u"ORDER BY e.PARAM_DESC"_s);
    };
    EXPECT_EQ(stamps(), QStringList()) << "the stored sample has no extensions yet";

    const QDate before = QDate::currentDate();
    ClickEditorButton(driver, *editor, MesTB_Edit);
    TBorlexCxGrid* grid = editor->Grid();
    ASSERT_EQ(grid->model()->rowCount(), 1);
    ClickCell(driver, *grid, u"MG"_s);
    PressKey(driver, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(driver, u"3,4"_s);
    ClickCell(driver, *grid, u"CA"_s);
    // The extension of the changed value shows the stamp at once.
    const int magnesium = FieldIndex(*grid, u"MG"_s);
    const TMEMClass_MesValueExtension* shown = grid->FocusedRecord()->GetValueExtRead(magnesium);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->MesCond(), u"2"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    const QDate after = QDate::currentDate();

    const TOutsideToolRun user = RunSystemPython(u"import os, pwd\nprint(pwd.getpwuid(os.geteuid()).pw_name)"_s, {});
    ASSERT_TRUE(OutsideToolSucceeded(user));
    const QStringList rows = stamps();
    ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
    const QStringList stamp = rows.first().split(u'|');
    ASSERT_EQ(stamp.size(), 4);
    const TWClass_FieldDef* field = grid->Table()->TableStructure()->FieldDefs()->FieldDef(magnesium);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(stamp[0], field->GetParamDesc(u"WAN"_s));
    EXPECT_EQ(stamp[1], u"2"_s);
    EXPECT_EQ(stamp[2], user.Output.trimmed());
    const QDate day = QDate::fromString(stamp[3].left(10), Qt::ISODate);
    EXPECT_TRUE(day == before || day == after) << stamp[3].toStdString();
    EXPECT_EQ(PlainRows(site, u"SELECT v.CA, v.MG FROM BORLEX_MES_WANTAB01 v"_s).value(0).split(u'|').value(1).toDouble(),
              3.4);
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorWorkStatus);

// ---- Combining records of the same moment

class MeasurementEditorCompact : public ::testing::TestWithParam<TTestBackend>
{
};

namespace MeasurementEditorTestDetail {

// The water analysis's samples of the measuring point as stored: "name|CA|MG|PH", by name,
// numbers as numbers.
QStringList StoredWaterValues(const TWalkSite& site, const QString& invid)
{
    QStringList rows;
    for (const QString& line :
         PlainRows(site, u"SELECT r.SMPNAME, v.CA, v.MG, v.PH FROM BORLEX_MES_MESREG r JOIN "
                         u"BORLEX_MES_WANTAB01 v ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                             invid + u"' ORDER BY r.SMPNAME"_s)) {
        QStringList values = line.split(u'|');
        for (int i = 1; i < values.size(); ++i) {
            bool number = false;
            const double read = values[i].toDouble(&number);
            if (number)
                values[i] = QString::number(read);
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

} // namespace MeasurementEditorTestDetail

// Four samples of a measuring point, three of them taken at 17.05.2024 10:30 under other names:
// W1 (CA, PH), W2 (another CA) and W3 (MG); W4 a day later. Combine data sets from the editor's
// button: with "Including sample name" no group is found and the user is told; without it one group
// of the three; removing it leaves nothing to confirm; collected again and confirmed, W1 takes
// W3's value and W3 goes, W2 stays for its other CA, and the user is told both. The borehole alone
// in its group has no other point to move records to.
TEST_P(MeasurementEditorCompact, RecordsOfTheSameMomentAreCombinedWhereNoValueDiffers)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    ASSERT_FALSE(HasFatalFailure());
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowStfGrp"_s, 0);
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(AddWaterAnalysis(*physical));
    const QStringList borehole = BoreholePath(driver, site, Name);
    auto* boreholeNode = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(borehole)));
    ASSERT_NE(boreholeNode, nullptr);
    const QString invid = boreholeNode->PRJ_ID() +
                          QString::number(boreholeNode->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s;
    ASSERT_TRUE(InsertWaterSamples(*physical, invid,
                                   {{{u"SMPNAME"_s, u"W1"_s},
                                     {u"SMPDATE"_s, u"17.05.2024"_s},
                                     {u"SMPTIME"_s, u"10:30"_s},
                                     {u"CA"_s, u"12.5"_s},
                                     {u"PH"_s, u"7.2"_s}},
                                    {{u"SMPNAME"_s, u"W2"_s},
                                     {u"SMPDATE"_s, u"17.05.2024"_s},
                                     {u"SMPTIME"_s, u"10:30"_s},
                                     {u"CA"_s, u"13"_s}},
                                    {{u"SMPNAME"_s, u"W3"_s},
                                     {u"SMPDATE"_s, u"17.05.2024"_s},
                                     {u"SMPTIME"_s, u"10:30"_s},
                                     {u"MG"_s, u"3.2"_s}},
                                    {{u"SMPNAME"_s, u"W4"_s},
                                     {u"SMPDATE"_s, u"18.05.2024"_s},
                                     {u"SMPTIME"_s, u"10:30"_s},
                                     {u"MG"_s, u"3.2"_s}}}));
    const QStringList before{u"W1|12.5|<null>|7.2"_s, u"W2|13|<null>|<null>"_s, u"W3|<null>|3.2|<null>"_s,
                             u"W4|<null>|3.2|<null>"_s};
    ASSERT_EQ(StoredWaterValues(site, invid), before);

    // The borehole's measuring point in the measuring points' query of boreholes.
    QTreeWidgetItem* projectItem = nullptr;
    TWOMDB_MesPoints* folder = ExpandedMesPointsFolder(driver, site, projectItem);
    ASSERT_NE(folder, nullptr);
    TWOMDB_MesQuery* query = folder->GetDescMesQuery(u"BOH"_s);
    ASSERT_NE(query, nullptr);
    driver.ExpandNode(PathOf(ItemOf(projectItem, query)));
    TWOMDB_MesPoint* point = query->GetMesPointNode(invid);
    ASSERT_NE(point, nullptr);
    driver.SelectNode(PathOf(ItemOf(projectItem, point)));
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, *editor));
    ASSERT_EQ(editor->Grid()->model()->rowCount(), 4);
    TBorlexSpeedButton* button = editor->Button(MesTB_Compact);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled()) << "only while editing";
    EXPECT_EQ(button->toolTip(), LocalizedString(7404));
    EXPECT_FALSE(button->icon().isNull());
    ClickEditorButton(driver, *editor, MesTB_Edit);

    // Cancelled: nothing changes.
    driver.OnWindow<TFrmCompact>([&](TFrmCompact& dialog) {
        EXPECT_FALSE(dialog.OKButton()->isEnabled()) << "no groups yet";
        driver.Click(dialog.CollectButton());
        EXPECT_EQ(dialog.GroupList()->count(), 1);
        driver.Click(dialog.CancelButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Compact);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredWaterValues(site, invid), before);

    QString told;
    bool seen = false;
    driver.OnWindow<TFrmCompact>([&](TFrmCompact& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(7404));
        for (QAbstractButton* each : {static_cast<QAbstractButton*>(dialog.CollectButton()),
                                      static_cast<QAbstractButton*>(dialog.RemoveButton()),
                                      static_cast<QAbstractButton*>(dialog.OKButton()),
                                      static_cast<QAbstractButton*>(dialog.CancelButton())}) {
            EXPECT_FALSE(each->toolTip().isEmpty()) << each->objectName().toStdString();
            EXPECT_FALSE(each->icon().isNull()) << each->objectName().toStdString();
        }
        // The names differ: with them no group.
        driver.Click(dialog.UseSmpNameBox());
        ASSERT_TRUE(dialog.UseSmpNameBox()->isChecked());
        QString none;
        driver.OnMessageBox([&](const QString& text) { none = text; });
        driver.Click(dialog.CollectButton());
        EXPECT_EQ(none, LocalizedString(8819));
        EXPECT_EQ(dialog.GroupList()->count(), 0);
        EXPECT_FALSE(dialog.OKButton()->isEnabled());
        // Without them the three of the same moment.
        driver.Click(dialog.UseSmpNameBox());
        driver.Click(dialog.CollectButton());
        ASSERT_EQ(dialog.GroupList()->count(), 1);
        EXPECT_EQ(dialog.GroupList()->item(0)->text(), u" 17.05.2024 10:30\t(3)"_s);
        EXPECT_EQ(dialog.MultiList().value(0).count(u'|'), 2);
        EXPECT_TRUE(dialog.OKButton()->isEnabled());
        EXPECT_FALSE(dialog.RemoveButton()->isEnabled()) << "no group chosen";
        QListWidget* list = dialog.GroupList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        driver.Settle();
        ASSERT_TRUE(dialog.RemoveButton()->isEnabled());
        driver.Click(dialog.RemoveButton());
        EXPECT_EQ(dialog.GroupList()->count(), 0);
        EXPECT_FALSE(dialog.OKButton()->isEnabled()) << "every group removed";
        driver.Click(dialog.CollectButton());
        ASSERT_EQ(dialog.GroupList()->count(), 1);
        driver.OnMessageBox([&](const QString& text) { told = text; });
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Compact);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    // The message box wraps long lines.
    const QString message = told.simplified();
    EXPECT_TRUE(message.contains(LocalizedStringFmt(8820, {TWVariant(2), TWVariant(1)})))
        << told.toStdString();
    EXPECT_TRUE(message.contains(LocalizedString(8821))) << told.toStdString();
    EXPECT_EQ(StoredWaterValues(site, invid),
              (QStringList{u"W1|12.5|3.2|7.2"_s, u"W2|13|<null>|<null>"_s, u"W4|<null>|3.2|<null>"_s}));
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_MES_WANTAB01"_s), QStringList{u"3"_s});
    ASSERT_NE(editor->Grid(), nullptr);
    EXPECT_EQ(editor->Grid()->model()->rowCount(), 3) << "the page loaded again";

    // The borehole is the only measuring point of its group: there is nowhere to move a record.
    QString alone;
    driver.OnMessageBox([&](const QString& text) { alone = text; });
    ClickEditorButton(driver, *editor, MesTB_SmpLink);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(alone.simplified(), LocalizedString(8810).simplified());
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorCompact);

// ---- Calculation over the records

class MeasurementEditorCalculation : public ::testing::TestWithParam<TTestBackend>
{
};

namespace MeasurementEditorTestDetail {

// "SMPNAME|MG|SUMKAT" of the measuring point's water analyses as stored, numbers as numbers.
QStringList StoredMagnesiumAndSum(const TWalkSite& site, const QString& invid)
{
    QStringList rows;
    for (const QString& line :
         PlainRows(site, u"SELECT r.SMPNAME, v.MG, v.SUMKAT FROM BORLEX_MES_MESREG r JOIN BORLEX_MES_WANTAB01 v "
                         u"ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                             invid + u"' ORDER BY r.SMPNAME"_s)) {
        QStringList values = line.split(u'|');
        for (int i = 1; i < values.size(); ++i) {
            bool number = false;
            const double read = values[i].toDouble(&number);
            if (number)
                values[i] = QString::number(read, 'f', 6);
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

QString Six(double value)
{
    return QString::number(value, 'f', 6);
}

// The single formula mode chosen, the formula typed for the field and left by Tab.
void TypeSingleFormula(TBorlexWindowDriver& driver, TDlg_MesEdit_CalcFormulas& dialog, const QString& field,
                       const QString& formula)
{
    driver.Click(dialog.SingleModeButton());
    QString target;
    for (int i = 0; i < dialog.TargetList()->count(); ++i)
        if (dialog.TargetList()->itemText(i).endsWith(u'[' + field + u']'))
            target = dialog.TargetList()->itemText(i);
    ASSERT_FALSE(target.isEmpty()) << field.toStdString();
    driver.Choose(dialog.TargetList(), target);
    driver.Type(dialog.FormulaEdit(), formula);
    QTest::keyClick(dialog.FormulaEdit(), Qt::Key_Tab);
}

} // namespace MeasurementEditorTestDetail

// Two water analyses stored without their sum of cations. From the editor's Calculation button:
// with every formula unchecked OK is refused (8822) and the dialog stays; the shipped formulas (the
// sum) are written at once for both records after the warning; then a single formula typed for MG
// (CA / 5, overwriting). Expected values from python3: SUMKAT 12.5+3.2+8.1+1.4 = 25.2 and
// 13+4+6+1.1 = 24.1; MG 12.5/5 = 2.5 and 13/5 = 2.6. A PH formula whose second result leaves the
// pH range restores that record and stops: the first stays written.
TEST_P(MeasurementEditorCalculation, ChosenFormulasAreWrittenForEveryVisibleRecord)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    ASSERT_FALSE(HasFatalFailure());
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowStfGrp"_s, 0);
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(AddWaterAnalysis(*physical));
    ASSERT_TRUE(AddWaterAnalysis(*physical, u"GWS"_s));
    const QStringList borehole = BoreholePath(driver, site, Name);
    auto* boreholeNode = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(borehole)));
    ASSERT_NE(boreholeNode, nullptr);
    const QString invid = boreholeNode->PRJ_ID() +
                          QString::number(boreholeNode->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s;
    ASSERT_TRUE(InsertWaterSamples(*physical, invid,
                                   {{{u"SMPNAME"_s, u"W1"_s},
                                     {u"SMPDATE"_s, u"17.05.2024"_s},
                                     {u"SMPTIME"_s, u"10:30"_s},
                                     {u"CA"_s, u"12.5"_s},
                                     {u"MG"_s, u"3.2"_s},
                                     {u"NA"_s, u"8.1"_s},
                                     {u"K"_s, u"1.4"_s}},
                                    {{u"SMPNAME"_s, u"W2"_s},
                                     {u"SMPDATE"_s, u"18.05.2024"_s},
                                     {u"SMPTIME"_s, u"10:30"_s},
                                     {u"CA"_s, u"13"_s},
                                     {u"MG"_s, u"4"_s},
                                     {u"NA"_s, u"6"_s},
                                     {u"K"_s, u"1.1"_s}}}));
    const QStringList before{u"W1|"_s + Six(3.2) + u"|<null>"_s, u"W2|"_s + Six(4) + u"|<null>"_s};
    ASSERT_EQ(StoredMagnesiumAndSum(site, invid), before);

    QTreeWidgetItem* projectItem = nullptr;
    TWOMDB_MesPoints* folder = ExpandedMesPointsFolder(driver, site, projectItem);
    ASSERT_NE(folder, nullptr);
    TWOMDB_MesQuery* query = folder->GetDescMesQuery(u"BOH"_s);
    ASSERT_NE(query, nullptr);
    driver.ExpandNode(PathOf(ItemOf(projectItem, query)));
    TWOMDB_MesPoint* point = query->GetMesPointNode(invid);
    ASSERT_NE(point, nullptr);
    driver.SelectNode(PathOf(ItemOf(projectItem, point)));
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, *editor));
    ASSERT_EQ(editor->Grid()->model()->rowCount(), 2);
    TBorlexSpeedButton* button = editor->Button(MesTB_Calculate);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled()) << "only while editing";
    EXPECT_EQ(button->toolTip(), LocalizedString(6295));
    EXPECT_FALSE(button->icon().isNull());
    ClickEditorButton(driver, *editor, MesTB_Edit);

    // Every formula unchecked: refused, the dialog stays; then cancelled, nothing written.
    driver.OnWindow<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& dialog) {
        EXPECT_TRUE(dialog.windowTitle().startsWith(LocalizedString(6295) + u": "_s));
        for (QAbstractButton* each : {static_cast<QAbstractButton*>(dialog.OKButton()),
                                      static_cast<QAbstractButton*>(dialog.CancelButton()),
                                      static_cast<QAbstractButton*>(dialog.HelpButton()),
                                      static_cast<QAbstractButton*>(dialog.ApplyButton()),
                                      static_cast<QAbstractButton*>(dialog.FormulaButton())}) {
            EXPECT_FALSE(each->toolTip().isEmpty()) << each->objectName().toStdString();
            EXPECT_FALSE(each->icon().isNull()) << each->objectName().toStdString();
        }
        QTreeWidget* tree = dialog.FormulaTree();
        ASSERT_EQ(tree->columnCount(), 4);
        EXPECT_EQ(tree->headerItem()->text(0), LocalizedString(5050));
        EXPECT_EQ(tree->headerItem()->text(2), LocalizedString(6948));
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* root = tree->topLevelItem(0);
        ASSERT_GE(root->childCount(), 1);
        bool sumListed = false;
        for (int i = 0; i < root->childCount(); ++i) {
            EXPECT_EQ(root->child(i)->checkState(0), Qt::Checked);
            if (root->child(i)->text(2) == u"CA+MG+NA+K"_s)
                sumListed = true;
        }
        EXPECT_TRUE(sumListed) << "the formula without its data type and dollar signs";
        EXPECT_FALSE(dialog.FormulaEdit()->isEnabled()) << "single formula fields only in their mode";
        // The user unchecks the data type's node with the space bar.
        const QRect rootRow = tree->visualItemRect(root);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {},
                          QPoint(tree->header()->sectionViewportPosition(0) + tree->columnWidth(0) / 2,
                                 rootRow.center().y()));
        driver.Settle();
        QTest::keyClick(tree, Qt::Key_Space);
        driver.Settle();
        for (int i = 0; i < root->childCount(); ++i)
            ASSERT_EQ(root->child(i)->checkState(0), Qt::Unchecked);
        QString refused;
        driver.OnMessageBox([&](const QString& text) { refused = text; });
        driver.Click(dialog.OKButton());
        EXPECT_EQ(refused.simplified(), LocalizedString(8822).simplified());
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        driver.Click(dialog.CancelButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Calculate);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredMagnesiumAndSum(site, invid), before);

    // The shipped formulas, all checked, over the visible records: the sum of cations.
    QString question;
    QString told;
    driver.OnWindow<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& dialog) {
        EXPECT_TRUE(dialog.SelectedModeButton()->isChecked());
        EXPECT_TRUE(dialog.VisibleRecordsButton()->isChecked());
        driver.OnMessageBox([&](const QString& text) { question = text; }, u"Yes"_s);
        driver.OnMessageBox([&](const QString& text) { told = text; });
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Calculate);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(question.simplified().contains(LocalizedStringFmt(8830, {TWVariant(2)}).simplified()))
        << question.toStdString();
    EXPECT_TRUE(question.simplified().contains(LocalizedString(5172).simplified()));
    EXPECT_EQ(told.simplified(), LocalizedStringFmt(8832, {TWVariant(2)}).simplified());
    // python3: 12.5+3.2+8.1+1.4 = 25.2, 13+4+6+1.1 = 24.1
    EXPECT_EQ(StoredMagnesiumAndSum(site, invid),
              (QStringList{u"W1|"_s + Six(3.2) + u'|' + Six(25.2), u"W2|"_s + Six(4) + u'|' + Six(24.1)}));

    // One formula typed for MG (without a formula OK is refused with 8827); the shipped sum, which
    // replaces its earlier result, follows the written MG when the record is stored.
    told.clear();
    driver.OnWindow<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& dialog) {
        driver.Click(dialog.SingleModeButton());
        EXPECT_TRUE(dialog.FormulaEdit()->isEnabled());
        EXPECT_FALSE(dialog.OnlyActiveBox()->isEnabled());
        QString target;
        for (int i = 0; i < dialog.TargetList()->count(); ++i)
            if (dialog.TargetList()->itemText(i).endsWith(u"[MG]"_s))
                target = dialog.TargetList()->itemText(i);
        ASSERT_FALSE(target.isEmpty());
        driver.Choose(dialog.TargetList(), target);
        driver.Type(dialog.FormulaEdit(), u"  "_s);
        QString empty;
        driver.OnMessageBox([&](const QString& text) { empty = text; });
        driver.Click(dialog.OKButton());
        EXPECT_EQ(empty.simplified(), LocalizedString(8827).simplified());
        driver.Type(dialog.FormulaEdit(), u"$WAN:CA$/5"_s);
        QTest::keyClick(dialog.FormulaEdit(), Qt::Key_Tab);
        if (!dialog.OverwriteBox()->isChecked())
            driver.Click(dialog.OverwriteBox());
        driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        driver.OnMessageBox([&](const QString& text) { told = text; });
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Calculate);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(told.simplified(), LocalizedStringFmt(8832, {TWVariant(2)}).simplified());
    // python3: 12.5/5 = 2.5, 13/5 = 2.6; 12.5+2.5+8.1+1.4 = 24.5, 13+2.6+6+1.1 = 22.7
    EXPECT_EQ(StoredMagnesiumAndSum(site, invid),
              (QStringList{u"W1|"_s + Six(2.5) + u'|' + Six(24.5), u"W2|"_s + Six(2.6) + u'|' + Six(22.7)}));
    // The typed formula is offered again next time.
    driver.OnWindow<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& dialog) {
        EXPECT_EQ(dialog.FormulaEdit()->text(), u"$WAN:CA$/5"_s);
        EXPECT_TRUE(dialog.TargetList()->currentText().endsWith(u"[MG]"_s));
        driver.Click(dialog.CancelButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Calculate);
    driver.ExpectAllWindowsSeen();
    const int sum = FieldIndex(*editor->Grid(), u"SUMKAT"_s);
    QStringList shown;
    for (int row = 0; row < editor->Grid()->model()->rowCount(); ++row)
        shown.append(editor->Grid()->model()->index(row, sum).data().toString());
    shown.sort();
    EXPECT_EQ(shown, (QStringList{u"22,70"_s, u"24,50"_s})) << "the grid shows what was written";

    // PH := CA * 1.1 (python3: 13.75 and 14.3): the second breaks the pH range, gets its value
    // back and stops the work; the first stays written and one record is reported.
    QStringList messages;
    driver.OnWindow<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& dialog) {
        TypeSingleFormula(driver, dialog, u"PH"_s, u"$WAN:CA$*1.1"_s);
        ASSERT_FALSE(HasFatalFailure());
        driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        driver.OnMessageBox([&](const QString& text) { messages.append(text.simplified()); });
        driver.OnMessageBox([&](const QString& text) { messages.append(text.simplified()); });
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Calculate);
    driver.ExpectAllWindowsSeen();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(LocalizedString(8853).simplified())) << messages[0].toStdString();
    EXPECT_EQ(messages[1], LocalizedStringFmt(8832, {TWVariant(1)}).simplified());
    QStringList ph;
    for (const QString& line : PlainRows(site, u"SELECT r.SMPNAME, v.PH FROM BORLEX_MES_MESREG r JOIN "
                                               u"BORLEX_MES_WANTAB01 v ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                                                   invid + u"' ORDER BY r.SMPNAME"_s)) {
        QStringList values = line.split(u'|');
        bool number = false;
        const double read = values.value(1).toDouble(&number);
        if (number)
            values[1] = Six(read);
        ph.append(values.join(u'|'));
    }
    EXPECT_EQ(ph, (QStringList{u"W1|"_s + Six(13.75), u"W2|<null>"_s}));

    // MG := CA / 4 while the sum's formula copies its record into the groundwater levels, whose
    // value table is gone: the first record's write fails whole and the work stops. The failure is
    // told as it was raised and nothing else; the grid shows what is stored, no record changed.
    const TCopyingSumScope copying;
    ASSERT_TRUE(copying.Found());
    physical->ExecuteSQL(u"DROP TABLE "_s + physical->WDO_GetPrefixTabName(u"MES_GWSTAB01"_s));
    messages.clear();
    driver.OnWindow<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& dialog) {
        TypeSingleFormula(driver, dialog, u"MG"_s, u"$WAN:CA$/4"_s);
        ASSERT_FALSE(HasFatalFailure());
        if (!dialog.OverwriteBox()->isChecked())
            driver.Click(dialog.OverwriteBox());
        driver.OnMessageBox([](const QString&) {}, u"Yes"_s);
        driver.OnErrorDialog([&](const QStringList& lines) { messages = lines; });
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Calculate);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(messages.join(u' ').contains(u"GWSTAB01"_s, Qt::CaseInsensitive)) << messages.join(u' ').toStdString();
    const QStringList stored{u"W1|"_s + Six(2.5) + u'|' + Six(24.5), u"W2|"_s + Six(2.6) + u'|' + Six(22.7)};
    EXPECT_EQ(StoredMagnesiumAndSum(site, invid), stored);
    ASSERT_NE(editor->Grid(), nullptr);
    TBorlexCxTableView& view = *editor->Grid()->MainView();
    const int magnesium = FieldIndex(*editor->Grid(), u"MG"_s);
    const int total = FieldIndex(*editor->Grid(), u"SUMKAT"_s);
    ASSERT_GE(magnesium, 0);
    ASSERT_GE(total, 0);
    QStringList grid;
    for (int row = 0; row < view.RowCount(); ++row) {
        const TWClass_Record* record = view.RecordOfRow(row);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->RecordState(), trst_read) << "row " << row;
        grid.append(record->GetValue(MesFld_SMPNAME) + u'|' + Six(record->GetValue(magnesium).toDouble()) + u'|' +
                    Six(record->GetValue(total).toDouble()));
    }
    grid.sort();
    EXPECT_EQ(grid, stored) << "the grid shows what is stored";
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_MES_MESREG WHERE DAT_TYPE = 'GWS'"_s),
              QStringList{u"0"_s})
        << "no copy is registered";
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorCalculation);

// ---- Moving and copying records to another measuring point

class MeasurementEditorMesPointLink : public ::testing::TestWithParam<TTestBackend>
{
};

namespace MeasurementEditorTestDetail {

// The row of the sample clicked in its pH cell, as the user picks a record.
void ClickSampleRow(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QString& name)
{
    const int nameColumn = FieldIndex(grid, u"SMPNAME"_s);
    int row = -1;
    for (int each = 0; each < grid.model()->rowCount() && row < 0; ++each)
        if (grid.model()->index(each, nameColumn).data().toString() == name)
            row = each;
    ASSERT_GE(row, 0) << name.toStdString();
    const QModelIndex index = grid.model()->index(row, FieldIndex(grid, u"PH"_s));
    grid.scrollTo(index);
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(index).center());
    driver.Settle();
}

// "measuring point name|sample name" of every stored water analysis, sorted.
QStringList StoredSamplesByPoint(const TWalkSite& site, const QMap<QString, QString>& pointNames)
{
    QStringList rows;
    for (const QString& line :
         PlainRows(site, u"SELECT r.INVID, r.SMPNAME, v.INVTYPE FROM BORLEX_MES_MESREG r JOIN "
                         u"BORLEX_MES_WANTAB01 v ON v.SMPID = r.SMPID"_s)) {
        const QStringList values = line.split(u'|');
        rows.append(pointNames.value(values.value(0), values.value(0)) + u'|' + values.value(1) + u'|' +
                    values.value(2));
    }
    rows.sort();
    return rows;
}

} // namespace MeasurementEditorTestDetail

// Calculation on a page without records: the user is told there is nothing to calculate (8829)
// and asked nothing; nothing is written.
TEST_P(MeasurementEditorCalculation, APageWithoutRecordsIsToldSoAndNothingIsAsked)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, false, false, GetParam());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Grid()->model()->rowCount(), 0);
    ClickEditorButton(driver, *editor, MesTB_Edit);
    driver.OnWindow<TDlg_MesEdit_CalcFormulas>([&](TDlg_MesEdit_CalcFormulas& dialog) {
        EXPECT_TRUE(dialog.VisibleRecordsButton()->isChecked());
        driver.Click(dialog.OKButton());
    });
    QString told;
    driver.OnMessageBox([&](const QString& text) { told = text; });
    ClickEditorButton(driver, *editor, MesTB_Calculate);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(told.simplified(), LocalizedString(8829).simplified());
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_MES_MESREG"_s).value(0), u"0"_s);
}

// Two boreholes "B 1" and "B 2", three samples on B 1. In the editor of B 1's measuring point the
// assignment offers B 2 alone; Cancel changes nothing; W1 copied to B 2 stays on B 1 as well; W2
// moved to B 2 leaves B 1's grid and its rows name B 2 and its investigation type.
TEST_P(MeasurementEditorMesPointLink, SelectedRecordsAreCopiedOrMovedToTheChosenPoint)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    ASSERT_FALSE(HasFatalFailure());
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowStfGrp"_s, 0);
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    TBAS_EDITOR* second = NewBorehole(driver, site);
    ASSERT_NE(second, nullptr);
    StartEditing(driver, *second);
    TypeField(driver, *second, u"LONGNAME"_s, u"B 2"_s);
    ClickButton(driver, *second, TB_Save);
    CloseEditor(driver);
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(AddWaterAnalysis(*physical));
    const auto invidOf = [&](const QString& name) {
        auto* node = dynamic_cast<TWOMDB_Object*>(
            TBorlexTreeView::NodeData(driver.Node(BoreholePath(driver, site, name))));
        return node ? node->PRJ_ID() + QString::number(node->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s
                    : QString();
    };
    const QString first = invidOf(Name);
    const QString other = invidOf(u"B 2"_s);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(other.isEmpty());
    ASSERT_NE(first, other);
    const QMap<QString, QString> names{{first, Name}, {other, u"B 2"_s}};
    ASSERT_TRUE(
        InsertWaterSamples(*physical, first,
                           {{{u"SMPNAME"_s, u"W1"_s}, {u"SMPDATE"_s, u"17.05.2024"_s}, {u"PH"_s, u"7.2"_s}},
                            {{u"SMPNAME"_s, u"W2"_s}, {u"SMPDATE"_s, u"18.05.2024"_s}, {u"PH"_s, u"6.9"_s}},
                            {{u"SMPNAME"_s, u"W3"_s}, {u"SMPDATE"_s, u"19.05.2024"_s}, {u"PH"_s, u"7"_s}}}));

    QTreeWidgetItem* projectItem = nullptr;
    TWOMDB_MesPoints* folder = ExpandedMesPointsFolder(driver, site, projectItem);
    ASSERT_NE(folder, nullptr);
    TWOMDB_MesQuery* query = folder->GetDescMesQuery(u"BOH"_s);
    ASSERT_NE(query, nullptr);
    driver.ExpandNode(PathOf(ItemOf(projectItem, query)));
    TWOMDB_MesPoint* point = query->GetMesPointNode(first);
    ASSERT_NE(point, nullptr);
    driver.SelectNode(PathOf(ItemOf(projectItem, point)));
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, *editor));
    TBorlexCxGrid* grid = editor->Grid();
    ASSERT_EQ(grid->model()->rowCount(), 3);
    TBorlexSpeedButton* button = editor->Button(MesTB_SmpLink);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled()) << "only while editing";
    EXPECT_EQ(button->toolTip(), LocalizedString(8812));
    EXPECT_FALSE(button->icon().isNull());
    ClickEditorButton(driver, *editor, MesTB_Edit);
    const QStringList before{Name + u"|W1|BOH"_s, Name + u"|W2|BOH"_s, Name + u"|W3|BOH"_s};
    ASSERT_EQ(StoredSamplesByPoint(site, names), before);

    // Chosen and cancelled: nothing moves.
    ClickSampleRow(driver, *grid, u"W1"_s);
    ASSERT_FALSE(HasFatalFailure());
    driver.OnWindow<TDlg_MesEdit_MesPointLink>([&](TDlg_MesEdit_MesPointLink& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(8812));
        ASSERT_EQ(dialog.PointList()->count(), 1);
        EXPECT_EQ(dialog.PointList()->item(0)->text(), u"B 2"_s);
        EXPECT_TRUE(dialog.MoveButton()->isChecked());
        EXPECT_FALSE(dialog.OKButton()->isEnabled()) << "until a point is clicked";
        for (QAbstractButton* each : {static_cast<QAbstractButton*>(dialog.OKButton()),
                                      static_cast<QAbstractButton*>(dialog.CancelButton())}) {
            EXPECT_FALSE(each->toolTip().isEmpty());
            EXPECT_FALSE(each->icon().isNull());
        }
        QListWidget* list = dialog.PointList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        driver.Settle();
        EXPECT_TRUE(dialog.OKButton()->isEnabled());
        driver.Click(dialog.CancelButton());
    });
    ClickEditorButton(driver, *editor, MesTB_SmpLink);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredSamplesByPoint(site, names), before);

    // Copied.
    const auto assign = [&](bool copy, QString& told) {
        driver.OnWindow<TDlg_MesEdit_MesPointLink>([&, copy](TDlg_MesEdit_MesPointLink& dialog) {
            QListWidget* list = dialog.PointList();
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(0)).center());
            driver.Settle();
            if (copy)
                driver.Click(dialog.CopyButton());
            driver.OnMessageBox([&](const QString& text) { told = text; });
            driver.Click(dialog.OKButton());
        });
        ClickEditorButton(driver, *editor, MesTB_SmpLink);
        driver.ExpectAllWindowsSeen();
    };
    QString told;
    assign(true, told);
    EXPECT_EQ(told.simplified(), LocalizedStringFmt(8817, {TWVariant(1), TWVariant(u"B 2"_s)}).simplified());
    EXPECT_EQ(StoredSamplesByPoint(site, names),
              (QStringList{Name + u"|W1|BOH"_s, Name + u"|W2|BOH"_s, Name + u"|W3|BOH"_s, u"B 2|W1|BOH"_s}));
    EXPECT_EQ(grid->model()->rowCount(), 3);

    // Moved.
    ClickSampleRow(driver, *grid, u"W2"_s);
    ASSERT_FALSE(HasFatalFailure());
    assign(false, told);
    EXPECT_EQ(told.simplified(), LocalizedStringFmt(8815, {TWVariant(1), TWVariant(u"B 2"_s)}).simplified());
    EXPECT_EQ(StoredSamplesByPoint(site, names),
              (QStringList{Name + u"|W1|BOH"_s, Name + u"|W3|BOH"_s, u"B 2|W1|BOH"_s, u"B 2|W2|BOH"_s}));
    ASSERT_NE(editor->Grid(), nullptr);
    EXPECT_EQ(editor->Grid()->model()->rowCount(), 2) << "the page loaded again";
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorMesPointLink);

// ---- The record mask

class MeasurementEditorRecordMask : public ::testing::TestWithParam<TTestBackend>
{
};

namespace MeasurementEditorTestDetail {

// "CA|SUMKAT" of the measuring point's samples as stored, numbers as numbers.
QStringList StoredCalcium(const TWalkSite& site, const QString& invid)
{
    QStringList rows;
    for (const QString& line :
         PlainRows(site, u"SELECT v.CA, v.SUMKAT FROM BORLEX_MES_MESREG r JOIN BORLEX_MES_WANTAB01 v ON "
                         u"v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                             invid + u"' ORDER BY r.SMPNAME"_s)) {
        QStringList values = line.split(u'|');
        for (QString& value : values) {
            bool number = false;
            const double read = value.toDouble(&number);
            if (number)
                value = QString::number(read);
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

// The editor on the borehole's measuring point with the sample W1 (17.05.2024 10:30, CA 12.5,
// MG 3.2, NA 8.1, K 1.4, PH 7.2) loaded; nullptr when it cannot be had.
TMES_Editor* OpenOnSampleW1(TBorlexWindowDriver& driver, TWalkSite& site, QString& invid, TTestBackend backend)
{
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid, false, false, backend);
    TPJO_Database* physical = editor ? DatabaseOf(driver, site.DatabasePath()) : nullptr;
    if (!physical || !InsertWaterSamples(*physical, invid,
                                         {{{u"SMPNAME"_s, u"W1"_s},
                                           {u"SMPDATE"_s, u"17.05.2024"_s},
                                           {u"SMPTIME"_s, u"10:30"_s},
                                           {u"CA"_s, u"12.5"_s},
                                           {u"MG"_s, u"3.2"_s},
                                           {u"NA"_s, u"8.1"_s},
                                           {u"K"_s, u"1.4"_s},
                                           {u"PH"_s, u"7.2"_s}}}))
        return nullptr;
    ClickEditorButton(driver, *editor, MesTB_Refresh);
    return editor;
}

void ExpectButtonsDressed(const TDlgRecord& dialog)
{
    for (QAbstractButton* each :
         {static_cast<QAbstractButton*>(dialog.OKButton()), static_cast<QAbstractButton*>(dialog.CancelButton()),
          static_cast<QAbstractButton*>(dialog.HelpButton()), static_cast<QAbstractButton*>(dialog.SaveButton()),
          static_cast<QAbstractButton*>(dialog.LoadButton()), static_cast<QAbstractButton*>(dialog.SearchButton())}) {
        EXPECT_FALSE(each->toolTip().isEmpty()) << each->objectName().toStdString();
        EXPECT_FALSE(each->icon().isNull()) << each->objectName().toStdString();
    }
}

} // namespace MeasurementEditorTestDetail

// A sample W1 (CA 12.5, MG 3.2, NA 8.1, K 1.4, PH 7.2) opened in the record mask from the editor's
// button: before editing it only shows; while editing CA becomes "13,0" (decimal comma, left by
// Tab) with a detection limit of "0,5", a qualifier chosen for the empty CL is not kept; OK takes
// it over, SUMKAT follows (25.7), Save stores it. The values saved as defaults, a defaults file of
// the groundwater levels and an arbitrary text refused with their messages.
TEST_P(MeasurementEditorRecordMask, TheMaskEditsTheFocusedRecordAndSavesItsDefaults)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnSampleW1(driver, site, invid, GetParam());
    ASSERT_NE(editor, nullptr);
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    TBorlexCxGrid* grid = editor->Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    TBorlexSpeedButton* button = editor->Button(MesTB_InputMask);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), LocalizedString(6553));
    EXPECT_FALSE(button->icon().isNull());
    const int ca = FieldIndex(*grid, u"CA"_s);
    const int cl = FieldIndex(*grid, u"CL"_s);
    ASSERT_GE(ca, 0);
    ASSERT_GE(cl, 0);

    // Not editing: the mask shows the record and changes nothing.
    ClickCell(driver, *grid, u"CA"_s);
    bool seen = false;
    driver.OnWindow<TDlgRecord>([&](TDlgRecord& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(7435));
        EXPECT_EQ(dialog.NameEdit()->text(), u"W1"_s);
        EXPECT_FALSE(dialog.NameEdit()->isEnabled());
        EXPECT_FALSE(dialog.LoadButton()->isEnabled());
        ASSERT_NE(dialog.RowControl(u"Edt"_s, ca), nullptr);
        EXPECT_FALSE(dialog.RowControl(u"Edt"_s, ca)->isEnabled());
        driver.Click(dialog.CancelButton());
    });
    ClickEditorButton(driver, *editor, MesTB_InputMask);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);

    ClickEditorButton(driver, *editor, MesTB_Edit);
    ClickCell(driver, *grid, u"CA"_s);
    seen = false;
    driver.OnWindow<TDlgRecord>([&](TDlgRecord& dialog) {
        seen = true;
        ExpectButtonsDressed(dialog);
        EXPECT_EQ(dialog.Mode(), TMesEditRecordMask::rmm_DataSet);
        EXPECT_EQ(dialog.NameEdit()->text(), u"W1"_s);
        EXPECT_EQ(dialog.DateEdit()->text(), habits.Date(u"17.05.2024"_s));
        EXPECT_EQ(dialog.TimeEdit()->text(), u"10:30"_s);
        EXPECT_EQ(dialog.GroupBox()->itemText(0), LocalizedString(6568));
        auto* qualifier = qobject_cast<QComboBox*>(dialog.RowControl(u"MCh"_s, ca));
        ASSERT_NE(qualifier, nullptr);
        ASSERT_EQ(qualifier->count(), 3);
        EXPECT_EQ(qualifier->itemText(1), u"<"_s);
        EXPECT_EQ(qualifier->itemText(2), u">"_s);
        auto* unit = qobject_cast<QLabel*>(dialog.RowControl(u"Lab"_s, ca));
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->text(), u"mg/l"_s);
        QWidget* value = dialog.RowControl(u"Edt"_s, ca);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(qobject_cast<QLineEdit*>(value)->text(), u"12,50"_s) << "shown with the decimal comma";
        driver.Type(value, u"13,0"_s);
        PressKey(driver, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.RowControl(u"Nwg"_s, ca)) << "Tab goes to the limit";
        EXPECT_EQ(dialog.StatusBar()->findChildren<QLabel*>().value(1)->text().isEmpty(), false);
        TypeKeys(driver, u"0,5"_s);
        PressKey(driver, Qt::Key_Tab);
        // The empty CL keeps no qualifier.
        auto* clQualifier = qobject_cast<QComboBox*>(dialog.RowControl(u"MCh"_s, cl));
        ASSERT_NE(clQualifier, nullptr);
        ChooseInCombo(driver, *clQualifier, 1);
        EXPECT_EQ(clQualifier->currentIndex(), 0) << "no value, no qualifier";
        // Short names show the field names.
        driver.Click(dialog.ShortNameBox());
        EXPECT_EQ(qobject_cast<QLabel*>(dialog.RowControl(u"Fld"_s, ca))->text(), u"[CA]"_s);
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, *editor, MesTB_InputMask);
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);
    TWClass_Record* record = grid->FocusedRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetValueReal(ca), 13.0);
    EXPECT_NEAR(record->GetValueReal(FieldIndex(*grid, u"SUMKAT"_s)), 25.7, 1e-9) << "recalculated";
    EXPECT_TRUE(record->GetValueEmpty(cl));
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(StoredCalcium(site, invid), QStringList{u"13|25.7"_s});
    EXPECT_EQ(StoredExtensions(*physical, site), QStringList{u"<null>|0.5|<null>"_s});

    // Saved as defaults; another data type's file and an arbitrary text refused.
    QTemporaryDir dir;
    const QString defaults = dir.filePath(u"W1.txt"_s);
    const QString groundwater = dir.filePath(u"gws.txt"_s);
    const QString letter = dir.filePath(u"letter.txt"_s);
    {
        QFile file(groundwater);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[MESDEFAULTS]\r\n[GWS]\r\nGWDEPTH=1.5\r\n");
        QFile other(letter);
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write("Dear reader\r\n");
    }
    ClickCell(driver, *grid, u"CA"_s);
    QStringList told;
    driver.OnWindow<TDlgRecord>([&](TDlgRecord& dialog) {
        driver.OnFileDialog(defaults);
        driver.Click(dialog.SaveButton());
        driver.OnFileDialog(groundwater);
        driver.OnMessageBox([&](const QString& text) { told.append(text); });
        driver.Click(dialog.LoadButton());
        driver.OnFileDialog(letter);
        driver.OnMessageBox([&](const QString& text) { told.append(text); });
        driver.Click(dialog.LoadButton());
        EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.RowControl(u"Edt"_s, ca))->text(), u"13,00"_s);
        driver.Click(dialog.CancelButton());
    });
    ClickEditorButton(driver, *editor, MesTB_InputMask);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(told, (QStringList{LocalizedString(7437), LocalizedString(7436)}));
    QFile saved(defaults);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with its mark";
    const QString text = QString::fromUtf8(bytes.mid(3));
    EXPECT_TRUE(text.startsWith(u"[MESDEFAULTS]\r\n[WAN]\r\nSMPNAME=W1\r\nSMPDATE=17.05.2024\r\nSMPTIME=10:30\r\n"_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"\r\nCA=13.0=mg/l=0.5=0\r\n"_s)) << text.toStdString();
    EXPECT_EQ(StoredCalcium(site, invid), QStringList{u"13|25.7"_s}) << "Cancel changes nothing";
}

// What is typed into the value and limit edits of CA (two decimals) is taken as typed or refused
// with its message at the edit, which shows the stored value again; 0 is a value, never empty.
// The last value taken is saved.
TEST_P(MeasurementEditorRecordMask, TypedValuesAreTakenAsTypedOrRefusedAtTheirEdit)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnSampleW1(driver, site, invid, GetParam());
    ASSERT_NE(editor, nullptr);
    TBorlexCxGrid* grid = editor->Grid();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->model()->rowCount(), 1);
    const int ca = FieldIndex(*grid, u"CA"_s);
    ASSERT_GE(ca, 0);
    ClickEditorButton(driver, *editor, MesTB_Edit);

    struct TCase
    {
        QString Edit;     // "Edt" the value, "Nwg" its detection limit
        QString Typed;
        bool Refused;
        QString Shown;    // in the edit after leaving it
        QString Stored;   // CA, or the limit, in the record after OK
    };
    const std::vector<TCase> cases{
        {u"Edt"_s, u"12,345"_s, true, u"12,50"_s, u"12.5"_s},
        {u"Edt"_s, u"1x"_s, true, u"12,50"_s, u"12.5"_s},
        {u"Edt"_s, u"7,25"_s, false, u"7,25"_s, u"7.25"_s},
        {u"Nwg"_s, u"0,05"_s, false, u"0,05"_s, u"0.05"_s},
        {u"Nwg"_s, u"0,5x"_s, true, u"5,0E-2"_s, u"0.05"_s},
        {u"Edt"_s, u"0"_s, false, u"0"_s, u"0"_s},
        {u"Edt"_s, u"0,0"_s, false, u"0,0"_s, u"0.0"_s},
    };
    for (const TCase& each : cases) {
        SCOPED_TRACE(each.Edit.toStdString() + " " + each.Typed.toStdString());
        ClickCell(driver, *grid, u"CA"_s);
        QStringList told;
        bool seen = false;
        driver.OnWindow<TDlgRecord>([&](TDlgRecord& dialog) {
            seen = true;
            auto* edit = qobject_cast<QLineEdit*>(dialog.RowControl(each.Edit, ca));
            ASSERT_NE(edit, nullptr);
            if (each.Refused)
                driver.OnMessageBox([&](const QString& text) { told.append(text); });
            driver.Type(edit, each.Typed);
            PressKey(driver, Qt::Key_Tab);
            EXPECT_EQ(told.size(), each.Refused ? 1 : 0);
            if (each.Refused && !told.isEmpty())
                EXPECT_FALSE(told.first().isEmpty());
            EXPECT_EQ(edit->text(), each.Shown);
            driver.Click(dialog.OKButton());
        });
        ClickEditorButton(driver, *editor, MesTB_InputMask);
        driver.ExpectAllWindowsSeen();
        ASSERT_TRUE(seen);
        TWClass_Record* record = grid->FocusedRecord();
        ASSERT_NE(record, nullptr);
        if (each.Edit == u"Edt"_s) {
            EXPECT_EQ(record->GetValue(ca), each.Stored);
        } else {
            ASSERT_NE(record->GetValueExtRead(ca), nullptr);
            EXPECT_EQ(record->GetValueExtRead(ca)->MesSensib(), each.Stored);
        }
    }
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    const QStringList stored = StoredCalcium(site, invid);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().section(u'|', 0, 0), u"0"_s) << "0 is stored as a value";
}

// A calcium of 0 typed into the record mask counts as a value: the shipped sum of cations replaces
// its earlier result and follows it. Expected from python3: 7.25+3.2+8.1+1.4 = 19.95, then 0+3.2+8.1+1.4 = 12.7.
TEST_P(MeasurementEditorRecordMask, AZeroTypedIntoTheMaskIsCalculatedWith)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnSampleW1(driver, site, invid, GetParam());
    ASSERT_NE(editor, nullptr);
    TBorlexCxGrid* grid = editor->Grid();
    ASSERT_NE(grid, nullptr);
    const int ca = FieldIndex(*grid, u"CA"_s);
    const int sum = FieldIndex(*grid, u"SUMKAT"_s);
    ClickEditorButton(driver, *editor, MesTB_Edit);
    for (const auto& [typed, expected] :
         {std::pair{u"7,25"_s, 19.95}, std::pair{u"0"_s, 12.7}, std::pair{u"0,0"_s, 12.7}}) {
        SCOPED_TRACE(typed.toStdString());
        ClickCell(driver, *grid, u"CA"_s);
        driver.OnWindow<TDlgRecord>([&](TDlgRecord& dialog) {
            QWidget* value = dialog.RowControl(u"Edt"_s, ca);
            ASSERT_NE(value, nullptr);
            driver.Type(value, typed);
            PressKey(driver, Qt::Key_Tab);
            driver.Click(dialog.OKButton());
        });
        ClickEditorButton(driver, *editor, MesTB_InputMask);
        driver.ExpectAllWindowsSeen();
        TWClass_Record* record = grid->FocusedRecord();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetValue(ca).isEmpty(), false) << "the zero stays a value";
        EXPECT_NEAR(record->GetValueReal(sum), expected, 1e-9);
        ClickEditorButton(driver, *editor, MesTB_Save);
        driver.ExpectAllWindowsSeen();
        const QStringList stored = StoredCalcium(site, invid);
        ASSERT_EQ(stored.size(), 1);
        EXPECT_NEAR(stored[0].section(u'|', 1).toDouble(), expected, 1e-9) << stored[0].toStdString();
    }
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorRecordMask);

// ---- Adding records at many dates

class MeasurementMultiAdd : public ::testing::TestWithParam<TTestBackend>
{
};

// The borehole's measuring point in the query of boreholes, "Add data set records" from the tree:
// the water analysis chosen, 18.05. and 17.05.2024 added (17.05. twice), a date list file merged
// that holds 20.05.2024 and the impossible 31.02.2021 (told once), the sample time "08:00", the
// list saved; Proceed makes one record a date at 08:00 under the point's name, and says how many.
TEST_P(MeasurementMultiAdd, RecordsAreMadeForTheDatesOfTheList)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(AddWaterAnalysis(*physical));
    const QStringList borehole = BoreholePath(driver, site, Name);
    auto* boreholeNode = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(borehole)));
    ASSERT_NE(boreholeNode, nullptr);
    const QString invid = boreholeNode->PRJ_ID() +
                          QString::number(boreholeNode->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s;
    QTreeWidgetItem* projectItem = nullptr;
    TWOMDB_MesPoints* folder = ExpandedMesPointsFolder(driver, site, projectItem);
    ASSERT_NE(folder, nullptr);
    TWOMDB_MesQuery* query = folder->GetDescMesQuery(u"BOH"_s);
    ASSERT_NE(query, nullptr);
    driver.ExpandNode(PathOf(ItemOf(projectItem, query)));
    TWOMDB_MesPoint* point = query->GetMesPointNode(invid);
    ASSERT_NE(point, nullptr);
    driver.SelectNode(PathOf(ItemOf(projectItem, point)));

    QTemporaryDir dir;
    const QString loaded = dir.filePath(u"may.WDL"_s);
    {
        QFile file(loaded);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((habits.Date(u"20.05.2024"_s) + u"\r\n31.02.2021\r\n"_s).toLatin1());
    }
    const QString saved = dir.filePath(u"saved.WDL"_s);
    bool seen = false;
    QStringList told;
    driver.OnWindow<TDatList>([&](TDatList& window) {
        seen = true;
        EXPECT_EQ(window.windowTitle(), LocalizedString(6415));
        for (QAbstractButton* each :
             {static_cast<QAbstractButton*>(window.AddButton()), static_cast<QAbstractButton*>(window.DeleteButton()),
              static_cast<QAbstractButton*>(window.LoadButton()), static_cast<QAbstractButton*>(window.SaveButton()),
              static_cast<QAbstractButton*>(window.ProceedButton()), static_cast<QAbstractButton*>(window.CloseButton()),
              static_cast<QAbstractButton*>(window.HelpButton()), static_cast<QAbstractButton*>(window.PresetsButton())}) {
            EXPECT_FALSE(each->toolTip().isEmpty()) << each->objectName().toStdString();
            EXPECT_FALSE(each->icon().isNull()) << each->objectName().toStdString();
        }
        EXPECT_FALSE(window.ProceedButton()->isEnabled()) << "no dates yet";
        EXPECT_FALSE(window.SaveButton()->isEnabled());
        EXPECT_FALSE(window.PresetsButton()->isEnabled()) << "<no settings>";
        QString water;
        for (int i = 0; i < window.DataTypeBox()->count(); ++i)
            if (window.DataTypeBox()->itemText(i).endsWith(u"[WAN]"_s))
                water = window.DataTypeBox()->itemText(i);
        ASSERT_FALSE(water.isEmpty());
        driver.Choose(window.DataTypeBox(), water);
        for (const QString& date : {u"18.05.2024"_s, u"17.05.2024"_s, u"17.05.2024"_s}) {
            // Typed from the day on, dots and all, as after a click on the day.
            driver.Activate(window.DateEdit());
            window.DateEdit()->setFocus();
            window.DateEdit()->setSelectedSection(QDateTimeEdit::DaySection);
            TypeKeys(driver, habits.Date(date));
            EXPECT_EQ(window.DateEdit()->text(), habits.Date(date));
            driver.Click(window.AddButton());
        }
        EXPECT_EQ(window.DateList()->count(), 2) << "a date added twice is kept once";
        EXPECT_EQ(window.DateList()->item(0)->text(), habits.Date(u"17.05.2024"_s));
        driver.OnFileDialog(loaded);
        driver.OnMessageBox([&](const QString& text) { told.append(text); });
        driver.Click(window.LoadButton());
        ASSERT_EQ(window.DateList()->count(), 3) << "loading merges";
        EXPECT_EQ(window.DateList()->item(2)->text(), habits.Date(u"20.05.2024"_s));
        driver.Type(window.TimeEdit(), u"08:00"_s);
        PressKey(driver, Qt::Key_Tab);
        driver.OnFileDialog(saved);
        driver.Click(window.SaveButton());
        ASSERT_TRUE(window.ProceedButton()->isEnabled());
        driver.OnMessageBox([&](const QString& text) { told.append(text); });
        driver.Click(window.ProceedButton());
    });
    driver.ClickCommand(LocalizedString(7120));
    driver.Settle();
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);
    EXPECT_EQ(told, (QStringList{LocalizedString(6262), LocalizedStringFmt(8818, {TWVariant(3)})}));
    QFile list(saved);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(list.readAll()),
              habits.Date(u"17.05.2024"_s) + u"\r\n"_s + habits.Date(u"18.05.2024"_s) + u"\r\n"_s +
                  habits.Date(u"20.05.2024"_s) + u"\r\n"_s);
    const QStringList rows = PlainRows(site, u"SELECT SMPNAME, SMPDATE, SMPTIME FROM BORLEX_MES_MESREG WHERE INVID = '"_s +
                                                 invid + u"' ORDER BY SMPDATE"_s);
    ASSERT_EQ(rows.size(), 3) << rows.join(u'\n').toStdString();
    const QStringList days{u"2024-05-17"_s, u"2024-05-18"_s, u"2024-05-20"_s};
    for (int i = 0; i < 3; ++i) {
        const QStringList values = rows[i].split(u'|');
        ASSERT_EQ(values.size(), 3) << rows[i].toStdString();
        EXPECT_EQ(values[0], Name) << rows[i].toStdString();
        EXPECT_EQ(values[1].left(10), days[i]) << rows[i].toStdString();
        EXPECT_TRUE(values[2].startsWith(u"08:00"_s) || values[1].mid(11, 5) == u"08:00"_s) << rows[i].toStdString();
    }
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementMultiAdd);

// ---- Records at intervals

class MeasurementEditorIntervals : public ::testing::TestWithParam<TTestBackend>
{
};

// From the editor of the borehole's measuring point: an interval file of five lines (one offset
// "x", one empty) offers three; start 17.05.2024 08:00, "Add till" the second, PH preset "7,2":
// two records at 08:00 and 08:30 named as their lines, told "2". The remembered file gone, the
// dialog opens without intervals and OK stays off.
TEST_P(MeasurementEditorIntervals, RecordsAreMadeAtTheOffsetsOfTheFile)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    ASSERT_FALSE(HasFatalFailure());
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowStfGrp"_s, 0);
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(AddWaterAnalysis(*physical));
    const QStringList borehole = BoreholePath(driver, site, Name);
    auto* boreholeNode = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(borehole)));
    ASSERT_NE(boreholeNode, nullptr);
    const QString invid = boreholeNode->PRJ_ID() +
                          QString::number(boreholeNode->LOC_ID()).rightJustified(4, u'0') + u"BOH000"_s;
    QTreeWidgetItem* projectItem = nullptr;
    TWOMDB_MesPoints* folder = ExpandedMesPointsFolder(driver, site, projectItem);
    ASSERT_NE(folder, nullptr);
    TWOMDB_MesQuery* query = folder->GetDescMesQuery(u"BOH"_s);
    ASSERT_NE(query, nullptr);
    driver.ExpandNode(PathOf(ItemOf(projectItem, query)));
    TWOMDB_MesPoint* point = query->GetMesPointNode(invid);
    ASSERT_NE(point, nullptr);
    driver.SelectNode(PathOf(ItemOf(projectItem, point)));
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, *editor));
    TBorlexSpeedButton* button = editor->Button(MesTB_AddMultiLine);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled()) << "only while editing";
    EXPECT_EQ(button->toolTip(), LocalizedString(7769));
    EXPECT_FALSE(button->icon().isNull());
    ClickEditorButton(driver, *editor, MesTB_Edit);

    QTemporaryDir dir;
    const QString intervals = dir.filePath(u"pumping.txt"_s);
    {
        QFile file(intervals);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("0;P0\r\nx;broken\r\n30;P30\r\n;no offset\r\n120;P120\r\n");
    }
    bool seen = false;
    QString told;
    driver.OnWindow<TDlgAddRecords>([&](TDlgAddRecords& dialog) {
        seen = true;
        EXPECT_TRUE(dialog.windowTitle().startsWith(LocalizedStringColon(7769))) << dialog.windowTitle().toStdString();
        for (QAbstractButton* each :
             {static_cast<QAbstractButton*>(dialog.FileButton()), static_cast<QAbstractButton*>(dialog.OKButton()),
              static_cast<QAbstractButton*>(dialog.CancelButton()), static_cast<QAbstractButton*>(dialog.HelpButton())}) {
            EXPECT_FALSE(each->toolTip().isEmpty()) << each->objectName().toStdString();
            EXPECT_FALSE(each->icon().isNull()) << each->objectName().toStdString();
        }
        EXPECT_FALSE(dialog.Defaults()->headerItem()->text(0).isEmpty());
        EXPECT_FALSE(dialog.Defaults()->headerItem()->text(1).isEmpty());
        EXPECT_FALSE(dialog.OKButton()->isEnabled()) << "no interval file yet";
        EXPECT_EQ(dialog.FileLabel()->text(), u'<' + LocalizedString(7768) + u'>');
        driver.OnFileDialog(intervals);
        driver.Click(dialog.FileButton());
        ASSERT_EQ(dialog.IntervalNames()->count(), 3);
        EXPECT_EQ(dialog.IntervalNames()->currentText(), u"P120"_s) << "the last one chosen";
        EXPECT_TRUE(dialog.OKButton()->isEnabled());
        // A start that is no date: OK refuses it at its field with a message, the dialog stays
        // and the field keeps its value.
        const double shownBefore = dialog.DateEdit()->GetValue();
        driver.Activate(dialog.DateEdit());
        dialog.DateEdit()->setFocus();
        dialog.DateEdit()->setSelectedSection(QDateTimeEdit::DaySection);
        TypeKeys(driver, u"0"_s);
        QString refused;
        driver.OnMessageBox([&](const QString& text) { refused = text; });
        driver.Click(dialog.OKButton());
        EXPECT_EQ(refused.simplified(), LocalizedString(5130).simplified()) << dialog.DateEdit()->text().toStdString();
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        EXPECT_DOUBLE_EQ(dialog.DateEdit()->GetValue(), shownBefore) << "the field keeps its value";
        QWidget* focused = dialog.focusWidget();
        EXPECT_TRUE(focused == dialog.DateEdit() || dialog.DateEdit()->isAncestorOf(focused)) << "back at the date";
        driver.Activate(dialog.DateEdit());
        dialog.DateEdit()->setFocus();
        dialog.DateEdit()->setSelectedSection(QDateTimeEdit::DaySection);
        TypeKeys(driver, habits.Date(u"17.05.2024"_s));
        PressKey(driver, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.TimeEdit());
        PressKey(driver, Qt::Key_Home);
        TypeKeys(driver, u"0800"_s);
        driver.Choose(dialog.IntervalNames(), u"P30"_s);
        // The preset of PH, typed with the decimal comma.
        QTreeWidget* defaults = dialog.Defaults();
        QTreeWidgetItem* ph = nullptr;
        for (int i = 0; i < defaults->topLevelItemCount(); ++i)
            if (defaults->topLevelItem(i)->data(0, Qt::UserRole).toString() == u"PH"_s)
                ph = defaults->topLevelItem(i);
        ASSERT_NE(ph, nullptr);
        defaults->scrollToItem(ph);
        QTest::mouseClick(defaults->viewport(), Qt::LeftButton, {}, defaults->visualItemRect(ph).center());
        driver.Settle();
        driver.Type(dialog.DefaultValue(), u"7,2"_s);
        driver.OnMessageBox([&](const QString& text) { told = text; });
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, *editor, MesTB_AddMultiLine);
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);
    EXPECT_EQ(told, LocalizedStringFmt(8818, {TWVariant(2)}));
    const QStringList rows = PlainRows(site, u"SELECT r.SMPNAME, r.SMPDATE, r.SMPTIME, v.PH FROM BORLEX_MES_MESREG r JOIN "
                                             u"BORLEX_MES_WANTAB01 v ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                                                 invid + u"' ORDER BY r.SMPNAME"_s);
    ASSERT_EQ(rows.size(), 2) << rows.join(u'\n').toStdString();
    const QStringList names{u"P0"_s, u"P30"_s};
    const QStringList times{u"08:00"_s, u"08:30"_s};
    for (int i = 0; i < 2; ++i) {
        const QStringList values = rows[i].split(u'|');
        ASSERT_EQ(values.size(), 4) << rows[i].toStdString();
        EXPECT_EQ(values[0], names[i]);
        EXPECT_EQ(values[1].left(10), u"2024-05-17"_s) << rows[i].toStdString();
        EXPECT_TRUE(values[2].startsWith(times[i]) || values[1].mid(11, 5) == times[i]) << rows[i].toStdString();
        EXPECT_DOUBLE_EQ(values[3].toDouble(), 7.2) << rows[i].toStdString();
    }
    ASSERT_NE(editor->Grid(), nullptr);
    EXPECT_EQ(editor->Grid()->model()->rowCount(), 2) << "the page shows them";

    // The remembered file is gone: no intervals, OK off.
    ASSERT_TRUE(QFile::remove(intervals));
    seen = false;
    driver.OnWindow<TDlgAddRecords>([&](TDlgAddRecords& dialog) {
        seen = true;
        EXPECT_EQ(dialog.IntervalNames()->count(), 0);
        EXPECT_FALSE(dialog.OKButton()->isEnabled());
        EXPECT_EQ(dialog.DateEdit()->text(), habits.Date(u"17.05.2024"_s)) << "the start is remembered";
        driver.Click(dialog.CancelButton());
    });
    ClickEditorButton(driver, *editor, MesTB_AddMultiLine);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    EXPECT_EQ(PlainRows(site, u"SELECT COUNT(*) FROM BORLEX_MES_MESREG WHERE INVID = '"_s + invid + u"'"_s),
              QStringList{u"2"_s});
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorIntervals);

// ---- Input options

// "Options" from the editor's button: quick entry of one day and a blue rule "ph>8.5" typed with
// the Green rule left empty; OK keeps them ("Color0" is the blue rule). Opened again, "Restore the defined time range" closes the dialog and
// keeps the other pages' changes out.
TEST(MeasurementEditorOptions, TheOptionsGovernEntryAndAreKept)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    TBorlexSpeedButton* button = editor->Button(MesTB_Options);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), LocalizedString(2253));
    EXPECT_FALSE(button->icon().isNull());
    const QString key = u"ChildWindows\\MesEdit\\"_s;
    bool seen = false;
    driver.OnWindow<TDlg_MesEdit_InputOptions>([&](TDlg_MesEdit_InputOptions& dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(2253));
        for (QAbstractButton* each :
             {static_cast<QAbstractButton*>(dialog.OKButton()), static_cast<QAbstractButton*>(dialog.CancelButton()),
              static_cast<QAbstractButton*>(dialog.HelpButton()), static_cast<QAbstractButton*>(dialog.PresetsButton()),
              static_cast<QAbstractButton*>(dialog.RestoreButton())}) {
            EXPECT_FALSE(each->toolTip().isEmpty()) << each->objectName().toStdString();
            EXPECT_FALSE(each->icon().isNull()) << each->objectName().toStdString();
        }
        EXPECT_EQ(dialog.Pages()->count(), 3) << "the water analysis has the time range controller";
        EXPECT_FALSE(dialog.PresetsButton()->isVisible()) << "<no settings>";
        driver.Click(dialog.FastInputBox());
        QSpinBox* days = dialog.SpanEdit(2);
        driver.Type(days, u"1"_s);
        PressKey(driver, Qt::Key_Tab);
        EXPECT_EQ(days->value(), 1);
        dialog.Pages()->setCurrentIndex(1);
        driver.Settle();
        driver.Type(dialog.ColourEdit(1), u"ph>8.5"_s);
        PressKey(driver, Qt::Key_Tab);
        driver.Click(dialog.OKButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Options);
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(seen);
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"Color0"_s, QString()), u"blue;PH>8.5"_s);
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"Color1"_s, u"-"_s), QString());
    EXPECT_TRUE(ExtReg_ReadBool(key, u"WAN"_s, u"FastInput"_s, false));
    EXPECT_EQ(ExtReg_ReadInteger(key, u"WAN"_s, u"FastInput_Day"_s, 0), 1);

    // Restore: closes at once, the other changes are not kept.
    seen = false;
    driver.OnWindow<TDlg_MesEdit_InputOptions>([&](TDlg_MesEdit_InputOptions& dialog) {
        seen = true;
        EXPECT_EQ(dialog.ColourEdit(1)->text(), u"PH>8.5"_s);
        dialog.Pages()->setCurrentIndex(1);
        driver.Settle();
        driver.Type(dialog.ColourEdit(2), u"ph>9"_s);
        dialog.Pages()->setCurrentIndex(2);
        driver.Settle();
        driver.Click(dialog.RestoreButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Options);
    driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(seen);
    EXPECT_EQ(ExtReg_ReadString(key, u"WAN"_s, u"Color1"_s, QString()), QString()) << "the red rule is not kept";
}

// ---- Help

// The editor's help button and the Help buttons of its record mask and options open their topics.
TEST(MeasurementEditorHelp, EachHelpButtonOpensItsTopic)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(InsertWaterSamples(*physical, invid, {{{u"SMPNAME"_s, u"W1"_s}, {u"SMPDATE"_s, u"17.05.2024"_s}}}));
    ClickEditorButton(driver, *editor, MesTB_Refresh);
    ASSERT_NE(editor->Grid(), nullptr);
    ClickCell(driver, *editor->Grid(), u"SMPNAME"_s);
    QList<int32_t> topics;
    TShowHelpTopicHook previous = SetShowHelpTopicHook([&topics](int32_t topic) { topics.append(topic); });
    for (int32_t tag : {int32_t(MesTB_Help), int32_t(MesTB_Export), int32_t(MesTB_InputLanguage)}) {
        TBorlexSpeedButton* button = editor->Button(tag);
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
        EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
    }
    EXPECT_EQ(editor->Button(MesTB_Export)->toolTip(), LocalizedString(2438));
    ClickEditorButton(driver, *editor, MesTB_Help);
    driver.OnWindow<TDlgRecord>([&](TDlgRecord& dialog) {
        driver.Click(dialog.HelpButton());
        driver.Click(dialog.CancelButton());
    });
    ClickEditorButton(driver, *editor, MesTB_InputMask);
    driver.OnWindow<TDlg_MesEdit_InputOptions>([&](TDlg_MesEdit_InputOptions& dialog) {
        dialog.Pages()->setCurrentIndex(0);
        driver.Click(dialog.HelpButton());
        dialog.Pages()->setCurrentIndex(1);
        driver.Click(dialog.HelpButton());
        driver.Click(dialog.CancelButton());
    });
    ClickEditorButton(driver, *editor, MesTB_Options);
    driver.ExpectAllWindowsSeen();
    SetShowHelpTopicHook(std::move(previous));
    EXPECT_EQ(topics, (QList<int32_t>{3791, 3822, 3851, 3850}));
}

class MeasurementEditorDescriptions : public ::testing::TestWithParam<TTestBackend>
{
};

namespace MeasurementEditorTestDetail {

// The layer descriptions' data type "L21" (a copy of the water analysis with the text parameters
// SOIL, COLOUR and the description, GEOLDESC or DESCRIPT) added to the database for boreholes.
bool AddLayerDescriptions(TPJO_Database& physical, const QString& descriptionName = u"GEOLDESC"_s)
{
    physical.MEASUREMENTS_LoadSystemData();
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* wan = system ? system->DATATYPE_ROOT_FindDataType(u"WAN"_s) : nullptr;
    if (!wan)
        return false;
    std::unique_ptr<TW_Borlex> holder = wan->CreateCopy();
    auto* copy = static_cast<TWClass_MeasurementDataType*>(holder.get());
    copy->SetParentBorlex(wan->ParentBorlex());
    copy->SetDescriptor(u"L21"_s);
    copy->SetGUID(u"{6B1D3C52-2F0A-4E77-9C11-5A0D2B7E9F21}"_s);
    copy->SetDisplayNameCLDefault(u"Layer descriptions"_s);
    copy->SetOption(TWClass_MeasurementDataType::dtopt_System, false);
    TWClass_MeasurementParameterGroup* group =
        copy->MeasurementParameterGroups()->AddClassToCollection<TWClass_MeasurementParameterGroup>();
    group->SetDescriptor(u"LAYER"_s);
    group->SetDisplayNameCLDefault(u"Layer"_s);
    group->SetIsVisible(true);
    uint32_t id = 901;
    for (const QString& name : {u"SOIL"_s, u"COLOUR"_s, descriptionName}) {
        TWClass_FieldDef* field = group->ParamDefs()->AddField(
            name, u"C"_s, 0, QString(), QString(), QString(), group->Descriptor(), QString(), name, 0,
            static_cast<uint16_t>(group->ParamDefs()->Count() + 1), 0, name == descriptionName ? 120 : 40);
        field->SetParam_ID(id++);
    }
    if (!physical.MEASUREMENTS_ROOT_AddDataType(*copy, {}, nullptr, {u"BOH"_s}))
        return false;
    // Boreholes list it besides the data types they come with.
    TWClass_MeasurementInvType* boreholes = physical.MEASUREMENTS_Description()->InvTypes()->FindInvType(u"BOH"_s);
    if (!boreholes)
        return false;
    boreholes->COMPLEX_AddDataType(u"L21"_s);
    return true;
}

// The page of the data type clicked unless it is the active one; whether its grid is shown.
bool ClickPage(TBorlexWindowDriver& driver, TMES_Editor& editor, const QString& descriptor)
{
    const int page = int(editor.PageDataTypes().indexOf(descriptor));
    EXPECT_GE(page, 0) << editor.PageDataTypes().join(u',').toStdString();
    if (page >= 0 && editor.ActiveDataType() != descriptor) {
        QTabBar* pages = editor.Pages();
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(page).center());
        driver.Settle();
    }
    return editor.Grid() && editor.ActiveDataType() == descriptor;
}

} // namespace MeasurementEditorTestDetail

// Layer descriptions of a borehole's measuring point: the two buttons only on the page of "L21"
// and only with the borehole log installed. Soil and colour typed, "Create description" writes
// "Sand, brown" into GEOLDESC; pressed again it asks first, and No keeps the text. Saved, the row
// holds it; "Delete description" empties it again.
TEST_P(MeasurementEditorDescriptions, DescriptionsAreCreatedAndDeletedFromTheirButtons)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    ASSERT_FALSE(HasFatalFailure());
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"L21"_s, u"ShowStfGrp"_s, 0);
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"WAN"_s, u"ShowStfGrp"_s, 0);
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(AddWaterAnalysis(*physical));
    ASSERT_TRUE(AddLayerDescriptions(*physical));
    ASSERT_NE(physical->DatabaseOTD(), nullptr);
    if (physical->DatabaseOTD()->FindObjectType(u"W1BORLOG"_s))
        physical->DatabaseOTD()->RemoveObjectType(u"W1BORLOG"_s);
    const QStringList borehole = BoreholePath(driver, site, Name);
    driver.SelectNode(borehole);
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickPage(driver, *editor, u"L21"_s));
    EXPECT_FALSE(editor->Button(MesTB_GenDesc)->isVisible()) << "no borehole log installed";
    EXPECT_FALSE(editor->Button(MesTB_KillDesc)->isVisible());

    AddTestBoreholeLog(*physical->DatabaseOTD());
    ASSERT_TRUE(ClickPage(driver, *editor, u"WAN"_s));
    EXPECT_FALSE(editor->Button(MesTB_GenDesc)->isVisible()) << "only for layer descriptions";
    ASSERT_TRUE(ClickPage(driver, *editor, u"L21"_s));
    for (const int32_t tag : {MesTB_GenDesc, MesTB_KillDesc}) {
        const TBorlexSpeedButton* button = editor->Button(tag);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
        EXPECT_FALSE(button->isEnabled()) << "only while editing";
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(editor->Button(MesTB_GenDesc)->toolTip(), LocalizedString(7884));
    EXPECT_EQ(editor->Button(MesTB_KillDesc)->toolTip(), LocalizedString(7885));

    TBorlexCxGrid* grid = editor->Grid();
    StartSample(driver, *editor, habits, u"S1"_s);
    TabTo(driver, *grid, u"SOIL"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"Sand"_s);
    TabTo(driver, *grid, u"COLOUR"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"brown"_s);
    PressKey(driver, Qt::Key_Tab);
    const int description = FieldIndex(*grid, u"GEOLDESC"_s);
    ClickEditorButton(driver, *editor, MesTB_GenDesc);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(grid->FocusedRecord()->GetValue(description), u"Sand, brown"_s);

    // Pressed again over a description: asked first; No keeps what is there.
    grid->FocusedRecord()->SetValue(FieldIndex(*grid, u"SOIL"_s), u"Clay"_s);
    QString question;
    driver.OnMessageBox([&](const QString& text) { question = text; }, u"No"_s);
    ClickEditorButton(driver, *editor, MesTB_GenDesc);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(question.simplified(), LocalizedString(3503).simplified());
    EXPECT_EQ(grid->FocusedRecord()->GetValue(description), u"Sand, brown"_s);
    grid->FocusedRecord()->SetValue(FieldIndex(*grid, u"SOIL"_s), u"Sand"_s);

    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    const QString invid = grid->FocusedRecord()->GetValue(MesFld_INVID);
    const QString stored = u"SELECT r.SMPNAME, v.GEOLDESC FROM BORLEX_MES_MESREG r JOIN BORLEX_MES_L21TAB01 v "
                           u"ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                           invid + u"'"_s;
    EXPECT_EQ(PlainRows(site, stored), QStringList{u"S1|Sand, brown"_s});

    ClickEditorButton(driver, *editor, MesTB_KillDesc);
    EXPECT_EQ(grid->FocusedRecord()->GetValue(description), QString());
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    const QStringList emptied = PlainRows(site, stored);
    ASSERT_EQ(emptied.size(), 1);
    EXPECT_TRUE(emptied[0] == u"S1|"_s || emptied[0] == u"S1|<null>"_s) << emptied[0].toStdString();
}

// A data type whose description is named DESCRIPT: "Delete description" empties that field too,
// and the row saved holds it empty.
TEST_P(MeasurementEditorDescriptions, DeleteDescriptionEmptiesADescriptField)
{
    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    ASSERT_TRUE(StartOn(driver, GetParam(), site));
    ASSERT_FALSE(HasFatalFailure());
    ExtReg_WriteInteger(u"ChildWindows\\MesEdit\\"_s, u"L21"_s, u"ShowStfGrp"_s, 0);
    ASSERT_TRUE(SaveNamedBorehole(driver, site));
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    ASSERT_NE(physical, nullptr);
    ASSERT_TRUE(AddWaterAnalysis(*physical));
    ASSERT_TRUE(AddLayerDescriptions(*physical, u"DESCRIPT"_s));
    ASSERT_NE(physical->DatabaseOTD(), nullptr);
    AddTestBoreholeLog(*physical->DatabaseOTD());
    driver.SelectNode(BoreholePath(driver, site, Name));
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickPage(driver, *editor, u"L21"_s));
    ASSERT_TRUE(editor->Button(MesTB_KillDesc)->isVisible());

    TBorlexCxGrid* grid = editor->Grid();
    StartSample(driver, *editor, habits, u"S1"_s);
    TabTo(driver, *grid, u"DESCRIPT"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"Fine sand"_s);
    PressKey(driver, Qt::Key_Tab);
    const int description = FieldIndex(*grid, u"DESCRIPT"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    const QString invid = grid->FocusedRecord()->GetValue(MesFld_INVID);
    const QString stored =
        u"SELECT r.SMPNAME, v.DESCRIPT FROM BORLEX_MES_MESREG r JOIN BORLEX_MES_L21TAB01 v "
        u"ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
        invid + u"'"_s;
    ASSERT_EQ(PlainRows(site, stored), QStringList{u"S1|Fine sand"_s});

    ClickEditorButton(driver, *editor, MesTB_KillDesc);
    EXPECT_EQ(grid->FocusedRecord()->GetValue(description), QString());
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    const QStringList emptied = PlainRows(site, stored);
    ASSERT_EQ(emptied.size(), 1);
    EXPECT_TRUE(emptied[0] == u"S1|"_s || emptied[0] == u"S1|<null>"_s) << emptied[0].toStdString();
}

BORLEX_INSTANTIATE_ALL_BACKEND_TESTS(MeasurementEditorDescriptions);

namespace MeasurementEditorTestDetail {

// ---- The editor's plug-in: a server on the test's own session bus writes the text it receives

const QString EditorPluginService = u"org.borlex.TestEditorPlugin"_s;

class TEditorPluginServer : public QDBusVirtualObject
{
public:
    explicit TEditorPluginServer(const QString& file) : FFile(file) {}
    QString introspect(const QString&) const override { return QString(); }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != u"BorlexExecutePlugin"_s || message.arguments().size() != 1)
            return false;
        QFile out(FFile);
        if (out.open(QIODevice::WriteOnly))
            out.write(message.arguments().first().toString().toUtf8());
        out.close();
        connection.send(message.createReply());
        Received = true;
        return true;
    }
    bool Received = false;

private:
    QString FFile;
};

int ServeEditorPlugin(const QString& file)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    TEditorPluginServer server(file);
    if (!bus.registerVirtualObject(u"/"_s, &server) || !bus.registerService(EditorPluginService))
        return 2;
    std::fputs("serving\n", stdout);
    std::fflush(stdout);
    QDeadlineTimer deadline(60000);
    while (!server.Received && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return server.Received ? 0 : 3;
}

const TTestChildRegistration ServeEditorPluginChild("ServeEditorPlugin", ServeEditorPlugin);

} // namespace MeasurementEditorTestDetail

// The editor's plug-in button: without a plug-in for the editor it is shown disabled and says
// why. With one registered ("CallType=MesEdit"), pressed on a record with a focused cell, the
// plug-in server receives the record's data type, sample id, field and value; without a
// focused record the user is asked to select one.
TEST(MeasurementEditor, ThePluginButtonHandsTheFocusedRecordToTheEditorsPlugin)
{
    QProcess daemon;
    daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
    ASSERT_TRUE(daemon.waitForStarted(10000)) << "dbus-daemon did not start: " << daemon.errorString().toStdString();
    ASSERT_TRUE(daemon.waitForReadyRead(10000));
    const QByteArray address = daemon.readLine().trimmed();
    ASSERT_FALSE(address.isEmpty());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    const THabits habits = GermanHabits();
    THabitsScope scope(habits);
    TBorlexWindowDriver driver;
    TWalkSite site;
    QString invid;
    TMES_Editor* editor = OpenOnBorehole(driver, site, invid);
    ASSERT_NE(editor, nullptr);
    TBorlexSpeedButton* button = editor->Button(MesTB_ExecutePlugin);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->isEnabled()) << "no plug-in for the editor";
    EXPECT_EQ(button->toolTip(), LocalizedString(11242));
    EXPECT_FALSE(button->icon().isNull());
    QToolButton* close = driver.Window().WOM_FindMethodButton(-static_cast<int32_t>(CWT_MESEditor));
    ASSERT_NE(close, nullptr) << "no close button of the editor in the bar of open windows";
    driver.Click(close);
    driver.Settle();
    ASSERT_EQ(MeasurementEditor(), nullptr);

    // A plug-in for the editor registered from an INI file of the test's own; the editor finds
    // it when it takes the node again.
    const QString ini = driver.Folder() + u"plugins.ini"_s;
    {
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[Plugins]\nA=Lab\n[Lab]\nName=Lab link\nServer=") + EditorPluginService.toUtf8() +
                   QByteArray("\nCallType=MesEdit\n"));
    }
    EXPECT_EQ(BorlexMethodHandler().PLUGINS_ReadFromConfig(ini), QStringList());
    driver.SelectNode(BoreholePath(driver, site, Name));
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    editor = MeasurementEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(ClickWaterAnalysisPage(driver, *editor));
    button = editor->Button(MesTB_ExecutePlugin);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), u"Lab link"_s);

    // No record yet: the user is asked to select one.
    QString told;
    driver.OnMessageBox([&](const QString& text) { told = text; });
    ClickEditorButton(driver, *editor, MesTB_ExecutePlugin);
    driver.ExpectAllWindowsSeen();
    EXPECT_EQ(told.simplified(), LocalizedString(8828).simplified());

    // A stored sample, its pH cell focused.
    TBorlexCxGrid* grid = editor->Grid();
    StartSample(driver, *editor, habits, u"W1"_s);
    TabTo(driver, *grid, u"PH"_s);
    ASSERT_FALSE(HasFatalFailure());
    TypeKeys(driver, u"7,2"_s);
    ClickEditorButton(driver, *editor, MesTB_Save);
    driver.ExpectAllWindowsSeen();
    ClickCell(driver, *grid, u"PH"_s);
    const QString sampleID = grid->FocusedRecord()->GetValue(MesFld_SMPID);
    ASSERT_FALSE(sampleID.isEmpty());

    const QString file = driver.Folder() + u"received"_s;
    std::unique_ptr<QProcess> child = StartTestChild("ServeEditorPlugin", file);
    ASSERT_TRUE(child);
    QByteArray output;
    while (!output.contains("serving") && child->state() == QProcess::Running && child->waitForReadyRead(30000))
        output += child->readAllStandardOutput();
    ASSERT_TRUE(output.contains("serving")) << child->readAllStandardError().toStdString();
    ClickEditorButton(driver, *editor, MesTB_ExecutePlugin);
    driver.ExpectAllWindowsSeen();
    ASSERT_TRUE(child->state() == QProcess::NotRunning || child->waitForFinished(30000));
    EXPECT_EQ(child->exitCode(), 0);
    QFile received(file);
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(received.readAll());
    EXPECT_TRUE(text.contains(u"PluginName=Lab link\r\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"[PluginParams]\r\nDATATYPE=WAN\r\nSMPID="_s + sampleID +
                              u"\r\nFIELDNAME=PH\r\nFIELDCONTENT=7.2\r\n"_s))
        << text.toStdString();
    driver.Stop();
    daemon.terminate();
    daemon.waitForFinished(10000);
}
