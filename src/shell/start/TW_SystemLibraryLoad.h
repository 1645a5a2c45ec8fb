#pragma once

#include <QString>

// Loading the system library without any window: what the program does on its first activation,
// and what tests, tools and the service mode do to work against a system library folder.

// Loads the system library of the folder into the process-wide objects: the object-type
// definitions from "LTPDEF.SYS" with the ground-description configurations, the unit conversion
// ("BORLEXUNITCONVERSION.SYS") and the unit systems ("BORLEXUNITSSYSTEMS.SYS"). File names are
// found whatever their case.
//
// A missing folder raises 5032. A damaged file that the program installs by default raises 10222,
// which names it and says that removing it brings the default back at the next start.
void LoadSystemLibrary(const QString& systemLibraryFolder);
// Frees what LoadSystemLibrary loaded.
void FreeSystemLibrary();
