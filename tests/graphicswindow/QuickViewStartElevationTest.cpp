// From the click in the real main window: the quick view of a layout whose multi-object frame
// aligns its objects to a user-defined start elevation offers that elevation as a quick setting;
// the quick-settings button opens it in the class-property dialog, the typed value goes to the
// frame at once, OK keeps it in the layout and Cancel gives the frame its old value back.
#include "QVTestLayouts.h"
#include "TBorlexWindowDriver.h"
#include "TGraphicsWindowSteps.h"
#include "TW_FakeQVNode.h"

#include "editor/ui/TDlg_TWProp.h"
#include "foundation/model/TW_StringList.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/TBorlexStringList.h"
#include "graphics/documents/document/TW_Graphic.h"
#include "graphics/documents/document/TW_MObjectFrameElevation.h"
#include "graphics/documents/document/TW_MultiObjectFrame.h"
#include "graphics/documents/quickview/TW_GraphicQVClass.h"
#include "graphics/documents/quickview/TW_GraphicQVClasses.h"
#include "graphics/documents/quickview/TW_QVC_MFrameStartElevation.h"
#include "graphics/documents/quickview/TW_QVConfigs.h"
#include "graphics/documents/ui/dialogs/TWRF_EditReal.h"
#include "graphics/elements/groups/TW_GraphicObjects.h"
#include "graphicswindow/quickview/TQVConfig.h"
#include "graphicswindow/quickview/TQVLayout.h"
#include "graphicswindow/quickview/TQVTree.h"
#include "graphicswindow/ui/TGRF_MAIN.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace QuickViewStartElevationDetail {

