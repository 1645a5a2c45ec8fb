#pragma once

#include "graphics/elements/base/IBorlexGraphicDataServices.h"

// The loading of the program for graphics: a location goes into its frame's loaded objects, the
// measurement data of INVIDs into an element's measurement list, both from the database.
class TGraphicDataServices : public IBorlexGraphicDataServices
{
public:
    TWClass_LoadedBorlexObject* LoadLocation(TWClass_LoadedBorlexObjects& into, TWClass_Database& database,
                                             const TWClass_ProjectParams& projectParams, int32_t locationID,
                                             const QString& unitSystem) override;
    void LoadMeasurementData(TWClass_MesdataInvidList& list, const QString& databaseName,
                             const QStringList& invids, const QStringList& dataTypes,
                             const QString& unitSystem) override;
};

// Makes the program's loading current for the program's lifetime.
void InstallGraphicDataServices();
