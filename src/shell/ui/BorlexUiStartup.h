#pragma once

// Start-up of the widget layer: installs the UI implementations of the hooks that the core
// declares (message boxes, error dialog, progress window) as they are built. Headless runs
// never call it and keep the quiet defaults.
void BorlexUi_InstallHooks();
