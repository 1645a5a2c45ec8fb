// The interpolation export window: what its status list says and offers, the parameter chosen in
// the macro editor and kept per user, and a run of the gridding host whose contour lines fill the
// result viewer and its attribute table.

#include "BorlexTestSupport.h"
#include "PropertyDialogSteps.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeTableReports.h"
#include "TW_GuidePictures.h"
#include "TW_ImageCheck.h"
#include "TW_OutsideTools.h"

#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "database/model/TW_Database.h"
#include "database/schema/TPJO_Database.h"
#include "documents/TW_DocumentItem.h"
#include "editor/ui/TDlg_TWProp.h"
#include "export/gridding/TW_CommandScript.h"
#include "export/gridding/TW_InterpolationExport.h"
#include "export/gridding/TW_SurferExportControl.h"
#include "export/gridding/TW_SurferExportRun.h"
#include "export/ui/TBasicScriptEdit.h"
#include "export/ui/TWFRM_CommandScript.h"
#include "export/ui/gridding/TMethSurferExport.h"
#include "foundation/config/TW_BorlexConfig.h"
#include "foundation/config/TW_BorlexConfigSystem.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/kernel/TW_GisLayer.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/map/TW_VEZO_MapSettings.h"
#include "gis/ui/window/TMethVEzoWindow.h"
#include "graphics/documents/ui/dialogs/TWFRM_DLG_EditMakro.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TWFRM_Collection.h"
#include "querymodel/TW_WQConfig.h"
#include "querymodel/TW_WQConfigWOM.h"
#include "querymodel/TW_WQQuery.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "querymodel/TW_WQSingleQueries.h"
#include "querymodel/TW_WQSingleQuery.h"
#include "querymodel/TW_WQSystemQuery.h"
#include "querymodel/TW_WQTemplateDef.h"
#include "querymodel/TW_WQTemplateDestFields.h"
#include "schema/fields/TW_FieldDefs.h"
#include "schema/objecttypes/TW_ObjectType.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/objecttypes/TW_ObjectTypes.h"
#include "schema/tables/TW_TableDescription.h"
#include "schema/tables/TW_TableStructures.h"
#include "shell/objectmanager/TWOMDB_MesPoints.h"
#include "shell/objectmanager/TWOMDB_MesQuery.h"
#include "shell/objectmanager/TWOMDB_Project.h"
#include "shell/ui/WE_FrameClassRegistration.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace SurferExportWindowTest {

// ---- The control, without widgets

struct TStatusCase
{
    // Label for SCOPED_TRACE, so a failed check inside the loop tells which row of the table it
    // belongs to.
    const char* What;
    bool Template;
    bool Host;
    // Two records are the least that allow a calculation: the row with 1 expects image 93 on the
    // third line and no Calculate, the row with 2 expects 364 and Calculate.
    qsizetype Records;
    // One sub-query gives four status lines. A second one adds a line just before the last, so the
    // expected images grow from four to five.
    qsizetype SingleQueries;
    bool ViewerEmpty;
    // Expected image of each status line, from top to bottom: template, host, records, the extra
    // line for several sub-queries if there is one, then the viewer. In the table 364 goes with a
    // condition that is met and 93 with one that is not, while 420 marks an empty viewer and the
    // extra sub-query line.
    std::vector<int32_t> Images;
    bool Calculate;
};

// Drives the control by its public state alone: each row sets the fields on a fresh control, and
// both the list and the button states are then read back from them. Since a new control is made
// per row, no state leaks from one row into the next.
TEST(SurferExportControl, TheStatusListAndTheButtonsFollowTheState)
{
    const QTemporaryDir dir;
    // An empty file is enough to stand for the host, because this test asks for the status of the
    // path and starts nothing. It lives in the temporary folder and goes away with it.
    const QString host = dir.filePath(u"scripter"_s);
    QFile file(host);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Calculate needs a template, an existing host and at least two records at once; what the
    // viewer holds does not matter. For example, the row with five records but no host stays
    // disabled, and the row with five records and results already in the viewer is enabled.
    const TStatusCase cases[] = {
        {"nothing", false, false, 0, 1, true, {93, 93, 93, 420}, false},
        {"all there", true, true, 2, 1, true, {364, 364, 364, 420}, true},
        {"one record", true, true, 1, 1, true, {364, 364, 93, 420}, false},
        {"two sub-queries and results", true, true, 5, 2, false, {364, 364, 364, 420, 364}, true},
        {"no host", true, false, 5, 1, false, {364, 93, 364, 364}, false},
    };
    for (const TStatusCase& c : cases) {
        SCOPED_TRACE(c.What);
        TSurferExportControl control;
        control.TemplateChosen = c.Template;
        // The existing host is given in quotation marks, as a command line would hold it, and must
        // still be recognised as the file. The other path lies in a folder that was not created,
        // so it cannot exist by chance.
        control.ScripterPath = c.Host ? u"\""_s + host + u"\""_s : dir.filePath(u"missing/scripter.exe"_s);
        control.InputRecords = c.Records;
        control.SingleQueries = c.SingleQueries;
        control.ViewerEmpty = c.ViewerEmpty;
        // Images and texts are gathered separately: the images are compared as a whole, the texts
        // at the places whose wording depends on the state.
        std::vector<int32_t> images;
        QStringList texts;
        for (const TSurferExportStatusLine& line : control.StatusLines()) {
            images.push_back(line.ImageIndex);
            texts.append(line.Text);
        }
        EXPECT_EQ(images, c.Images);
        EXPECT_EQ(texts.first(), LocalizedString(c.Template ? 8152 : 8151));
        EXPECT_EQ(texts.at(1), c.Host ? LocalizedString(8148)
                                      : LocalizedStringFmt(3692, {dir.filePath(u"missing/scripter.exe"_s)}));
        // The viewer's line is addressed as the last one and not by a fixed index, since the
        // sub-query line moves it from index 3 to index 4.
        EXPECT_EQ(texts.last(), LocalizedString(c.ViewerEmpty ? 8157 : 8158));
        EXPECT_EQ(control.CalculateEnabled(), c.Calculate);
        // Stop is the exact opposite of Calculate here, so it is enabled in the rows that cannot
        // calculate although no run is in progress.
        EXPECT_EQ(control.StopEnabled(), !c.Calculate);
        // Saving depends on the viewer alone: the row without a host can still save the results it
        // already shows.
        EXPECT_EQ(control.SaveEnabled(), !c.ViewerEmpty);
        // Set after the other checks, because a run overrides them. In the row with two
        // sub-queries and results both buttons were enabled a moment ago, and both must now be
        // off.
        control.Running = true;
        EXPECT_FALSE(control.CalculateEnabled());
        EXPECT_FALSE(control.SaveEnabled());
    }
}

