#pragma once

// Installs the layout step of the data-sequence calculation: a new graphic document loads the
// layout's file and its charts calculate their series for the object.
void InstallDataSequenceLayoutSeries();
