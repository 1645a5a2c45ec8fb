/*
 * Checks how command windows handle help keys, bind tree nodes, come to front and go away, using a
 * form subclass whose hooks only count their calls. The tests create forms through
 * CreateBorlexForm, feed them nodes or key events and read back counters, help topics and private
 * messages. Part of the state is process-wide: the two hooks, the installed command area and the
 * remembered front window, so a test that changes it resets it at its end. Messages are looked at
 * only after events have been processed.
 */
#include "commands/TW_BorlexMessages.h"
#include "commands/TW_OpenMethods.h"
#include "foundation/util/TW_SystemUtils.h"
#include "gui/TBorlexCommandArea.h"
#include "gui/TBorlexMethodForm.h"
#include "gui/TBorlexPanel.h"
#include "gui/TBorlexToolDlg.h"
#include "shell/objectmanager/TWOM_Elementar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace BaseFormsTestDetail {

// A command window that counts its hooks and accepts every node.
class TCountingMethodForm : public TBorlexMethodForm
{
public:
    int Loads = 0;
    int Clears = 0;
    int Dones = 0;
    bool Accept = true;
    int32_t HelpId = -1;
    bool AcceptWOMClass() override { return Accept; }
    void LoadWOMClass() override { ++Loads; }
    void ClearMethod() override { ++Clears; }
    void DoneMethod() override { ++Dones; }
    int32_t GetHelpID() const override { return HelpId; }
};

// The caller owns the node. TreeViewChange gets only the raw pointer, so the tests keep a node
// alive longer than the forms they bind to it.
std::unique_ptr<TWOM_Elementar> Node()
{
    return TW_Borlex::CreateRoot<TWOM_Elementar>();
}

// Collects the private messages and help topics for the lifetime of the object.
class TShellHooksScope
{
public:
    // Both hooks capture this, so the object must not move while they are installed; that is why
    // copying is deleted. Each setter returns the hook that was active before.
    TShellHooksScope()
    {
        FOldMessage =
            SetBorlexMessageHook([this](const TBorlexMessage& message) { Messages.push_back(message); });
        FOldHelp = SetShowHelpTopicHook([this](int32_t helpId) { HelpTopics.push_back(helpId); });
    }
    // Restores the previous hooks, not empty ones, so scopes can nest as long as they end in
    // reverse order.
    ~TShellHooksScope()
    {
        SetBorlexMessageHook(FOldMessage);
        SetShowHelpTopicHook(FOldHelp);
    }
    TShellHooksScope(const TShellHooksScope&) = delete;
    TShellHooksScope& operator=(const TShellHooksScope&) = delete;
    std::vector<TBorlexMessage> Messages;
    std::vector<int32_t> HelpTopics;

private:
    TBorlexMessageHook FOldMessage;
    TShowHelpTopicHook FOldHelp;
};

// sendEvent delivers at once and straight to the target, so the effect of the key can be checked
// on the next line.
void PressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

} // namespace BaseFormsTestDetail

using namespace BaseFormsTestDetail;

// F1 reaches the form from a focused child; topic 56 without an own topic; Alt+F1 asks the main
// window for the help window; Ctrl+F1 is left alone.
TEST(BaseForms, F1OpensTheHelpTopic)
{
    TShellHooksScope hooks;
    std::unique_ptr<TCountingMethodForm> form(CreateBorlexForm<TCountingMethodForm>());
    auto* edit = new QLineEdit(form.get());
    form->show();
    edit->setFocus();
    // The line edit has no use for F1, so Qt offers the event to its parent, the form. HelpId is
    // still -1 here, which leads to topic 56.
    PressKey(edit, Qt::Key_F1);
    form->HelpId = 812;
    PressKey(form.get(), Qt::Key_F1);
    PressKey(form.get(), Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(hooks.HelpTopics, (std::vector<int32_t>{56, 812}));
    PressKey(form.get(), Qt::Key_F1, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_EQ(hooks.Messages.size(), 1u);
    EXPECT_EQ(hooks.Messages[0].Code, bmc_ToggleHelpWindow);
    EXPECT_EQ(hooks.HelpTopics.size(), 2u);
}

// Modal, function and object-keeping windows keep their first node; a non-modal one follows.
TEST(BaseForms, ModalWindowKeepsItsNode)
{
    struct TCase
    {
        TMethodShowType ShowType;
        bool Rebinds;
    };
    // In the first three rows the second TreeViewChange must return false and leave the first node
    // bound.
    const TCase cases[] = {
        {CWS_Modal, false}, {CWS_Function, false}, {CWS_NoModalObj, false}, {CWS_NoModal, true}};
    auto first = Node();
    auto second = Node();
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.ShowType));
        std::unique_ptr<TCountingMethodForm> form(CreateBorlexForm<TCountingMethodForm>());
        form->MShowType = c.ShowType;
        EXPECT_TRUE(form->TreeViewChange(first.get()));
        EXPECT_EQ(form->TreeViewChange(second.get()), c.Rebinds);
        EXPECT_EQ(form->WOMClass(), c.Rebinds ? second.get() : first.get());
        EXPECT_TRUE(form->HandleThisWOMClass(form->WOMClass()));
        EXPECT_FALSE(form->IsNodeChanging());
    }
}

