#pragma once

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_MethodHandler.h"
#include "commands/TW_OpenMethods.h"
#include "gui/TBorlexCommandArea.h"
#include "gui/TBorlexMethodForm.h"
#include "shell/objectmanager/TWOM_Elementar.h"
#include "shell/ui/commands/TBorlexCommandWindows.h"

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

// Command windows and a small main window for the tests of the command handler and the
// open-command list. The test windows run under the commands no registration uses.

// A third test command: also never registered by the program.
inline constexpr TMethodIdent CWT_TestThird = CWT_DatabaseTestWDO;

// A registration record of a test command on the databases tree.
inline TW3_MethodReferenz& AddTestCommandRecord(TMethodIdent ident, TMethodShowType showType,
                                                TMethodPosSaveType posSave = MPS_None,
                                                const QString& regName = {})
{
    auto record = std::make_unique<TW3_MethodReferenz>();
    record->MethodIdent = ident;
    record->MethodShowType = showType;
    record->MethodTree = MTT_DB;
    record->MPosSaveType = posSave;
    record->RegName = regName;
    return *BorlexMethodReferenzes().Add(std::move(record));
}

// What a test window did, kept after it is gone.
struct TTestFormLog
{
    bool Alive = true;
    bool Shown = false;
    QRect ShownGeometry;
    int Executes = 0;
    int Dones = 0;
};

// A command window that records what the framework does to it and answers as it is told.
class TTestMethodForm : public TBorlexMethodForm
{
public:
    ~TTestMethodForm() override
    {
        if (Log)
            Log->Alive = false;
    }
    TTestFormLog* Log = nullptr;

    // ---- Answers
    bool Accept = true;
    bool AllowNodeChange = true;
    bool AllowDestroy = true;
    bool AllowShow = true;
    bool RunWithoutShow = false;
    // A modal window ends with OK (else Cancel) as soon as it shows, maximised when asked.
    bool EndWithOK = true;
    bool ShowMaximised = false;
    bool KeepTreeFocus = true;
    bool ThrowOnExecute = false;
    // Runs when the window shows (for a modal window: while it runs, before it ends).
    std::function<void()> WhileShown;

    // ---- What happened
    int Loads = 0;
    int Clears = 0;
    int Removes = 0;
    int Updates = 0;
    int Saves = 0;
    int Executes = 0;
    int AfterShows = 0;
    bool WasShown = false;
    QRect ShownGeometry;
    std::vector<TW_Borlex*> StartParams;
    std::vector<TMethodIdent> DataChanges;

    bool AcceptWOMClass() override { return Accept; }
    void LoadWOMClass() override { ++Loads; }
    void ClearMethod() override { ++Clears; }
    void RemoveObjFromMethod() override { ++Removes; }
    void UpdateObjFromMethod() override { ++Updates; }
    void SaveObjChanges() override { ++Saves; }
    bool CanChangeNode(bool /*showMessage*/) override { return AllowNodeChange; }
    bool CanDestroyMethod() override { return AllowDestroy; }
    bool CanShowNoModalMethod() override { return AllowShow; }
    bool ExecuteWithoutShow() override { return RunWithoutShow; }
    void InitAfterShow() override { ++AfterShows; }
    void AssignStartParams(TW_Borlex* params) override { StartParams.push_back(params); }
    void HandleObjDataChange(TMethodIdent sender) override { DataChanges.push_back(sender); }
    void DoneMethod() override
    {
        if (Log)
            ++Log->Dones;
    }
    void ExecuteModalOK(bool& treeFocus) override
    {
        ++Executes;
        if (Log)
            ++Log->Executes;
        treeFocus = KeepTreeFocus;
        if (ThrowOnExecute)
            throw std::runtime_error("execute");
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        TBorlexMethodForm::showEvent(event);
        WasShown = true;
        ShownGeometry = QRect(pos(), size());
        if (Log) {
            Log->Shown = true;
            Log->ShownGeometry = ShownGeometry;
        }
        if (WhileShown)
            WhileShown();
        if (!isModal())
            return;
        if (ShowMaximised)
            setWindowState(Qt::WindowMaximized);
        QTimer::singleShot(0, this, [this] { done(EndWithOK ? Accepted : Rejected); });
    }
};

