/*
 * Gives the macro parser coordinate conversion through the coordinate services, turning their
 * EBorlexError into a plain false.
 */
#include "gis/VEZOCoordinateSystems.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/geo/TW_CoordinateSystems.h"
#include "measurementdata/evaluation/TW_MacroParserHooks.h"

#include <cmath>

namespace VEZOCoordinateSystemsDetail {

// A map token that cannot be converted evaluates as missing, so the conversion answers false
// where the coordinate services raise.
class TGISCoordinateConversion : public IMacroCoordinateConversion
{
public:
    bool CoordConvert2D(int32_t sourceEPSG, int32_t destinationEPSG, double x, double y, double& convertedX,
                        double& convertedY) const override
    {
        convertedX = 0.0;
        convertedY = 0.0;
        // Refused here without a call to the services; the results are already 0, so a failed
        // conversion leaves no stale values.
        if (sourceEPSG <= 0 || destinationEPSG <= 0 || !std::isfinite(x) || !std::isfinite(y))
            return false;
        try {
            VEZOCoordConvert2D(sourceEPSG, destinationEPSG, x, y, convertedX, convertedY);
            return true;
        } catch (const EBorlexError&) {
            convertedX = 0.0;
            convertedY = 0.0;
            return false;
        }
    }
};

} // namespace VEZOCoordinateSystemsDetail

void InstallGISCoordinateConversion()
{
    // Static because Install is given only a pointer: the object has to outlive this call and
    // serve later macro evaluations.
    static const VEZOCoordinateSystemsDetail::TGISCoordinateConversion conversion;
    IMacroCoordinateConversion::Install(&conversion);
}
