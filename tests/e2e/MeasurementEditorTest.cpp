// Measured values entered the way a user enters them: a borehole, which is its own measuring
// point, selected in the tree, "Measurement data" pressed, the values typed key by key into the grid (decimal
// comma, Tab between the cells, a value the cell refuses), saved; the rows read back with plain
// SQL.
#include "BoreholeWalk.h"
#include "GridTyping.h"

#include "TBorlexWindowDriver.h"

#include "database/schema/TPJO_Database.h"
#include "editor/grid/TBorlexCxTableView.h"
#include "editor/measurementeditor/ui/TMES_Editor.h"
#include "editor/ui/TBorlexCxGrid.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexTreeView.h"
#include "measurements/model/TW_MeasurementDataType.h"
#include "measurements/model/TW_MeasurementDescription.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/tables/TW_MeasurementFieldNumbers.h"
#include "schema/tables/TW_Record.h"
#include "schema/tables/TW_Table.h"
#include "schema/tables/TW_TableStructure.h"
#include "shell/objectmanager/TWOMDB_Object.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include "TextTestPrinters.h"

using namespace Qt::StringLiterals;
using namespace BoreholeWalk;
using namespace GridTyping;

namespace MeasurementEditorTestDetail {

TMES_Editor* MeasurementEditor()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* editor = dynamic_cast<TMES_Editor*>(form))
            return editor;
    return nullptr;
}

// The database of the node at the path.
TPJO_Database* DatabaseOf(TBorlexWindowDriver& driver, const QStringList& path)
{
    auto* node = dynamic_cast<TWOM_Elementar*>(TBorlexTreeView::NodeData(driver.Node(path)));
    return node ? node->GetWDODatabase() : nullptr;
}

// The water analysis of the system library added to the database for boreholes.
bool AddWaterAnalysis(TPJO_Database& physical)
{
    physical.MEASUREMENTS_LoadSystemData();
    const TWClass_MeasurementDescription* system = SystemMeasurementDescription();
    const TWClass_MeasurementDataType* source =
        system ? system->DATATYPE_ROOT_FindDataType(u"WAN"_s) : nullptr;
    return source && physical.MEASUREMENTS_ROOT_AddDataType(*source, {}, nullptr, {u"BOH"_s});
}

// Tab from cell to cell until the field's cell is the current one.
void TabTo(TBorlexWindowDriver& driver, TBorlexCxGrid& grid, const QString& field)
{
    const int column = FieldIndex(grid, field);
    for (int step = 0; step < 60 && grid.currentIndex().column() != column; ++step)
        PressKey(driver, Qt::Key_Tab);
    ASSERT_EQ(grid.currentIndex().column(), column) << field.toStdString();
}

void ClickEditorButton(TBorlexWindowDriver& driver, TMES_Editor& editor, int32_t tag)
{
    TBorlexSpeedButton* button = editor.Button(tag);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
    driver.Click(button);
    driver.Settle();
}

// The samples of the measuring point as stored: "name|date|PH|CL", numbers as numbers (the
// water analysis keeps a column per parameter).
QStringList StoredSamples(const TWalkSite& site, const QString& invid)
{
    QStringList rows;
    for (const QString& line :
         PlainRows(site, u"SELECT r.SMPNAME, r.SMPDATE, v.PH, v.CL FROM BORLEX_MES_MESREG r JOIN "
                         u"BORLEX_MES_WANTAB01 v ON v.SMPID = r.SMPID WHERE r.INVID = '"_s +
                             invid + u"' ORDER BY r.SMPNAME"_s)) {
        QStringList values = line.split(u'|');
        if (values.size() == 4) {
            values[1] = values[1].left(10);
            for (int i = 2; i < 4; ++i) {
                bool number = false;
                const double read = values[i].toDouble(&number);
                if (number)
                    values[i] = QString::number(read);
            }
        }
        rows.append(values.join(u'|'));
    }
    return rows;
}

// The program on its own database with the borehole "B 1" whose boreholes hold the water
// analysis; the borehole selected and "Measurement data" pressed: the editor on the water
// analysis's page (none when it did not come), and the borehole's measuring point.
TMES_Editor* OpenOnBorehole(TBorlexWindowDriver& driver, TWalkSite& site, QString& invid)
{
    site = StartOnEmbeddedDatabase(driver);
    if (::testing::Test::HasFatalFailure() || !SaveNamedBorehole(driver, site))
        return nullptr;
    TPJO_Database* physical = DatabaseOf(driver, site.DatabasePath());
    EXPECT_NE(physical, nullptr);
    EXPECT_TRUE(physical && AddWaterAnalysis(*physical));
    // The borehole is its own measuring point of boreholes.
    const QStringList borehole = BoreholePath(driver, site, Name);
    EXPECT_FALSE(borehole.isEmpty());
    driver.SelectNode(borehole);
    auto* boreholeNode = dynamic_cast<TWOMDB_Object*>(TBorlexTreeView::NodeData(driver.Node(borehole)));
    if (!physical || !boreholeNode)
        return nullptr;
    invid = boreholeNode->PRJ_ID() + QString::number(boreholeNode->LOC_ID()).rightJustified(4, u'0') +
            u"BOH000"_s;
    driver.ClickCommand(LocalizedString(6210));
    driver.Settle();
    TMES_Editor* editor = MeasurementEditor();
    EXPECT_NE(editor, nullptr) << "the measurement editor opened";
    if (!editor)
        return nullptr;
    EXPECT_EQ(editor->windowTitle(), LocalizedString(6210));
    const int wan = int(editor->PageDataTypes().indexOf(u"WAN"_s));
    EXPECT_GE(wan, 0) << editor->PageDataTypes().join(u',').toStdString();
    if (wan >= 0 && editor->ActiveDataType() != u"WAN"_s) {
        QTabBar* pages = editor->Pages();
        QTest::mouseClick(pages, Qt::LeftButton, {}, pages->tabRect(wan).center());
        driver.Settle();
    }
    EXPECT_EQ(editor->ActiveDataType(), u"WAN"_s);
    return editor->Grid() && editor->ActiveDataType() == u"WAN"_s ? editor : nullptr;
}

// Edit, insert and the new sample's name and date typed, Tab between them.
void StartSample(TBorlexWindowDriver& driver, TMES_Editor& editor, const THabits& habits, const QString& name)
{
    ClickEditorButton(driver, editor, MesTB_Edit);
    ClickEditorButton(driver, editor, MesTB_InsertLine);
    ClickCell(driver, *editor.Grid(), u"SMPNAME"_s);
    TypeKeys(driver, name);
    PressKey(driver, Qt::Key_Tab);
    TypeKeys(driver, habits.Date(u"01.02.2024"_s));
}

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
