// From the click in the real main window: the layout picked in the property panel's quick-view
// tree shows its layout page, which hands the object chosen in its list to the layout's
// multi-object frames; the quick setting of the drawing layers on that page shows or hides a
// layer of the shown layout; the axis-range quick setting sets the range of a measured curve
// through the range dialog.
#include "ModalDialogAnswers.h"
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeQVNode.h"

#include "foundation/model/TW_StringList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_Layers.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/ui/TWFRM_GraphicQVConfig.h"
#include "gui/TBorlexLabel.h"
#include "graphics/documents/quickview/TW_QVC_Layers.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphics/elements/groups/TW_Layer.h"
#include "graphics/elements/shapes/TW_DrawRectangle.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "graphicswindow/ui/panel/TWFRM_QVLayout.h"
#include "graphicswindow/ui/panel/TWGPropertyPanel.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_DataSeqRangeSelElement.h"
#include "graphicswindow/ui/qvconfig/TWFRM_QVC_Layers.h"
#include "graphics/documents/quickview/TW_QVC_DataSeqRangeSelElement.h"
#include "graphics/documents/ui/dialogs/TFRM_DLG_Range.h"
#include "foundation/text/TW_FormatSettings.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCBDropDownList.h"
#include "gui/TBorlexSpinEdit.h"
#include "logs/elements/TW_DrawDataSequence.h"
#include "logs/params/TW_DataSeq.h"
#include "logs/params/TW_ValueAxis.h"
#include "logs/params/TW_ValueAxisParams.h"
#include "graphicswindow/ui/surface/TWGPaintForm.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexListView.h"
#include "gui/TBorlexMethodForm.h"
#include "querymodel/TW_WQResult.h"
#include "querymodel/TW_WQResultObject.h"
#include "querymodel/TW_WQResultObjects.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuickViewFramesAndLayersDetail {

TGRF_MAIN* GraphicsWindow()
{
    for (TBorlexMethodForm* form : TBorlexMethodForm::LiveForms())
        if (auto* window = dynamic_cast<TGRF_MAIN*>(form))
            return window;
    return nullptr;
}

