// The projection model and the polyline import and export of the graphics window, from the menu
// click: fields typed key by key (a German user's decimal comma, refused values, Tab to leave),
// grid cells reached by Tab, the dialogs' buttons clicked; then the document and the files.
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeSections.h"

#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TW_FormatSettings.h"
#include "foundation/util/TW_ProgressHooks.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_GraphicLayers.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_GraphicPage.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "graphics/elements/groups/TW_ProjectionUnit.h"
#include "graphics/elements/groups/TW_ProjectionUnits.h"
#include "graphics/elements/lines/TW_DrawPolyLine.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/TW_PolyPoint.h"
#include "graphics/elements/lines/TW_PolyPoints.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DrawSymbol.h"
#include "graphics/elements/portal/TW_WorldPoints3D.h"
#include "gui/TBorlexPaintBox.h"
#include "graphicswindow/surface/TWG_UngeneratePlacement.h"
#include "graphicswindow/ui/TGRF_CommandsEdit.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ExportPoly.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportGOK.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ImportPoly.h"
#include "graphicswindow/ui/dialogs/TDLG_GRF_ProjectionSystem.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace ProjectionAndPolylinesDetail {

using C = TGRF_EditCommands;

// Numbers as a user in Germany writes them.
TWFormatSettings GermanNumbers()
{
    // Starts from the user's settings and replaces just the two separators, so 2.5 is typed and
    // shown as "2,5".
    TWFormatSettings german = UserFormatSettings();
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    return german;
}

