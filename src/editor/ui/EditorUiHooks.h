#pragma once

// Installs the object data editor's windows behind the hooks of lower layers: the data grid for
// the schema's frames, and the dictionary editor window (a grid of codes) behind its command. The
// program calls it at start-up; tests that show those frames call it too.
void EditorUi_InstallHooks();
