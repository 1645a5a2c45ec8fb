// The property dialog and panel over the running program's main window: which buttons the edit
// options leave, when the object gets its copy back, the confirmation of a cancel, the design size
// and the preview.
#include "MessageDialogRecorder.h"
#include "TBorlexWindowDriver.h"

#include "editor/ui/TBorlexClassEditPanel.h"
#include "editor/ui/TDlg_TWClassFrame.h"
#include "editor/ui/TDlg_TWProp.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "gui/TBorlexButton.h"
#include "gui/TBorlexCaptionPanel.h"
#include "gui/TBorlexEdit.h"
#include "gui/TBorlexFrameClasses.h"
#include "gui/TBorlexFrameHandler.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexTreeView.h"
#include "gui/TW3PropertyBinders.h"
#include "gui/TW3PropertyFrame.h"
#include "shell/ui/mainwindow/TBorlexOM.h"

#include <QPainter>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace PropertyDialogTestDetail {

// An object with a name (1); the help topic is the test's.
class TPropTestItem : public TW_Borlex
{
    // Belongs together with the BORLEX_CLASS_IMPL after the class, which names the base class
    // again.
    BORLEX_CLASS(TPropTestItem)
    void InitProperties() override
    {
        // The base class sets up its properties first. The number 1 is the link between object and
        // frame: the frame binds its edit to it and the tests read the name by it.
        TW_Borlex::InitProperties();
        InitProperty<TW_PropertyString>(1);
    }
    // The dialog shows this as its title when the tests open it: the name "first" gives "Item
    // first".
    QString GetUserClassName() const override { return u"Item "_s + GetPVString(1); }

public:
    void SetHelp(int32_t id) { FHelpClassID = id; }
};
BORLEX_CLASS_IMPL(TPropTestItem, TW_Borlex)

// The same with a preview.
class TPropTestPreviewItem : public TPropTestItem
{
    BORLEX_CLASS(TPropTestPreviewItem)
    bool HasClassEditPreview() const override { return true; }
    // Fills the rectangle except for a margin of two pixels on each side, so 100 by 50 leaves 96
    // by 46 in red.
    void DrawClassEditPreview(QPainter& painter, const QRect& rect, int32_t) override
    {
        painter.fillRect(rect.adjusted(2, 2, -2, -2), Qt::red);
    }
};
BORLEX_CLASS_IMPL(TPropTestPreviewItem, TPropTestItem)

// The name in an edit; the name "fail" makes connecting the frame fail after it changed the name.
class TPropTestFrame : public TW3PropertyFrame
{
public:
    explicit TPropTestFrame(QWidget* owner) : TW3PropertyFrame(owner)
    {
        SetDesignSize(200, 40);
        EDName = new TBorlexEdit(FindFramePanel());
        EDName->setObjectName(u"EDName"_s);
        EDName->setGeometry(4, 4, 150, 21);
        // The binding writes the trimmed text to property 1 while the user types, so the object
        // changes before any button is pressed.
        BindText(this, EDName, 1, btr_Trim, 202);
    }
    void SetupEdits() override
    {
        // A frame without an object does nothing here. The name is changed before the throw on
        // purpose: otherwise a restored object could not be told from one that was never touched.
        if (GetPropertyClassObject() && GetPropertyClassObject()->GetPVString(1) == u"fail"_s) {
            GetPropertyClassObject()->SetPVString(1, u"half done"_s);
            throw EBorlexError::CreateStr(u"The frame failed."_s);
        }
    }
    TBorlexEdit* EDName;
};

// The frame registry with the test's frame; as it was afterwards.
class TFrameScope
{
public:
    // Takes a full copy of the shared registry before the two rows are added; the destructor puts
    // that copy back.
    TFrameScope() : FSaved(FrameClassRegistry())
    {
        FrameClassRegistry().RegisterClass<TPropTestItem, TPropTestFrame>();
        FrameClassRegistry().RegisterClass<TPropTestPreviewItem, TPropTestFrame>();
    }
    ~TFrameScope() { FrameClassRegistry() = FSaved; }
    // A copy would put the saved registry back a second time, at the end of its own life.
    TFrameScope(const TFrameScope&) = delete;
    TFrameScope& operator=(const TFrameScope&) = delete;

private:
    TBorlexFrameClasses FSaved;
};

class PropertyDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Start gives a reference to the main window; Main merely points to it and does not own
        // it.
        Main = &Driver.Start();
        Item = TW_Borlex::CreateRoot<TPropTestItem>();
        Item->SetPVString(1, u"first"_s);
    }
    // Returns true when the dialog ends with OK and false when it ends with Cancel. The -1
    // defaults stand for no size given. The call returns after the dialog has closed, so the steps
    // for the dialog must be handed to Driver.OnWindow beforehand.
    bool Execute(TPropertyEditOptions options, int width = -1, int height = -1, int panelWidth = -1)
    {
        return ExecuteClassPropertiesDialog(Item.get(), QString(), nullptr, QPoint(), ewpt_Ignore, options,
                                            width, height, panelWidth, {}, Main);
    }
    // The name edit of the frame shown.
    static TBorlexEdit* NameEdit(TDlg_TWProp& dialog)
    {
        // Takes the first active frame. The dynamic_cast gives null for a frame of another class.
        // EXPECT is used because ASSERT returns without a value and does not compile in a function
        // that returns one.
        const auto panels = dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames();
        auto* frame = panels.empty()
                          ? nullptr
                          : dynamic_cast<TPropTestFrame*>(TBorlexFrameHandler::FrameOf(panels.front()));
        EXPECT_NE(frame, nullptr);
        return frame ? frame->EDName : nullptr;
    }

    // Members are destroyed in reverse order: Item goes first, then the driver, and the registry
    // is put back last, when no window of this test needs its rows.
    TFrameScope Frames;
    TBorlexWindowDriver Driver;
    TBorlexOM* Main = nullptr;
    std::unique_ptr<TPropTestItem> Item;
};

} // namespace PropertyDialogTestDetail

using namespace PropertyDialogTestDetail;

TEST_F(PropertyDialog, OKKeepsTheChangesAndCancelRestores)
{
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.windowTitle(), u"Item first"_s);
        Driver.Type(NameEdit(dialog), u"second"_s);
        // The dialog is still open and the object already has the new name. OK therefore has
        // nothing to write; it just keeps what is there.
        EXPECT_EQ(Item->GetPVString(1), u"second"_s);
        Driver.Click(dialog.ButtonOK);
    });
    EXPECT_TRUE(Execute({}));
    EXPECT_EQ(Item->GetPVString(1), u"second"_s);
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        Driver.Type(NameEdit(dialog), u"third"_s);
        Driver.Click(dialog.ButtonCancel);
    });
    EXPECT_FALSE(Execute({}));
    // Cancel goes back to the state at the opening of this dialog, which is "second", and not to
    // the "first" of SetUp.
    EXPECT_EQ(Item->GetPVString(1), u"second"_s);
    // The expectations inside the steps count only if the steps ran; this catches a dialog that
    // never appeared.
    Driver.ExpectAllWindowsSeen();
}