// Opened without text mode, so the bytes reach the file as given, "\n" included. A failed open
// ends only this helper, not the test that called it.
void WriteFile(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty. Line ends are not translated, so the export tests
// can compare "\r\n" byte for byte.
QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A layout with a drawing layer; with projection the page maps 1 tenth of a millimetre to 0.1 m
// from world (1000, 5000) at the page's top left, x to the right, y upwards, in metres.
std::unique_ptr<TWClass_Graphic> ProjectedLayout(bool projectionOn)
{
    auto layout = QVTestLayouts::Layout(u"Plan"_s);
    TWClass_Layers* layers = layout->Layers();
    if (!layers->FindLayer(u"Layer 1"_s))
        layers->AddNewLayer(u"Layer 1"_s);
    // The active layer is set by number, so the layer has to exist first; AddPolyLine and the
    // tests put their elements on it.
    layout->GraphicLayers()->SetActLayer(layers->FindLayer(u"Layer 1"_s)->Number());
    TWClass_ProjectionParams* p = layout->Page()->GetProjectionParams();
    p->SetPaperPosX(0);
    p->SetPaperPosY(0);
    p->SetWorldPosX(1000);
    p->SetWorldPosY(5000);
    // Paper (2000, 1000) becomes world x 1000 + 0.1 x 2000 = 1200 and y 5000 - 0.1 x 1000 = 4900;
    // y is subtracted because the world's y axis points up while the page's points down.
    p->SetScaleX(0.1);
    p->SetScaleY(0.1);
    p->SetXDirectionRight(true);
    p->SetYDirectionDown(false);
    // The parameters are set even when the projection is off, so a test that switches it on later
    // gets the same known numbers.
    p->SetUseProjection(projectionOn);
    // Leaves "m" with factor 1 as the single position unit, so the tests can count units and
    // address unit 0 whatever the layout came with.
    layout->Page()->GetPositionUnits()->FreeAll();
    layout->Page()->GetPositionUnits()->AddUnit(u"m"_s, 1);
    return layout;
}

// For a closed line no point is added; it gets a solid fill instead. The export test relies on
// this: three points with a fill are written as four, the first one repeated.
TWClass_DrawPolyLine* AddPolyLine(TWClass_Graphic& graphic, const std::vector<QPoint>& points, bool closed)
{
    auto* polyline = graphic.GraphicObjects()->AddClassToCollection<TWClass_DrawPolyLine>();
    for (const QPoint& p : points)
        polyline->PolyPoints()->AddSimplePoint(p);
    polyline->Basic()->SetLayer(graphic.ActLayer());
    if (closed)
        polyline->GetSignOutLine()->SetSolidSingleColor(0x00FF00);
    polyline->SetExtention();
    polyline->CalcWorldCoord();
    return polyline;
}

// Keeps the order of the collection and skips other elements, so after an import front() is the
// line that was there before and back() the added one.
std::vector<TWClass_DrawPolyLine*> PolyLines(const TWClass_Graphic& graphic)
{
    std::vector<TWClass_DrawPolyLine*> found;
    for (qsizetype i = 0; i < graphic.GraphicObjects()->Count(); ++i)
        if (auto* polyline = dynamic_cast<TWClass_DrawPolyLine*>(graphic.GraphicObjects()->ElementAt(i)))
            found.push_back(polyline);
    return found;
}

// The field's text replaced key by key, then the field left with Tab.
void TypeAndTab(TBorlexWindowDriver& driver, TBorlexSpinEdit* field, const QString& text)
{
    // Leaving the field matters as much as the typing: the tests expect a refused value to be
    // replaced by the old one once Tab has been pressed.
    driver.Type(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// The grid's cell clicked, its text typed (the first key opens the editor), then Tab.
void TypeCell(QTableWidget* grid, int row, int column, const QString& text)
{
    grid->setFocus();
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // The focus widget is asked for anew for each character: the first key goes to the grid and
    // opens the cell editor, which then has the focus and takes the rest and the Tab.
    for (const QChar c : text)
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

class ProjectionAndPolylines : public ::testing::Test
{
protected:
    void SetUp() override { Driver.Start(); }
    void TearDown() override { Driver.Stop(); }

    // The layout saved and opened in the graphics window.
    void OpenLayout(TWClass_Graphic& layout)
    {
        // The window works on a document read back from this file. Changes and undo steps
        // therefore appear in Steps.Graphic(), while the layout passed in, and pointers into it,
        // stay as they were.
        const QString fileName = Driver.Folder() + u"plan.WLO"_s;
        layout.SaveToFile(fileName);
        Steps.Open();
        Steps.OpenFile(fileName);
        Driver.Settle();
    }
    TWClass_ProjectionParams& Projection() const { return *Steps.Graphic().Page()->GetProjectionParams(); }
    // A layout without projection opened; its cross section has a line for the fake sections. The
    // section; none.
    TW_Borlex* OpenWithSectionLine(TW_FakeSections& sections)
    {
        auto layout = ProjectedLayout(false);
        OpenLayout(*layout);
        // The flag is set on the cross section of the opened document, not on that of the saved
        // layout, because the fake sections look it up by object. The result is null when there is
        // no cross section, so callers assert it before going on.
        TW_Borlex* section = Steps.Graphic().MasterCross();
        if (section)
            sections.Item(section).HasSectionPoints = true;
        return section;
    }
    // File > Import > Polylines: the unit factor typed (when given), the file chosen, its lines
    // added, the dialog closed.
    void ImportFromMenu(const QString& file, const QString& unit = QString())
    {
        // The handler is registered before the menu command, since the command opens the dialog
        // and the clicks have to happen while it is open. It captures the parameters by reference,
        // which holds because the dialog is finished when this function returns.
        Driver.OnWindow<TDLG_GRF_ImportPoly>([&](TDLG_GRF_ImportPoly& dialog) {
            // The factor is typed before the file is loaded, because the coordinates are placed
            // while reading. Without a factor the dialog's own preset applies, and the round trip
            // of the exported triangle depends on it.
            if (!unit.isEmpty())
                TypeAndTab(Driver, dialog.REDel(), unit);
            // The answer to the file dialog is prepared before the click that opens it.
            Driver.OnFileDialog(file);
            Driver.Click(dialog.BTLoadFile());
            Driver.Click(dialog.BTNimmPl());
            Driver.Click(dialog.BTEnd());
        });
        Steps.ChooseMenuCommand(C::CmdFileImportPoly);
        Driver.ExpectAllWindowsSeen();
    }

    // Declared before Steps, which keeps a reference to it and is therefore destroyed first.
    TBorlexWindowDriver Driver;
    TGraphicsWindowSteps Steps{Driver};
};

} // namespace ProjectionAndPolylinesDetail

using namespace ProjectionAndPolylinesDetail;

// ---- Projection ----------------------------------------------------------------------------------

TEST_F(ProjectionAndPolylines, TheProjectionModelTakesTypedValuesAndUnitsWithOneUndoStep)
{
    // Stays in force until the test ends, so the dialog both shows and reads numbers with the
    // decimal comma.
    const TWFormatSettingsScope german(GermanNumbers());
    auto layout = ProjectedLayout(false);
    OpenLayout(*layout);
    const int32_t stepsBefore = Steps.Graphic().GetBackStepCount();
    QStringList messages;
    Driver.OnWindow<TDLG_GRF_ProjectionSystem>([&](TDLG_GRF_ProjectionSystem& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1267));
        // The field holds the scale times 100: the layout's 0.1 shows as "10,00", and the typed
        // 250 ends as 2.5 in the document.
        EXPECT_EQ(dialog.EdScaleX()->Text(), u"10,00"_s);
        TypeAndTab(Driver, dialog.EdScaleX(), u"250"_s);
        TypeAndTab(Driver, dialog.EDPrjX(), u"2,5"_s);
        // Letters do not go into a number field, and the emptied field is refused with the value
        // it had.
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        TypeAndTab(Driver, dialog.EDPrjY(), u"abc"_s);
        EXPECT_EQ(dialog.EDPrjY()->Text(), u"5000,0000"_s);
        // Beyond the drawing area the message names the limit and the old value comes back.
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        TypeAndTab(Driver, dialog.EdPapX(), u"1001"_s);
        EXPECT_EQ(dialog.EdPapX()->Text(), u"0,00"_s);
        // The limit itself is accepted: 1000 cm are stored as 100000 page units, 100 to the
        // centimetre, whereas 1001 was refused above.
        TypeAndTab(Driver, dialog.EdPapX(), u"1000"_s);
        TypeCell(dialog.SGPosUnits(), 1, 0, u"0,001"_s);
        // The name is cut to 20 characters first, which ends in the first of the two blanks, and
        // is then trimmed, leaving the 19 characters of "Millimetres on site".
        TypeCell(dialog.SGPosUnits(), 1, 1, u"Millimetres on site  grids"_s);
        // A row with a name but no factor is dropped on OK, so two units remain, "m" and the typed
        // one.
        TypeCell(dialog.SGPosUnits(), 2, 1, u"no factor"_s);
        Driver.Click(dialog.ButtonOK());
    });
    Steps.ChooseMenuCommand(C::CmdOptVPrj);
    Driver.ExpectAllWindowsSeen();
    // Has to stop the test when it fails, because the checks below index into the list.
    ASSERT_EQ(messages.size(), 2);
    // simplified() folds line breaks and runs of blanks on both sides, so the layout of the
    // message text does not matter.
    EXPECT_EQ(messages.at(0).simplified(), LocalizedString(6064).simplified());
    EXPECT_TRUE(messages.at(1).contains(u"1000 cm"_s)) << messages.at(1).toStdString();
    const TWClass_ProjectionParams& p = Projection();
    EXPECT_DOUBLE_EQ(p.ScaleX(), 2.5);
    EXPECT_DOUBLE_EQ(p.WorldPosX(), 2.5);
    EXPECT_DOUBLE_EQ(p.WorldPosY(), 5000);
    EXPECT_EQ(p.PaperPosX(), 100000);
    const TWClass_ProjectionUnits* units = Steps.Graphic().Page()->GetPositionUnits();
    ASSERT_EQ(units->Count(), 2);
    // Largest factor first: "m", then the typed one with the first 20 letters of its name.
    EXPECT_EQ(units->Unit(0)->ProjectionUnitName(), u"m"_s);
    EXPECT_DOUBLE_EQ(units->Unit(1)->ProjectionUnitFactor(), 0.001);
    EXPECT_EQ(units->Unit(1)->ProjectionUnitName(), u"Millimetres on site"_s);
    // The scale, the positions and the units all changed, yet OK adds one step, so a single undo
    // takes the whole dialog back.
    EXPECT_EQ(Steps.Graphic().GetBackStepCount(), stepsBefore + 1);
    EXPECT_TRUE(Steps.Graphic().GetBackStepMenuName().contains(LocalizedString(1541)));
    EXPECT_TRUE(Steps.Graphic().IsBadGraph);
}

// Touches a number field, the switch and a grid cell, so that an edit written to the page before
// OK would show up in one of the checks.
TEST_F(ProjectionAndPolylines, CancelLeavesThePageAsItWas)
{
    auto layout = ProjectedLayout(false);
    OpenLayout(*layout);
    const int32_t stepsBefore = Steps.Graphic().GetBackStepCount();
    Driver.OnWindow<TDLG_GRF_ProjectionSystem>([&](TDLG_GRF_ProjectionSystem& dialog) {
        TypeAndTab(Driver, dialog.EdScaleX(), u"250"_s);
        Driver.Click(dialog.CBIsOn());
        TypeCell(dialog.SGPosUnits(), 0, 0, u"7"_s);
        Driver.Click(dialog.ButtonCancel());
    });
    Steps.ChooseMenuCommand(C::CmdOptVPrj);
    Driver.ExpectAllWindowsSeen();
    EXPECT_DOUBLE_EQ(Projection().ScaleX(), 0.1);
    EXPECT_FALSE(Projection().UseProjection());
    EXPECT_DOUBLE_EQ(Steps.Graphic().Page()->GetPositionUnits()->Unit(0)->ProjectionUnitFactor(), 1);
    EXPECT_EQ(Steps.Graphic().GetBackStepCount(), stepsBefore);
}

// Calls the static reader directly with a grid filled by hand, so texts that could not be typed
// into a field reach it too.
TEST(ProjectionDialog, TheUnitGridKeepsRowsWithAFactor)
{
    auto page = TW_Borlex::CreateRoot<TWClass_GraphicPage>();
    TDLG_GRF_ProjectionSystem dialog(*page);
    QTableWidget* grid = dialog.SGSizeUnits();
    // Removes the items but keeps the rows, so the rows set below still exist and no preset unit
    // is left among them.
    grid->clearContents();
    const auto set = [grid](int row, const QString& factor, const QString& name) {
        // The grid takes ownership of the items.
        grid->setItem(row, 0, new QTableWidgetItem(factor));
        grid->setItem(row, 1, new QTableWidgetItem(name));
    };
    set(0, u"0,001"_s, u"  mm"_s);
    set(1, u"1000"_s, u"abcdefghijklmnopqrstuvwxyz"_s);
    set(2, QString(), u"empty"_s);
    set(3, u"0"_s, u"zero"_s);
    set(4, u"abc"_s, u"text"_s);
    set(5, u"1e999"_s, u"too large"_s);
    set(6, u"2.5"_s, u"point"_s);
    // Rows 0, 1 and 6 survive. The empty factor, 0 and "abc" are dropped, and so is 1e999, which
    // is too large for a double. Both "0,001" and "2.5" are understood, and the result is sorted
    // by falling factor: 1000, 2.5, 0.001.
    TDLG_GRF_ProjectionSystem::TakeUnitGrid(*grid, *page->GetSizeUnits());
    const TWClass_ProjectionUnits* units = page->GetSizeUnits();
    ASSERT_EQ(units->Count(), 3);
    EXPECT_DOUBLE_EQ(units->Unit(0)->ProjectionUnitFactor(), 1000);
    // The 26 letters are cut after the twentieth, "t"; the name of the last unit loses its leading
    // blanks.
    EXPECT_EQ(units->Unit(0)->ProjectionUnitName(), u"abcdefghijklmnopqrst"_s);
    EXPECT_DOUBLE_EQ(units->Unit(1)->ProjectionUnitFactor(), 2.5);
    EXPECT_DOUBLE_EQ(units->Unit(2)->ProjectionUnitFactor(), 0.001);
    EXPECT_EQ(units->Unit(2)->ProjectionUnitName(), u"mm"_s);
}

TEST_F(ProjectionAndPolylines, CtrlJSwitchesTheStatusBarToWorldCoordinates)
{
    auto layout = ProjectedLayout(false);
    auto* rectangle = layout->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
    rectangle->SetElementPosition(TWRect{2000, 1000, 3000, 2000});
    rectangle->Basic()->SetLayer(layout->ActLayer());
    rectangle->SetExtention();
    OpenLayout(*layout);
    TGRF_MAIN& window = Steps.Window();
    // Selects the rectangle, so that the status bar has a position to show in both kinds of
    // coordinates.
    Steps.ClickAt(TWRect{2000, 1000, 3000, 2000});
    Driver.Settle();
    const QString paper = window.StatusText(1);
    EXPECT_FALSE(window.MenuAction(C::CmdOptPrj)->isChecked());
    // The key goes to the drawing surface, as it would when the user works there, and has to reach
    // the same switch as the menu command used further down.
    QTest::keyClick(Steps.Surface().viewport(), Qt::Key_J, Qt::ControlModifier);
    Driver.Settle();
    EXPECT_TRUE(Projection().UseProjection());
    // World x of the rectangle's left edge: 1000 + 0.1 x 2000 = 1200 m.
    const QString world = window.StatusText(1);
    // Either decimal separator is accepted because this test, unlike the ones with German numbers,
    // leaves the user's settings alone.
    EXPECT_TRUE(world.contains(QRegularExpression(u"1200[.,]00 m"_s))) << world.toStdString();
    EXPECT_NE(world, paper);
    Steps.ChooseMenuCommand(C::CmdOptPrj);
    Driver.Settle();
    EXPECT_FALSE(Projection().UseProjection());
    // Switching back has to give exactly the earlier text: the projection changes what is shown,
    // not where the rectangle lies.
    EXPECT_EQ(window.StatusText(1), paper);
}

// ---- Placing file coordinates ---------------------------------------------------------------------

TEST(UngeneratePlacement, FileValuesGoToPageUnitsOrThroughTheProjection)
{
    // Needs just a page and no window, as PaperX takes everything from its arguments.
    auto page = TW_Borlex::CreateRoot<TWClass_GraphicPage>();
    TWClass_ProjectionParams* p = page->GetProjectionParams();
    p->SetPaperPosX(100);
    p->SetWorldPosX(2000);
    p->SetScaleX(0.5);
    p->SetXDirectionRight(true);
    struct TCase
    {
        const char* Name;
        bool Projection;
        double File;
        double Unit;
        bool Placed;
        int32_t Paper;
    };
    // Expected: centimetres x 100; with projection 100 + (file x unit - 2000) / 0.5.
    const TCase cases[] = {
        {"centimetres", false, 12.5, 1000, true, 1250},
        {"negative", false, -3, 1, true, -300},
        {"projected, unit 1000", true, 2.5, 1000, true, 1100},
        {"projected, unit 1", true, 2.5, 1, true, 100 - 3995},
        {"beyond the page units", false, 2.5e7, 1, false, 0},
        {"projected beyond", true, 2.5e7, 1000, false, 0},
        {"not a number", false, std::numeric_limits<double>::quiet_NaN(), 1, false, 0},
    };
    // Without projection 12.5 x 100 = 1250 and the unit 1000 is ignored. With it 2.5 x 1000 =
    // 2500, and 100 + (2500 - 2000) / 0.5 = 1100. The value 2.5e7 fails because 2.5e9 page units
    // do not fit into 32 bits.
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts at -1 so that the 0 expected in the refused cases shows that PaperX sets the
        // result even when it returns false.
        int32_t paper = -1;
        EXPECT_EQ(TWG_UngeneratePlacement::PaperX(*page, c.Projection, c.File, c.Unit, paper), c.Placed);
        EXPECT_EQ(paper, c.Paper);
    }
    // A scale of zero would mean a division by zero, so the placement has to be refused.
    p->SetScaleX(0);
    int32_t paper = -1;
    EXPECT_FALSE(TWG_UngeneratePlacement::PaperX(*page, true, 1, 1, paper));
}

