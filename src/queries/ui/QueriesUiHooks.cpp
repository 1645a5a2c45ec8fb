#include "queries/ui/QueriesUiHooks.h"

#include "database/model/TW_BorlexApplication.h"
#include "queries/ui/TDlgGetQueryPars.h"
#include "queries/ui/TDlg_Query_Sequence.h"

#include <optional>

namespace QueriesUiHooksDetail {

void Connect(TWClass_BorlexApplication& application)
{
    application.OnUIInputQueryParams = &ShowQueryParamsDialog;
    application.OnUIQuerySequence = &ShowQuerySequenceDialog;
}

// The setup hook of the applications that was there before, while ours is installed.
std::optional<TBorlexApplicationSetupHook>& Replaced()
{
    static std::optional<TBorlexApplicationSetupHook> replaced;
    return replaced;
}

} // namespace QueriesUiHooksDetail

void QueriesUi_InstallHooks()
{
    using namespace QueriesUiHooksDetail;
    if (Replaced())
        return;
    TBorlexApplicationSetupHook previous = SetBorlexApplicationSetupHook({});
    Replaced() = previous;
    SetBorlexApplicationSetupHook([previous](TWClass_BorlexApplication& application) {
        if (previous)
            previous(application);
        Connect(application);
    });
    if (TWClass_BorlexApplication* application = BorlexApplication())
        Connect(*application);
}

void QueriesUi_RemoveHooks()
{
    using namespace QueriesUiHooksDetail;
    if (!Replaced())
        return;
    SetBorlexApplicationSetupHook(*Replaced());
    Replaced().reset();
    if (TWClass_BorlexApplication* application = BorlexApplication()) {
        application->OnUIInputQueryParams = nullptr;
        application->OnUIQuerySequence = nullptr;
    }
}
