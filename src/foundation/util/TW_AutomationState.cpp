#include "foundation/util/TW_AutomationState.h"

namespace TWAutomationStateDetail {

bool& RequestRunning()
{
    static bool running = false;
    return running;
}

int& LastErrorCode()
{
    static int code = 0;
    return code;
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

int AutomationLastErrorCode()
{
    return TWAutomationStateDetail::LastErrorCode();
}

void SetAutomationLastErrorCode(int code)
{
    TWAutomationStateDetail::LastErrorCode() = code;
}
