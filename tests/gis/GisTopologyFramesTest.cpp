/*
 * Drives the property pages of topology operations, their sources and the map layout parts as a
 * user would, with key presses and clicks, and checks both the page and the object behind it.
 * Pages needing OK or Cancel go through EditInDialog, which queues the steps first and then opens
 * a modal dialog whose event loop runs them; the stored object is checked once the dialog has
 * closed. The layer source page and the registry round trip work on bare frames instead, where the
 * order is object, RunSetupEdits, show. Previews are compared through Extents, which turns a
 * layer's shapes into short strings.
 */
#include "BorlexTestSupport.h"
#include "GisShapeLayerSupport.h"
#include "SignPickerSteps.h"
#include "TBorlexWindowDriver.h"

#include "export/gridding/TW_CommandScript.h"
#include "export/ui/TWFRM_CommandScript.h"
#include "foundation/config/TW_Registry.h"
#include "foundation/model/TW_ClassRegistry.h"
#include "foundation/resources/LocalizedString.h"
#include "gis/formats/TW_GISClassRegistration.h"
#include "gis/kernel/TW_GisLayerVector.h"
#include "gis/kernel/TW_GisShape.h"
#include "gis/kernel/TW_GisViewer.h"
#include "gis/layout/TW_VEZO_MapLayout.h"
#include "gis/layout/TW_VEZO_MapLegend.h"
#include "gis/layout/TW_VEZO_MapNorthArrow.h"
#include "gis/layout/TW_VEZO_MapScaleBar.h"
#include "gis/layout/TW_VEZO_MiniLayout.h"
#include "gis/map/TW_VEZO_Map.h"
#include "gis/query/TW_VEZO_BufferOptions.h"
#include "gis/query/TW_VEZO_TSQLayerSource.h"
#include "gis/query/TW_VEZO_TSQSource.h"
#include "gis/query/TW_VEZO_TSQSources.h"
#include "gis/query/TW_VEZO_TopoOperation.h"
#include "gis/query/TW_VEZO_TopoOperationParams.h"
#include "gis/query/TW_VEZO_TopoOperations.h"
#include "gis/query/TW_VEZO_TopoProcess.h"
#include "gis/query/TW_VEZO_TopoProcesses.h"
#include "gis/ui/frames/TWFRM_VEZO_MapLegend.h"
#include "gis/ui/frames/TWFRM_VEZO_MapNorthArrow.h"
#include "gis/ui/frames/TWFRM_VEZO_MapScaleBar.h"
#include "gis/ui/frames/TWFRM_VEZO_MiniLayout.h"
#include "gis/ui/frames/TWFRM_VEZO_TSQLayerSource.h"
#include "gis/ui/frames/TWFRM_VEZO_TSQSource.h"
#include "gis/ui/frames/TWFRM_VEZO_TopoOperation.h"
#include "gis/ui/window/TBorlexVEZOConditionPanel.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/elements/lines/TW_Line.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexButtonEdit.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexCheckBox.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexGDIComboBox.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexRadioButton.h"
#include "gui/TBorlexSpeedButton.h"
#include "gui/TBorlexSpinEdit.h"
#include "gui/TFRM_DLG_Frame.h"
#include "shell/ui/WE_FrameClassRegistration.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GisTopologyFramesTest {

// Opens the object in the class-property dialog (the shell's registry picks its frame), runs the
// steps on the dialog's frame and closes it with OK or Cancel.
template <class TFrame>
bool EditInDialog(TW_Borlex* object, bool confirm, const std::function<void(TFRM_DLG_Frame&, TFrame&)>& steps)
{
    // The frame classes must be registered before the dialog opens, because the dialog finds its
    // page through that registry.
    RegisterFrameClasses();
    // Queued before the dialog exists: the zero timer cannot fire until an event loop runs, and
    // the next one to run is that of the modal dialog opened below. Called directly, the steps
    // would find no active dialog.
    QTimer::singleShot(0, [confirm, steps] {
        auto* dialog = dynamic_cast<TFRM_DLG_Frame*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // A page of another kind is recorded as a failure without leaving the lambda, so the
        // button below is still clicked and the modal loop ends. An ASSERT inside the steps
        // likewise leaves only the steps.
        if (auto* frame = dynamic_cast<TFrame*>(dialog->DlgFrame()))
            steps(*dialog, *frame);
        else
            ADD_FAILURE() << "no frame of its own";
        (confirm ? dialog->BtOK() : dialog->BtCancel())->click();
    });
    // Blocks until the queued lambda has clicked a button. The tests rely on the result being true
    // after OK and false after Cancel.
    return EditObjectInFrameDialog(object, QPoint(20, 20), 460, object->GetUserClassName(), {});
}

