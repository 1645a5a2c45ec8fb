#include "CommandTestSupport.h"

#include "foundation/config/TW_Registry.h"
#include "foundation/config/TW_SolutionDesign.h"
#include "foundation/config/TW_SolutionMethods.h"
#include "foundation/model/TW_IDList.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace CommandHandlerTestDetail {

QSize ScreenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

} // namespace CommandHandlerTestDetail

using namespace CommandHandlerTestDetail;

using CommandHandler = TCommandFixture;

// A non-modal window goes into the command area, filling it, bound to its node and identified;
// the bar of open commands is asked to refresh.
TEST_F(CommandHandler, NonModalWindowAppearsInTheCommandArea)
{
    auto databases = Node();
    auto system = Node();
    BorlexMethodHandler().SetRootNodes(databases.get(), system.get());
    Register(CWT_BorlexMethodTemplateNoModal, CWS_NoModal, MPS_All);
    auto node = Node();
    TTestMethodForm* form = Start(CWT_BorlexMethodTemplateNoModal, node.get());
    BorlexMethodHandler().SetRootNodes(nullptr, nullptr);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Front(), form);
    EXPECT_EQ(form->parentWidget(), &FArea);
    EXPECT_EQ(form->geometry(), FArea.rect());
    EXPECT_EQ(form->MIdent, CWT_BorlexMethodTemplateNoModal);
    EXPECT_EQ(form->MShowType, CWS_NoModal);
    EXPECT_EQ(form->WOMDB_Databases, databases.get());
    EXPECT_EQ(form->WOMSY_System, system.get());
    EXPECT_EQ(form->WOMClass(), node.get());
    EXPECT_EQ(form->Loads, 1);
    EXPECT_EQ(form->AfterShows, 1);
    EXPECT_EQ(Codes(), (std::vector<uint16_t>{bmc_RefreshActiveMethods}));
    EXPECT_EQ(FWindows->OpenMethods().ActiveNoModalMethods,
              (std::vector<TMethodIdent>{CWT_BorlexMethodTemplateNoModal}));
}

// Started again while another window is in front: the same window comes to the front with the
// new start parameters and keeps its node.
TEST_F(CommandHandler, StartingAnOpenCommandBringsItToFront)
{
    Register(CWT_BorlexMethodTemplateNoModal, CWS_NoModal, MPS_All);
    Register(CWT_BorlexMethodTemplate, CWS_NoModal);
    auto first = Node();
    auto second = Node();
    auto firstParams = TW_Borlex::CreateRoot<TW_Borlex>();
    auto secondParams = TW_Borlex::CreateRoot<TW_Borlex>();
    TTestMethodForm* form = Start(CWT_BorlexMethodTemplateNoModal, first.get(), firstParams.get());
    TTestMethodForm* other = Start(CWT_BorlexMethodTemplate, second.get());
    ASSERT_EQ(Front(), other);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(RememberedFrontMethod(), CWT_BorlexMethodTemplateNoModal);

    EXPECT_EQ(Start(CWT_BorlexMethodTemplateNoModal, second.get(), secondParams.get()), form);
    EXPECT_EQ(Front(), form);
    EXPECT_EQ(form->StartParams, (std::vector<TW_Borlex*>{firstParams.get(), secondParams.get()}));
    EXPECT_EQ(form->WOMClass(), first.get());
    EXPECT_EQ(Made.size(), 2u);
    EXPECT_EQ(BorlexMethods().ActiveMethodCount(), 2);
}

// A window that refuses to be shown is freed before anyone sees it; the bar still refreshes.
TEST_F(CommandHandler, RefusedNonModalWindowIsFreed)
{
    Register(CWT_BorlexMethodTemplateNoModal, CWS_NoModal, MPS_All);
    Configure = [](TTestMethodForm& form) { form.AllowShow = false; };
    EXPECT_EQ(Start(CWT_BorlexMethodTemplateNoModal), nullptr);
    ASSERT_EQ(Made.size(), 1u);
    EXPECT_TRUE(Made[0].isNull());
    EXPECT_TRUE(FArea.Forms().empty());
    EXPECT_EQ(Codes(), (std::vector<uint16_t>{bmc_RefreshActiveMethods}));
}

