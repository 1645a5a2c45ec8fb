#include "shell/start/TW_WaitingWork.h"

const std::vector<TBorlexWaitingWork>& BorlexWaitingHooks()
{
    static const std::vector<TBorlexWaitingWork> hooks = {
        {u"IBorlexPortalEnvironment", u"[PORTAL]",
         u"the paths of web-portal requests are refused (automation requests install their own folders per "
         u"request)"},
    };
    return hooks;
}

const std::vector<TBorlexWaitingWork>& BorlexWaitingCommands()
{
    static const std::vector<TBorlexWaitingWork> commands = {
        {u"Graphics window: measured-value chart tool", u"[CHARTEL]",
         u"places a time line that draws its axes and series; triangle, Piper, Durov, genesis, XY and Schoeller charts draw, the other kinds draw no picture yet"},
        {u"Data checks and calculations: calculate data sequences", u"[LQUI]",
         u"listed, disabled with its hint (the data-sequence calculation and its layouts are not built)"},
        {u"Map window: the tools of the agency menu", u"[AGTOOL]",
         u"listed with the agency switch, disabled with their hint (their windows are not built)"},
        {u"Main window code 67", u"[GEOED2]", u"nothing posts it yet"},
        {u"Main window code 68", u"[PORTUI]",
         u"the start-up posts it for an incomplete online update; no window opens for it yet"},
        {u"Main window code 74", u"[PORTUI]", u"nothing posts it yet"},
    };
    return commands;
}