// The quick view over a folder of two layouts: "Frames" with a multi-object frame, and "Layers"
// with a filled rectangle on the quick-setting layer "Boreholes" and one on the ordinary first
// layer, offering the layers quick setting.
class QuickViewFramesAndLayers : public ::testing::Test
{
protected:
    // The layout files are written first and the folder is handed to the quick view afterwards, so
    // that the tree is built over a complete folder. The tests then see layouts that went through
    // a save and a load, never the objects created here.
    void SetUp() override
    {
        DoneQVLayouts();
        // The flag is static and outlives the test, so its old value is kept for TearDown. With it
        // off, a layout is not loaded in a thread behind the test's back.
        FLoadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
        Driver.Start();
        const QString folder = Driver.Folder() + u"Layouts/"_s;
        auto frames = QVTestLayouts::Layout(u"Frames"_s);
        frames->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
        QVTestLayouts::SaveLayout(folder + u"Dummy.WLO"_s, u"Dummy"_s, 1);
        frames->SaveToFile(folder + u"Frames.WLO"_s);
        auto layers = QVTestLayouts::Layout(u"Layers"_s);
        TWClass_Layer* quick = layers->Layers()->AddNewLayer(u"Boreholes"_s);
        quick->SetQuickSetting(true);
        quick->SetVisible(true);
        // The number is kept because the test meets this layer again only in the loaded copy of
        // the layout, where the pointer from here is of no use.
        QuickLayer = quick->Number();
        // The order matters: the rectangle on the quick layer becomes element 0 and the one on
        // layer 1 becomes element 1, and the layer test fetches them by these indexes. They start
        // at 200 and 1200 with a width of 600, which leaves 400 between them, so the ink of one is
        // not counted for the other.
        for (uint8_t layer : {QuickLayer, uint8_t(1)}) {
            auto* element = layers->GraphicObjects()->AddClassToCollection<TWClass_DrawRectangle>();
            element->SetElementPosition(layer == 1 ? 1200 : 200, 200, 600, 400);
            element->Basic()->SetLayer(layer);
            element->SetExtention();
        }
        // The layout must offer this setting itself; a layer marked for quick setting is not
        // enough to get a page for it.
        layers->QVClasses()->AddQVClass(TWClass_QVC_Layers::ClassNumber);
        layers->SaveToFile(folder + u"Layers.WLO"_s);
        // A measured curve whose value axis the quick view may set, with the range setting.
        auto curve = QVTestLayouts::Layout(u"Curve"_s);
        auto* sequence = curve->GraphicObjects()->AddClassToCollection<TWClass_DrawDataSequence>();
        sequence->SetElementPosition(200, 200, 800, 2000);
        sequence->Basic()->SetLayer(1);
        TWClass_ValueAxis* axis = sequence->SOParams()->ParameterAchse();
        axis->SetAllowQuickConfig(true);
        axis->SetUseMasterSkala(true);
        curve->QVClasses()->AddQVClass(TWClass_QVC_DataSeqRangeSelElement::ClassNumber);
        curve->SaveToFile(folder + u"Curve.WLO"_s);
        QVTestLayouts::UseLayoutFolder(folder);
        // The number is padded to four digits: i = 2 gives the ID "PRJ0010002" and the name "B 2".
        // These three objects are the rows the layout page lists.
        for (int i = 1; i <= 3; ++i)
            Node.Objects.append({u"PRJ001%1"_s.arg(i, 4, 10, QChar(u'0')), u"B %1"_s.arg(i)});
        // Whatever element is asked for, the answer is the Node of this fixture. The resolver
        // holds a pointer into the fixture, so it must be taken out before the fixture is
        // destroyed.
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
    }
    // Runs after a failed ASSERT as well, so the shared state is put back in any case. The driver
    // stops first, while the resolver can still answer with Node; only then do the old resolver
    // and the old loading flag return.
    void TearDown() override
    {
        Driver.Stop();
        IBorlexQVNode::InstallResolver(FPreviousResolver);
        DoneQVLayouts();
        TWClass_QVLayout::LoadInThreads = FLoadInThreads;
    }
    TGRF_MAIN& ShowLayout(const QString& name) { return QVTestLayouts::ShowInQuickView(Driver, Steps, name); }
    // The layout page the panel shows for the picked layout.
    TWFRM_QVLayout& LayoutPage(TGRF_MAIN& /*window*/) { return Steps.QuickViewLayoutPage(); }
    // Returns the first sub page of type T, or null if the layout page shows none. Pages held by
    // the nested configuration page are found as well, as the layer test shows by checking the
    // parent of the page it gets.
    template <class T> static T* SubPage(TWFRM_QVLayout& page)
    {
        // The pages carry no meta object of their own: found by their C++ type.
        for (TW3PropertyFrame* frame : page.SubFrames())
            if (auto* sub = dynamic_cast<T*>(frame))
                return sub;
        return nullptr;
    }
    // Pixels of the surface over the element and its outline that are not paper white.
    static int InkPixels(TGRF_MAIN& window, const TWClass_DrawRectangle& element)
    {
        // The element's page rectangle is turned into pixels, widened by 2 on each side for the
        // outline and cut to the picture, which keeps pixelColor() within bounds. An element
        // scrolled out of view leaves an empty area and counts 0, so callers first check that a
        // visible element gives more than 0.
        TWGPaintForm* surface = window.ActSurface();
        const QImage shot = surface->viewport()->grab().toImage();
        const QRect area =
            surface->Model().PageRectToPixels(element.ExtR).adjusted(-2, -2, 2, 2) & shot.rect();
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y).lightness() < 200)
                    ++ink;
        return ink;
    }

    TBorlexWindowDriver Driver;
    // Steps works on Driver, so Driver has to be declared before it: members are constructed in
    // this order and destroyed in reverse.
    TGraphicsWindowSteps Steps{Driver};
    TW_FakeQVNode Node;
    uint8_t QuickLayer = 0;
    IBorlexQVNode::TResolver FPreviousResolver;
    bool FLoadInThreads = true;
};

} // namespace QuickViewFramesAndLayersDetail

using namespace QuickViewFramesAndLayersDetail;

TEST_F(QuickViewFramesAndLayers, AnObjectChosenInTheLayoutPageBecomesTheFramesSelectedObject)
{
    TGRF_MAIN& window = ShowLayout(u"Frames"_s);
    TWClass_QVLayout* entry = window.CurrentQVLayout();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->HasMFrame());
    auto* frame = dynamic_cast<TWClass_MObjectFrame*>(entry->WGraphic()->GraphicObjects()->ElementAt(0));
    ASSERT_NE(frame, nullptr);
    TWFRM_QVLayout* page = &LayoutPage(window);
    ASSERT_EQ(page->ObjectList()->topLevelItemCount(), 3);
    EXPECT_FALSE(page->ObjectList()->headerItem()->text(0).isEmpty()) << "the list names its column";
    // Nothing is selected at the start, so an ID found after the click can only stem from that
    // click.
    EXPECT_EQ(frame->DATA_GetSelectedObjectINVID(), QString());

    // visualItemRect() counts in viewport coordinates, which is why the click goes to the viewport
    // and not to the list itself.
    const QRect row = page->ObjectList()->visualItemRect(page->ObjectList()->topLevelItem(1));
    QTest::mouseClick(page->ObjectList()->viewport(), Qt::LeftButton, {}, row.center());
    Driver.Settle();
    ASSERT_EQ(page->SelectedMFrameObjectIDs.size(), 1);
    EXPECT_EQ(frame->DATA_GetSelectedObjectINVID(), page->SelectedMFrameObjectIDs.front());
    EXPECT_FALSE(frame->DATA_GetSelectedObjectINVID().isEmpty());
    EXPECT_EQ(window.CurrentQVLayout(), entry) << "the window stays on the layout";

    const QRect last = page->ObjectList()->visualItemRect(page->ObjectList()->topLevelItem(2));
    QTest::mouseClick(page->ObjectList()->viewport(), Qt::LeftButton, {}, last.center());
    Driver.Settle();
    // value(0) gives an empty string for an empty list where front() would be undefined. The check
    // on the next line then catches a selection that was lost on both sides.
    EXPECT_EQ(frame->DATA_GetSelectedObjectINVID(), page->SelectedMFrameObjectIDs.value(0));
    EXPECT_NE(frame->DATA_GetSelectedObjectINVID(), QString());
}