TEST(SurferExportControl, TheMacroEditorsBracketsBecomeDollarsAndTemplatesWithoutNameAreScripts)
{
    // Just the enclosing brackets are exchanged; the point between table and field stays a point
    // and does not become the colon of the default parameter.
    EXPECT_EQ(TSurferExportControl::ParameterFromMacroText(u"[WST.WASSPNN]"_s), u"$WST.WASSPNN$"_s);
    // Text that already has dollars passes through unchanged, so converting a stored parameter
    // again does no harm.
    EXPECT_EQ(TSurferExportControl::ParameterFromMacroText(u"$GWS:GWDEPTH$"_s), u"$GWS:GWDEPTH$"_s);
    // Checks both sides of the limit: 2 is refused and 3 is the first value accepted.
    EXPECT_FALSE(TSurferExportControl::CanChooseParameter(2));
    EXPECT_TRUE(TSurferExportControl::CanChooseParameter(3));

    auto templates = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    TWClass_CommandScripts* scripts = templates->ScriptContainer()->Scripts();
    // A set without scripts yields an empty list, not a list with a placeholder.
    EXPECT_TRUE(TSurferExportControl::TemplateNames(scripts).isEmpty());
    scripts->AddScript()->SetDisplayName(u"Inverse distance"_s);
    // The second script gets no name on purpose. It must still show up, under the text of string
    // 5740, so that two scripts give two entries in the order in which they were added.
    scripts->AddScript();
    EXPECT_EQ(TSurferExportControl::TemplateNames(scripts),
              (QStringList{u"Inverse distance"_s, LocalizedString(5740)}));
}

TEST(SurferExportControl, TheParameterIsKeptPerUser)
{
    const QTemporaryDir dir;
    // The registry file name is a setting outside this test object, so it is remembered here and
    // put back at the end; otherwise later code in the same process would read from a deleted
    // temporary folder.
    const QString previous = ExtReg_RegistryFileName();
    ExtReg_SetRegistryFileName(dir.filePath(u"registry.ini"_s));
    // Nothing is stored in the new file yet, so this is the built-in default. It is written with a
    // colon and the value stored next with a point, which makes the two easy to tell apart.
    EXPECT_EQ(TSurferExportControl::ReadUserParameter(), u"$WST:WASSPNN$"_s);
    TSurferExportControl::WriteUserParameter(u"$WST.WASSPNN$"_s);
    EXPECT_EQ(TSurferExportControl::ReadUserParameter(), u"$WST.WASSPNN$"_s);
    // Looks at the bytes of the file itself, which shows that the value left the memory of the
    // process and went below the expected key.
    EXPECT_TRUE(ReadFileBytes(dir.filePath(u"registry.ini"_s)).contains("SurferInterface"));
    ExtReg_SetRegistryFileName(previous);
}

// ---- The window in the program

class SurferExportWindow : public ::testing::Test
{
protected:
    // Prepares what each window test shares. The program starts first, then the table reports and
    // the node reader are replaced, and the former ones are kept for TearDown. A window opened
    // afterwards gets its rows from Reports and its query from Query, whatever node it is started
    // on.
    void SetUp() override
    {
        Driver.Start();
        FormerReports = IBorlexTableReports::Install(&Reports);
        Query = TW_Borlex::CreateRoot<TWClass_WQQuery>();
        TWClass_WQSingleQuery* single = Query->SingleQueries()->AddSingleQuery();
        // These two fields become the first two columns of the input. The point turns into a colon
        // and dollars are put around it: GWS.XCOORD is requested as $GWS:XCOORD$.
        single->TemplateDef()->TemplateDestFields()->SetDestXCOORDField(u"GWS.XCOORD"_s);
        single->TemplateDef()->TemplateDestFields()->SetDestYCOORDField(u"GWS.YCOORD"_s);
        // The reader ignores the node it is given, which is why OpenWindow can use the root of the
        // databases. It captures the fixture and hands out a plain pointer to Query, so it must
        // not stay installed after the fixture is gone.
        FormerReader = TMethSurferExport::SetNodeReader([this](TWOM_Elementar*) {
            TSurferExportNode node;
            node.MesQuery = true;
            node.Query = Query.get();
            return node;
        });
    }

