#include "graphics/elements/base/TGraphicDataServices.h"

#include "measurementdata/TW_LoadedBorlexObjects.h"
#include "measurementdata/TW_MesdataInvidList.h"

TWClass_LoadedBorlexObject* TGraphicDataServices::LoadLocation(TWClass_LoadedBorlexObjects& into,
                                                               TWClass_Database& database,
                                                               const TWClass_ProjectParams& projectParams,
                                                               int32_t locationID, const QString& unitSystem)
{
    return into.LoadBorlexObjectToGraphic(database, projectParams, locationID, unitSystem);
}

void TGraphicDataServices::LoadMeasurementData(TWClass_MesdataInvidList& list, const QString& databaseName,
                                               const QStringList& invids, const QStringList& dataTypes,
                                               const QString& unitSystem)
{
    // A cancelled load keeps what it loaded; the rest is fetched by the next load.
    list.LoadDataGraphic(databaseName, invids, unitSystem, {}, dataTypes);
}

void InstallGraphicDataServices()
{
    static TGraphicDataServices services;
    IBorlexGraphicDataServices::Install(&services);
}
