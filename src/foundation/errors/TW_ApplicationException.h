#pragma once

#include <exception>
#include <functional>

// The application's exception handler: where an error ends up that no caller handled (the
// command loop of the shell and the slots of dialogs catch and pass it here). The error dialog
// installs itself at start-up; headless runs keep the quiet default, which writes the message
// lines, newest first, to the warning output. Setting an empty hook restores the default; the
// setter returns the hook it replaces (empty for the default). Main thread only.

using TApplicationExceptionHook = std::function<void(const std::exception& e)>;

TApplicationExceptionHook SetApplicationExceptionHook(TApplicationExceptionHook hook);
void ApplicationShowException(const std::exception& e);
// Runs a window's event handler: an error it raises goes to the application's exception handler
// instead of out of the event. False when it raised one.
bool ApplicationRunGuarded(const std::function<void()>& handler);

// Told of every error the error dialog shows, so that a trace can record it (the database layer
// installs its SQL trace here when its library loads). Default: nothing. Returns the hook it replaces.
using TErrorShownHook = std::function<void(const std::exception& e)>;
TErrorShownHook SetErrorShownHook(TErrorShownHook hook);
void NotifyErrorShown(const std::exception& e);