// The shapes of a preview layer by their extents: "xmin ymin xmax ymax" with one decimal.
QStringList Extents(const TW_GisViewer& viewer, const QString& layerName)
{
    // One string per shape, in layer order, so a comparison checks number, order and bounds of the
    // shapes together.
    QStringList extents;
    const auto* layer = dynamic_cast<const TW_GisLayerVector*>(viewer.FindLayer(layerName));
    // A missing layer, or one that is not a vector layer, gives a text of its own. An existing
    // layer without shapes gives an empty list, so a failed comparison shows which of the two
    // happened.
    if (!layer)
        return {u"no layer"_s};
    for (qsizetype i = 0; i < layer->ShapeCount(); ++i) {
        const TGisExtent e = layer->Shape(i)->Extent();
        // Rounding to one decimal hides tiny floating-point differences in computed shapes; a
        // computed 3.99999 still compares as 4.0.
        extents.append(QString::asprintf("%.1f %.1f %.1f %.1f", e.XMin, e.YMin, e.XMax, e.YMax));
    }
    return extents;
}

// Supplies one new operation in a process tree of its own. GoogleTest builds the fixture anew for
// each test, so type, distance and name set in one test do not reach the next.
class GisTopologyFrames : public ::testing::Test
{
protected:
    std::unique_ptr<TWClass_VEZO_TopoProcesses> Processes =
        TW_Borlex::CreateRoot<TWClass_VEZO_TopoProcesses>();
    // Initialised from Processes, so it has to stay declared below it. It is a plain pointer that
    // the fixture never deletes.
    TWClass_VEZO_TopoOperation* Operation = Processes->AddProcess()->VEZO_TopoOperations()->AddOperation();
};