// ---- Polyline import ------------------------------------------------------------------------------

TEST_F(ProjectionAndPolylines, ImportedPolylinesLandInCentimetresWithOneUndoStep)
{
    const TWFormatSettingsScope german(GermanNumbers());
    auto layout = ProjectedLayout(false);
    OpenLayout(*layout);
    const QString file = Driver.Folder() + u"lines.lin"_s;
    // A polyline is a number line, its points and END; the second END closes the file. The numbers
    // use a point whatever the user's settings, while the dialog shows the smallest x as "12,5".
    WriteFile(file, "1\n12.5 3\n20 3\n20 8\nEND\nEND\n");
    const int32_t stepsBefore = Steps.Graphic().GetBackStepCount();
    Driver.OnWindow<TDLG_GRF_ImportPoly>([&](TDLG_GRF_ImportPoly& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1443));
        EXPECT_FALSE(dialog.BTNimmPl()->isEnabled());
        // The unit factor does not matter without projection.
        TypeAndTab(Driver, dialog.REDel(), u"1000"_s);
        Driver.OnFileDialog(file);
        Driver.Click(dialog.BTLoadFile());
        EXPECT_EQ(dialog.LBPolyC()->text(), u"1"_s);
        EXPECT_EQ(dialog.LBPntC()->text(), u"3"_s);
        EXPECT_EQ(dialog.LBMinX()->text(), u"12,5"_s);
        EXPECT_EQ(dialog.LBFName()->text(), file);
        ASSERT_TRUE(dialog.BTNimmPl()->isEnabled());
        Driver.Click(dialog.BTNimmPl());
        // After adding, nothing is pending: the button goes off so the same lines cannot be added
        // twice, and the dialog closes without a question, which is why no message box is prepared
        // here.
        EXPECT_TRUE(dialog.WasImported);
        EXPECT_FALSE(dialog.BTNimmPl()->isEnabled());
        Driver.Click(dialog.BTEnd());
    });
    Steps.ChooseMenuCommand(C::CmdFileImportPoly);
    Driver.ExpectAllWindowsSeen();
    const auto lines = PolyLines(Steps.Graphic());
    ASSERT_EQ(lines.size(), 1u);
    const TWClass_PolyPoints* points = lines.front()->PolyPoints();
    ASSERT_EQ(points->Count(), 3);
    // 12.5 cm x 100 page units; the typed factor 1000 has had no effect.
    EXPECT_EQ(points->PointAt(0)->X(), 1250);
    EXPECT_EQ(points->PointAt(0)->Y(), 300);
    EXPECT_EQ(points->PointAt(2)->Y(), 800);
    EXPECT_EQ(lines.front()->GetOutLine()->Color(), 0);
    EXPECT_EQ(Steps.Graphic().GetBackStepCount(), stepsBefore + 1);
    EXPECT_TRUE(Steps.Graphic().GetBackStepMenuName().contains(LocalizedString(1542)));
}