// The quick view over a folder with the layout "Aligned": a multi-object frame aligned to the
// user's start elevation of 100 m that offers the start-elevation quick setting.
class QuickViewStartElevation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The quick-view layouts are dropped both here and in TearDown, so neither an earlier
        // test's entries nor this one's carry over.
        DoneQVLayouts();
        // LoadInThreads is a static that other tests share. std::exchange switches it off and
        // hands back the old value, which TearDown puts back.
        FLoadInThreads = std::exchange(TWClass_QVLayout::LoadInThreads, false);
        Driver.Start();
        // The folder lies below the driver's own folder, so Driver.Start() has to come first.
        Folder = Driver.Folder() + u"Layouts/"_s;
        auto layout = QVTestLayouts::Layout(u"Aligned"_s);
        auto* frame = layout->GraphicObjects()->AddClassToCollection<TWClass_MObjectFrame>();
        frame->SetElementPosition(200, 200, 1500, 1000);
        // Both switches are set along with the value: the frame aligns to an elevation, and that
        // elevation is the user's own. The 100 set here is what the tests expect to see in the
        // dialog and after Cancel.
        frame->FrameElevation()->SetAlignElevation(true);
        frame->FrameElevation()->SetUserStartElevation(true);
        frame->FrameElevation()->SetStartElevation(100);
        layout->QVClasses()->AddQVClass(TWClass_QVC_MFrameStartElevation::ClassNumber);
        QVTestLayouts::SaveLayout(Folder + u"Dummy.WLO"_s, u"Dummy"_s, 1);
        layout->SaveToFile(Folder + u"Aligned.WLO"_s);
        // The configuration object lives only until the end of SetUp. What reaches the quick view
        // is what REGSave writes: no layout lists and one layout folder, the one holding the two
        // saved layouts.
        auto config = TW_Borlex::CreateRoot<TWClass_QVLayoutsConfig>();
        config->LayoutLists()->SetItems(TBorlexStringList());
        TBorlexStringList folders;
        folders.Add(Folder);
        config->LayoutFolders()->SetItems(folders);
        config->REGSave(QVLConfigRegOption::CRG_FullSave);
        // The number is padded with zeros to four digits, so the two objects are PRJ0010001 named
        // "B 1" and PRJ0010002 named "B 2".
        for (int i = 1; i <= 2; ++i)
            Node.Objects.append({u"PRJ001%1"_s.arg(i, 4, 10, QChar(u'0')), u"B %1"_s.arg(i)});
        // The resolver ignores the element it is asked about and hands out the address of the
        // fixture's own Node. It must therefore be replaced again before the fixture goes away,
        // which TearDown does with the resolver kept here.
        FPreviousResolver = IBorlexQVNode::InstallResolver([this](const TWOM_Elementar*) { return &Node; });
    }
    void TearDown() override
    {
        // The driver stops while the fake node is still installed, so a node asked for during the
        // stop still comes from this fixture. The resolver and the thread switch go back
        // afterwards.
        Driver.Stop();
        IBorlexQVNode::InstallResolver(FPreviousResolver);
        DoneQVLayouts();
        TWClass_QVLayout::LoadInThreads = FLoadInThreads;
    }
    // The layout shown in the quick view from the main window.
    TGRF_MAIN& ShowLayout() { return Steps.OpenQuickViewLayout(u"Aligned"_s); }
    // Gives the live frame in the shown layout, not a copy, so a test sees a dialog's edits
    // through it at once. The result is null when no layout is current, when its graphic is not
    // there, or when the first element is no multi-object frame. SetUp's frame is expected at
    // index 0.
    TWClass_MObjectFrame* FrameOf(TGRF_MAIN& window) const
    {
        TWClass_QVLayout* entry = window.CurrentQVLayout();
        TWClass_Graphic* graphic = entry ? entry->WGraphic() : nullptr;
        return graphic ? dynamic_cast<TWClass_MObjectFrame*>(graphic->GraphicObjects()->ElementAt(0))
                       : nullptr;
    }
    // In the open dialog: the start-elevation page picked, its field entered with a click, the
    // text typed into the number dialog that opens and confirmed with Return.
    void EnterStartElevation(TDlg_TWProp& dialog, const QString& typed)
    {
        ASSERT_NE(Steps.PickDialogPage(dialog, LocalizedString(4241)), nullptr);
        auto* edit = dynamic_cast<TBorlexSpinEdit*>(Steps.DialogControl(dialog, u"EDStart"_s));
        ASSERT_NE(edit, nullptr);
        // The field shows two decimals, so the 100 from SetUp reads "100.00". This also proves
        // that the page was filled from the frame before anything is typed.
        EXPECT_EQ(edit->Text(), u"100.00"_s) << "the frame's start elevation";
        EXPECT_FALSE(edit->toolTip().isEmpty());
        bool numberDialog = false;
        // The handler is registered before the click that opens the number dialog, because it has
        // to be waiting when the window appears. It takes the text by value and sets the flag
        // first, then types and confirms.
        Driver.OnWindow<TWRF_EditReal>([this, typed, &numberDialog](TWRF_EditReal& entry) {
            numberDialog = true;
            Driver.Type(entry.EDReal()->Editor(), typed);
            QTest::keyClick(entry.EDReal()->Editor(), Qt::Key_Return);
        });
        // The click goes to the inner line editor of the spin edit, since that is the widget the
        // user enters.
        QTest::mouseClick(edit->Editor(), Qt::LeftButton);
        ASSERT_TRUE(Driver.WaitFor([&numberDialog] { return numberDialog; })) << "the number dialog opened";
        // The flag is already set before the text is typed, so the wait above proves only that the
        // dialog opened. Settling lets the confirmed value arrive before the caller checks the
        // frame.
        Driver.Settle();
    }

    TBorlexWindowDriver Driver;
    // Steps is built from Driver, and members are initialised in the order of their declaration,
    // so Driver has to stay declared above it.
    TGraphicsWindowSteps Steps{Driver};
    QString Folder;
    TW_FakeQVNode Node;
    IBorlexQVNode::TResolver FPreviousResolver;
    bool FLoadInThreads = true;
};

} // namespace QuickViewStartElevationDetail

using namespace QuickViewStartElevationDetail;

