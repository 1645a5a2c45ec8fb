#include "foundation/util/TW_AutomationState.h"

TAutomationState& AutomationState()
{
    static TAutomationState state;
    return state;
}
