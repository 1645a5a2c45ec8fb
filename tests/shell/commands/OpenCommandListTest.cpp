#include "CommandTestSupport.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/errors/TW_ApplicationException.h"
#include "foundation/util/TW_AutomationState.h"
#include "gui/commands/TMethodPlaceHolder.h"
#include "shell/objectmanager/TWOM_Hooks.h"

#include <QDropEvent>
#include <QMimeData>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

using namespace Qt::StringLiterals;

namespace OpenCommandListTestDetail {

constexpr TMethodIdent A = CWT_BorlexMethodTemplateNoModal;
constexpr TMethodIdent B = CWT_BorlexMethodTemplate;
constexpr TMethodIdent C = CWT_TestThird;

} // namespace OpenCommandListTestDetail

using namespace OpenCommandListTestDetail;

class OpenCommandList : public TCommandFixture
{
protected:
    // Opens the three test commands as non-modal windows, A, B, C in that order (C in front).
    void OpenThree()
    {
        for (TMethodIdent ident : {A, B, C})
            Register(ident, CWS_NoModal, MPS_All);
        for (TMethodIdent ident : {A, B, C})
            ASSERT_NE(Start(ident), nullptr);
    }
};

// Without command windows, the core list and the window side agree: every broadcast does
// nothing, every question allows, the counts are 0 and -1.
TEST(OpenCommandListWithoutWindows, EverythingAllowsAndCountsNothing)
{
    std::vector<TBorlexMessage> messages;
    const TBorlexMessageHook old =
        SetBorlexMessageHook([&messages](const TBorlexMessage& message) { messages.push_back(message); });
    TBorlexMethods core;
    TBorlexOpenMethods windows;
    auto node = TW_Borlex::CreateRoot<TWOM_Elementar>();
    for (TBorlexMethods* methods : std::initializer_list<TBorlexMethods*>{&core, &windows}) {
        SCOPED_TRACE(methods == &core ? "core" : "window side");
        methods->BeforeLanguageChanged();
        methods->AfterLanguageChanged();
        methods->LanguageChanged();
        methods->UnitSystemChanged();
        methods->WOMClassExpanded(node.get());
        methods->TreeViewChange(node.get());
        methods->TreeViewChangeException();
        methods->ObjDataChanged(A);
        methods->HandleObjDataChanged(A);
        methods->WOMClassRemove(node.get());
        methods->WOMClassDestroy(node.get());
        methods->ADCProjectDelete(u"DB"_s, u"1"_s);
        methods->DatabaseOpenEvent(u"DB"_s);
        methods->TryCloseAllBorlexMethods();
        methods->CloseAllBorlexMethods();
        TMethodIdent refusing = A;
        EXPECT_TRUE(methods->CanChangeNode(true, refusing));
        EXPECT_EQ(refusing, CWT_Unknown);
        bool allowClose = false;
        refusing = A;
        methods->AllowAllClosing(allowClose, refusing);
        EXPECT_TRUE(allowClose);
        EXPECT_EQ(refusing, CWT_Unknown);
        EXPECT_TRUE(methods->CheckAllowChange(true, true));
        EXPECT_TRUE(methods->CanLeaveNode());
        EXPECT_FALSE(methods->TryCloseBorlexMethod(A, false));
        EXPECT_EQ(methods->ActiveMethodCount(), 0);
        EXPECT_EQ(methods->CurrentActiveNoModalMethodIndex(), -1);
        EXPECT_EQ(methods->CountHandleOfThisWOMClass(node.get()), 0);
        EXPECT_EQ(methods->FindMethodForm(A), nullptr);
        EXPECT_TRUE(methods->ADCCanDatabaseClose(u"DB"_s));
        EXPECT_FALSE(methods->ADCUsedInMethod(u"DB"_s, 1));
        EXPECT_TRUE(methods->CrossSection_CanShowMethod());
        EXPECT_TRUE(methods->ActiveScreenMethods.empty());
    }
    QApplication::sendPostedEvents();
    EXPECT_TRUE(messages.empty());
    SetBorlexMessageHook(old);
}