TEST_F(ProjectionAndPolylines, ATooLargeFileValueKeepsTheLinesPendingAndCloseAsks)
{
    auto layout = ProjectedLayout(false);
    OpenLayout(*layout);
    const QString file = Driver.Folder() + u"far.lin"_s;
    // The first point is fine, but 25000000 cm would be 2.5e9 page units, more than a 32-bit
    // number holds, so a single point is enough to block the whole file.
    WriteFile(file, "1\n1 1\n25000000 3\nEND\nEND\n");
    QStringList messages;
    Driver.OnWindow<TDLG_GRF_ImportPoly>([&](TDLG_GRF_ImportPoly& dialog) {
        Driver.OnFileDialog(file);
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        Driver.Click(dialog.BTLoadFile());
        // The lines that were read stay pending although they cannot be added, and that is what
        // makes closing ask. A failed ASSERT leaves just this handler, with the dialog still open.
        ASSERT_NE(dialog.Pending(), nullptr);
        EXPECT_TRUE(dialog.Result.HasCoordErr);
        EXPECT_FALSE(dialog.BTNimmPl()->isEnabled());
        // Closing with lines pending asks; No keeps the dialog, Yes closes it adding nothing.
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); }, u"No"_s);
        Driver.Click(dialog.BTEnd());
        EXPECT_TRUE(dialog.isVisible());
        // This second question is answered without being recorded, so the list holds two messages
        // at the end: the load error and the first question.
        Driver.OnMessageBox({}, u"Yes"_s);
        Driver.Click(dialog.BTEnd());
    });
    Steps.ChooseMenuCommand(C::CmdFileImportPoly);
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(0).simplified(), LocalizedString(1445).simplified());
    EXPECT_EQ(messages.at(1).simplified(), LocalizedString(1448).simplified());
    EXPECT_TRUE(PolyLines(Steps.Graphic()).empty());
}