// Modal and function commands: what runs, whether the window shows, whether the tree gets the
// focus afterwards. The window is gone in every case when the handler returns.
TEST_F(CommandHandler, ModalAndFunctionCommandsEndWithTheirWindow)
{
    struct TCase
    {
        const char* Name;
        TMethodShowType ShowType;
        bool Accept;
        bool RunWithoutShow;
        bool EndWithOK;
        bool KeepTreeFocus;
        int Executes;
        bool Shown;
        bool TreeFocus;
    };
    const TCase cases[] = {
        {"function runs unseen", CWS_Function, true, false, true, true, 1, false, true},
        {"function keeps the focus off the tree", CWS_Function, true, false, true, false, 1, false, false},
        {"function on a refused node", CWS_Function, false, false, true, true, 0, false, false},
        {"modal ended with OK", CWS_Modal, true, false, true, true, 1, true, true},
        {"modal cancelled", CWS_Modal, true, false, false, true, 0, true, true},
        {"modal without showing", CWS_Modal, true, true, true, true, 1, false, true},
        {"modal on a refused node", CWS_Modal, false, false, true, true, 0, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        UnRegisterMethodClasses();
        Made.clear();
        Logs.clear();
        Messages.clear();
        Register(CWT_BorlexMethodTemplate, c.ShowType);
        Configure = [&c](TTestMethodForm& form) {
            form.Accept = c.Accept;
            form.RunWithoutShow = c.RunWithoutShow;
            form.EndWithOK = c.EndWithOK;
            form.KeepTreeFocus = c.KeepTreeFocus;
        };
        auto node = Node();
        EXPECT_EQ(ShowBorlexMethod(CWT_BorlexMethodTemplate, -1, QPoint(), ewpt_Ignore, node.get()), nullptr);
        QApplication::sendPostedEvents();
        ASSERT_EQ(Logs.size(), 1u);
        EXPECT_FALSE(Logs[0].Alive);
        EXPECT_EQ(Logs[0].Dones, 1);
        EXPECT_EQ(Logs[0].Executes, c.Executes);
        EXPECT_EQ(Logs[0].Shown, c.Shown);
        const std::vector<uint16_t> focus =
            c.TreeFocus ? std::vector<uint16_t>{bmc_FocusTree} : std::vector<uint16_t>{};
        EXPECT_EQ(Codes(), focus);
        EXPECT_EQ(BorlexMethods().ActiveMethodCount(), 0);
    }
}

// An exception of the command itself reaches the caller after the window was closed; one of the
// caller's creation callback is swallowed.
TEST_F(CommandHandler, ExceptionsOfTheCommandPassAfterItsWindowClosed)
{
    Register(CWT_BorlexMethodTemplate, CWS_Function);
    Configure = [](TTestMethodForm& form) { form.ThrowOnExecute = true; };
    auto node = Node();
    EXPECT_THROW(ShowBorlexMethod(CWT_BorlexMethodTemplate, -1, QPoint(), ewpt_Ignore, node.get()),
                 std::runtime_error);
    ASSERT_EQ(Logs.size(), 1u);
    EXPECT_FALSE(Logs[0].Alive);
    EXPECT_EQ(Logs[0].Executes, 1);

    Configure = {};
    int calls = 0;
    const TMethodOnCreate failing = [&calls](TBorlexMethodForm*) {
        ++calls;
        throw std::runtime_error("on create");
    };
    EXPECT_EQ(ShowBorlexMethod(CWT_BorlexMethodTemplate, -1, QPoint(), ewpt_Ignore, node.get(), failing),
              nullptr);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(Logs.size(), 2u);
    EXPECT_FALSE(Logs[1].Alive);
    EXPECT_EQ(Logs[1].Executes, 1) << "the command ran despite the failing callback";
}

// Nothing starts for a command without record, without window factory, without window side, or
// hidden for the user, whoever starts it.
TEST_F(CommandHandler, CommandsThatCannotStartGiveNone)
{
    auto node = Node();
    EXPECT_EQ(Start(CWT_BorlexMethodTemplateNoModal, node.get()), nullptr) << "not registered";
    Register(CWT_BorlexMethodTemplateNoModal, CWS_NoModal);
    BorlexMethodHandler().UnregisterMethodForm(CWT_BorlexMethodTemplateNoModal);
    EXPECT_EQ(Start(CWT_BorlexMethodTemplateNoModal, node.get()), nullptr) << "no window factory";
    EXPECT_TRUE(Made.empty());

    // The active solution design hides the command by its public number: refused, also when it
    // is asked for through the main window's start code.
    Register(CWT_BorlexMethodTemplate, CWS_NoModal).MethodVUID = 9003;
    InitSolutionDesign();
    ActiveSolutionDesign()->SolutionMethods()->HiddenMethods()->AddID(9003);
    EXPECT_EQ(Start(CWT_BorlexMethodTemplate, node.get()), nullptr) << "hidden";
    SendBorlexMessage({bmc_StartMethod, CWT_BorlexMethodTemplate, {}});
    EXPECT_TRUE(Made.empty());
    DoneSolutionDesign();
    EXPECT_NE(Start(CWT_BorlexMethodTemplate, node.get()), nullptr);

    FWindows.reset();
    EXPECT_EQ(Start(CWT_BorlexMethodTemplate, node.get()), nullptr) << "no window side";
    FWindows = std::make_unique<TBorlexCommandWindows>();
}

// Stored window positions of modal commands: read at registration as the records are made,
// applied when the window opens, written back when it closes.
TEST_F(CommandHandler, ModalWindowsUseAndStoreTheirPosition)
{
    const QSize screen = ScreenSize();
    struct TCase
    {
        const char* Name;
        TMethodPosSaveType PosSave;
        // Stored values; -1 = not stored.
        int32_t Top, Left, Height, Width;
        QRect Expected;
    };
    const int tallHeight = screen.height() - 1;
    const TCase cases[] = {
        {"all", MPS_All, 40, 50, 300, 350, QRect(50, 40, 350, 300)},
        {"all, height below 40 takes the default", MPS_All, 40, 50, 30, 350, QRect(50, 40, 350, 200)},
        {"all, missing size takes the default", MPS_All, 40, 50, -1, -1, QRect(50, 40, 250, 200)},
        {"all, height above the screen", MPS_All, 0, 50, screen.height() + 300, 350,
         QRect(50, 0, 350, tallHeight)},
        {"position only", MPS_PosOnly, 40, 50, 300, 350, QRect(50, 40, 120, 90)},
        {"(-1, -1) is no position: the start point", MPS_PosOnly, -1, -1, -1, -1, QRect(10, 10, 120, 90)},
        {"nothing stored", MPS_None, 40, 50, 300, 350, QRect(10, 10, 120, 90)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        UnRegisterMethodClasses();
        Logs.clear();
        const QString regName = u"TESTPOSITION"_s;
        const QString key = u"ChildWindows\\"_s + regName;
        ExtReg_WriteInteger(key, QString(), u"Top"_s, c.Top);
        ExtReg_WriteInteger(key, QString(), u"Left"_s, c.Left);
        ExtReg_WriteInteger(key, QString(), u"Height"_s, c.Height);
        ExtReg_WriteInteger(key, QString(), u"Width"_s, c.Width);
        TW3_MethodReferenz& record = Register(CWT_BorlexMethodTemplate, CWS_Modal, c.PosSave, regName);
        record.ReadStoredPosition(200, 250, screen);
        Configure = [](TTestMethodForm& form) { form.resize(120, 90); };
        auto node = Node();
        ShowBorlexMethod(CWT_BorlexMethodTemplate, -1, QPoint(10, 10), ewpt_TopLeft, node.get());
        ASSERT_EQ(Logs.size(), 1u);
        EXPECT_FALSE(Logs[0].Alive);
        EXPECT_EQ(Logs[0].ShownGeometry, c.Expected);
        // Written back on close: with MPS_None nothing is written (the old values stay).
        const bool stores = c.PosSave != MPS_None;
        EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"Top"_s, -2), stores ? c.Expected.top() : c.Top);
        EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"Left"_s, -2), stores ? c.Expected.left() : c.Left);
        const bool storesSize = c.PosSave == MPS_All;
        EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"Height"_s, -2),
                  storesSize ? c.Expected.height() : c.Height);
        EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"Width"_s, -2),
                  storesSize ? c.Expected.width() : c.Width);
    }
}

