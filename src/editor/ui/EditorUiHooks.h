#pragma once

// Installs the object data editor's windows behind the hooks of lower layers: the data grid for
// the schema's frames. The program calls it at start-up; tests that show those frames call it too.
void EditorUi_InstallHooks();