    void TearDown() override
    {
        // The windows are closed and the pending events handled before anything is put back, so no
        // open window is left working with the query or the reports of this fixture while they are
        // exchanged. The program itself stops last.
        BorlexMethods().CloseAllBorlexMethods();
        Driver.Settle();
        TMethSurferExport::SetNodeReader(FormerReader);
        IBorlexTableReports::Install(FormerReports);
        Driver.Stop();
    }

    // The template set of the program's configuration: the host and the templates (name, script).
    void WriteTemplates(const QString& host, const QList<QPair<QString, QString>>& scripts)
    {
        // Builds the set in memory and writes it to the file named by the configuration. Call it
        // before OpenWindow: the window takes host and templates from that file. An empty script
        // list is allowed and gives a set that has a host but no template.
        auto templates = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
        templates->ScriptContainer()->SetScripterPath(host);
        for (const auto& [name, script] : scripts) {
            TWClass_CommandScript* item = templates->ScriptContainer()->Scripts()->AddScript();
            item->SetDisplayName(name);
            // The description is derived from the name, so "Inverse distance" is described as
            // "Inverse distance over the points of the query".
            item->SetDescriptionText(name + u" over the points of the query"_s);
            item->SetScript(script);
        }
        templates->UpdateToFile(BorlexConfig()->ConfigSystem()->SurferTemplateFile());
    }

    // The window of the command as the tree starts it on a node.
    TMethSurferExport* OpenWindow()
    {
        // The node passed here has no query of its own; the reader installed in SetUp supplies
        // one.
        TBorlexMethodForm* form =
            ShowBorlexMethod(CWT_SurferExport, -1, QPoint(), ewpt_Ignore, Driver.Window().DatabasesRoot());
        Driver.Settle();
        // The result is null if no window came up or if it is of another type, so callers check it
        // before use.
        return dynamic_cast<TMethSurferExport*>(form);
    }

    // Reads the texts from the list widget and not from the control, so that a comparison also
    // covers the way from the control's state to the screen.
    static QStringList StatusTexts(const TMethSurferExport& window)
    {
        QStringList texts;
        auto* log = dynamic_cast<QListWidget*>(TBorlexWindowDriver::Child(window, u"LV_Log"_s));
        // If the list is not found the loop does not run and the result is empty; the comparison
        // in the test then fails with a readable message instead of a crash.
        for (int i = 0; log && i < log->count(); ++i)
            texts.append(log->item(i)->text());
        return texts;
    }

    // Latin-1 maps each byte to one character, so the script reaches the template set with its
    // line ends and special characters as they are in the fixture.
    static QString ShippedScript()
    {
        return QString::fromLatin1(
            ReadFileBytes(QStringLiteral(BORLEX_FIXTURES_DIR "/gridding/inverse-distance.bas")));
    }

    // Fills the fake reports with the measured points. Call it once and before OpenWindow, because
    // the rows are appended and the window already writes its data file while opening.
    void WaterLevelRows()
    {
        for (const QByteArray& line :
             ReadFileBytes(QStringLiteral(BORLEX_FIXTURES_DIR "/gridding/waterlevels.csv")).split('\n')) {
            // Trimming removes a carriage return that splitting at the line feed leaves behind.
            // The empty piece after a final line feed splits into one item, not three, and is
            // skipped.
            const QList<QByteArray> items = line.trimmed().split(',');
            if (items.size() == 3)
                Reports.Rows.append({QString::fromLatin1(items[0]), QString::fromLatin1(items[1]),
                                     QString::fromLatin1(items[2])});
        }
    }

    TBorlexWindowDriver Driver;
    // Stands in for the database in both directions: Rows is what it answers, while Columns and
    // DataSource keep what the window asked for.
    TW_FakeTableReports Reports;
    const IBorlexTableReports* FormerReports = nullptr;
    TSurferExportNodeReader FormerReader;
    // Owned by the fixture, while the reader passes on just its address. It therefore has to live
    // until TearDown has closed the windows.
    std::unique_ptr<TWClass_WQQuery> Query;
};