TEST_F(ProjectionAndPolylines, WithProjectionTheFileIsReadInWorldUnitsTimesTheFactor)
{
    auto layout = ProjectedLayout(true);
    OpenLayout(*layout);
    const QString file = Driver.Folder() + u"world.lin"_s;
    // In kilometres: (1.2, 4.9) km is world (1200, 4900) m, paper (2000, 1000).
    WriteFile(file, "7\n1.2 4.9\n1.3 4.9\nEND\nEND\n");
    ImportFromMenu(file, u"1000"_s);
    const auto lines = PolyLines(Steps.Graphic());
    ASSERT_EQ(lines.size(), 1u);
    // 1.2 x 1000 = 1200 m, and (1200 - 1000) / 0.1 = 2000 on the page; the second point's 1300 m
    // give 3000 in the same way.
    EXPECT_EQ(lines.front()->PolyPoints()->PointAt(0)->X(), 2000);
    EXPECT_EQ(lines.front()->PolyPoints()->PointAt(0)->Y(), 1000);
    EXPECT_EQ(lines.front()->PolyPoints()->PointAt(1)->X(), 3000);
    // The point carries its world coordinate beside the page coordinate, already multiplied by the
    // factor: 1200 and not 1.2.
    EXPECT_DOUBLE_EQ(lines.front()->PolyPoints()->PointAt(0)->RX(), 1200);
}

TEST(PolylineImportDialog, BadFilesLeaveNothingPendingAndTheGraphicAsItWas)
{
    QTemporaryDir dir;
    auto layout = ProjectedLayout(false);
    // One line is there from the start, so a count of 1 after each load shows both that nothing
    // was added and that nothing was removed.
    AddPolyLine(*layout, {{0, 0}, {10, 10}}, false);
    const QString random = dir.filePath(u"random.lin"_s);
    QByteArray bytes;
    // Looks random but is the same in each run. As 7919 is odd, every 256 bytes in a row contain
    // each byte value once, control characters and zero included.
    for (int i = 0; i < 4096; ++i)
        bytes.append(char((i * 7919) % 256));
    WriteFile(random, bytes);
    const QString threeNumbers = dir.filePath(u"points.lin"_s);
    WriteFile(threeNumbers, "1 2 3\n4 5 6\nEND\n");
    TDLG_GRF_ImportPoly dialog(*layout);
    for (const QString& file : {random, threeNumbers}) {
        SCOPED_TRACE(file.toStdString());
        // Whether a bad file raises or is merely not accepted is left open; the checks after the
        // block have to hold in both cases.
        try {
            dialog.LoadFile(file);
        } catch (const std::exception&) {
        }
        EXPECT_EQ(layout->GraphicObjects()->Count(), 1);
        // The file name and the counts may describe a file only while its lines are pending;
        // without lines both have to be reset.
        if (!dialog.Pending()) {
            EXPECT_TRUE(dialog.FileName.isEmpty());
            EXPECT_EQ(dialog.Result.PolyC, 0);
        }
    }
    try {
        dialog.LoadFile(dir.filePath(u"missing.lin"_s));
        // Reached only if nothing was raised. It records a failure without throwing, so it does
        // not end up in the handler below.
        ADD_FAILURE() << "a missing file raises";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"missing.lin"_s));
    }
    EXPECT_EQ(dialog.Pending(), nullptr);
    EXPECT_TRUE(dialog.FileName.isEmpty());
    EXPECT_EQ(layout->GraphicObjects()->Count(), 1);
}