TEST_F(QuickViewStartElevation, TheTypedStartElevationGoesToTheFrameAndOKKeepsItInTheLayout)
{
    TGRF_MAIN& window = ShowLayout();
    TWClass_MObjectFrame* frame = FrameOf(window);
    ASSERT_NE(frame, nullptr);
    TWClass_Graphic* graphic = window.CurrentQVLayout()->WGraphic();
    ASSERT_EQ(graphic->QVLiveSelectors()->Count(), 1) << "the frame handles the setting";

    // The lambda works on the open dialog. The checks inside it see the frame before OK is
    // clicked, those after the call see it once the dialog is finished.
    Steps.EditQuickSettings([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), LocalizedString(3605));
        EnterStartElevation(dialog, u"12.5"_s);
        EXPECT_EQ(frame->FrameElevation()->StartElevation(), 12.5) << "applied to the frame at once";
        // The method returns whether the frame has an elevation to align to and writes it to its
        // argument. Starting from 0 makes sure that the 12.5 comes from the call.
        double aligned = 0;
        EXPECT_TRUE(frame->DATA_FrameElevation(aligned));
        EXPECT_EQ(aligned, 12.5) << "the frame's elements align to it";
        EXPECT_TRUE(graphic->IsBadQVCGraph) << "the drawing is recalculated with the quick setting";
        Driver.Click(dialog.ButtonOK);
    });
    // OK must leave the same frame object in place. Otherwise the pointer fetched before the
    // dialog could not be used in the checks below.
    ASSERT_EQ(FrameOf(window), frame);
    EXPECT_EQ(frame->FrameElevation()->StartElevation(), 12.5);
    EXPECT_FALSE(graphic->IsBadQVCGraph) << "OK stored the layout";

    // The file is read into a second, independent graphic, so the checks below look at what was
    // written to disk and not at the layout in memory.
    auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
    stored->LoadFromFileExt(Folder + u"Aligned.WLO"_s, nullptr);
    const auto* storedFrame =
        dynamic_cast<const TWClass_MObjectFrame*>(stored->GraphicObjects()->ElementAt(0));
    ASSERT_NE(storedFrame, nullptr);
    EXPECT_EQ(storedFrame->FrameElevation()->StartElevation(), 12.5);
    ASSERT_EQ(stored->QVClasses()->Count(), 1);
    // SetUp adds the quick-setting class by its ClassNumber, and the file gives it back under the
    // ID 913. Storing the new value must neither lose nor double this entry.
    EXPECT_EQ(stored->QVClasses()->QVClass(0)->QVClassID(), 913);
}

TEST_F(QuickViewStartElevation, CancelGivesTheFrameItsStartElevationBack)
{
    TGRF_MAIN& window = ShowLayout();
    TWClass_MObjectFrame* frame = FrameOf(window);
    ASSERT_NE(frame, nullptr);
    Steps.EditQuickSettings([&](TDlg_TWProp& dialog) {
        EnterStartElevation(dialog, u"-40.25"_s);
        // The frame really has to hold -40.25 before Cancel is clicked. Without this check the 100
        // found later could simply mean that the typed value never arrived. The value also covers
        // a negative number with a fraction.
        EXPECT_EQ(frame->FrameElevation()->StartElevation(), -40.25);
        Driver.Click(dialog.ButtonCancel);
    });
    EXPECT_EQ(frame->FrameElevation()->StartElevation(), 100);
    // The live quick setting has a start elevation of its own besides the frame's, so Cancel has
    // to bring both back to 100.
    auto* setting = dynamic_cast<TWClass_QVC_MFrameStartElevation*>(
        window.CurrentQVLayout()->WGraphic()->QVLiveSelectors()->Selector(0));
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->StartElevation(), 100);
    auto stored = TW_Borlex::CreateRoot<TWClass_Graphic>();
    stored->LoadFromFileExt(Folder + u"Aligned.WLO"_s, nullptr);
    const auto* storedFrame =
        dynamic_cast<const TWClass_MObjectFrame*>(stored->GraphicObjects()->ElementAt(0));
    ASSERT_NE(storedFrame, nullptr);
    EXPECT_EQ(storedFrame->FrameElevation()->StartElevation(), 100) << "nothing was stored";
}