// Two things are missing at once, the template and the host, and each must be reported on its own
// line. The two rows meet the minimum of records, so that the input is not a third reason for the
// disabled buttons.
TEST_F(SurferExportWindow, WithoutTemplatesNothingIsOfferedAndAMissingHostIsNamed)
{
    const QString host = Driver.Folder() + u"nowhere/scripter.exe"_s;
    WriteTemplates(host, {});
    Reports.Rows = {{u"1"_s, u"2"_s, u"3"_s}, {u"4"_s, u"5"_s, u"6"_s}};
    TMethSurferExport* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), LocalizedString(3757));
    EXPECT_EQ(
        ComboBoxItems(*dynamic_cast<QComboBox*>(TBorlexWindowDriver::Child(*window, u"CbxTemplates"_s))),
        QStringList());
    EXPECT_TRUE(
        dynamic_cast<QPlainTextEdit*>(TBorlexWindowDriver::Child(*window, u"Memo_ScriptDescription"_s))
            ->toPlainText()
            .isEmpty());
    // The second text carries the full path of the missing host, so the user can see which setting
    // is wrong.
    EXPECT_EQ(StatusTexts(*window), (QStringList{LocalizedString(8151), LocalizedStringFmt(3692, {host}),
                                                 LocalizedString(8153), LocalizedString(8157)}));
    EXPECT_EQ(window->Control().StatusLines().front().ImageIndex, 93);
    EXPECT_FALSE(TBorlexWindowDriver::Child(*window, u"Button_Calculate"_s)->isEnabled());
    // The large button and the one in the tool bar offer the same command, so both must follow the
    // same state.
    EXPECT_FALSE(TBorlexWindowDriver::Child(*window, u"TBtn_Calculate"_s)->isEnabled());
    // Same rule as in the control: Stop is enabled wherever Calculate is not, even without a run.
    EXPECT_TRUE(TBorlexWindowDriver::Child(*window, u"TBtn_Stop"_s)->isEnabled());
    EXPECT_FALSE(TBorlexWindowDriver::Child(*window, u"TBtn_Save"_s)->isEnabled());
    // The data file is made, but without a template nothing is written into it.
    EXPECT_TRUE(QFileInfo::exists(window->Run().DataFile()));
    EXPECT_EQ(QFileInfo(window->Run().DataFile()).size(), 0);
    // Every button says what it does.
    for (const QString& name :
         {u"TBtn_Save"_s, u"TBtn_ChooseParam"_s, u"TBtn_Calculate"_s, u"TBtn_Stop"_s, u"TBtn_Help"_s,
          u"Button_EditScripts"_s, u"Button_Calculate"_s, u"ButtonCancel"_s})
        EXPECT_FALSE(TBorlexWindowDriver::Child(*window, name)->toolTip().isEmpty()) << name.toStdString();
}

// Follows the parameter through its whole life: default, choice in the editor, conversion, new
// request of the input, and return from the user's settings in a second window.
TEST_F(SurferExportWindow, TheParameterChosenInTheMacroEditorIsStoredWithDollarsAndBackAfterReopening)
{
    WriteTemplates(QStringLiteral(BORLEX_GRIDHOST), {{u"Inverse distance"_s, ShippedScript()}});
    TMethSurferExport* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SelectedParam(), u"$WST:WASSPNN$"_s);
    // The handler is registered before the click, since it has to be waiting when the click opens
    // the editor. ExpectAllWindowsSeen later fails the test if the editor did not appear.
    Driver.OnWindow<TWFRM_DLG_EditMakro>([this](TWFRM_DLG_EditMakro& editor) {
        EXPECT_EQ(editor.windowTitle(), LocalizedString(7308));
        // Typed with brackets, as the macro editor writes parameters, so the value read back with
        // dollars proves that the conversion took place.
        Driver.Type(editor, u"MemoMacro"_s, u"[WST.WASSPNN]"_s);
        Driver.Click(editor, u"BtOK"_s);
    });
    Driver.Click(window->findChild<QToolButton*>(u"TBtn_ChooseParam"_s));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(window->SelectedParam(), u"$WST.WASSPNN$"_s);
    // The input is computed anew with the parameter as its third column.
    EXPECT_EQ(Reports.Columns, (QStringList{u"$GWS:XCOORD$"_s, u"$GWS:YCOORD$"_s, u"$WST.WASSPNN$"_s}));

    Driver.Click(window->findChild<QPushButton*>(u"ButtonCancel"_s));
    // The old window must be gone before the next is opened. Otherwise the check could be met by
    // the old one, which still holds the choice in memory, and would say nothing about the stored
    // value.
    ASSERT_TRUE(Driver.WaitFor([] { return BorlexMethods().FindMethodForm(CWT_SurferExport) == nullptr; }));
    window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->SelectedParam(), u"$WST.WASSPNN$"_s);
    // value(2) gives an empty text if there are fewer than three columns, so a wrong request fails
    // the comparison and does not read past the end.
    EXPECT_EQ(Reports.Columns.value(2), u"$WST.WASSPNN$"_s);
}