// The command framework as the main window sets it up: a command area, the window side, and a
// dispatcher for the codes the framework posts (1 close, 2 start, 47 refresh the bar).
class TCommandFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UnRegisterMethodClasses();
        FArea.resize(800, 600);
        TBorlexCommandArea::Install(&FArea);
        FArea.show();
        FWindows = std::make_unique<TBorlexCommandWindows>();
        FOldHook = SetBorlexMessageHook([this](const TBorlexMessage& message) { Dispatch(message); });
    }

    void TearDown() override
    {
        FWindows.reset();
        SetBorlexMessageHook(FOldHook);
        for (TMethodIdent ident :
             {CWT_BorlexMethodTemplate, CWT_BorlexMethodTemplateNoModal, CWT_TestThird, CWT_GrfMain})
            BorlexMethodHandler().UnregisterMethodForm(ident);
        BorlexMethodHandler().SetHiddenCheck({});
        TBorlexCommandArea::Install(nullptr);
        UnRegisterMethodClasses();
        SetRememberedFrontMethod(CWT_Unknown);
        QApplication::sendPostedEvents();
    }

    // Registers a test command and its window; the windows it makes are collected in Made.
    TW3_MethodReferenz& Register(TMethodIdent ident, TMethodShowType showType,
                                 TMethodPosSaveType posSave = MPS_None, const QString& regName = {})
    {
        TW3_MethodReferenz& added = AddTestCommandRecord(ident, showType, posSave, regName);
        RegisterMethodForm(ident, [this] {
            auto* form = CreateBorlexForm<TTestMethodForm>();
            form->Log = &Logs.emplace_back();
            if (Configure)
                Configure(*form);
            Made.push_back(form);
            return form;
        });
        return added;
    }

    // Starts the command on the node and delivers what it posted.
    TTestMethodForm* Start(TMethodIdent ident, TWOM_Elementar* node = nullptr, TW_Borlex* params = nullptr)
    {
        auto* form = static_cast<TTestMethodForm*>(
            ShowBorlexMethod(ident, -1, QPoint(10, 10), ewpt_TopLeft, node, {}, params));
        QApplication::sendPostedEvents();
        return form;
    }

    TTestMethodForm* Window(TMethodIdent ident)
    {
        return static_cast<TTestMethodForm*>(BorlexMethods().FindMethodForm(ident));
    }

    TTestMethodForm* Front() { return static_cast<TTestMethodForm*>(ContainerMethodForm()); }

    std::vector<uint16_t> Codes() const
    {
        std::vector<uint16_t> codes;
        for (const TBorlexMessage& message : Messages)
            codes.push_back(message.Code);
        return codes;
    }

    static std::unique_ptr<TWOM_Elementar> Node() { return TW_Borlex::CreateRoot<TWOM_Elementar>(); }

    TBorlexCommandArea FArea;
    std::unique_ptr<TBorlexCommandWindows> FWindows;
    std::function<void(TTestMethodForm&)> Configure;
    std::vector<QPointer<TTestMethodForm>> Made;
    std::deque<TTestFormLog> Logs;
    std::vector<TBorlexMessage> Messages;

private:
    // What the main window does with the codes the framework posts.
    void Dispatch(const TBorlexMessage& message)
    {
        Messages.push_back(message);
        TBorlexOpenMethods& methods = FWindows->OpenMethods();
        switch (message.Code) {
        case bmc_CloseMethod:
            methods.CloseBorlexMethod(static_cast<TMethodIdent>(message.Param));
            methods.RefreshActiveNoModalMethods();
            break;
        case bmc_StartMethod:
            ShowBorlexMethod(static_cast<TMethodIdent>(message.Param), -1, QPoint(), ewpt_TopLeft, nullptr);
            methods.RefreshActiveNoModalMethods();
            break;
        case bmc_RefreshActiveMethods:
            methods.RefreshActiveNoModalMethods();
            break;
        default:
            break;
        }
    }

    TBorlexMessageHook FOldHook;
};
