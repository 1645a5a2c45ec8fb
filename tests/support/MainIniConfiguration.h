#pragma once

#include <QString>

// Writes "BORLEX.INI" with the text into the folder and creates the configuration root over the
// folder; false when the file could not be written.
bool ConfigureFromMainIni(const QString& folder, const QString& iniText);