// Intersect shows the two diamonds and their overlap; Buffer shows the size panel and the concave
// hexagon with its buffer at 1 (the hexagon's bounds 0..6 x 0..6 grown by 1 on every side).
TEST_F(GisTopologyFrames, BufferShowsTheSizePanelAndTheHexagonWithItsBuffer)
{
    // Starting from Intersect gives the later switch to Buffer something to change: the size panel
    // has to appear and both preview layers have to be replaced.
    Operation->SetOperationType(tot_Intersect);
    // Stored while the size panel is still hidden. The value 3 also differs from the preview's own
    // distance of 1, so the two cannot be mistaken for each other below.
    Operation->VEZO_TopoOperationParams()->BufferOptions()->SetDistance(3);
    const bool confirmed = EditInDialog<TWFRM_VEZO_TopoOperation>(
        Operation, true, [](TFRM_DLG_Frame& dialog, TWFRM_VEZO_TopoOperation& frame) {
            // The object the dialog is editing. Inside the steps the checks read this one;
            // Operation is read only after the dialog has returned.
            auto* edited = dynamic_cast<TWClass_VEZO_TopoOperation*>(dialog.EditClass());
            ASSERT_NE(edited, nullptr);
            EXPECT_EQ(frame.CBOperation()->currentText(),
                      TWClass_VEZO_TopoOperation::OpNameByType(tot_Intersect));
            // Hidden and also folded to height 0, so the panel leaves no gap in the page.
            EXPECT_FALSE(frame.PNParams()->isVisible());
            EXPECT_EQ(frame.PNParams()->height(), 0);
            EXPECT_TRUE(frame.RBSchematic()->isChecked());
            EXPECT_EQ(Extents(frame.PreviewViewer(), u"TopoPreviewInput"_s),
                      (QStringList{u"0.0 0.0 6.0 6.0"_s, u"4.0 0.0 10.0 6.0"_s}));
            // The diamonds are centred at (3,3) and (7,3) and reach 3 to each side, so they share
            // x from 4 to 6. At x = 5 each still allows 1 above and below y = 3, which gives y
            // from 2 to 4.
            EXPECT_EQ(Extents(frame.PreviewViewer(), u"TopoPreviewResult"_s),
                      QStringList{u"4.0 2.0 6.0 4.0"_s});

            frame.CBOperation()->setFocus();
            // The entry is found by its name, so the check does not depend on the order of the
            // list.
            frame.CBOperation()->setCurrentIndex(
                frame.CBOperation()->findText(TWClass_VEZO_TopoOperation::OpNameByType(tot_Buffer)));
            EXPECT_EQ(edited->OperationType(), tot_Buffer);
            // isVisibleTo asks only about the panel and its parents up to the frame, so the answer
            // does not depend on whether the windows above are on screen.
            EXPECT_TRUE(frame.PNParams()->isVisibleTo(&frame));
            EXPECT_EQ(frame.PNParams()->height(), 40);
            // The distance stored before the dialog opened shows up once the panel appears.
            EXPECT_EQ(frame.EDSize()->Value(), 3.0);
            EXPECT_EQ(Extents(frame.PreviewViewer(), u"TopoPreviewInput"_s),
                      QStringList{u"0.0 0.0 6.0 6.0"_s});
            // The schematic preview ignores the stored distance: with 3 the bounds would be -3 to
            // 9, with its own 1 they are -1 to 7.
            EXPECT_EQ(Extents(frame.PreviewViewer(), u"TopoPreviewResult"_s),
                      QStringList{u"-1.0 -1.0 7.0 7.0"_s});
            const auto* input = dynamic_cast<const TW_GisLayerVector*>(
                frame.PreviewViewer().FindLayer(u"TopoPreviewInput"_s));
            ASSERT_NE(input, nullptr);
            EXPECT_EQ(input->Shape(0)->PointCount(), 7) << "six corners, closed";
            EXPECT_EQ(input->Params().Value(u"Area.OutlineColor"_s), u"RED"_s);
            EXPECT_EQ(input->Transparency, 50);

            // The size typed with the schematic preview on: stored, the preview stays as it is.
            const int previews = frame.PreviewCount();
            // The old 3 is selected first so that typing replaces it. The number is typed with a
            // decimal comma and must arrive as 2.5; Tab leaves the field, which ends the edit
            // before the value is read.
            frame.EDSize()->setFocus();
            frame.EDSize()->Editor()->selectAll();
            QTest::keyClicks(frame.EDSize(), u"2,5"_s);
            QTest::keyClick(frame.EDSize(), Qt::Key_Tab);
            EXPECT_DOUBLE_EQ(edited->VEZO_TopoOperationParams()->BufferOptions()->Distance(), 2.5);
            // An unchanged count shows that the preview was not even redrawn, which comparing
            // extents alone would not reveal.
            EXPECT_EQ(frame.PreviewCount(), previews);

            frame.EDName()->setFocus();
            QTest::keyClicks(frame.EDName(), u"Wells buffer"_s);
            QTest::keyClick(frame.EDName(), Qt::Key_Tab);
        });
    // OK has to carry over all three edits: the type from the list, the distance from the size
    // panel and the typed name.
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(Operation->OperationType(), tot_Buffer);
    EXPECT_DOUBLE_EQ(Operation->VEZO_TopoOperationParams()->BufferOptions()->Distance(), 2.5);
    EXPECT_EQ(Operation->DisplayName(), u"Wells buffer"_s);
}

TEST_F(GisTopologyFrames, CancelLeavesTheOperationAndHelpShowsTheSample)
{
    // Union differs from the ConvexHull chosen in the dialog, so a change that survived Cancel
    // would be noticed.
    Operation->SetOperationType(tot_Union);
    EXPECT_FALSE(EditInDialog<TWFRM_VEZO_TopoOperation>(
        Operation, false, [](TFRM_DLG_Frame&, TWFRM_VEZO_TopoOperation& frame) {
            frame.CBOperation()->setCurrentIndex(
                frame.CBOperation()->findText(TWClass_VEZO_TopoOperation::OpNameByType(tot_ConvexHull)));
        }));
    EXPECT_EQ(Operation->OperationType(), tot_Union);
    // This frame has neither a dialog nor an object; switching on the help mode alone has to fill
    // its controls.
    TWFRM_VEZO_TopoOperation help;
    help.SetHelpCtrlClassMode(true);
    EXPECT_EQ(help.CBOperation()->currentText(), LocalizedString(8202));
    EXPECT_EQ(help.EDName()->text(), u"Operation A"_s);
}

