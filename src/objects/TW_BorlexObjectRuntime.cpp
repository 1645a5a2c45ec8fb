// The RUNTIME_ steps of the location object that loading, creating and saving need: set-up for a
// database project, the temporary table sets and the values remembered after a load.
#include "objects/TW_BorlexObject.h"

#include "objects/TW_BorlexObjectParams.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitions.h"
#include "schema/tables/TW_Tables.h"

#include <QDate>

using namespace Qt::StringLiterals;

void TWClass_BorlexObject::RUNTIME_InitialisationLoadFromProject(
    const QString& databaseName, const QString& projectID, int32_t objectID,
    const TWClass_ObjectTypeDefinitions& sourceDefinitions, const QString& objectType,
    const QString& createDate, uint32_t locRegOptions)
{
    Params()->SetProjectID(projectID);
    Params()->SetLocationID(static_cast<uint32_t>(objectID));
    DatabaseName = databaseName;
    CreateDate = createDate;
    LocRegOptions = locRegOptions;
    ObjectTypeDefinitions()->AddObjectType(sourceDefinitions, objectType, false, true);
    TTABS_PrepareTempASBVersionsStructures();
    RUNTIME_PrepareTempTables();
    Params()->SetINVID(INVID_GetLocationINVID());
}

void TWClass_BorlexObject::RUNTIME_InitialisationNewInProject(
    const QString& databaseName, const QString& projectID, int32_t objectID,
    const TWClass_ObjectTypeDefinitions& sourceDefinitions, const QString& objectType)
{
    RUNTIME_InitialisationLoadFromProject(databaseName, projectID, objectID, sourceDefinitions, objectType,
                                          QDate::currentDate().toString(u"yyyyMMdd"_s), 0);
}

void TWClass_BorlexObject::RUNTIME_PrepareTempTables()
{
    CategorieTables.reset();
    SoundingTables.reset();
    LayerVersionTables.reset();
    PumpingTables.reset();
    TTABS_CreateTempTableSet(6, 6, CategorieTables, 2);
    TTABS_CreateTempTableSet(10, 11, SoundingTables, 2);
    TTABS_CreateTempTableSet(18, 19, LayerVersionTables, 2);
    TTABS_CreateTempTableSet(22, 23, PumpingTables, 2);
}

void TWClass_BorlexObject::RUNTIME_SpecialInitsAfterLoad()
{
    REM_LoadTK25 = GENDATA_GetFieldContent(u"TK25"_s);
    REM_LoadARFACH = GENDATA_GetFieldContent(u"ARFACH"_s);
    REM_LoadARNUM = GENDATA_GetFieldContent(u"ARNUM"_s);
    REM_CurrentXCoord = GENDATA_GetX();
    REM_CurrentYCoord = GENDATA_GetY();
    REM_CurrentZCoordB = GENDATA_GetElevation();
    REM_DELMO_CalcGemError = false;
}