// One window: no position to step from; two: the visible one's position in screen order.
TEST_F(OpenCommandList, CountsFollowTheOpenWindows)
{
    Register(A, CWS_NoModal, MPS_All);
    Register(B, CWS_NoModal, MPS_All);
    auto node = Node();
    Start(A, node.get());
    EXPECT_EQ(BorlexMethods().ActiveMethodCount(), 1);
    EXPECT_EQ(BorlexMethods().CurrentActiveNoModalMethodIndex(), -1);
    Start(B, node.get());
    EXPECT_EQ(BorlexMethods().ActiveMethodCount(), 2);
    EXPECT_EQ(BorlexMethods().CurrentActiveNoModalMethodIndex(), 1);
    EXPECT_EQ(BorlexMethods().CountHandleOfThisWOMClass(node.get()), 2);
    EXPECT_TRUE(BorlexMethods().MethodHandleWOMClass(A, node.get()));
    BorlexMethods().BringChildToFront(A);
    EXPECT_EQ(BorlexMethods().CurrentActiveNoModalMethodIndex(), 0);
}

// A window that refuses the node change stops it before any window saves, is named, and comes to
// the front through the start code it posts.
TEST_F(OpenCommandList, RefusingWindowBlocksTheTreeChangeAndComesToFront)
{
    Register(A, CWS_NoModal, MPS_All);
    Register(B, CWS_NoModal, MPS_All);
    TTestMethodForm* a = Start(A);
    a->AllowNodeChange = false;
    TTestMethodForm* b = Start(B);
    ASSERT_EQ(Front(), b);
    Messages.clear();

    TMethodIdent refusing = CWT_Unknown;
    EXPECT_FALSE(BorlexMethods().CanChangeNode(true, refusing));
    EXPECT_EQ(refusing, A);
    EXPECT_FALSE(BorlexMethods().CheckAllowChange(true, true));
    EXPECT_EQ(a->Updates + a->Saves + a->Removes + b->Updates + b->Saves + b->Removes, 0);
    QApplication::sendPostedEvents();
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages[0].Code, bmc_StartMethod);
    EXPECT_EQ(Messages[0].Param, A);
    EXPECT_EQ(Front(), a);

    // Once it agrees, every window puts its edits into its object, stores and releases them.
    a->AllowNodeChange = true;
    EXPECT_TRUE(BorlexMethods().CheckAllowChange(true, true));
    for (TTestMethodForm* form : {a, b}) {
        EXPECT_EQ(form->Updates, 1);
        EXPECT_EQ(form->Saves, 1);
        EXPECT_EQ(form->Removes, 1);
    }
    // No change while the main window is in the middle of one.
    BorlexMethods().WOMInNodeChange = true;
    EXPECT_FALSE(BorlexMethods().CheckAllowChange(false, false));
    BorlexMethods().WOMInNodeChange = false;
}