// ---- Polyline export ------------------------------------------------------------------------------

TEST_F(ProjectionAndPolylines, AClosedTriangleExportsInProjectionCoordinatesAndComesBackEqual)
{
    auto layout = ProjectedLayout(true);
    AddPolyLine(*layout, {{0, 0}, {1000, 0}, {1000, 500}}, true);
    OpenLayout(*layout);
    const QString file = Driver.Folder() + u"triangle.lin"_s;
    Driver.OnWindow<TDLG_GRF_ExportPoly>([&](TDLG_GRF_ExportPoly& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1501));
        EXPECT_TRUE(dialog.RBAll()->isChecked());
        EXPECT_TRUE(dialog.RBProjection()->isChecked());
        // Without a section line there are two kinds of coordinates to choose from, and the button
        // for the global ones is not even created, hence the null check.
        EXPECT_EQ(dialog.CoordinateChoices(), 2);
        EXPECT_EQ(dialog.RBGlobal(), nullptr);
        EXPECT_FALSE(dialog.CBStoreS()->isChecked());
        EXPECT_FALSE(dialog.CBStoreS()->isEnabled());
        EXPECT_FALSE(dialog.BTCheckAttr()->isVisible());
        Driver.OnFileDialog(file);
        Driver.Click(dialog.BTSaveFile());
        // A second activation keeps the choices.
        dialog.FirstActivation();
        EXPECT_EQ(dialog.CoordinateChoices(), 2);
        Driver.Click(dialog.BTEnd());
    });
    Steps.ChooseMenuCommand(C::CMDFileExportPoly);
    Driver.ExpectAllWindowsSeen();
    // Reviewed: world = (1000 + 0.1 x, 5000 - 0.1 y), the first point repeated to close it.
    EXPECT_EQ(ReadFile(file), "1\r\n1000.00000 5000.00000\r\n1100.00000 5000.00000\r\n1100.00000 4950.00000\r\n"
                              "1000.00000 5000.00000\r\nEND\r\nEND\r\n");
    // Imported back through the projection the points are where they were.
    ImportFromMenu(file);
    const auto lines = PolyLines(Steps.Graphic());
    ASSERT_EQ(lines.size(), 2u);
    const TWClass_PolyPoints* original = lines.front()->PolyPoints();
    const TWClass_PolyPoints* back = lines.back()->PolyPoints();
    // One point more than the original triangle, since the closing point in the file is read as an
    // ordinary point.
    ASSERT_EQ(back->Count(), 4);
    for (qsizetype i = 0; i < 4; ++i) {
        // i % 3 compares the fourth point with the first. The equality is exact: the file's
        // 1100.00000 gives (1100 - 1000) / 0.1 = 1000 page units again.
        EXPECT_EQ(back->PointAt(i)->X(), original->PointAt(i % 3)->X()) << i;
        EXPECT_EQ(back->PointAt(i)->Y(), original->PointAt(i % 3)->Y()) << i;
    }
}

// The layout has just been opened and nothing was clicked, so the choice of highlighted lines
// finds none although a polyline exists. The file is still written, with the END that closes it
// and no number line.
TEST_F(ProjectionAndPolylines, HighlightedWithNothingHighlightedWritesOnlyTheEnd)
{
    auto layout = ProjectedLayout(false);
    AddPolyLine(*layout, {{0, 0}, {1000, 0}}, false);
    OpenLayout(*layout);
    const QString file = Driver.Folder() + u"none.lin"_s;
    Driver.OnWindow<TDLG_GRF_ExportPoly>([&](TDLG_GRF_ExportPoly& dialog) {
        Driver.Click(dialog.RBSelected());
        Driver.Click(dialog.RBRelative());
        Driver.OnFileDialog(file);
        Driver.Click(dialog.BTSaveFile());
        Driver.Click(dialog.BTEnd());
    });
    Steps.ChooseMenuCommand(C::CMDFileExportPoly);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(ReadFile(file), "END\r\n");
}

TEST_F(ProjectionAndPolylines, LayerBoundariesAreShownDisabledWithTheirHint)
{
    auto layout = ProjectedLayout(false);
    OpenLayout(*layout);
    // Brings the menu items up to date with the opened document before their state is read.
    Steps.Window().SetControlStatus();
    QAction* action = Steps.Window().MenuAction(C::CmdFileImportGOK);
    ASSERT_NE(action, nullptr);
    // The cross section has no section line here, so boundary points could not be placed;
    // importing polylines does not need one and stays available.
    EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(action->toolTip(), LocalizedString(3747));
    EXPECT_TRUE(Steps.Window().MenuAction(C::CmdFileImportPoly)->isEnabled());
}

// ---- Layer boundaries (the test's sections place a point (x, y, z) at page (x, 1000 - z)) ---------

