#pragma once

#include <QString>

// Loads the object-type definitions of the system library folder into the process-wide
// definitions: "LTPDEF.SYS" (found whatever its case), checked against the built-in system
// structures, with the input categories in force and the data-sequence types of the object types.
// The whole system library load (shell/start) runs this as its first step.
//
// A missing folder raises 5032. When the definitions do not load or fail the check, the error is
// raised and the process-wide definitions stay as they were, so that nothing half-read can be
// saved over the file later.
void LoadSystemObjectTypeDefinitions(const QString& systemLibraryFolder);