// A source switched to "Result reference" takes its objects from another operation's results.
TEST_F(GisTopologyFrames, ASourceSwitchedToResultReference)
{
    // A new operation already has a source at index 0, and that source starts as a layer source.
    // Both are asserted because the steps below build on them.
    TWClass_VEZO_TSQSource* source = Operation->VEZO_TSQSources()->Source(0);
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->SourceType(), st_Layer);
    const QString link = TWClass_VEZO_TSQSource::GetSourceTypeNameByType(st_ResultLink);
    EXPECT_TRUE(EditInDialog<TWFRM_VEZO_TSQSource>(
        source, true, [&](TFRM_DLG_Frame& dialog, TWFRM_VEZO_TSQSource& frame) {
            EXPECT_EQ(frame.CBSourceType()->currentText(),
                      TWClass_VEZO_TSQSource::GetSourceTypeNameByType(st_Layer));
            // With two entries and the layer entry selected, a single Down key reaches the result
            // reference.
            EXPECT_EQ(frame.CBSourceType()->count(), 2);
            frame.CBSourceType()->setFocus();
            QTest::keyClick(frame.CBSourceType(), Qt::Key_Down);
            EXPECT_EQ(frame.CBSourceType()->currentText(), link);
            auto* edited = dynamic_cast<TWClass_VEZO_TSQSource*>(dialog.EditClass());
            ASSERT_NE(edited, nullptr);
            EXPECT_EQ(edited->SourceType(), st_ResultLink);
            // The display name ends with the name of the source type, so it has to follow the
            // switch at once, while the dialog is still open.
            EXPECT_TRUE(edited->GetUserClassName().endsWith(link))
                << edited->GetUserClassName().toStdString();
        }));
    EXPECT_EQ(source->SourceType(), st_ResultLink);
}

// A layer source of a process on a map with three squares: the frame counts what the source gives
// after each change, merged into one when "Summary" is ticked.
class GisTopologyLayerSourceFrame : public ::testing::Test
{
protected:
    GisTopologyLayerSourceFrame()
    {
        using namespace GisShapeLayerSupport;
        // Map and Processes were already created by their initialisers when this body starts; the
        // classes are registered here before the first layer is added.
        RegisterBorlexClasses(Registry);
        RegisterGISClasses(Registry);
        RegisterShapeLayer(Registry);
        // The settings file name is shared by the whole program, so the previous one is kept for
        // the destructor to put back.
        FPrevious = ExtReg_RegistryFileName();
        ExtReg_SetRegistryFileName(FDir.filePath(u"registry.ini"_s));
        // The squares starting at 0 and 5 are 10 wide and overlap, the one at 30 stands apart.
        // Unmerged they count as 3, merged as 1, and the condition on w3 finds 1.
        Layer = AddShapeLayer(
            *Map, u"Wells"_s, {u"NAME"_s},
            {Square(0, 0, 10, {u"w1"_s}), Square(5, 0, 10, {u"w2"_s}), Square(30, 0, 10, {u"w3"_s})});
        AddShapeLayer(*Map, u"Plots"_s, {u"NAME"_s}, {Square(0, 0, 4, {u"p1"_s})});
        // Both layers are on the map before its settings are loaded into the viewer, and the
        // processes are connected to the map before the operation is added.
        Map->LoadMapSettings(&Viewer, UseCompleteLoading);
        Processes->ConnectMap(Map.get());
        Operation = Processes->AddProcess()->VEZO_TopoOperations()->AddOperation();
        Source = Operation->VEZO_TSQSources()->Source(0)->VEZO_TSQLayerSource();
    }
    // The destructor body runs before the members are destroyed, so the settings file name is
    // restored before FDir removes its folder.
    ~GisTopologyLayerSourceFrame() override { ExtReg_SetRegistryFileName(FPrevious); }