// The window shown after the front one closes: the one that was in front before it, else its
// right-hand neighbour in the bar of open commands, else its left-hand one, else the placeholder.
TEST_F(OpenCommandList, NextWindowInFrontAfterClosing)
{
    struct TCase
    {
        const char* Name;
        // Before closing: windows closed quietly, then windows brought to the front, in order.
        std::vector<TMethodIdent> ClosedBefore;
        std::vector<TMethodIdent> ToFront;
        TMethodIdent Closing;
        // CWT_Unknown: the placeholder.
        TMethodIdent Expected;
    };
    const TCase cases[] = {
        {"the window in front before", {}, {}, C, B},
        {"the right-hand neighbour", {}, {B}, B, C},
        {"the left-hand neighbour of the last", {}, {A, C}, C, B},
        {"the window in front before is gone", {B}, {}, C, A},
        {"the placeholder after the last window", {A, B}, {}, C, CWT_Unknown},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FWindows->OpenMethods().CloseAllBorlexMethods();
        UnRegisterMethodClasses();
        SetRememberedFrontMethod(CWT_Unknown);
        OpenThree();
        for (TMethodIdent ident : c.ClosedBefore)
            EXPECT_TRUE(BorlexMethods().TryCloseBorlexMethod(ident, true));
        for (TMethodIdent ident : c.ToFront)
            BorlexMethods().BringChildToFront(ident);
        QApplication::sendPostedEvents();
        ASSERT_EQ(Window(c.Closing), Front());

        EXPECT_TRUE(BorlexMethods().TryCloseBorlexMethod(c.Closing, false));
        QApplication::sendPostedEvents();
        EXPECT_EQ(Window(c.Closing), nullptr);
        EXPECT_EQ(RememberedFrontMethod(), c.Expected);
        if (c.Expected == CWT_Unknown) {
            EXPECT_EQ(Front(), nullptr);
            EXPECT_NE(dynamic_cast<TMethodPlaceHolder*>(FArea.FrontForm()), nullptr);
        } else {
            ASSERT_NE(Window(c.Expected), nullptr);
            EXPECT_EQ(Front(), Window(c.Expected));
        }
    }
}

// "Close all": nothing closes when the visible window refuses; otherwise every window that
// agrees closes and the refusing ones stay.
TEST_F(OpenCommandList, CloseAllStopsWhenTheVisibleWindowRefuses)
{
    struct TCase
    {
        const char* Name;
        std::vector<TMethodIdent> Refusing;
        std::vector<TMethodIdent> Left;
    };
    const TCase cases[] = {
        {"all agree", {}, {}},
        {"the visible one refuses", {C}, {A, B, C}},
        {"a hidden one refuses", {B}, {B}},
        {"two hidden ones refuse", {A, B}, {A, B}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FWindows->OpenMethods().CloseAllBorlexMethods();
        UnRegisterMethodClasses();
        OpenThree();
        for (TMethodIdent ident : c.Refusing)
            Window(ident)->AllowDestroy = false;
        BorlexMethods().TryCloseAllBorlexMethods();
        QApplication::sendPostedEvents();
        std::vector<TMethodIdent> left;
        for (TMethodIdent ident : {A, B, C}) {
            if (Window(ident))
                left.push_back(ident);
        }
        EXPECT_EQ(left, c.Left);
        if (c.Left.empty()) {
            EXPECT_NE(dynamic_cast<TMethodPlaceHolder*>(FArea.FrontForm()), nullptr);
        }
    }
}

// Changed object data reaches every other window with the sender; a targeted notice has none.
TEST_F(OpenCommandList, ObjectDataChangesReachTheOtherWindows)
{
    OpenThree();
    BorlexMethods().ObjDataChanged(B);
    BorlexMethods().HandleObjDataChanged(A);
    EXPECT_EQ(Window(A)->DataChanges, (std::vector<TMethodIdent>{B, CWT_Unknown}));
    EXPECT_TRUE(Window(B)->DataChanges.empty());
    EXPECT_EQ(Window(C)->DataChanges, (std::vector<TMethodIdent>{B}));
}

// A node being freed is let go by every window bound to it before it is gone; the windows made
// for that node alone are asked to close afterwards.
TEST_F(OpenCommandList, FreedNodeIsReleasedByEveryWindow)
{
    Register(A, CWS_NoModal, MPS_All);
    auto node = Node();
    auto other = Node();
    TTestMethodForm* follower = Start(A, node.get());
    std::unique_ptr<TTestMethodForm> group(CreateBorlexForm<TTestMethodForm>());
    group->MIdent = CWT_BuildLocGroup;
    group->MShowType = CWS_NoModalObj;
    group->TreeViewChange(node.get());
    std::unique_ptr<TTestMethodForm> unrelated(CreateBorlexForm<TTestMethodForm>());
    unrelated->MIdent = CWT_ProjectAddObj;
    unrelated->MShowType = CWS_NoModalObj;
    unrelated->TreeViewChange(other.get());
    Messages.clear();

    node.reset();
    EXPECT_EQ(follower->WOMClass(), nullptr);
    EXPECT_EQ(group->WOMClass(), nullptr);
    EXPECT_EQ(unrelated->WOMClass(), other.get());
    EXPECT_EQ(follower->Removes, 1);
    EXPECT_EQ(unrelated->Removes, 0);
    EXPECT_TRUE(Messages.empty()) << "the close is posted, not run inside the node's destructor";
    QApplication::sendPostedEvents();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Code, bmc_TryCloseMethod);
    EXPECT_EQ(Messages[0].Param, CWT_BuildLocGroup);
}