// A refused node clears the window; an exception while loading clears it and passes on.
TEST(BaseForms, RefusedOrFailingNodeClearsTheWindow)
{
    struct TThrowingForm : TCountingMethodForm
    {
        void LoadWOMClass() override { throw std::runtime_error("load"); }
    };
    auto node = Node();
    std::unique_ptr<TCountingMethodForm> refusing(CreateBorlexForm<TCountingMethodForm>());
    refusing->Accept = false;
    EXPECT_FALSE(refusing->TreeViewChange(node.get()));
    EXPECT_EQ(refusing->Clears, 1);

    std::unique_ptr<TThrowingForm> throwing(CreateBorlexForm<TThrowingForm>());
    // Visible, so that TreeViewChange loads the node at once. A hidden non-modal window would put
    // the load off and nothing would throw here.
    throwing->show();
    EXPECT_THROW(throwing->TreeViewChange(node.get()), std::runtime_error);
    EXPECT_EQ(throwing->Clears, 1);
    // The flag has to fall on the exception path too, not just after a successful load.
    EXPECT_FALSE(throwing->IsNodeChanging());
}

// A hidden non-modal window loads a node bound meanwhile only when it comes to front, once; it is
// remembered as the front window and highlighted in the bar.
TEST(BaseForms, HiddenWindowLoadsItsNodeWhenBroughtToFront)
{
    TShellHooksScope hooks;
    TBorlexCommandArea area;
    area.resize(800, 600);
    TBorlexCommandArea::Install(&area);
    area.show();
    auto node = Node();
    auto* form = CreateBorlexForm<TCountingMethodForm>();
    form->MIdent = CWT_BorlexMethodTemplateNoModal;
    form->MShowType = CWS_NoModal;
    form->MPositionType = MPS_All;
    EXPECT_TRUE(form->TreeViewChange(node.get()));
    // The node is accepted, yet nothing is loaded while the form is hidden.
    EXPECT_EQ(form->Loads, 0);
    EXPECT_TRUE(form->HandleWOMObjectOnBringToFront());
    form->BringMeToFront();
    // The repeated call must neither load again nor send a second highlight message; both counts
    // below stay at 1.
    form->BringMeToFront();
    EXPECT_EQ(form->Loads, 1);
    EXPECT_EQ(ContainerMethodForm(), form);
    EXPECT_EQ(form->geometry(), area.rect());
    EXPECT_EQ(RememberedFrontMethod(), CWT_BorlexMethodTemplateNoModal);
    QApplication::processEvents();
    ASSERT_EQ(hooks.Messages.size(), 1u);
    EXPECT_EQ(hooks.Messages[0].Code, bmc_HighlightMethod);
    EXPECT_EQ(hooks.Messages[0].Param, CWT_BorlexMethodTemplateNoModal);
    // Visible now: a further node loads at once.
    EXPECT_TRUE(form->TreeViewChange(node.get()));
    EXPECT_EQ(form->Loads, 2);
    FreeMethodForm(form);
    EXPECT_EQ(ContainerMethodForm(), nullptr);
    SetRememberedFrontMethod(CWT_Unknown);
    // The area lives on this test's stack, so it is uninstalled before it is destroyed.
    TBorlexCommandArea::Install(nullptr);
}

// The probe's override writes to a counter outside the form, so the call can still be seen once
// the form is gone. It must come while the derived object exists: a virtual call from the base
// destructor would not reach the override and would leave the counter at 0.
TEST(BaseForms, DoneMethodRunsOnceBeforeTheWindowGoes)
{
    auto* form = CreateBorlexForm<TCountingMethodForm>();
    int dones = 0;
    struct TProbe : TCountingMethodForm
    {
        int* Counter = nullptr;
        void DoneMethod() override { ++*Counter; }
    };
    auto* probe = CreateBorlexForm<TProbe>();
    probe->Counter = &dones;
    probe->deleteLater();
    // deleteLater only posts an event; sending just that type deletes the probe here without
    // running an event loop.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dones, 1);
    form->RunDoneMethod();
    EXPECT_EQ(form->Dones, 1);
    FreeMethodForm(form);
}

// The margin of 30 applies on all four sides, so each dimension shrinks by 60: 1920 - 60 = 1860
// and 1080 - 60 = 1020.
TEST(BaseForms, ShowNearFullScreenLeavesThirtyPixels)
{
    EXPECT_EQ(TBorlexSubForm::NearFullScreenRect(QRect(0, 0, 1920, 1080)), QRect(30, 30, 1860, 1020));
}

// A panel owned by a frame that is not the form's last child is found depth first.
TEST(BaseForms, FindPanelSearchesDepthFirst)
{
    TBorlexSubForm form;
    // PNInner is a grandchild of the form, so a search through direct children alone would miss
    // it.
    auto* frame = new QWidget(&form);
    auto* panel = new TBorlexPanel(frame);
    panel->setObjectName(u"PNInner"_s);
    auto* last = new TBorlexPanel(&form);
    last->setObjectName(u"PNLast"_s);
    EXPECT_EQ(form.FindPanel(u"PNInner"_s), panel);
    EXPECT_EQ(form.FindPanel(u"PNLast"_s), last);
    EXPECT_EQ(form.FindPanel(u"PNNone"_s), nullptr);
}

// ShowMe only undoes an earlier HideMe. ParentFormVisible follows the pair: false after HideMe,
// true again after ShowMe.
TEST(BaseForms, ToolWindowComesBackOnlyAfterHideMe)
{
    std::unique_ptr<TBorlexToolDlg> tool(CreateBorlexForm<TBorlexToolDlg>());
    tool->ShowMe();
    EXPECT_FALSE(tool->isVisible()) << "never hidden by HideMe: nothing happens";
    tool->show();
    tool->HideMe();
    EXPECT_FALSE(tool->isVisible());
    EXPECT_FALSE(tool->ParentFormVisible());
    tool->ShowMe();
    EXPECT_TRUE(tool->isVisible());
    EXPECT_TRUE(tool->ParentFormVisible());
}
