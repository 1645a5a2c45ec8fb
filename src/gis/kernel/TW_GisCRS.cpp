/*
 * Builds coordinate systems from an EPSG code or from WKT. WKT is first reduced to a code, by its
 * own authority or else by GDAL's best match, and then handled by FromEPSG; failing that, only the
 * text is kept. Codes of 0 or below and blank text give a default object.
 */
#include "gis/kernel/TW_GisCRS.h"

#include "foundation/geo/GdalHandles.h"
#include "foundation/geo/TW_CoordinateSystems.h"

TW_GisCRS TW_GisCRS::FromEPSG(int32_t epsg)
{
    TW_GisCRS crs;
    if (epsg <= 0)
        return crs;
    const TVEZOCoordinateSystem system = VEZOCoordinateSystemByEPSG(epsg);
    crs.FEPSG = epsg;
    crs.FKnown = system.Known;
    crs.FGeographic = system.Geographic;
    crs.FName = system.FriendlyName;
    crs.FUnit = EPSGUnitSymbol(epsg);
    crs.FWKT = system.WKT;
    return crs;
}

TW_GisCRS TW_GisCRS::FromWKT(const QString& wkt)
{
    TW_GisCRS crs;
    if (wkt.trimmed().isEmpty())
        return crs;
    const TGdalLibrary& gdal = GdalLibrary();
    TOgrSpatialReferencePtr srs(gdal.SRSNew(nullptr));
    const TGdalQuietScope quiet;
    QByteArray text = wkt.toUtf8();
    // The import moves this pointer forward, so it gets its own variable.
    char* cursor = text.data();
    if (srs && gdal.SRSImportFromWkt(srs.get(), &cursor) == OGRERR_NONE) {
        int32_t code = 0;
        const char* authority = gdal.SRSGetAuthorityName(srs.get(), nullptr);
        if (authority && qstricmp(authority, "EPSG") == 0)
            code = QByteArray(gdal.SRSGetAuthorityCode(srs.get(), nullptr)).toInt();
        if (code <= 0) {
            int count = 0;
            int* confidences = nullptr;
            OGRSpatialReferenceH* matches = gdal.SRSFindMatches(srs.get(), nullptr, &count, &confidences);
            // Matches come best first, so only the first counts: a confidence of 90 is accepted,
            // 89 leaves the code at 0.
            if (matches && count > 0 && confidences && confidences[0] >= 90) {
                const char* matchAuthority = gdal.SRSGetAuthorityName(matches[0], nullptr);
                if (matchAuthority && qstricmp(matchAuthority, "EPSG") == 0)
                    code = QByteArray(gdal.SRSGetAuthorityCode(matches[0], nullptr)).toInt();
            }
            // Also frees the matched systems, so the code must be read before.
            if (matches)
                gdal.SRSFreeSRSArray(matches);
            if (confidences)
                gdal.Free(confidences);
        }
        if (code > 0) {
            crs = FromEPSG(code);
            if (crs.FWKT.isEmpty())
                crs.FWKT = wkt;
            return crs;
        }
    }
    crs.FWKT = wkt;
    return crs;
}

QString TW_GisCRS::WKTForWriting() const
{
    return FWKT;
}