// The whole way with a real host process: rows to data file, script run, contour file, viewer and
// attribute table, and finally an export. An outside tool reads the files, so the program is not
// checked by its own reader.
TEST_F(SurferExportWindow, TheShippedTemplateFillsTheViewerAndTheAttributeTableWithContourLines)
{
    WriteTemplates(QStringLiteral(BORLEX_GRIDHOST), {{u"Inverse distance"_s, ShippedScript()}});
    WaterLevelRows();
    TMethSurferExport* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(StatusTexts(*window), (QStringList{LocalizedString(8152), LocalizedString(8148),
                                                 LocalizedString(8153), LocalizedString(8157)}));
    // The US form of the shipped template: "," between the fields, "." in the numbers.
    EXPECT_TRUE(
        ReadFileBytes(window->Run().DataFile()).startsWith(Reports.Rows.front().join(u',').toLatin1()));
    auto* calculate = window->findChild<QPushButton*>(u"Button_Calculate"_s);
    ASSERT_TRUE(calculate->isEnabled());
    Driver.Click(calculate);
    // The click returns while the host is still working, so the run goes on in the background and
    // the window has to show this state: Stop takes the place of Calculate until the end.
    EXPECT_TRUE(window->Run().Running());
    EXPECT_TRUE(window->findChild<QPushButton*>(u"Button_Stop"_s)->isVisible());
    EXPECT_FALSE(calculate->isVisible());
    // Up to 60 seconds, because a separate process does the gridding. The condition asks only
    // whether the run has ended; the checks below find out whether it produced anything.
    ASSERT_TRUE(Driver.WaitFor([window] { return !window->Run().Running(); }, 60000));
    Driver.Settle();
    EXPECT_TRUE(calculate->isVisible());
    // The viewer was empty before, as the fourth status line said, so this one layer comes from
    // the run.
    ASSERT_EQ(window->Viewer().LayerCount(), 1);
    auto* grid = window->findChild<QTableView*>(u"DBGrid1"_s);
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->model(), nullptr);
    // The row count is not fixed in the test, but it must be more than zero, because it serves
    // below as the expected number of features in both files.
    EXPECT_GT(grid->model()->rowCount(), 0);
    EXPECT_EQ(StatusTexts(*window).last(), LocalizedString(8158));
    EXPECT_TRUE(window->findChild<QToolButton*>(u"TBtn_Save"_s)->isEnabled());
    // ogrinfo lists all layers read-only. With the geometry summary each feature names its type in
    // capitals, and the feature count must equal the rows of the table: one row for each contour
    // line.
    const TOutsideToolRun lines =
        RunOutsideTool(u"ogrinfo"_s, {u"-ro"_s, u"-al"_s, u"-geom=SUMMARY"_s, window->Run().ContourFile()});
    ASSERT_TRUE(OutsideToolSucceeded(lines));
    EXPECT_TRUE(lines.Output.contains(u"LINESTRING"_s)) << lines.Output.toStdString();
    EXPECT_TRUE(lines.Output.contains(u"Feature Count: "_s + QString::number(grid->model()->rowCount())))
        << lines.Output.toStdString();

    // A fixed size makes the picture comparable with the reference; the layout and the repaint
    // have to be finished before the window is grabbed.
    window->resize(900, 640);
    Driver.Settle();
    EXPECT_TRUE(ImageMatchesReference(window->grab().toImage(), u"gridding/surfer-export-window"_s));
    SaveGuidePicture(u"gridding-export-window.png"_s, *window);

    // The save menu as it pops up: into a file of the format; into the map only while a map
    // window is open, which none is.
    QMenu* menu = window->SaveMenu();
    // Sending the signal by hand runs what is connected to it, as a real opening would, but no
    // popup stays on the screen waiting for input.
    Q_EMIT menu->aboutToShow();
    const QList<QAction*> entries = menu->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), LocalizedString(1374));
    EXPECT_EQ(entries[1]->text(), LocalizedString(10010));
    ASSERT_NE(entries[0]->menu(), nullptr);
    ASSERT_NE(entries[1]->menu(), nullptr);
    EXPECT_TRUE(entries[0]->menu()->isEnabled());
    EXPECT_FALSE(entries[1]->menu()->isEnabled());
    // Collects the captions in menu order. The order matters, because the first entry is the one
    // triggered below.
    QStringList formats;
    for (const QAction* action : entries[0]->menu()->actions())
        formats.append(action->text());
    EXPECT_EQ(formats, (QStringList{LocalizedString(8518) + u"..."_s, LocalizedString(8519) + u"..."_s,
                                    LocalizedString(8521) + u"..."_s, LocalizedString(8525) + u"..."_s,
                                    LocalizedString(5024) + u"..."_s}));
    const QString shapeFile = Driver.Folder() + u"contours.shp"_s;
    // The answer for the file dialog is set before the action is triggered, since the dialog
    // appears during the trigger.
    Driver.OnFileDialog(shapeFile);
    entries[0]->menu()->actions().first()->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    // With the summary option ogrinfo prints the geometry type of the layer and not of each
    // feature, hence the other spelling "Line String" here.
    const TOutsideToolRun saved = RunOutsideTool(u"ogrinfo"_s, {u"-ro"_s, u"-al"_s, u"-so"_s, shapeFile});
    ASSERT_TRUE(OutsideToolSucceeded(saved));
    EXPECT_TRUE(saved.Output.contains(u"Line String"_s)) << saved.Output.toStdString();
    // The export must contain as many features as the table has rows, so no contour line is lost
    // or doubled on the way.
    EXPECT_TRUE(saved.Output.contains(u"Feature Count: "_s + QString::number(grid->model()->rowCount())))
        << saved.Output.toStdString();
}

