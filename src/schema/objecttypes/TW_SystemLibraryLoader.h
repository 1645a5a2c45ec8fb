#pragma once

#include <QString>

// Loading the system library without any window: what the program does on its first activation,
// and what tests, tools and the service mode do to work against a system library folder.

// Loads the system library of the folder into the process-wide objects: the object-type
// definitions from "LTPDEF.SYS" (checked against the built-in system structures, with the input
// categories in force and the data-sequence types of the object types), the ground-description
// configurations of the definitions, the unit conversion ("BORLEXUNITCONVERSION.SYS") and the
// unit systems ("BORLEXUNITSSYSTEMS.SYS"). File names are found whatever their case.
//
// A missing folder raises 5032. When the definitions do not load or fail the check, the error is
// raised and the process-wide definitions stay as they were, so that nothing half-read can be
// saved over the file later.
void LoadSystemLibrary(const QString& systemLibraryFolder);
// Only the object-type definitions part of LoadSystemLibrary.
void LoadSystemObjectTypeDefinitions(const QString& systemLibraryFolder);
// Frees what LoadSystemLibrary loaded.
void FreeSystemLibrary();
