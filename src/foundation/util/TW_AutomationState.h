#pragma once

// Set by the automation interface around each request it serves. While it is set, windows that
// would wait for a user (the error dialog, installation offers) stay silent, because the
// automation caller reports failures in its own way. Main thread only.
bool AutomationRequestRunning();
void SetAutomationRequestRunning(bool running);
