#pragma once

// The object queries' part of the system-library load: the system queries of the
// query-definition folder ("QUERYDEF/" of the program-data folder) are loaded in their step and
// freed with it, and registered databases run object queries through the object-tree runner.
// Called once at start-up (the shell, the tests).
void RegisterObjectQuerySystemLibraryStep();