namespace ProjectionAndPolylinesDetail {

// Each line is a number, x, y and z. A failingZ of zero or more becomes the z of all points; a
// negative one means rising depths, so point 3 reads "3 300 5.5 30" and is placed at page (300,
// 970).
QByteArray TwelvePoints(double failingZ)
{
    QByteArray text;
    for (int i = 1; i <= 12; ++i)
        text += QByteArray::number(i) + " " + QByteArray::number(100 * i) + " 5.5 " +
                QByteArray::number(failingZ >= 0 ? failingZ : 10.0 * i) + "\n";
    // One END is enough here, unlike in the polyline files, which end each line and then the file.
    return text + "END\n";
}

// Counts derived classes too, so an element of a subclass would not slip past a check for zero.
int CountOf(const TWClass_Graphic& graphic, const TW_MetaClass& cls)
{
    int count = 0;
    for (qsizetype i = 0; i < graphic.GraphicObjects()->Count(); ++i)
        if (graphic.GraphicObjects()->ElementAt(i)->ClassType().InheritsFrom(cls))
            ++count;
    return count;
}

} // namespace ProjectionAndPolylinesDetail

TEST_F(ProjectionAndPolylines, TwelveProjectedPointsBecomeTwelveAnchorSymbols)
{
    TW_FakeSections sections;
    TW_Borlex* section = OpenWithSectionLine(sections);
    ASSERT_NE(section, nullptr);
    const QString file = Driver.Folder() + u"ground.pnt"_s;
    WriteFile(file, TwelvePoints(-1));
    const int32_t stepsBefore = Steps.Graphic().GetBackStepCount();
    Driver.OnWindow<TDLG_GRF_ImportGOK>([&](TDLG_GRF_ImportGOK& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(1496));
        EXPECT_FALSE(dialog.BtNummPt()->isEnabled());
        Driver.OnFileDialog(file);
        Driver.Click(dialog.BTLoadFile());
        EXPECT_EQ(dialog.LBPntC()->text(), u"12"_s);
        ASSERT_NE(dialog.Boundary(), nullptr);
        EXPECT_EQ(dialog.Boundary()->PolyPoints()->Count(), 12);
        EXPECT_FALSE(dialog.MonLine()->Picture().isNull());
        // Adds the points as symbols instead of as a line. The pending boundary is used up by
        // this, so the document ends with twelve symbols and no polyline.
        Driver.Click(dialog.BtNummPt());
        EXPECT_EQ(dialog.Boundary(), nullptr);
        Driver.Click(dialog.BTEnd());
    });
    Steps.ChooseMenuCommand(C::CmdFileImportGOK);
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(CountOf(Steps.Graphic(), TWClass_DrawSymbol::StaticClass()), 12);
    EXPECT_EQ(CountOf(Steps.Graphic(), TWClass_DrawPolyLine::StaticClass()), 0);
    for (qsizetype i = 0; i < Steps.Graphic().GraphicObjects()->Count(); ++i) {
        const TWClass_GraphicElementar* symbol = Steps.Graphic().GraphicObjects()->ElementAt(i);
        // Checks all elements, which are the twelve symbols: the width of the extent has to be the
        // dialog's own anchor size.
        EXPECT_EQ(symbol->ExtR.Right - symbol->ExtR.Left, TDLG_GRF_ImportGOK::AnchorSize) << i;
    }
    EXPECT_EQ(Steps.Graphic().GetBackStepCount(), stepsBefore + 1);
    EXPECT_TRUE(Steps.Graphic().GetBackStepMenuName().contains(LocalizedString(1543)));
}

TEST_F(ProjectionAndPolylines, PointsTheSectionCannotPlaceLeaveNothingToAdd)
{
    TW_FakeSections sections;
    TW_Borlex* section = OpenWithSectionLine(sections);
    ASSERT_NE(section, nullptr);
    // The same value as the z of all twelve points below, so the section refuses each of them. It
    // is set before the dialog reads the file, as the points are placed during loading.
    sections.Item(section).FailingZ = 7;
    const QString file = Driver.Folder() + u"beside.pnt"_s;
    WriteFile(file, TwelvePoints(7));
    QStringList messages;
    Driver.OnWindow<TDLG_GRF_ImportGOK>([&](TDLG_GRF_ImportGOK& dialog) {
        Driver.OnFileDialog(file);
        Driver.OnMessageBox([&](const QString& text) { messages.append(text); });
        Driver.Click(dialog.BTLoadFile());
        EXPECT_FALSE(dialog.BTNimmPl()->isEnabled());
        EXPECT_FALSE(dialog.BtNummPt()->isEnabled());
        // The points were read but none could be placed, so neither they nor the file name are
        // kept and both ways of adding stay disabled.
        EXPECT_EQ(dialog.Points(), nullptr);
        EXPECT_TRUE(dialog.LBFName()->text().isEmpty());
        Driver.Click(dialog.BTEnd());
    });
    Steps.ChooseMenuCommand(C::CmdFileImportGOK);
    Driver.ExpectAllWindowsSeen();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front().simplified(), LocalizedString(1499).simplified());
    // Counts all elements, so a symbol left behind would be noticed as well as a line.
    EXPECT_EQ(Steps.Graphic().GraphicObjects()->Count(), 0);
}

