#pragma once

// Connects the application's parameter and sequence questions to the query dialogs: on the
// application there is and on every application made later. Headless runs never call it; the
// questions then answer false.
void QueriesUi_InstallHooks();
// Disconnects them again.
void QueriesUi_RemoveHooks();
