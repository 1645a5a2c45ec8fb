#pragma once

#include "foundation/syslib/TW_SystemLibrarySteps.h"

#include <QString>

// The system library load at start-up: runs the registered steps of the system library folder in
// their fixed order. The loaders of the object-type definitions, the unit conversions and the unit
// systems are registered here; the other subsystems register theirs.

// Runs the steps in order. A missing folder raises 5032 with the folder on a line of its own, and
// nothing is loaded. A step that raises ends the load; a damaged file that the program installs by
// default raises 10222 instead, which names it and says that removing it brings the default back at
// the next start. After every step the object stream reads texts as Unicode again, whatever the
// step did. With visibleForm the pending events are processed after each step, so that a splash
// window keeps painting.
void LoadSystemLibrary(const QString& systemLibraryFolder, bool visibleForm = false);
// Frees what the steps loaded, in the fixed order of freeing.
void FreeSystemLibrary();
// Registers the load steps of the subsystems built into the program (the measurement description,
// the input masks and import filters, the dictionary registration); once, before the first load.
void RegisterSystemLibrarySteps();

class IBorlexLayerQueries;
// The program's layer queries behind the log parameters: files from the layer-query registry, and
// a layer column's pictures classified by them; installed by RegisterSystemLibrarySteps.
IBorlexLayerQueries& ProgramLayerQueries();
