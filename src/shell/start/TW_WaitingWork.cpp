#include "shell/start/TW_WaitingWork.h"

const std::vector<TBorlexWaitingWork>& BorlexWaitingHooks()
{
    // None waits now; a hook whose subsystem is not built yet gets its row here.
    static const std::vector<TBorlexWaitingWork> hooks;
    return hooks;
}

const std::vector<TBorlexWaitingWork>& BorlexWaitingCommands()
{
    // None waits now; a command whose subsystem is not built yet gets its row here.
    static const std::vector<TBorlexWaitingWork> commands;
    return commands;
}
