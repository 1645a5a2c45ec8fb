#include "shell/start/TW_WaitingWork.h"

const std::vector<TBorlexWaitingWork>& BorlexWaitingHooks()
{
    // None waits now; a hook whose subsystem is not built yet gets its row here.
    static const std::vector<TBorlexWaitingWork> hooks;
    return hooks;
}

const std::vector<TBorlexWaitingWork>& BorlexWaitingCommands()
{
    static const std::vector<TBorlexWaitingWork> commands = {
        {u"Graphics window: measured-value chart tool", u"[CHARTEL]",
         u"places a time line that draws its axes and series; triangle, Piper, Durov, genesis, XY and Schoeller charts draw, the other kinds draw no picture yet"},
        {u"Main window code 67", u"[GEOED2]", u"nothing posts it yet"},
    };
    return commands;
}