    // The information line once the search started last has delivered.
    QString InfoAfterSearch(TWFRM_VEZO_TSQLayerSource& frame)
    {
        // Two steps are needed: the first waits for the search itself, the second lets the event
        // loop deliver its result to the label. Without the second the old text could still be
        // read.
        Source->WaitForSearches();
        QCoreApplication::processEvents();
        return frame.LBInfo()->text();
    }

    // The order of these members matters. Scope refers to Registry and has to be in force before
    // Map and Processes are created; destruction runs backwards, so Processes goes before the Map
    // it is connected to, and Map before Viewer.
    TW_ClassRegistry Registry;
    TW_ClassRegistryScope Scope{Registry};
    QTemporaryDir FDir;
    QString FPrevious;
    TW_GisViewer Viewer;
    std::unique_ptr<TWClass_VEZO_Map> Map = TW_Borlex::CreateRoot<TWClass_VEZO_Map>();
    std::unique_ptr<TWClass_VEZO_TopoProcesses> Processes =
        TW_Borlex::CreateRoot<TWClass_VEZO_TopoProcesses>();
    TWClass_GisTestShapeLayer* Layer = nullptr;
    TWClass_VEZO_TopoOperation* Operation = nullptr;
    TWClass_VEZO_TSQLayerSource* Source = nullptr;
};

TEST_F(GisTopologyLayerSourceFrame, CountsTheMatchesAndMergedOnesAfterEveryChange)
{
    RegisterFrameClasses();
    // The shell's registry gives the layer source this page.
    const TW3PropertyFrameClass* frameClass = FrameClassRegistry().FindClass(Source, nullptr);
    ASSERT_NE(frameClass, nullptr);
    // Compares addresses: the registry has to hand out the very descriptor of this frame class,
    // not an equal one.
    EXPECT_EQ(frameClass, &FrameClassOf<TWFRM_VEZO_TSQLayerSource>());
    Source->SetLayerName(u"Wells"_s);
    Source->SetSourceType(lst_allObjects);
    Source->SetMergeMode(mm_None);
    TWFRM_VEZO_TSQLayerSource frame;
    // No dialog is involved here, so the page edits Source directly and each check below can read
    // it straight away.
    frame.SetPropertyClassObject(Source, nullptr);
    frame.RunSetupEdits();
    frame.show();
    EXPECT_EQ(frame.CBLayer()->count(), 2);
    EXPECT_EQ(frame.CBLayer()->currentText(), u"Wells"_s);
    EXPECT_TRUE(frame.RBAllObjects()->isChecked());
    // While all objects are taken the condition panel is locked but already connected, so choosing
    // the condition only has to unlock it.
    EXPECT_TRUE(frame.ConditionPanel()->Disabled());
    EXPECT_TRUE(frame.ConditionPanel()->Connected());
    EXPECT_TRUE(frame.CBMerge()->isVisible());
    EXPECT_FALSE(frame.CBMerge()->isChecked());
    const QString matches = LocalizedString(5772);
    // replace changes the string it is called on, so a copy is filled in and the pattern stays
    // usable for the later counts.
    EXPECT_EQ(InfoAfterSearch(frame), QString(matches).replace(u"%s"_s, u"3"_s));

    frame.CBMerge()->click();
    EXPECT_EQ(Source->MergeMode(), mm_Union);
    // Merging turns the three squares into one object although w3 does not touch the others; the
    // word for merged is inserted after the number.
    EXPECT_EQ(InfoAfterSearch(frame), QString(matches).replace(u"%s"_s, u"1 "_s + LocalizedString(8265)));
    // The same line once more as plain English text, which pins the wording that the check above
    // takes from the string table.
    EXPECT_EQ(InfoAfterSearch(frame), u"The source definition produces 1 Merged matches."_s);

    // A condition typed key by key, searched on Enter.
    frame.CBMerge()->click();
    // The second click on the merge box has switched merging off again, so the counts from here on
    // are of single objects.
    frame.RBCondition()->click();
    EXPECT_EQ(Source->SourceType(), lst_Condition);
    EXPECT_FALSE(frame.ConditionPanel()->Disabled());
    QPlainTextEdit* memo = frame.ConditionPanel()->Memo();
    memo->setFocus();
    QTest::keyClicks(memo, u"NAME = 'w3'"_s);
    // The condition is stored while typing, before Enter; Enter is needed only to start the
    // search.
    EXPECT_EQ(Source->Condition(), u"NAME = 'w3'"_s);
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(InfoAfterSearch(frame), QString(matches).replace(u"%s"_s, u"1"_s));

    // Another layer: its name is stored and searched.
    frame.RBAllObjects()->click();
    frame.CBLayer()->setFocus();
    QTest::keyClick(frame.CBLayer(), Qt::Key_Down);
    // Read back from the box, so the expected count follows the layer really selected: 1 for
    // Plots, 3 for Wells.
    const QString other = frame.CBLayer()->currentText();
    EXPECT_EQ(Source->LayerName(), other);
    EXPECT_EQ(InfoAfterSearch(frame),
              QString(matches).replace(u"%s"_s, other == u"Plots"_s ? u"1"_s : u"3"_s));

    // Without merging allowed the option is hidden.
    Source->AllowMerge = false;
    // The flag is set directly on the source, so the page has to be set up again to take it into
    // account.
    frame.RunSetupEdits();
    EXPECT_FALSE(frame.CBMerge()->isVisible());
}

