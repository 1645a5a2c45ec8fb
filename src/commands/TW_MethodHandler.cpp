/*
 * Keeps the window factories by command identifier and passes each start request through the
 * rights check to the installed window side, which does the showing. The rights rule and the
 * reader of a node's default command sit in hooks outside the handler, so they can be installed
 * without touching it. The remaining starters either fill in a request for the same path or send a
 * message that names the command.
 */
#include "commands/TW_MethodHandler.h"

#include "commands/TW_BorlexMessages.h"
#include "commands/TW_MethodClasses.h"
#include "commands/TW_OpenMethods.h"
#include "foundation/hooks/TBorlexHook.h"

#include <QCoreApplication>

#include <utility>

namespace TWMethodHandlerDetail {

// Constant initialisation makes both hooks ready before any dynamic initialiser runs, so another
// source file can install its function during static start-up, whatever the order.
constinit TBorlexFunctionHook<TMethodHiddenCheck> HiddenCheckHook(u"SetDefaultMethodHiddenCheck");
const TBorlexHookRegistration HiddenCheckHookRegistered(HiddenCheckHook);

constinit TBorlexFunctionHook<TNodeDefaultMethodReader> MethodReaderHook(u"NodeDefaultMethod");
const TBorlexHookRegistration MethodReaderHookRegistered(MethodReaderHook);

// The window side is a member of the program's handler.
const TBorlexHookRegistration WindowSideRegistered(u"TMethodWindowSide", [] {
    // Looked up at each call, so the answer follows later changes of the window side.
    return BorlexMethodHandler().WindowSide() != nullptr;
});

} // namespace TWMethodHandlerDetail

TMethodHiddenCheck SetDefaultMethodHiddenCheck(TMethodHiddenCheck check)
{
    return TWMethodHandlerDetail::HiddenCheckHook.Install(std::move(check));
}

TNodeDefaultMethodReader SetNodeDefaultMethodReader(TNodeDefaultMethodReader reader)
{
    return TWMethodHandlerDetail::MethodReaderHook.Install(std::move(reader));
}

TMethodIdent NodeDefaultMethod(const TWOM_Elementar* node)
{
    const TNodeDefaultMethodReader& reader = TWMethodHandlerDetail::MethodReaderHook.Current();
    // The reader is not called for a null node, so it need not test for one.
    return node && reader ? reader(node) : CWT_Unknown;
}

TBorlexMethodHandler::TBorlexMethodHandler() = default;

TBorlexMethodHandler::~TBorlexMethodHandler() = default;

void TBorlexMethodHandler::RegisterMethodForm(TMethodIdent ident, TMethodFormCreator creator)
{
    // An empty creator removes the entry instead of being stored, so a factory that is found can
    // always be called.
    if (creator)
        FMethodVCLForms[ident] = std::move(creator);
    else
        FMethodVCLForms.erase(ident);
}

void TBorlexMethodHandler::UnregisterMethodForm(TMethodIdent ident)
{
    FMethodVCLForms.erase(ident);
}

const TMethodFormCreator* TBorlexMethodHandler::FindMethodVCLForm(TMethodIdent ident) const
{
    const auto found = FMethodVCLForms.find(ident);
    // Points into the map: registering other commands leaves it valid, removing this one does not.
    return found == FMethodVCLForms.end() ? nullptr : &found->second;
}

TMethodWindowSide* TBorlexMethodHandler::SetWindowSide(TMethodWindowSide* side)
{
    return std::exchange(FWindowSide, side);
}

TMethodHiddenCheck TBorlexMethodHandler::SetHiddenCheck(TMethodHiddenCheck check)
{
    return std::exchange(FHiddenCheck, std::move(check));
}

bool TBorlexMethodHandler::IsHiddenForUser(TMethodIdent ident, const TWOM_Elementar* node) const
{
    // The handler's own rule replaces the installed one completely and is also asked about plug-in
    // commands; the exemption below holds only for the installed rule.
    if (FHiddenCheck)
        return FHiddenCheck(ident, node);
    // The hidden-command rules do not apply to plug-in commands.
    if (ident == CWT_ExecutePIFunc)
        return false;
    const TMethodHiddenCheck& check = TWMethodHandlerDetail::HiddenCheckHook.Current();
    return check && check(ident, node);
}

