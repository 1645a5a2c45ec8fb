#pragma once

#include <QString>

#include <cstdint>

// What the derived values of a location object ask of the GIS files: the attribute of a file's
// field at a position (the map sheets of the borehole-point maps). The quiet default, which stays
// until the GIS files are read, finds nothing.
class IObjectEditServices
{
public:
    IObjectEditServices() = default;
    virtual ~IObjectEditServices() = default;
    IObjectEditServices(const IObjectEditServices&) = delete;
    IObjectEditServices& operator=(const IObjectEditServices&) = delete;

    // The value of the field of the GIS file at (x, y) of the EPSG system; false when none.
    virtual bool GetFieldValueFromGISFile(const QString& fileName, const QString& fieldName, double x,
                                          double y, int32_t epsg, QString& value) const;

    static const IObjectEditServices& Current();
    // Not owned; none restores the default. Returns the services it replaces.
    static const IObjectEditServices* Install(const IObjectEditServices* services);
};