// "Edit Scripts..." opens the template set in the property dialog; the script's node shows the
// command-script page, whose local-settings format checks only that choice, and every keystroke
// stores the whole script. OK writes the set into the template file.
TEST_F(SurferExportWindow, EditScriptsOpensTheScriptPageWhoseKeystrokesAreStoredInTheTemplateFile)
{
    // The same path is used for writing the set, by the window, and for reading the result at the
    // end.
    const QString file = BorlexConfig()->ConfigSystem()->SurferTemplateFile();
    {
        // The set lives only in this block. When the window opens, the file is all that is left of
        // it, so whatever the dialog shows has been read from there.
        auto templates = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
        templates->ScriptContainer()->SetScripterPath(QStringLiteral(BORLEX_GRIDHOST));
        TWClass_CommandScript* item = templates->ScriptContainer()->Scripts()->AddScript();
        item->SetDisplayName(u"Kriging"_s);
        item->SetScript(u"Sub Main()\r\nEnd Sub"_s);
        // The format is set explicitly, which WriteTemplates does not do. It is checked on the
        // page, after typing and once more in the stored file.
        item->SetCSVTempFileFormat(TSurferCSVTempFileFormat::sctf_LocalSettings);
        templates->UpdateToFile(file);
    }
    TMethSurferExport* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // Done before the dialog opens, so that the pages looked up below by their frame class can be
    // created.
    RegisterFrameClasses();
    // Grows alongside the typing, so each comparison covers the whole script and not just the last
    // character.
    QString expected = u"Sub Main()\r\nEnd Sub"_s;
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(4960));
        // The set the dialog is working on. The script pointer taken from it belongs to this set
        // and is used only inside the handler. A failed ASSERT here leaves just the handler; the
        // checks after the click still run.
        auto* edited = dynamic_cast<TWClass_InterpolationExport*>(dialog.WorkParams);
        ASSERT_NE(edited, nullptr);
        ASSERT_EQ(edited->ScriptContainer()->Scripts()->ScriptCount(), 1);
        TWClass_CommandScript* script = edited->ScriptContainer()->Scripts()->Script(0);
        // The script assemblage lists the template with the collection's buttons.
        ASSERT_TRUE(PropertyDialogSteps::ClickInDialog(dialog, edited->ScriptContainer()->Scripts()));
        Driver.Settle();
        auto* list = PropertyDialogSteps::ShownFrame<TWFRM_Collection>(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->SeriesView()->topLevelItemCount(), 1);
        EXPECT_EQ(list->LBHint()->text(), LocalizedString(3256));
        ASSERT_TRUE(PropertyDialogSteps::ClickInDialog(dialog, script));
        Driver.Settle();
        auto* page = PropertyDialogSteps::ShownFrame<TWFRM_CommandScript>(dialog);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->RBLocalSettings()->isChecked());
        EXPECT_FALSE(page->RBUSFormat()->isChecked());
        TBasicScriptEdit* editor = page->ScriptEdit();
        Driver.Activate(editor);
        // The keys have to arrive behind "End Sub", since the expected text grows only at its end.
        editor->moveCursor(QTextCursor::End);
        QTest::keyClick(editor, Qt::Key_Return);
        // One key, two characters: the script keeps carriage return and line feed, like the line
        // end it already contains.
        expected += u"\r\n"_s;
        EXPECT_EQ(script->Script(), expected);
        // The script is compared after each key while the page stays open and keeps the focus, so
        // storing must not depend on leaving the field or on OK. The typed characters are all
        // ASCII, which toLatin1 passes on unchanged.
        for (const QChar c : u"' Grid 0,5 m"_s) {
            QTest::keyClick(editor, c.toLatin1());
            expected += c;
            ASSERT_EQ(script->Script(), expected) << "after typing " << QString(c).toStdString();
        }
        // Deletes the "m" again, which shows that removing text is stored as well as adding it.
        // What remains ends in a blank: "' Grid 0,5 ".
        QTest::keyClick(editor, Qt::Key_Backspace);
        expected.chop(1);
        EXPECT_EQ(script->Script(), expected);
        // The format stays as it was: nothing but the script was touched.
        EXPECT_EQ(script->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_LocalSettings);
        Driver.Click(dialog.ButtonOK);
    });
    Driver.Click(window->findChild<QPushButton*>(u"Button_EditScripts"_s));
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();

    // A new object loaded from the file, independent of the dialog's set, so the comparisons below
    // prove what OK has written.
    auto stored = TW_Borlex::CreateRoot<TWClass_InterpolationExport>();
    ASSERT_TRUE(stored->Prepare(file));
    ASSERT_EQ(stored->ScriptContainer()->Scripts()->ScriptCount(), 1);
    const TWClass_CommandScript* script = stored->ScriptContainer()->Scripts()->Script(0);
    // The blank at the end and both line ends must survive writing and reading.
    EXPECT_EQ(script->Script(), u"Sub Main()\r\nEnd Sub\r\n' Grid 0,5 "_s);
    EXPECT_EQ(script->DisplayName(), u"Kriging"_s);
    EXPECT_EQ(script->CSVTempFileFormat(), TSurferCSVTempFileFormat::sctf_LocalSettings);
}

