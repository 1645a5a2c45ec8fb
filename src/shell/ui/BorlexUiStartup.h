#pragma once

// Start-up of the widget layer: installs the UI implementations of the hooks that the core
// declares (message dialogs and the message boxes of the system helpers) as they are built.
// Headless runs never call it and keep the quiet defaults. The progress window serves its hooks
// from its creation (TWAction).
void BorlexUi_InstallHooks();