// The mini graphic's page in the class-property dialog: a dragged transparency bar refreshes the
// pictures once, after the last move; the same layout file in other letter case changes nothing;
// a frame one pixel thinner drops the rendered pictures, a thicker one only post-processes them.
TEST(GisMiniLayoutPage, TheTransparencyRefreshesOnceAndOnlyAThinnerFrameDropsThePictures)
{
    // The program's colour tables fill the frame colour list.
    TBorlexWindowDriver driver;
    driver.Start();
    auto layouts = TW_Borlex::CreateRoot<TWClass_VEZO_MiniLayouts>();
    TWClass_VEZO_MiniLayout* mini = layouts->AddMiniLayout();
    // These start values are the base for the numbers below: transparency 100 plus ten steps gives
    // 110, and an outline width of 3 is shown as 4.
    mini->SetFileName(u"/srv/plans/Site.wlo"_s);
    mini->SetAlpha(100);
    mini->SetDrawOutLine(true);
    mini->OutLine()->SetWidth(3);
    const bool confirmed = EditInDialog<TWFRM_VEZO_MiniLayout>(
        mini, true, [](TFRM_DLG_Frame& dialog, TWFRM_VEZO_MiniLayout& frame) {
            auto* edited = dynamic_cast<TWClass_VEZO_MiniLayout*>(dialog.EditClass());
            ASSERT_NE(edited, nullptr);
            // Puts an empty graphic in place as the loaded layout. Whether it is still there after
            // an edit tells whether the edit dropped the pictures, so it has to be set again after
            // each drop.
            const auto loadLayout = [edited] {
                edited->SetLoadedLayout(TW_Borlex::CreateRoot<TWClass_Graphic>());
            };

            // Ten steps with the arrow key, as a drag moves the bar: one refresh when it rests.
            frame.TrackBarTransparency()->setFocus();
            for (int i = 0; i < 10; ++i)
                QTest::keyClick(frame.TrackBarTransparency(), Qt::Key_Right);
            // Each key press adds 1 and is stored at once; only the refresh of the pictures waits
            // for the timer.
            EXPECT_EQ(edited->Alpha(), 110);
            EXPECT_EQ(frame.AlphaRefreshCount(), 0);
            EXPECT_TRUE(frame.TransparencyTimer()->isActive());
            EXPECT_EQ(frame.TransparencyTimer()->interval(), 250);
            EXPECT_TRUE(frame.TransparencyTimer()->isSingleShot());
            // qWaitFor keeps the event loop running, without which the timer could never fire. Ten
            // moves must then have led to a single refresh.
            EXPECT_TRUE(QTest::qWaitFor([&frame] { return !frame.TransparencyTimer()->isActive(); }));
            EXPECT_EQ(frame.AlphaRefreshCount(), 1);

            loadLayout();
            EXPECT_EQ(frame.EditLayoutFile()->toolTip(), u"/srv/plans/Site.wlo"_s);
            frame.EditLayoutFile()->setFocus();
            frame.EditLayoutFile()->selectAll();
            QTest::keyClicks(frame.EditLayoutFile(), u"/SRV/PLANS/SITE.WLO"_s);
            QTest::keyClick(frame.EditLayoutFile(), Qt::Key_Tab);
            // The stored name keeps its old spelling; the retyped upper-case form is not taken
            // over.
            EXPECT_EQ(edited->FileName(), u"/srv/plans/Site.wlo"_s);
            EXPECT_NE(edited->LoadedLayout(), nullptr) << "the same file in other case keeps the pictures";
            frame.EditLayoutFile()->setFocus();
            frame.EditLayoutFile()->selectAll();
            QTest::keyClicks(frame.EditLayoutFile(), u"/srv/plans/Wells.wlo"_s);
            QTest::keyClick(frame.EditLayoutFile(), Qt::Key_Tab);
            EXPECT_EQ(edited->FileName(), u"/srv/plans/Wells.wlo"_s);
            EXPECT_EQ(frame.EditLayoutFile()->toolTip(), u"/srv/plans/Wells.wlo"_s);
            EXPECT_EQ(edited->LoadedLayout(), nullptr);

            // Shown as width + 1: 4. A thicker frame (6) keeps the pictures, a thinner (5) drops them.
            ASSERT_TRUE(frame.EdWidthPixel()->isEnabled());
            EXPECT_EQ(frame.EdWidthPixel()->IntValue(), 4);
            struct TCase
            {
                QString Typed;
                int Width;
                bool Kept;
            };
            // The order of the cases matters, as each starts from the width the last one left.
            // Typing 6 stores 5, thicker than 3, so the pictures stay; typing 5 stores 4, thinner
            // than 5, so they go. Run first, the second case would be a thickening from 3 to 4.
            for (const TCase& c : {TCase{u"6"_s, 5, true}, TCase{u"5"_s, 4, false}}) {
                loadLayout();
                frame.EdWidthPixel()->setFocus();
                frame.EdWidthPixel()->Editor()->selectAll();
                QTest::keyClicks(frame.EdWidthPixel(), c.Typed);
                QTest::keyClick(frame.EdWidthPixel(), Qt::Key_Tab);
                EXPECT_EQ(edited->OutLine()->Width(), c.Width) << c.Typed.toStdString();
                EXPECT_EQ(edited->LoadedLayout() != nullptr, c.Kept) << c.Typed.toStdString();
            }

            // The frame colour from its list: the pictures are post-processed, not dropped.
            ASSERT_TRUE(frame.ColorBox()->isEnabled());
            ASSERT_GT(frame.ColorBox()->count(), 4);
            // The thinner frame has just dropped the layout, so a new one is needed to see that
            // the colour change keeps it.
            loadLayout();
            PickComboItem(*frame.ColorBox(), 4);
            EXPECT_EQ(uint32_t(edited->OutLine()->Color()), frame.ColorBox()->GDIColor());
            EXPECT_NE(edited->LoadedLayout(), nullptr);

            // The nine placement buttons: the stored top-left is down, a click places bottom-right.
            EXPECT_TRUE(frame.CornerButton(pc_TopLeft)->isChecked());
            // The placement values serve as indexes 0 to 8, so the loop reaches each button.
            for (int corner = 0; corner < 9; ++corner)
                EXPECT_FALSE(frame.CornerButton(corner)->toolTip().isEmpty()) << corner;
            EXPECT_EQ(frame.CornerButton(pc_TopRight)->toolTip(), LocalizedString(7331));
            QTest::mouseClick(frame.CornerButton(pc_BottomRight), Qt::LeftButton);
            EXPECT_EQ(edited->PlacementCorner(), pc_BottomRight);
            EXPECT_TRUE(frame.CornerButton(pc_BottomRight)->isChecked());
            EXPECT_FALSE(frame.CornerButton(pc_TopLeft)->isChecked());

            // Without a frame its colour and width cannot be chosen.
            QTest::mouseClick(frame.CheckDrawBorder(), Qt::LeftButton, {},
                              QPoint(8, frame.CheckDrawBorder()->height() / 2));
            // The click was aimed 8 pixels from the left edge at half height, to hit the box
            // itself. This step comes last because it locks the colour and width controls used
            // above.
            EXPECT_FALSE(edited->DrawOutLine());
            EXPECT_FALSE(frame.ColorBox()->isEnabled());
            EXPECT_FALSE(frame.EdWidthPixel()->isEnabled());
        });
    // Colour and width are kept although the outline is now switched off. The width is 4, from the
    // last typed value of 5.
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(mini->PlacementCorner(), pc_BottomRight);
    EXPECT_FALSE(mini->DrawOutLine());
    EXPECT_NE(mini->OutLine()->Color(), 0);
    EXPECT_EQ(mini->Alpha(), 110);
    EXPECT_EQ(mini->FileName(), u"/srv/plans/Wells.wlo"_s);
    EXPECT_EQ(mini->OutLine()->Width(), 4);
    driver.Stop();
}

