#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>

#include <cstdint>

class TBorlexCustomIniFile;

// The section "Database" of the main INI file: the default database and the switches of the
// database layer.
class TWClass_BorlexConfigDatabase : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexConfigDatabase)

    void InitRuntimeFields() override;

    // Reads the section once as name=value lines.
    void ReadFromBorlexIni(const TBorlexCustomIniFile& iniFile);
    // Whether the map-sheet number TK25 of objects of the type is computed from their coordinates.
    bool CalculateTK25(const QString& objectType) const;

    QString DefaultDatabase;
    bool IgnoreDefaultDatabase = false;
    bool AutoSave = true;
    bool AutoCalcTK25 = false;
    bool AutoCalcTK25SetFalse = false;
    bool CheckLastLayerDepth = false;
    bool UserADODatabases = true;
    bool GeotechnicalProjectDialog = false;
    bool GroundDescriptionUnitSymbol = false;
    bool UseG78 = true;
    int32_t QueryMesEditCount = 0;
};

// The process-wide database configuration; read from the configuration root's main INI file on
// first use (defaults without one). RefreshConfigDatabase reads it again.
TWClass_BorlexConfigDatabase& BorlexConfigDatabase();
void RefreshConfigDatabase();
