#pragma once

#include <QString>

#include <cstdint>

// The coordinate system of a kernel layer or viewer: an EPSG code (0 for none), the WKT it was read
// from when it came as WKT, its name and unit symbol. Axes are always easting (longitude) first.
class TW_GisCRS
{
public:
    TW_GisCRS() = default;
    // The system of the code as the coordinate services know it (".PRJ" systems included).
    static TW_GisCRS FromEPSG(int32_t epsg);
    // A system given as WKT: its declared EPSG code, else the code PROJ identifies it with; code 0
    // when neither gives one.
    static TW_GisCRS FromWKT(const QString& wkt);

    int32_t EPSG() const { return FEPSG; }
    bool IsSet() const { return FEPSG > 0; }
    bool Known() const { return FKnown; }
    bool Geographic() const { return FGeographic; }
    const QString& Name() const { return FName; }
    const QString& Unit() const { return FUnit; }
    const QString& WKT() const { return FWKT; }
    // The WKT to hand to a writer: the stored WKT or that of PROJ's definition; empty for none.
    QString WKTForWriting() const;

    bool operator==(const TW_GisCRS& other) const { return FEPSG == other.FEPSG; }
    bool operator!=(const TW_GisCRS& other) const { return !(*this == other); }

private:
    int32_t FEPSG = 0;
    bool FKnown = false;
    bool FGeographic = false;
    QString FName;
    QString FUnit;
    QString FWKT;
};
