#include "foundation/util/TW_AutomationState.h"

namespace TWAutomationStateDetail {

bool& RequestRunning()
{
    static bool running = false;
    return running;
}

} // namespace TWAutomationStateDetail

bool AutomationRequestRunning()
{
    return TWAutomationStateDetail::RequestRunning();
}

void SetAutomationRequestRunning(bool running)
{
    TWAutomationStateDetail::RequestRunning() = running;
}