TEST(LayerBoundaryDialog, ThreeNumberLinesLoadNoPointAndOnePointDrawsItsMap)
{
    QTemporaryDir dir;
    TW_FakeSections sections;
    auto layout = ProjectedLayout(false);
    // Set on the layout itself, because the dialog below works on it directly and no document is
    // read back.
    sections.Item(layout->MasterCross()).HasSectionPoints = true;
    const QString three = dir.filePath(u"three.pnt"_s);
    // A boundary point needs four numbers; lines with three are skipped, and a file without a
    // usable line leaves no points.
    WriteFile(three, "1 2 3\n4 5 6\nEND\n");
    TDLG_GRF_ImportGOK dialog(*layout);
    // A size and a shown dialog give the map an area to be drawn in, which the picture check at
    // the end needs.
    dialog.resize(640, 420);
    dialog.show();
    dialog.LoadFile(three);
    EXPECT_EQ(dialog.Points(), nullptr);
    EXPECT_FALSE(dialog.BtNummPt()->isEnabled());
    const QString one = dir.filePath(u"one.pnt"_s);
    WriteFile(one, "1 250 40 12\nEND\n");
    dialog.LoadFile(one);
    ASSERT_NE(dialog.Points(), nullptr);
    EXPECT_EQ(dialog.Points()->Count(), 1);
    // A single point has an extent of zero both ways, so the scale falls back to 1 instead of
    // becoming zero and being divided by.
    EXPECT_DOUBLE_EQ(TDLG_GRF_ImportGOK::MapScale(0, 0, 200, 150), 1.0);
    // The value fits a margin of 10 pixels on each side: 360 / (200 - 20) = 2 across and 90 / (110
    // - 20) = 1 down, of which the larger counts so that both directions fit.
    EXPECT_DOUBLE_EQ(TDLG_GRF_ImportGOK::MapScale(360, 90, 200, 110), 2.0);
    const QImage map = dialog.MonLine()->Picture();
    ASSERT_FALSE(map.isNull());
    // The one point sits 10 pixels in from the map's corner, in red.
    EXPECT_EQ(map.pixelColor(10, 10), QColor(Qt::red));
}

// ---- Cancelling, sections in the export -------------------------------------------------------------

TEST(PolylineImportDialog, ACancelledReadLeavesNothingPendingAndNoFileName)
{
    QTemporaryDir dir;
    auto layout = ProjectedLayout(false);
    const QString file = dir.filePath(u"lines.lin"_s);
    WriteFile(file, "1\n1 1\n2 2\nEND\nEND\n");
    TDLG_GRF_ImportPoly dialog(*layout);
    // The first load succeeds, so that the cancelled one has pending lines and a file name to
    // clear.
    dialog.LoadFile(file);
    ASSERT_NE(dialog.Pending(), nullptr);
    // The hook is global, so the earlier one is put back after the load; otherwise later reads in
    // the same process would be cancelled too. EXPECT_NO_THROW catches an exception, so the
    // restoring line is reached in any case.
    const TUserAbortRequestedHook previous = SetUserAbortRequestedHook([] { return true; });
    EXPECT_NO_THROW(dialog.LoadFile(file));
    SetUserAbortRequestedHook(previous);
    // Cancelling also drops the lines of the earlier load; the dialog does not fall back to them.
    EXPECT_EQ(dialog.Pending(), nullptr);
    EXPECT_TRUE(dialog.FileName.isEmpty());
    EXPECT_TRUE(dialog.LBFName()->text().isEmpty());
    EXPECT_FALSE(dialog.BTNimmPl()->isEnabled());
    EXPECT_EQ(layout->GraphicObjects()->Count(), 0);
}

TEST(PolylineExportDialog, WithASectionLineTheGlobalChoiceComesOnceAndTheSectionLineStaysOffered)
{
    TW_FakeSections sections;
    auto layout = ProjectedLayout(false);
    ASSERT_NE(layout->MasterCross(), nullptr);
    // Has to be set before the dialog is created and shown, because the choices offered depend on
    // the section line.
    sections.Item(layout->MasterCross()).HasSectionPoints = true;
    TDLG_GRF_ExportPoly dialog(*layout);
    dialog.show();
    // Lets the pending events of showing run, so that the first activation has set up the choices
    // before they are counted.
    QApplication::processEvents();
    EXPECT_EQ(dialog.CoordinateChoices(), 3);
    ASSERT_NE(dialog.RBGlobal(), nullptr);
    EXPECT_TRUE(dialog.BTCheckAttr()->isVisible());
    EXPECT_TRUE(dialog.CBStoreS()->isChecked());
    EXPECT_TRUE(dialog.CBStoreS()->isEnabled());
    // The click goes near the left edge at half height, where the round mark sits, rather than to
    // the middle of a button that may be wider than its text.
    QTest::mouseClick(dialog.RBGlobal(), Qt::LeftButton, {}, QPoint(6, dialog.RBGlobal()->height() / 2));
    EXPECT_TRUE(dialog.CBStoreS()->isChecked());
    // With global coordinates the section line is always stored: the box stays ticked and is
    // locked. Choosing relative ones below unlocks it without changing the tick.
    EXPECT_FALSE(dialog.CBStoreS()->isEnabled());
    QTest::mouseClick(dialog.RBRelative(), Qt::LeftButton, {}, QPoint(6, dialog.RBRelative()->height() / 2));
    EXPECT_TRUE(dialog.CBStoreS()->isChecked());
    EXPECT_TRUE(dialog.CBStoreS()->isEnabled());
    // Shown again (after a file dialog), the dialog keeps the user's choices.
    dialog.hide();
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.CoordinateChoices(), 3);
    EXPECT_TRUE(dialog.RBRelative()->isChecked());
    // Looks the button up by object name among the children, since a second one created on showing
    // again would not be visible through RBGlobal().
    EXPECT_EQ(dialog.findChildren<TBorlexRadioButton*>(u"RBGlobal"_s).size(), 1);
}
