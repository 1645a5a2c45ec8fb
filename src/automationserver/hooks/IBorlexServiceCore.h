#pragma once

#include <QString>

// The system library's load and freeing for the portal service's core start, which runs the model
// without a main window. The load steps are registered by the shell, above this folder, so the
// shell installs the hook at start-up; the quiet default loads nothing.
class IBorlexServiceCore
{
public:
    IBorlexServiceCore() = default;
    virtual ~IBorlexServiceCore() = default;
    IBorlexServiceCore(const IBorlexServiceCore&) = delete;
    IBorlexServiceCore& operator=(const IBorlexServiceCore&) = delete;

    // Loads the system library of the folder (with a trailing "/"); an EBorlexError reaches the caller.
    virtual void LoadSystemLibrary(const QString& /*systemLibraryFolder*/) {}
    // Frees what the load made; called even when the load failed.
    virtual void FreeSystemLibrary() {}

    static IBorlexServiceCore& Current();
    // Makes the hook current (none: the quiet default) and returns the one it replaces.
    static IBorlexServiceCore* Install(IBorlexServiceCore* hook);
};