TEST_F(QuickViewFramesAndLayers, TheLayersQuickSettingHidesAndShowsItsLayerOnTheDrawing)
{
    TGRF_MAIN& window = ShowLayout(u"Layers"_s);
    TWClass_QVLayout* entry = window.CurrentQVLayout();
    ASSERT_NE(entry, nullptr);
    TWClass_Graphic* graphic = entry->WGraphic();
    ASSERT_NE(graphic, nullptr);
    ASSERT_EQ(graphic->QVLiveSelectors()->Count(), 1) << "the layer list handles the selector";
    TWFRM_QVC_Layers* layersPage = SubPage<TWFRM_QVC_Layers>(LayoutPage(window));
    ASSERT_NE(layersPage, nullptr) << "the layout page shows the quick setting of the layers";
    EXPECT_EQ(layersPage->objectName(), u"SubFrameTWClass_QVC_Layers"_s);
    // The layout page holds it on the page of the layout's quick-view configuration.
    auto* configPage = dynamic_cast<TWFRM_GraphicQVConfig*>(layersPage->ParentPropertyFrame());
    ASSERT_NE(configPage, nullptr);
    EXPECT_EQ(configPage->objectName(), u"SubFrameTWClass_GraphicQVConfig"_s);
    EXPECT_EQ(configPage->GetPropertyClassObject(), graphic->QVConfig());
    // Compares pointers: the configuration page holds exactly this one page, the same object that
    // the layout page handed out.
    EXPECT_EQ(configPage->SubFrames(), std::vector<TW3PropertyFrame*>{layersPage});
    EXPECT_FALSE(configPage->LBQVHint()->isVisible());
    // One quick-setting layer: 22 + 35 pixels.
    EXPECT_EQ(layersPage->DesignHeight(), 57);
    QTreeWidget* list = layersPage->LayerList();
    ASSERT_EQ(list->topLevelItemCount(), 1) << "only the quick-setting layer";
    QTreeWidgetItem* item = list->topLevelItem(0);
    EXPECT_EQ(item->text(0), u"Boreholes"_s);
    EXPECT_EQ(item->checkState(0), Qt::Checked);
    EXPECT_FALSE(list->headerItem()->text(0).isEmpty()) << "the list names its column";
    EXPECT_FALSE(list->toolTip().isEmpty());

    const auto* onQuick = static_cast<const TWClass_DrawRectangle*>(graphic->GraphicObjects()->ElementAt(0));
    const auto* onFirst = static_cast<const TWClass_DrawRectangle*>(graphic->GraphicObjects()->ElementAt(1));
    // Both counts are taken before the layer is touched and serve as the reference for the exact
    // comparisons below. These hold only as long as the view is neither scrolled nor zoomed in
    // between.
    const int quickInk = InkPixels(window, *onQuick);
    const int firstInk = InkPixels(window, *onFirst);
    ASSERT_GT(quickInk, 0) << "the quick layer's rectangle is drawn";
    ASSERT_GT(firstInk, 0);

    // A click on the check box hides the layer: the layer list applies it, the drawing follows.
    const QRect row = list->visualItemRect(item);
    // Aims at the middle of the check box: with an indicator 16 pixels wide the click lands 16 / 2
    // + 2 = 10 pixels from the left edge of the row.
    const QPoint box(row.left() + list->style()->pixelMetric(QStyle::PM_IndicatorWidth) / 2 + 2,
                     row.center().y());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box);
    Driver.Settle();
    // Only if the click missed the box: after a hit, a second toggle would switch the layer on
    // again.
    if (item->checkState(0) == Qt::Checked) {
        // The style puts the box elsewhere: the keyboard toggles it as a user would.
        list->setCurrentItem(item);
        QTest::keyClick(list, Qt::Key_Space);
        Driver.Settle();
    }
    ASSERT_EQ(item->checkState(0), Qt::Unchecked);
    TWClass_Layer* layer = graphic->Layers()->ByNumber(QuickLayer);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->Visible());
    // The table is indexed by the layer's number, not by its place in the list. It is checked
    // besides the layer's own flag because both have to follow the click.
    EXPECT_FALSE(graphic->Layers()->LayerVisTab[QuickLayer]);
    EXPECT_TRUE(graphic->IsBadQVCGraph) << "the quick settings are changed";
    window.ActSurface()->viewport()->repaint();
    EXPECT_EQ(InkPixels(window, *onQuick), 0) << "the hidden layer is no longer drawn";
    // The exact count shows that hiding one layer leaves the rest of the drawing untouched, down
    // to the pixel.
    EXPECT_EQ(InkPixels(window, *onFirst), firstInk) << "the other layer stays";

    // And back.
    list->setCurrentItem(item);
    // Setting the state in code makes the tree widget report a changed item just as a click does,
    // so the way back takes the same path without depending on where the style draws the box.
    item->setCheckState(0, Qt::Checked);
    Driver.Settle();
    EXPECT_TRUE(graphic->Layers()->LayerVisTab[QuickLayer]);
    window.ActSurface()->viewport()->repaint();
    EXPECT_EQ(InkPixels(window, *onQuick), quickInk);
}