// A maximised modal window stores top and left 0 and the screen's size.
TEST_F(CommandHandler, MaximisedModalWindowStoresTheScreen)
{
    const QString key = u"ChildWindows\\TESTMAXIMISED"_s;
    TW3_MethodReferenz& record = Register(CWT_BorlexMethodTemplate, CWS_Modal, MPS_All, u"TESTMAXIMISED"_s);
    record.ReadStoredPosition(200, 250, ScreenSize());
    Configure = [](TTestMethodForm& form) { form.ShowMaximised = true; };
    auto node = Node();
    ShowBorlexMethod(CWT_BorlexMethodTemplate, -1, QPoint(10, 10), ewpt_TopLeft, node.get());
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"Top"_s, -2), 0);
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"Left"_s, -2), 0);
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"Height"_s, -2), ScreenSize().height());
    EXPECT_EQ(ExtReg_ReadInteger(key, QString(), u"Width"_s, -2), ScreenSize().width());
    EXPECT_EQ(record.DefaultHeight, ScreenSize().height());
}

// In-program links start commands by number through the main window; unknown numbers do nothing.
TEST_F(CommandHandler, LinksStartCommandsByNumber)
{
    struct TCase
    {
        int32_t Number;
        std::vector<int64_t> Started;
    };
    const TCase cases[] = {
        {1, {CWT_BASEditor}},
        {2, {CWT_GrfMain}},
        {3, {CWT_MESEditor}},
        {8, {CWT_ADCManager}},
        {56, {CWT_ADCStartMethod}},
        {4, {}},
        {0, {}},
        {-1, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Number);
        Messages.clear();
        BorlexMethodHandler().InternalExecuteMethodParams(c.Number, QString());
        QApplication::sendPostedEvents();
        std::vector<int64_t> started;
        for (const TBorlexMessage& message : Messages) {
            EXPECT_EQ(message.Code, bmc_StartMethod);
            started.push_back(message.Param);
        }
        EXPECT_EQ(started, c.Started);
    }
    // With the graphics window open, number 2 switches it to its layout list.
    Register(CWT_GrfMain, CWS_NoModal);
    Start(CWT_GrfMain);
    Messages.clear();
    BorlexMethodHandler().InternalExecuteMethodParams(2, QString());
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages[0].Param, CWT_SwitchToWll);
    // The parameters travel with the start as its text.
    Messages.clear();
    BorlexMethodHandler().InternalExecuteMethodParams(2, u"[Method]\nName=ZoomCrossSection\n"_s);
    ASSERT_FALSE(Messages.empty());
    EXPECT_EQ(Messages[0].Text, u"[Method]\nName=ZoomCrossSection\n"_s);
}