// An automation call names a command by its public number: only commands offered on the
// selected node are found; any other number raises 2469 and sets automation error 14.
TEST_F(OpenCommandList, CalledCommandMustBeOfferedOnTheNode)
{
    Register(A, CWS_NoModal).MethodVUID = 9001;
    Register(B, CWS_Modal).MethodVUID = 9002;
    TW3_Method offered;
    offered.MethodIdent = A;
    BorlexNodeMethodList().Clear();
    BorlexNodeMethodList().Append(offered);

    AutomationState().AutomationErrorValue = 0;
    const TW3_MethodReferenz* record = BorlexMethods().COM_CheckCalledMethodReferenz(9001);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->MethodIdent, A);
    EXPECT_EQ(AutomationState().AutomationErrorValue, 0);

    for (int32_t number : {9002, 4711, -1}) {
        SCOPED_TRACE(number);
        AutomationState().AutomationErrorValue = 0;
        try {
            BorlexMethods().COM_CheckCalledMethodReferenz(number);
            ADD_FAILURE() << "no exception";
        } catch (const EBorlexError& error) {
            EXPECT_EQ(error.WDError(), 2469);
            EXPECT_EQ(error.Message(), u"The method with the ID:%1 is not available."_s.arg(number));
        }
        EXPECT_EQ(AutomationState().AutomationErrorValue, 14);
    }
    BorlexNodeMethodList().Clear();
    AutomationState().AutomationErrorValue = 0;
}

// Plug-ins called by name: only those offered on the node, any case of the section name; the
// ones marked to start on expansion are listed in list order.
TEST_F(OpenCommandList, CalledPluginMustBeOfferedOnTheNode)
{
    struct TPlugin
    {
        QString Section;
        bool AutoStart;
        bool Offered;
    };
    const TPlugin plugins[] = {{u"Report"_s, true, true},
                               {u"Export"_s, false, true},
                               {u"Hidden"_s, true, false},
                               {u"Later"_s, true, true}};
    BorlexNodeMethodList().Clear();
    for (const TPlugin& p : plugins) {
        auto plugin = std::make_unique<TW3_PluginReferenz>();
        plugin->SectionName = p.Section;
        plugin->ExecuteAfterExpanding = p.AutoStart;
        TW3_MethodReferenz* record = BorlexMethodReferenzes().AddPlugin(std::move(plugin));
        if (p.Offered) {
            TW3_Method method;
            method.MethodIdent = CWT_ExecutePIFunc;
            method.GlobalMethodIndex = static_cast<int32_t>(BorlexMethodReferenzes().IndexOf(record));
            BorlexNodeMethodList().Append(method);
        }
    }
    const TW3_MethodReferenz* found = BorlexMethods().COM_CheckCalledPluginReferenz(u"EXPORT"_s);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->MethodPlugin->SectionName, u"Export"_s);
    for (const QString& name : {u"Hidden"_s, u"Nothing"_s, QString()}) {
        SCOPED_TRACE(name.toStdString());
        AutomationState().AutomationErrorValue = 0;
        try {
            BorlexMethods().COM_CheckCalledPluginReferenz(name);
            ADD_FAILURE() << "no exception";
        } catch (const EBorlexError& error) {
            EXPECT_EQ(error.WDError(), 5874);
            EXPECT_EQ(error.Message(), u"There is no plugin with the name: %1."_s.arg(name));
        }
        EXPECT_EQ(AutomationState().AutomationErrorValue, 14);
    }
    std::vector<int32_t> autoStart{99};
    BorlexMethods().GetAutoStartPlugins(autoStart);
    EXPECT_EQ(autoStart, (std::vector<int32_t>{99, 0, 3}));
    BorlexNodeMethodList().Clear();
    AutomationState().AutomationErrorValue = 0;
}

