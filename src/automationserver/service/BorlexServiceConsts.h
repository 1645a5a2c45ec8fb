#pragma once

#include <cstdint>
#include <iterator>

// The command vocabulary of the portal service's administration interface, in its order. A
// single-line command answers one line of text; the others answer a stored object.
enum TCmdResultType : uint8_t
{
    crt_SingleLine = 0,
    crt_ServiceInfoObject = 1,
};

struct TServerAdminCommand
{
    const char16_t* Cmd;
    TCmdResultType CmdResultType;
};

inline constexpr TServerAdminCommand ServerAdminCommands[] = {
    {u"STARTUPTIME", crt_SingleLine},
    {u"STOP_HTTP", crt_SingleLine},
    {u"START_HTTP", crt_SingleLine},
    {u"RELOADCONFIG", crt_SingleLine},
    {u"GET_HTTPSTATE", crt_SingleLine},
    {u"GET_BORLEX_INI", crt_SingleLine},
    {u"GET_BORLEXSERVICE_EXE", crt_SingleLine},
    {u"GET_HTTPSERVERINFOOBJECT", crt_ServiceInfoObject},
    {u"GET_ServiceMessages", crt_ServiceInfoObject},
    {u"GET_DatabaseList", crt_SingleLine},
};

inline constexpr std::size_t ServerAdminCommandCount = std::size(ServerAdminCommands);
