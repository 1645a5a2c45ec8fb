#include "gis/VEZOCoordinateSystems.h"

#include "gis/ProjHandles.h"
#include "measurements/evaluation/TW_MacroParserHooks.h"

#include <cmath>
#include <map>
#include <string>
#include <utility>

namespace VEZOCoordinateSystemsDetail {

// The transformation between two systems, made once per thread; none when PROJ cannot make it.
PJ* Transformation(int32_t sourceEPSG, int32_t destinationEPSG)
{
    thread_local std::map<std::pair<int32_t, int32_t>, proj_unique_ptr> cache;
    const auto key = std::make_pair(sourceEPSG, destinationEPSG);
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second.get();
    PJ_CONTEXT* context = ProjThreadContext();
    const std::string source = "EPSG:" + std::to_string(sourceEPSG);
    const std::string destination = "EPSG:" + std::to_string(destinationEPSG);
    proj_unique_ptr transformation;
    if (const proj_unique_ptr raw{
            proj_create_crs_to_crs(context, source.c_str(), destination.c_str(), nullptr)})
        transformation.reset(proj_normalize_for_visualization(context, raw.get()));
    return cache.emplace(key, std::move(transformation)).first->second.get();
}

class TGISCoordinateConversion : public IMacroCoordinateConversion
{
public:
    bool CoordConvert2D(int32_t sourceEPSG, int32_t destinationEPSG, double x, double y, double& convertedX,
                        double& convertedY) const override
    {
        return VEZOCoordConvert2D(sourceEPSG, destinationEPSG, x, y, convertedX, convertedY);
    }
};

} // namespace VEZOCoordinateSystemsDetail

bool VEZOCoordConvert2D(int32_t sourceEPSG, int32_t destinationEPSG, double x, double y, double& convertedX,
                        double& convertedY)
{
    convertedX = 0.0;
    convertedY = 0.0;
    if (sourceEPSG <= 0 || destinationEPSG <= 0 || !std::isfinite(x) || !std::isfinite(y))
        return false;
    PJ* transformation = VEZOCoordinateSystemsDetail::Transformation(sourceEPSG, destinationEPSG);
    if (!transformation)
        return false;
    proj_errno_reset(transformation);
    const PJ_COORD result = proj_trans(transformation, PJ_FWD, proj_coord(x, y, 0, 0));
    if (proj_errno(transformation) != 0 || !std::isfinite(result.xy.x) || !std::isfinite(result.xy.y))
        return false;
    convertedX = result.xy.x;
    convertedY = result.xy.y;
    return true;
}

void InstallGISCoordinateConversion()
{
    static const VEZOCoordinateSystemsDetail::TGISCoordinateConversion conversion;
    IMacroCoordinateConversion::Install(&conversion);
}