// After a window closed, a waiting start-up step is asked for; none without one.
TEST_F(OpenCommandList, ClosingRunsTheNextStartupStep)
{
    Register(A, CWS_NoModal);
    for (bool queued : {false, true}) {
        SCOPED_TRACE(queued);
        BorlexMethodHandler().StartupMethods().clear();
        if (queued)
            WOMOpenMethods().AddStartupMethod(bmc_StartMethod, A);
        Start(A);
        Messages.clear();
        EXPECT_TRUE(BorlexMethods().TryCloseBorlexMethod(A, false));
        QApplication::sendPostedEvents();
        const std::vector<uint16_t> closeOnly{bmc_CloseMethod};
        const std::vector<uint16_t> closeAndNext{bmc_CloseMethod, bmc_NextStartupMethod};
        EXPECT_EQ(Codes(), queued ? closeAndNext : closeOnly);
    }
    ASSERT_EQ(BorlexMethodHandler().StartupMethods().size(), 1u);
    EXPECT_EQ(BorlexMethodHandler().StartupMethods().front().MethodIdent, bmc_StartMethod);
    EXPECT_EQ(BorlexMethodHandler().StartupMethods().front().MethodParam, A);
    BorlexMethodHandler().StartupMethods().clear();
}

// A window whose saving fails refuses the node change; the error goes to the error dialog only
// when messages are asked for.
TEST_F(OpenCommandList, FailedSaveRefusesTheNodeChange)
{
    struct TFailingSave : TTestMethodForm
    {
        void SaveObjChanges() override { throw EBorlexError::CreateStr(u"disk full"_s); }
    };
    std::vector<QString> shown;
    const TApplicationExceptionHook old = SetApplicationExceptionHook(
        [&shown](const std::exception& e) { shown.push_back(QString::fromUtf8(e.what())); });
    std::unique_ptr<TFailingSave> form(CreateBorlexForm<TFailingSave>());
    form->MIdent = A;
    for (bool showMessage : {false, true}) {
        SCOPED_TRACE(showMessage);
        shown.clear();
        EXPECT_FALSE(BorlexMethods().CheckAllowChange(false, showMessage));
        EXPECT_EQ(shown.size(), showMessage ? 1u : 0u);
    }
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(shown[0].contains(u"disk full"_s));
    SetApplicationExceptionHook(old);
}

// A tree node dropped on the placeholder starts its default command through the main window;
// other drags are refused.
TEST_F(OpenCommandList, NodeDroppedOnThePlaceholderStartsItsDefaultCommand)
{
    Register(A, CWS_NoModal, MPS_All);
    auto withCommand = Node();
    withCommand->DefaultMethod = A;
    auto withoutCommand = Node();
    TWOM_Elementar* dragged = nullptr;
    const auto old =
        TMethodPlaceHolder::SetDraggedNodeResolver([&dragged](const QDropEvent&) { return dragged; });
    TMethodPlaceHolder* placeHolder = FWindows->OpenMethods().PlaceHolder();
    struct TCase
    {
        TWOM_Elementar* Node;
        bool Starts;
    };
    const TCase cases[] = {{nullptr, false}, {withoutCommand.get(), false}, {withCommand.get(), true}};
    for (const TCase& c : cases) {
        Messages.clear();
        dragged = c.Node;
        QMimeData data;
        // A drop reaches the widget that took the drag's entry.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(placeHolder, &enter);
        EXPECT_EQ(enter.isAccepted(), c.Starts);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(placeHolder, &drop);
        QApplication::sendPostedEvents();
        EXPECT_EQ(Window(A) != nullptr, c.Starts);
    }
    TMethodPlaceHolder::SetDraggedNodeResolver(old);
}
