#pragma once

// Installs the dictionaries' dialogs behind the hooks of the core: the code search dialog. The
// program calls it at start-up; headless runs keep the quiet defaults.
void DictionariesUi_InstallHooks();