void TBorlexMethodHandler::SetRootNodes(TWOM_Elementar* databases, TWOM_Elementar* system)
{
    // Only the pointers are kept, so both must be replaced or set to null before their nodes are
    // deleted.
    FDatabasesRoot = databases;
    FSystemRoot = system;
}

TBorlexMethodForm* TBorlexMethodHandler::ShowBorlexMethod(const TMethodStartRequest& request)
{
    // The one rights check: whoever asks (a command list, a drop, a message, an automation call),
    // a command hidden for the user does not start.
    if (request.MethodIdent == CWT_Unknown || IsHiddenForUser(request.MethodIdent, request.WOMClass))
        return nullptr;
    if (!FWindowSide)
        return nullptr;
    return FWindowSide->ShowMethod(request, FindMethodVCLForm(request.MethodIdent));
}

TBorlexMethodForm* TBorlexMethodHandler::GraphicMethodNeeded()
{
    if (TBorlexMethodForm* open = BorlexMethods().FindMethodForm(CWT_GrfMain)) {
        BorlexMethods().BringChildToFront(CWT_GrfMain);
        return open;
    }
    // The request names no node, so the rights rule is asked with a null node.
    TMethodStartRequest request;
    request.MethodIdent = CWT_GrfMain;
    return ShowBorlexMethod(request);
}

bool TBorlexMethodHandler::StartMeasurementEditor(const QString& startText)
{
    if (startText.isEmpty()) {
        PostBorlexMessage({bmc_StartMethod, CWT_MESEditor, {}});
        return true;
    }
    // Closing comes before the message, so a refusal leaves the open editor as it was and nothing
    // is queued. True says only that the message was handed over.
    if (BorlexMethods().HasMethodForm(CWT_MESEditor) &&
        !BorlexMethods().TryCloseBorlexMethod(CWT_MESEditor, true))
        return false;
    PostBorlexMessage({bmc_StartMesEditorWithText, 0, startText});
    return true;
}

void TBorlexMethodHandler::InternalExecuteMethodParams(int32_t methodId, const QString& methodParams)
{
    // Only number 2 uses methodParams. With the graphics window open it sends CWT_SwitchToWll,
    // otherwise CWT_GrfMain, with the same text.
    switch (methodId) {
    case 1:
        PostBorlexMessage({bmc_StartMethod, CWT_BASEditor, {}});
        break;
    case 2:
        // The parameters reach the graphics window as its start parameters (a cut-out request).
        SendBorlexMessage({bmc_StartMethod,
                           BorlexMethods().HasMethodForm(CWT_GrfMain) ? CWT_SwitchToWll : CWT_GrfMain,
                           methodParams});
        // Handles pending events before returning, so other handlers may run inside this call and
        // change windows or nodes the caller holds.
        QCoreApplication::processEvents();
        break;
    case 3:
        PostBorlexMessage({bmc_StartMethod, CWT_MESEditor, {}});
        break;
    case 8:
        PostBorlexMessage({bmc_StartMethod, CWT_ADCManager, {}});
        break;
    case 56:
        PostBorlexMessage({bmc_StartMethod, CWT_ADCStartMethod, {}});
        break;
    default:
        break;
    }
}

TBorlexMethodHandler& BorlexMethodHandler()
{
    // Created on first use, so registrations made during static initialisation already find it.
    static TBorlexMethodHandler handler;
    return handler;
}

TBorlexMethodForm* ShowBorlexMethod(TMethodIdent methodIdent, int32_t glbIndex, const QPoint& pos,
                                    TEW_PosType posType, TWOM_Elementar* womClass,
                                    const TMethodOnCreate& onCreate, TW_Borlex* methodParams)
{
    // DigitizeData stays null here; a start that carries a digitised point has to fill in its own
    // request.
    TMethodStartRequest request;
    request.MethodIdent = methodIdent;
    request.GlbIndex = glbIndex;
    request.Pos = pos;
    request.PosType = posType;
    request.WOMClass = womClass;
    request.OnCreate = onCreate;
    request.MethodParams = methodParams;
    return BorlexMethodHandler().ShowBorlexMethod(request);
}

void RegisterMethodForm(TMethodIdent ident, TMethodFormCreator creator)
{
    BorlexMethodHandler().RegisterMethodForm(ident, std::move(creator));
}