// The pages registered for the topology objects, the command script and the map layout parts, each opened
// from the registry on a fresh object: filling the page writes nothing back, and its buttons have hints.
TEST(GisTopologyFramesRegistry, EveryPageOpensOnAFreshObjectAndWritesNothingBack)
{
    RegisterFrameClasses();
    auto processes = TW_Borlex::CreateRoot<TWClass_VEZO_TopoProcesses>();
    TWClass_VEZO_TopoOperation* operation = processes->AddProcess()->VEZO_TopoOperations()->AddOperation();
    auto script = TW_Borlex::CreateRoot<TWClass_CommandScript>();
    auto mapLayout = TW_Borlex::CreateRoot<TWClass_VEZO_MapLayout>();
    auto miniLayouts = TW_Borlex::CreateRoot<TWClass_VEZO_MiniLayouts>();
    struct TCase
    {
        // Plain pointers into the roots created above, which outlive the loop.
        TW_Borlex* Object;
        const TW3PropertyFrameClass* Frame;
    };
    const TCase cases[] = {
        {operation, &FrameClassOf<TWFRM_VEZO_TopoOperation>()},
        {operation->VEZO_TSQSources()->Source(0), &FrameClassOf<TWFRM_VEZO_TSQSource>()},
        {operation->VEZO_TSQSources()->Source(0)->VEZO_TSQLayerSource(),
         &FrameClassOf<TWFRM_VEZO_TSQLayerSource>()},
        {script.get(), &FrameClassOf<TWFRM_CommandScript>()},
        {mapLayout->Legend(), &FrameClassOf<TWFRM_VEZO_MapLegend>()},
        {mapLayout->NorthArrow(), &FrameClassOf<TWFRM_VEZO_MapNorthArrow>()},
        {mapLayout->ScaleBar(), &FrameClassOf<TWFRM_VEZO_MapScaleBar>()},
        {miniLayouts->AddMiniLayout(), &FrameClassOf<TWFRM_VEZO_MiniLayout>()},
    };
    for (const TCase& c : cases) {
        const QString name = QString::fromLatin1(c.Frame->Name);
        // An ASSERT, because on a mismatch the rest would open a page that does not belong to the
        // object.
        ASSERT_EQ(FrameClassRegistry().FindClass(c.Object, nullptr), c.Frame) << name.toStdString();
        // The whole saved form is compared, so a change to any saved property is noticed without
        // naming the properties.
        const QByteArray before = c.Object->SaveToBytes();
        // Created without a parent, so the unique_ptr is the sole owner and the page is gone
        // before the next case starts.
        std::unique_ptr<TW3PropertyFrame> frame(c.Frame->Create(nullptr));
        frame->SetPropertyClassObject(c.Object, nullptr);
        frame->RunSetupEdits();
        frame->show();
        // Work that showing the page has put in the event queue runs here, so a late write to the
        // object is caught as well.
        QCoreApplication::processEvents();
        EXPECT_EQ(c.Object->SaveToBytes(), before) << name.toStdString();
        // Radio buttons and check boxes are also QAbstractButtons, but the rule about hints leaves
        // them out.
        for (const QAbstractButton* button : frame->findChildren<QAbstractButton*>())
            if (!qobject_cast<const QRadioButton*>(button) && !qobject_cast<const QCheckBox*>(button))
                EXPECT_FALSE(button->toolTip().isEmpty())
                    << name.toStdString() << " " << button->objectName().toStdString();
    }
}

} // namespace GisTopologyFramesTest
