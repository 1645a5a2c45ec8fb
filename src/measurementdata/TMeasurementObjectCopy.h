#pragma once

// Installs the copy of an object's measurement records between databases (through the loaded
// measurement data) behind the project database's hook; the program does it at start-up.
void InstallMeasurementObjectCopy();