TEST_F(QuickViewFramesAndLayers, TheAxisRangeQuickSettingSetsTheCurvesRangeThroughTheRangeDialog)
{
    TGRF_MAIN& window = ShowLayout(u"Curve"_s);
    TWClass_Graphic* graphic = window.CurrentQVLayout()->WGraphic();
    ASSERT_NE(graphic, nullptr);
    auto* curve = dynamic_cast<TWClass_DrawDataSequence*>(graphic->GraphicObjects()->ElementAt(0));
    ASSERT_NE(curve, nullptr);
    auto* page = SubPage<TWFRM_QVC_DataSeqRangeSelElement>(LayoutPage(window));
    ASSERT_NE(page, nullptr) << "the layout page shows the range setting's own page";
    // The single entry is the curve saved in SetUp, whose axis allows the quick configuration.
    ASSERT_EQ(page->CBLinkTo()->count(), 1);
    EXPECT_FALSE(page->REUserXV()->isEnabled()) << "nothing chosen yet";

    // The curve chosen by the keyboard, then "from" entered by a click.
    QApplication::setActiveWindow(page->window());
    page->CBLinkTo()->setFocus();
    // With no entry current, Down moves to the first one. That choice is what enables the range
    // fields checked next.
    QTest::keyClick(page->CBLinkTo(), Qt::Key_Down);
    Driver.Settle();
    ASSERT_TRUE(page->REUserXV()->isEnabled());
    TWFormatSettings german;
    // With these separators "2,5" is read as two and a half. The text typed below depends on them,
    // not on the settings of the machine that runs the test.
    german.DecimalSeparator = u',';
    german.ThousandSeparator = u'.';
    // The scope needs a name: a temporary would end at the semicolon, before the dialog reads its
    // numbers.
    const TWFormatSettingsScope scope(german);
    bool opened = false;
    // Prepared before the click that opens the dialog, since a modal dialog can run its own event
    // loop and the test could not go on to fill it in.
    OnModal<TFRM_DLG_Range>([&](TFRM_DLG_Range& dialog) {
        for (auto [edit, text] : {std::pair{dialog.REVon(), u"2,5"_s}, std::pair{dialog.REBis(), u"40"_s}}) {
            edit->Editor()->setFocus();
            // The old text is selected so that the typed keys replace it instead of being added to
            // it.
            edit->Editor()->selectAll();
            QTest::keyClicks(edit->Editor(), text);
        }
        QTest::mouseClick(dialog.ButtonOK(), Qt::LeftButton);
    }, &opened);
    QTest::mouseClick(page->REUserXV()->Editor(), Qt::LeftButton);
    // Waits until the dialog has been opened and closed again, at most 400 times 10 ms, about 4
    // seconds. If it never opens, the check of opened below fails instead of the test hanging.
    for (int i = 0; i < 400 && (!opened || QApplication::activeModalWidget()); ++i)
        QTest::qWait(10);
    Driver.Settle();
    ASSERT_TRUE(opened);
    // Read from the curve in the drawing and not from the page, so the values prove that the range
    // went all the way: "2,5" arrives as 2.5 and "40" as 40.
    const TWClass_ValueAxisParams* scale = curve->SOParams()->ParameterAchse()->Skala();
    EXPECT_TRUE(scale->UserRange()) << "the quick view handed the range to the curve";
    EXPECT_DOUBLE_EQ(scale->UserVon(), 2.5);
    EXPECT_DOUBLE_EQ(scale->UserBis(), 40.0);
    EXPECT_TRUE(graphic->IsBadQVCGraph) << "the quick settings are changed";
}