TEST_F(PropertyDialog, TheButtonsTheOptionsLeave)
{
    struct TCase
    {
        TPropertyEditOptions Options;
        bool OK;
        QString OKText;
        QString CancelText;
    };
    // OK is hidden by tprop_ShowDisabled and by trpop_EditWithoutBackup, but trpop_QuickSettings
    // brings it back for the first of them. Whenever OK is hidden, Cancel has text 2730 instead of
    // 1652. The save option changes the text of OK from 1651 to 1374, even when the button is
    // hidden.
    const TCase cases[] = {
        {{}, true, LocalizedString(1651), LocalizedString(1652)},
        {tprop_ShowDisabled, false, LocalizedString(1651), LocalizedString(2730)},
        {TPropertyEditOptions(tprop_ShowDisabled) | trpop_QuickSettings, true, LocalizedString(1651),
         LocalizedString(1652)},
        {tprop_ShowSaveButton, true, LocalizedString(1374), LocalizedString(1652)},
        {TPropertyEditOptions(tprop_ShowSaveButton) | trpop_EditWithoutBackup, false, LocalizedString(1374),
         LocalizedString(2730)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Options));
        Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
            // isHidden asks for the button's own state, so the answer does not depend on whether
            // its parent is on the screen.
            EXPECT_EQ(!dialog.ButtonOK->isHidden(), c.OK);
            EXPECT_EQ(dialog.ButtonOK->text(), c.OKText);
            EXPECT_EQ(dialog.ButtonCancel->text(), c.CancelText);
            EXPECT_EQ(dialog.ClassEditPanel()->FrameHandler().ShowDisabled,
                      c.Options.testFlag(tprop_ShowDisabled));
            // No help topic: no Help button.
            EXPECT_TRUE(dialog.ButtonHelp->isHidden());
            // Each case ends with Cancel and types nothing, so one Item serves all of them.
            Driver.Click(dialog.ButtonCancel);
        });
        EXPECT_FALSE(Execute(c.Options));
        Driver.ExpectAllWindowsSeen();
    }
    // With a help topic Help shows, in OK's place when OK is hidden.
    Item->SetHelp(77);
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_FALSE(dialog.ButtonHelp->isHidden());
        // Being left of Cancel is all that is checked, not an exact position.
        EXPECT_LT(dialog.ButtonHelp->x(), dialog.ButtonCancel->x());
        Driver.Click(dialog.ButtonCancel);
    });
    Execute(tprop_ShowDisabled);
    Driver.ExpectAllWindowsSeen();
}

TEST_F(PropertyDialog, EditingWithoutBackupKeepsEveryChange)
{
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        Driver.Type(NameEdit(dialog), u"live"_s);
        Driver.Click(dialog.ButtonCancel);
    });
    // The result tells how the dialog was closed, not whether the object changed: it is false here
    // although "live" stays.
    EXPECT_FALSE(Execute(trpop_EditWithoutBackup));
    Driver.ExpectAllWindowsSeen();
    EXPECT_EQ(Item->GetPVString(1), u"live"_s);
}

TEST_F(PropertyDialog, ACancelAfterChangesAsksFirst)
{
    // Answers No to each question until a step sets another answer.
    TMessageDialogRecorder messages(mrNo);
    // Unchanged: no question.
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) { Driver.Click(dialog.ButtonCancel); });
    EXPECT_FALSE(Execute(trpop_ConfirmAbort));
    Driver.ExpectAllWindowsSeen();
    EXPECT_TRUE(messages.Requests.empty());
    // Changed: No keeps the dialog open, Yes leaves it and restores the object.
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        Driver.Type(NameEdit(dialog), u"changed"_s);
        Driver.Click(dialog.ButtonCancel);
        EXPECT_TRUE(dialog.isVisible());
        ASSERT_EQ(messages.Texts(), QStringList{LocalizedString(8318)});
        // Changed between the two clicks of the same step, so the first Cancel gets No and the
        // second gets Yes.
        messages.Answer = mrYes;
        Driver.Click(dialog.ButtonCancel);
    });
    EXPECT_FALSE(Execute(trpop_ConfirmAbort));
    Driver.ExpectAllWindowsSeen();
    // One question for each Cancel after the change; the unchanged run before added none.
    EXPECT_EQ(messages.Requests.size(), 2u);
    EXPECT_EQ(Item->GetPVString(1), u"first"_s);
}

TEST_F(PropertyDialog, AnErrorInAFrameRestoresTheObjectAndPassesOn)
{
    Item->SetPVString(1, u"fail"_s);
    // The frame throws while it is being filled, before a user could act, so no step is given to
    // the driver.
    EXPECT_THROW(Execute({}), EBorlexError);
    // The name went from "fail" to "half done" and back. The second run depends on this: with any
    // other name the frame would not throw again.
    EXPECT_EQ(Item->GetPVString(1), u"fail"_s);
    // Without backup the half-done change stays.
    EXPECT_THROW(Execute(trpop_EditWithoutBackup), EBorlexError);
    EXPECT_EQ(Item->GetPVString(1), u"half done"_s);
}