// A configured measurement query below the project's measuring points: its command opens the
// window on the node's own query, from the click in the command list.
TEST_F(SurferExportWindow, TheConfiguredMeasurementQueryOffersTheCommandAndItsClickOpensTheWindow)
{
    // Takes out the fixture's reader, because this test wants the query that belongs to the
    // clicked node. TearDown sets the same former reader again, which changes nothing.
    TMethSurferExport::SetNodeReader(FormerReader);
    WriteTemplates(QStringLiteral(BORLEX_GRIDHOST), {{u"Inverse distance"_s, ShippedScript()}});
    WaterLevelRows();
    const QStringList project{u"Databases"_s, u"Borlex"_s, u"New project"_s};
    Driver.ExpandNode({u"Databases"_s, u"Borlex"_s});
    Driver.ExpandNode(project);
    auto* projectNode = dynamic_cast<TWOMDB_Project*>(TBorlexTreeView::NodeData(Driver.Node(project)));
    ASSERT_NE(projectNode, nullptr);
    TWOMDB_MesPoints* folder = projectNode->GetMesPointsNode();
    ASSERT_NE(folder, nullptr);
    QStringList folderPath;
    // The folder is found by comparing the node objects, not by its caption, so the test does not
    // depend on how the folder is labelled.
    for (const QString& child : Driver.ChildCaptions(project))
        if (TBorlexTreeView::NodeData(Driver.Node(project + QStringList{child})) == folder)
            folderPath = project + QStringList{child};
    ASSERT_FALSE(folderPath.isEmpty());
    Driver.ExpandNode(folderPath);
    // A system query of two measuring points, as the configuration lists it for the project.
    auto system = TW_Borlex::CreateRoot<TWClass_WQSystemQuery>();
    system->FileName = Driver.Folder() + u"Levels.WSQ"_s;
    TWClass_WQQuery& query = *system->GetWQQuery();
    query.SetQueryName(u"Levels"_s);
    query.SetQueryExecuteType(wqqet_group);
    query.SetQueryResultType(wqqrt_mes);
    // Ties the result to the opened project by its id; the two measuring points below are then
    // entered as its objects.
    query.QueryResult()->CheckAddProject(projectNode->PRJ_ID(), project.last());
    for (const QString& invid : {u"BOH000001"_s, u"BOH000002"_s}) {
        auto* object = query.QueryResult()->Objects()->AddClassToCollection<TWClass_WQResultObject>();
        object->SetObjectType(tmofot_mespoint);
        object->SetObjectIdent(invid);
        object->SetVisName(invid);
    }
    query.QueryConfig()->ConfigWOM()->SetDetailsForChildsNodes(false);
    TWClass_WQSingleQuery* single = query.SingleQueries()->AddSingleQuery();
    // Deliberately another table than the GWS fields of the fixture's query. When LOCHEAD turns up
    // in the requested columns, the window has used the node's query and not the shared one.
    single->TemplateDef()->TemplateDestFields()->SetDestXCOORDField(u"LOCHEAD.XCOORD"_s);
    single->TemplateDef()->TemplateDestFields()->SetDestYCOORDField(u"LOCHEAD.YCOORD"_s);
    auto* node = dynamic_cast<TWOMDB_MesQuery*>(folder->AddSystemQueryKnoten(*system));
    ASSERT_NE(node, nullptr);
    QStringList nodePath;
    for (const QString& child : Driver.ChildCaptions(folderPath))
        if (TBorlexTreeView::NodeData(Driver.Node(folderPath + QStringList{child})) == node)
            nodePath = folderPath + QStringList{child};
    ASSERT_FALSE(nodePath.isEmpty());
    ASSERT_TRUE(Driver.SelectNode(nodePath));
    // Fetched after the node is selected, since the commands depend on the selection.
    const auto list = Driver.CommandList();
    const auto entry =
        std::find_if(list.begin(), list.end(), [](const TBorlexWindowDriver::TCommandEntry& e) {
            return e.Caption == LocalizedString(3757);
        });
    ASSERT_NE(entry, list.end());
    EXPECT_TRUE(entry->Enabled);
    EXPECT_NE(entry->Hint, LocalizedString(10250));
    Driver.ClickCommand(LocalizedString(3757));
    Driver.Settle();
    // The click opened the window, so it is looked up among the open ones instead of being
    // returned by OpenWindow.
    auto* window = dynamic_cast<TMethSurferExport*>(BorlexMethods().FindMethodForm(CWT_SurferExport));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Reports.DataSource, u"->UTQREP"_s);
    EXPECT_EQ(Reports.Columns,
              (QStringList{u"$LOCHEAD:XCOORD$"_s, u"$LOCHEAD:YCOORD$"_s, u"$WST:WASSPNN$"_s}));
    EXPECT_EQ(StatusTexts(*window), (QStringList{LocalizedString(8152), LocalizedString(8148),
                                                 LocalizedString(8153), LocalizedString(8157)}));
    // Enabled means that template, host and at least two records were all found by way of the
    // node's query.
    EXPECT_TRUE(window->findChild<QPushButton*>(u"Button_Calculate"_s)->isEnabled());
}

