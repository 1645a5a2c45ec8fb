#include "foundation/geo/TW_CoordinateSystems.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/ProjHandles.h"
#include "foundation/text/Ext_Numbers.h"

#include <cmath>
#include <map>
#include <utility>

namespace TWCoordinateSystemsDetail {

// What one thread keeps: its context, the systems and the conversions built so far. The handles go
// before the context.
struct TThreadProj
{
    PJ_CONTEXT* Context = nullptr;
    std::map<int32_t, TProjPtr> Systems;
    std::map<std::pair<int32_t, int32_t>, TProjPtr> Conversions;

    TThreadProj()
    {
        Context = ProjLibrary().ContextCreate();
        ProjLibrary().LogLevel(Context, PJ_LOG_NONE);
    }
    ~TThreadProj()
    {
        Conversions.clear();
        Systems.clear();
        ProjLibrary().ContextDestroy(Context);
    }
    TThreadProj(const TThreadProj&) = delete;
    TThreadProj& operator=(const TThreadProj&) = delete;
};

TThreadProj& ThreadProj()
{
    thread_local TThreadProj proj;
    return proj;
}

// The system of the code; none when PROJ does not know it.
PJ* System(int32_t epsg)
{
    TThreadProj& proj = ThreadProj();
    auto found = proj.Systems.find(epsg);
    if (found == proj.Systems.end()) {
        TProjPtr crs;
        if (epsg > 0) {
            const QByteArray code = QByteArray::number(epsg);
            crs.reset(ProjLibrary().CreateFromDatabase(proj.Context, "EPSG", code.constData(),
                                                       PJ_CATEGORY_CRS, 0, nullptr));
        }
        found = proj.Systems.emplace(epsg, std::move(crs)).first;
    }
    return found->second.get();
}

[[noreturn]] void RaiseUnknown(int32_t epsg)
{
    throw EBorlexError::CreateResFmt(10291, {TWVariant::FromInt32(epsg)});
}

// The conversion between two known systems, easting first on both sides.
PJ* Conversion(int32_t sourceEPSG, int32_t destEPSG)
{
    TThreadProj& proj = ThreadProj();
    const auto key = std::make_pair(sourceEPSG, destEPSG);
    auto found = proj.Conversions.find(key);
    if (found != proj.Conversions.end())
        return found->second.get();
    PJ* source = System(sourceEPSG);
    if (!source)
        RaiseUnknown(sourceEPSG);
    PJ* dest = System(destEPSG);
    if (!dest)
        RaiseUnknown(destEPSG);
    TProjPtr raw(ProjLibrary().CreateCrsToCrsFromPj(proj.Context, source, dest, nullptr, nullptr));
    TProjPtr normalized;
    if (raw)
        normalized.reset(ProjLibrary().NormalizeForVisualization(proj.Context, raw.get()));
    if (!normalized)
        throw EBorlexError::CreateResFmt(10292,
                                         {TWVariant::FromString(QString()), TWVariant::FromString(QString()),
                                          TWVariant::FromInt32(sourceEPSG), TWVariant::FromInt32(destEPSG)});
    return proj.Conversions.emplace(key, std::move(normalized)).first->second.get();
}

} // namespace TWCoordinateSystemsDetail

PJ_CONTEXT* ProjThreadContext()
{
    return TWCoordinateSystemsDetail::ThreadProj().Context;
}

TVEZOCoordinateSystem VEZOCoordinateSystemByEPSG(int32_t epsg)
{
    using namespace TWCoordinateSystemsDetail;
    TVEZOCoordinateSystem result;
    result.EPSG = epsg;
    PJ* crs = System(epsg);
    if (!crs)
        return result;
    result.Known = true;
    result.FriendlyName = QString::fromUtf8(ProjLibrary().GetName(crs));
    double west = 0;
    double south = 0;
    double east = 0;
    double north = 0;
    if (!ProjLibrary().GetAreaOfUse(ProjThreadContext(), crs, &west, &south, &east, &north, nullptr) ||
        west == -1000.0)
        return result;
    if (epsg == 4326) {
        result.HasExtent = true;
        result.XMin = west;
        result.YMin = south;
        result.XMax = east;
        result.YMax = north;
        return result;
    }
    try {
        PJ* toSystem = Conversion(4326, epsg);
        double xMin = 0;
        double yMin = 0;
        double xMax = 0;
        double yMax = 0;
        if (ProjLibrary().TransBounds(ProjThreadContext(), toSystem, PJ_FWD, west, south, east, north, &xMin,
                                      &yMin, &xMax, &yMax, 21) &&
            std::isfinite(xMin) && std::isfinite(yMin) && std::isfinite(xMax) && std::isfinite(yMax)) {
            result.HasExtent = true;
            result.XMin = xMin;
            result.YMin = yMin;
            result.XMax = xMax;
            result.YMax = yMax;
        }
    } catch (const EBorlexError&) {
        // A system that cannot be reached from geographic coordinates has no extent to offer.
    }
    return result;
}

void VEZOCoordConvert2D(int32_t sourceEPSG, int32_t destEPSG, double x, double y, double& destX,
                        double& destY)
{
    using namespace TWCoordinateSystemsDetail;
    if (sourceEPSG == destEPSG) {
        destX = x;
        destY = y;
        return;
    }
    PJ* conversion = Conversion(sourceEPSG, destEPSG);
    ProjLibrary().ErrnoReset(conversion);
    const PJ_COORD result = ProjLibrary().Trans(conversion, PJ_FWD, ProjLibrary().Coord(x, y, 0, 0));
    if (ProjLibrary().Errno(conversion) != 0 || !std::isfinite(result.xy.x) || !std::isfinite(result.xy.y))
        throw EBorlexError::CreateResFmt(10292,
                                         {TWVariant::FromString(Ext_FloatToStrGeneralDot(x)),
                                          TWVariant::FromString(Ext_FloatToStrGeneralDot(y)),
                                          TWVariant::FromInt32(sourceEPSG), TWVariant::FromInt32(destEPSG)});
    destX = result.xy.x;
    destY = result.xy.y;
}