TEST_F(PropertyDialog, TheDesignSizeAndAGivenOne)
{
    // Without given sizes the dialog opens at 553 by 436 with a property panel 290 wide. The item
    // has no preview, so that part stays hidden.
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.size(), QSize(553, 436));
        EXPECT_EQ(dialog.ClassEditPanel()->PropertyPanel()->width(), 290);
        EXPECT_FALSE(dialog.ClassEditPanel()->PreviewVisible());
        Driver.Click(dialog.ButtonCancel);
    });
    Execute({});
    Driver.OnWindow<TDlg_TWProp>([&](TDlg_TWProp& dialog) {
        EXPECT_EQ(dialog.size(), QSize(700, 500));
        EXPECT_EQ(dialog.ClassEditPanel()->PropertyPanel()->width(), 200);
        EXPECT_TRUE(dialog.TopPanel->isHidden());
        Driver.Click(dialog.ButtonCancel);
    });
    // The three numbers are the dialog's width and height and the width of the property panel, in
    // the order of the checks above.
    Execute(trpop_RemoveTopPanel, 700, 500, 200);
    Driver.ExpectAllWindowsSeen();
}

TEST(PropertyPanel, APreviewIsHalfAsHighAsTheTreePanel)
{
    // These tests do without the fixture and its main window, so they have to register the test
    // frames themselves.
    TFrameScope frames;
    auto item = TW_Borlex::CreateRoot<TPropTestPreviewItem>();
    TBorlexClassEditPanel panel;
    panel.resize(600, 400);
    panel.show();
    panel.InitLink({}, false);
    // An odd height shows the rounding: half of 301 is 150 in whole numbers. It has to be fixed
    // before the object is connected, because the preview gets its height then.
    panel.PropertyPanel()->setFixedHeight(301);
    panel.InitClassConnection(item.get());
    EXPECT_TRUE(panel.PreviewVisible());
    EXPECT_EQ(panel.PreviewPanel()->height(), 150);
    EXPECT_EQ(panel.FrameHandler().ClassEditPreview, panel.PreviewBox());
    // An object without a preview never shows it.
    auto other = TW_Borlex::CreateRoot<TPropTestItem>();
    TBorlexClassEditPanel plain;
    plain.InitLink({}, false);
    plain.InitClassConnection(other.get());
    EXPECT_FALSE(plain.PreviewVisible());
    // Nothing to expand on an empty tree.
    TBorlexClassEditPanel empty;
    empty.InitLink({}, false);
    // No object was connected, so the tree has no node; a null node must be accepted and select
    // nothing.
    empty.CheckExpandNode(nullptr);
    EXPECT_EQ(empty.PropertyTV()->currentItem(), nullptr);
}

TEST(PropertyPanel, TheClassFrameWindowEditsLive)
{
    TFrameScope frames;
    auto item = TW_Borlex::CreateRoot<TPropTestItem>();
    item->SetPVString(1, u"tool"_s);
    TDlg_TWClassFrame dialog;
    // The window is filled but never run as a dialog, so no driver is needed and the checks follow
    // directly.
    dialog.SetupEdits(item.get(), u"Search"_s, QPoint(), false, ewpt_Ignore, 700, 600);
    EXPECT_EQ(dialog.windowTitle(), u"Search"_s);
    EXPECT_EQ(dialog.size(), QSize(700, 600));
    // Without the bottom panel there is no OK or Cancel to wait for, which fits the live editing
    // checked at the end.
    EXPECT_TRUE(dialog.BottomPanel->isHidden());
    EXPECT_FALSE(dialog.ClassEditPanel()->ClassTreeVisible());
    EXPECT_TRUE(dialog.ButtonHelp->isHidden());
    const auto panels = dialog.ClassEditPanel()->FrameHandler().ActivePropertyFrames();
    // With the class tree hidden the user cannot switch frames, so exactly one has to be active.
    ASSERT_EQ(panels.size(), 1u);
    auto* frame = dynamic_cast<TPropTestFrame*>(TBorlexFrameHandler::FrameOf(panels.front()));
    ASSERT_NE(frame, nullptr);
    // Setting the text is enough for the object to change at once, with no button or confirmation
    // in between.
    frame->EDName->setText(u"changed"_s);
    EXPECT_EQ(item->GetPVString(1), u"changed"_s);
}