// With a map window open, the contour lines saved as a shapefile become a layer of that map.
TEST_F(SurferExportWindow, SaveAndTransferIntoMapAddsTheContoursToTheOpenMap)
{
    // The order of the steps matters: the map document is stored and opened first, then the
    // contours are calculated, and the save menu is shown last, when it can find the open map.
    WriteTemplates(QStringLiteral(BORLEX_GRIDHOST), {{u"Inverse distance"_s, ShippedScript()}});
    WaterLevelRows();
    const QStringList project{u"Databases"_s, u"Borlex"_s, u"New project"_s};
    Driver.ExpandNode({u"Databases"_s, u"Borlex"_s});
    Driver.ExpandNode(project);
    auto* projectNode = dynamic_cast<TWOMDB_Project*>(TBorlexTreeView::NodeData(Driver.Node(project)));
    ASSERT_TRUE(projectNode && projectNode->GetDatabase());
    // An empty map of the project in the contours' system.
    auto map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    map->MapSettings()->SetEPSGCode(31467);
    auto item = TW_Borlex::CreateRoot<TWClass_DocumentItem>();
    item->SetADC_NAME(u"Levels map"_s);
    item->SetADC_TYPE(u"WGM"_s);
    item->SetADCLink_PRJID(projectNode->PRJ_ID());
    item->SetADCLink_INVID(u"PROJECT"_s);
    item->SetADCLink_DatabaseName(u"Borlex"_s);
    // The map is stored as a document: its serialised bytes become the content, and the size is
    // taken from the same bytes so that the two agree.
    const QByteArray content = map->SaveToBytes();
    item->ADC_DATA = std::make_unique<TBorlexStream>(content);
    item->SetADC_SIZE(int32_t(content.size()));
    item->SetADC_DATETIME(46020.25);
    projectNode->GetDatabase()->DOCUMENTS_AddDocument(*item, true);
    // Lets the tree pick up the document just added; the search for its node further down relies
    // on it.
    projectNode->RefreshDocumentsNode();
    // The description type of map layers, as the maps module's installation registers it.
    TWClass_ObjectTypeDefinitions& definitions = *projectNode->GetDatabase()->WDODatabase()->DatabaseOTD();
    definitions.ObjectTypes()->AddClassToCollection<TWClass_ObjectType>()->SetDescriptor(u"DOC_THEM"_s);
    auto* structure = definitions.TableStructures()->AddClassToCollection<TWClass_TableStructure>();
    structure->Description()->SetTab_Desc(u"DOC_THEM"_s);
    structure->Description()->SetTab_Type(33);
    structure->FieldDefs()->AddField(u"ADC_ID"_s, u"N"_s, u"Id"_s, 3, 1, 0, 10);
    structure->FieldDefs()->AddField(u"INFO"_s, u"C"_s, u"Info"_s, 0, 2, 0, 60);
    // Finds the type through the descriptor given to it above, so this has to come after it. It
    // connects the object type with the table structure of the same name.
    definitions.FindObjectType(u"DOC_THEM"_s)->TableNames()->AddString(u"DOC_THEM"_s);
    TGraphicsWindowLinkSteps links(Driver);
    const QStringList mapPath = links.FindDocumentNode(project, u"Levels map"_s);
    ASSERT_FALSE(mapPath.isEmpty());
    links.DoubleClickNode(mapPath);
    auto* mapWindow = dynamic_cast<TMethVEzoWindow*>(BorlexMethods().FindMethodForm(CWT_VEZO));
    ASSERT_NE(mapWindow, nullptr);
    // The window can exist before its map is loaded, so both are waited for separately. Counting
    // layers earlier would give a number that loading might still change.
    ASSERT_TRUE(Driver.WaitFor([mapWindow] { return mapWindow->Map() != nullptr; }));
    Driver.Settle();
    // The later check compares with this count, so it holds whether or not the opened map already
    // has layers.
    const qsizetype layersBefore = mapWindow->Viewer().LayerCount();

    TMethSurferExport* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Driver.Click(window->findChild<QPushButton*>(u"Button_Calculate"_s));
    ASSERT_TRUE(Driver.WaitFor([window] { return !window->Run().Running(); }, 60000));
    Driver.Settle();
    QMenu* menu = window->SaveMenu();
    Q_EMIT menu->aboutToShow();
    // value(1) gives null if the menu has fewer than two entries, so a missing entry ends in the
    // assertion below and not in a crash.
    QMenu* intoMap = menu->actions().value(1) ? menu->actions().value(1)->menu() : nullptr;
    ASSERT_NE(intoMap, nullptr);
    EXPECT_TRUE(intoMap->isEnabled());
    // The map takes three formats, fewer than the five offered for saving into a file. The
    // shapefile comes first in both menus.
    ASSERT_EQ(intoMap->actions().size(), 3);
    EXPECT_EQ(intoMap->actions().first()->text(), LocalizedString(8518) + u"..."_s);
    const QString shapeFile = Driver.Folder() + u"levels.shp"_s;
    Driver.OnFileDialog(shapeFile);
    intoMap->actions().first()->trigger();
    Driver.Settle();
    Driver.ExpectAllWindowsSeen();
    const TOutsideToolRun saved = RunOutsideTool(u"ogrinfo"_s, {u"-ro"_s, u"-al"_s, u"-so"_s, shapeFile});
    ASSERT_TRUE(OutsideToolSucceeded(saved));
    EXPECT_TRUE(saved.Output.contains(u"Line String"_s)) << saved.Output.toStdString();
    // The layer may be added after the trigger has returned, so its arrival is waited for. A
    // failure here, after the file check above, points to the transfer into the map and not to the
    // export.
    ASSERT_TRUE(Driver.WaitFor([&] { return mapWindow->Viewer().LayerCount() > layersBefore; }));
    QStringList names;
    // Searches all layers, so the test does not care at which position the new one was inserted.
    // It is named after the saved file, and upper or lower case makes no difference.
    for (qsizetype i = 0; i < mapWindow->Viewer().LayerCount(); ++i)
        names.append(mapWindow->Viewer().Layer(i)->Name());
    EXPECT_TRUE(names.contains(u"levels.shp"_s, Qt::CaseInsensitive)) << names.join(u", "_s).toStdString();
}

} // namespace SurferExportWindowTest
