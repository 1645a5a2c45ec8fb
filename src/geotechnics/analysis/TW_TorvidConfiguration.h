#pragma once

#include <QString>

class TWClass_Torvid_Config;

// The analysis configuration of the program: one root object, main thread only, loaded at
// start-up from the configuration folder's "TorvidConfig.set". It is empty until loaded and stays
// empty when the file is missing or cannot be read.
TWClass_Torvid_Config& AnalysisConfiguration();
// The start-up load: a file that cannot be read leaves the configuration empty with the default
// unit system; its message is shown once and the file is left as it is.
void LoadAnalysisConfiguration(const QString& fileName, const QString& defaultUnitSystemName);
void FreeAnalysisConfiguration();
// Registers the load step and makes the configuration the one the input properties ask.
void InstallAnalysisConfiguration();
