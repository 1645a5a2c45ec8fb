#pragma once

// Set by the automation interface around each request it serves. While it is set, windows that
// would wait for a user (the error dialog, installation offers) stay silent, because the
// automation caller reports failures in its own way. Main thread only.
bool AutomationRequestRunning();
void SetAutomationRequestRunning(bool running);

// The code of the last failure an automation caller reads after a request failed (6: a database
// could not be opened); 0 until one is set. Main thread only.
int AutomationLastErrorCode();
void SetAutomationLastErrorCode(int code);
