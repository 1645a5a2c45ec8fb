#pragma once

// Installs the database layer's dialogs into the hooks the core declares: the login dialog, the
// connection editor (for ADO and FireDAC strings), the prompt for ".udl" files and the list of
// outdated object types after opening. Headless runs never call it and keep the quiet defaults.
void DatabaseUi_InstallHooks();
// Puts back the hooks DatabaseUi_InstallHooks replaced.
void DatabaseUi_RemoveHooks();
