#pragma once

#include <QString>

class TWClass_GrainConfiguration;

// The program's one grain-size catalogue, read from "GrainConf.wxc" of the configuration folder by
// the grain-size step of the system library load.

// The shared catalogue; created empty (with the defaults of its value checks) when first asked.
TWClass_GrainConfiguration& SharedGrainConfiguration();
// Reads the shared catalogue from the file once per run. A missing file leaves it empty; a damaged
// or newer one too, with 5811 and its name shown once, the file untouched.
void LoadSharedGrainConfiguration(const QString& fileName);
void FreeSharedGrainConfiguration();
// Registers the load step.
void InstallGrainSizeConfiguration();
