#pragma once

// Installs the object data editor's windows behind the hooks of lower layers: the data grid for
// the schema's frames, the object editor behind its command and the coded-input dialogs. The
// program calls it at start-up; tests that show those frames call it too. (The dictionary
// commands, which act on the system tree's dictionary node, are registered by the shell.)
void EditorUi_InstallHooks();
