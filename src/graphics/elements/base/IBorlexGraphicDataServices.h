#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_Database;
class TWClass_LoadedBorlexObject;
class TWClass_LoadedBorlexObjects;
class TWClass_MesdataInvidList;
class TWClass_ProjectParams;

// How the elements of a graphic get location objects and measurement data loaded: a location into
// the loaded objects of its frame, measurement data into an element's measurement list. Until the
// loading for graphics is installed, the quiet default refuses each with text 10540, which the
// elements record as a graphic exception.
class IBorlexGraphicDataServices
{
public:
    IBorlexGraphicDataServices() = default;
    virtual ~IBorlexGraphicDataServices() = default;
    IBorlexGraphicDataServices(const IBorlexGraphicDataServices&) = delete;
    IBorlexGraphicDataServices& operator=(const IBorlexGraphicDataServices&) = delete;

    // The object of the project into the list, in the unit system; the loaded entry.
    virtual TWClass_LoadedBorlexObject* LoadLocation(TWClass_LoadedBorlexObjects& into,
                                                     TWClass_Database& database,
                                                     const TWClass_ProjectParams& projectParams,
                                                     int32_t locationID, const QString& unitSystem);
    // The data types of the INVIDs from the registered database of the name into the list.
    virtual void LoadMeasurementData(TWClass_MesdataInvidList& list, const QString& databaseName,
                                     const QStringList& invids, const QStringList& dataTypes,
                                     const QString& unitSystem);

    static IBorlexGraphicDataServices& Current();
    // Makes the hook current (none: the default) and returns the one it replaces.
    static IBorlexGraphicDataServices* Install(IBorlexGraphicDataServices* hook);
};
