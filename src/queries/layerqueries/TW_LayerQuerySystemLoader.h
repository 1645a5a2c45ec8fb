#pragma once

class TSVQ_LayerQueries;

// The layer queries' part of the system-library load: the program's layer-query registry is made
// in its step (the search folders from the query-definition folder and the settings, the syntax
// classes of the object types loaded) and freed with it; the location objects reach it through
// their hook, installed here. Called once at start-up (the shell, the tests).
void RegisterLayerQuerySystemLibraryStep();

// The program's registry; none before its step loaded or after it was freed.
TSVQ_LayerQueries* SVQ_LayerQueries();
// The program's registry; raises "not available" (10500) when there is none.
TSVQ_LayerQueries& SVQ_LoadedLayerQueries();
