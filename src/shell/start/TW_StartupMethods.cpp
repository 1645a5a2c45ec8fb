/*
 * Keeps one process-wide deque that is filled at either end and drained from the front by
 * PostNextStartupMethod.
 */
#include "shell/start/TW_StartupMethods.h"

#include "shell/start/TW_BorlexMessages.h"

std::deque<TW3_StartupMethod>& StartupMethods()
{
    static std::deque<TW3_StartupMethod> queue;
    return queue;
}

void AddStartupMethod(uint16_t code, int64_t param)
{
    StartupMethods().push_back({code, param});
}

void InsertStartupMethod(uint16_t code, int64_t param)
{
    StartupMethods().push_front({code, param});
}

bool PostNextStartupMethod()
{
    std::deque<TW3_StartupMethod>& queue = StartupMethods();
    if (queue.empty())
        return false;
    // Copied, because pop_front destroys the element; removed before posting, so the queue already
    // holds just the remaining entries.
    const TW3_StartupMethod entry = queue.front();
    queue.pop_front();
    PostBorlexMessage({entry.MethodIdent, entry.MethodParam, {}});
    return true;
}
