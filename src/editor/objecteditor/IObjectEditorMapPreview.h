#pragma once

#include <cstdint>
#include <functional>

class TWClass_BorlexObject;

// The map preview below the general-data page, as the object data editor uses it: it shows the
// object's point, accepts a new point only while the editor edits, and reports a moved point.
class IObjectEditorMapPreview
{
public:
    virtual ~IObjectEditorMapPreview() = default;

    // The object whose general data hold the point; none releases it.
    virtual void SetupEdits(TWClass_BorlexObject* object) = 0;
    virtual void SetInputEnabled(bool enabled) = 0;
    // The point's fields changed in the mask: read them again.
    virtual void ContentChanged() = 0;
    // The point moved: EPSG code, y (northing) and x (easting).
    std::function<void(int32_t epsgCode, double y, double x)> OnCoordinateChanged;
};
