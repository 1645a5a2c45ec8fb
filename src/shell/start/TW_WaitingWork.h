#pragma once

#include <vector>

// What the program leaves quiet because the subsystem that does it is not built yet, each with the
// key of the issue that builds it: the hooks the start-up leaves uninstalled, and the commands,
// main-window codes and start-up steps that wait. The start-up test fails on a quiet hook missing
// here and on a row whose hook is installed after all, so a row goes when its issue lands.
struct TBorlexWaitingWork
{
    // The hook's name in the hook registry; the command, code or step for the other tables.
    const char16_t* Name;
    // The issue that installs or builds it ("[MESUI1]").
    const char16_t* IssueKey;
    // What a user meets meanwhile.
    const char16_t* Meanwhile;
};

// The hooks that stay quiet after the program's start.
const std::vector<TBorlexWaitingWork>& BorlexWaitingHooks();
// The commands and codes that are disabled with their hint (or, where named, work in part) until
// their issue lands, and the start-up steps not yet taken.
const std::vector<TBorlexWaitingWork>& BorlexWaitingCommands();
