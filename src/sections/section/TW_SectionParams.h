#pragma once

#include "foundation/model/TW_Borlex.h"
#include "sections/section/TSectionTypes.h"

#include <QString>

#include <cstdint>
#include <memory>

class TWClass_ProjectionParams;
class TWClass_ScaleParams;
class TWClass_SectionElevationOptions;

// The parameters of a cross section: the vertical scale (copied into every object frame) and the
// horizontal one, the paper position of distance 0 and of the highest elevation, the cuts, what
// the section may do to its page, and how the object coordinates are handled. Scales are the
// denominators n of 1:n; paper values are page units of 0.1 mm.
class TWClass_SectionParams : public TW_Borlex
{
    BORLEX_CLASS(TWClass_SectionParams)

    enum : uint8_t
    {
        PropScaleParams = 1,
        PropHorizontalScale = 2,
        PropMeridian = 3,
        PropXPosition = 4,
        PropYPosition = 5,
        PropCutAbsolute = 6,
        PropCutAbsoluteValue = 7,
        PropCalculateAbsoluteVar = 8,
        PropSouthernHemisphere = 9,
        PropKonfigurePage = 10,
        PropKonfigureProjection = 11,
        PropKonfigureLayers = 12,
        PropCoordFactor = 13,
        PropLinkToObjects = 14,
        PropUseGroundLevelScale = 15,
        PropGroundLevelScale = 16,
        PropCutGOK = 17,
        PropCutGOKValue = 18,
        PropCoordinateHandlingMode = 19,
        PropEPSG = 20,
    };

    TWClass_SectionParams();
    ~TWClass_SectionParams() override;

    void InitProperties() override;
    void InitRuntimeFields() override;
    void DoneRuntimeFields() override;
    // A section stored before the coordinate-handling modes keeps its meridian: 6, 9, 12 or 15
    // become the mode of that meridian, any other meridian is dropped.
    void CheckPropertyValues() override;
    void AfterComplete() override;
    // "Scales / Position".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 185; }
    void GetClipboardInfo(const TW_MetaClass* clipboardClass, TTW_ClipboardInfo& info) const override;
    // The elevation options stand for the cut and elevation settings.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_ScaleParams* ScaleParams() const;
    double HorizontalScale() const { return GetPVReal(PropHorizontalScale); }
    void SetHorizontalScale(double value) { SetPVReal(PropHorizontalScale, value); }
    double Meridian() const { return GetPVReal(PropMeridian); }
    void SetMeridian(double value) { SetPVReal(PropMeridian, value); }
    int32_t XPosition() const { return GetPVInt32(PropXPosition); }
    void SetXPosition(int32_t value) { SetPVInt32(PropXPosition, value); }
    int32_t YPosition() const { return GetPVInt32(PropYPosition); }
    void SetYPosition(int32_t value) { SetPVInt32(PropYPosition, value); }
    bool CutAbsolute() const { return GetPVBoolean(PropCutAbsolute); }
    void SetCutAbsolute(bool value) { SetPVBoolean(PropCutAbsolute, value); }
    double CutAbsoluteValue() const { return GetPVReal(PropCutAbsoluteValue); }
    void SetCutAbsoluteValue(double value) { SetPVReal(PropCutAbsoluteValue, value); }
    QString CalculateAbsoluteVar() const { return GetPVString(PropCalculateAbsoluteVar); }
    void SetCalculateAbsoluteVar(const QString& value) { SetPVString(PropCalculateAbsoluteVar, value); }
    bool SouthernHemisphere() const { return GetPVBoolean(PropSouthernHemisphere); }
    void SetSouthernHemisphere(bool value) { SetPVBoolean(PropSouthernHemisphere, value); }
    bool KonfigurePage() const { return GetPVBoolean(PropKonfigurePage); }
    void SetKonfigurePage(bool value) { SetPVBoolean(PropKonfigurePage, value); }
    bool KonfigureProjection() const { return GetPVBoolean(PropKonfigureProjection); }
    void SetKonfigureProjection(bool value) { SetPVBoolean(PropKonfigureProjection, value); }
    // Stored with the parameters; the section itself does not use it.
    bool KonfigureLayers() const { return GetPVBoolean(PropKonfigureLayers); }
    void SetKonfigureLayers(bool value) { SetPVBoolean(PropKonfigureLayers, value); }
    double CoordFactor() const { return GetPVReal(PropCoordFactor); }
    void SetCoordFactor(double value) { SetPVReal(PropCoordFactor, value); }
    bool LinkToObjects() const { return GetPVBoolean(PropLinkToObjects); }
    void SetLinkToObjects(bool value) { SetPVBoolean(PropLinkToObjects, value); }
    bool UseGroundLevelScale() const { return GetPVBoolean(PropUseGroundLevelScale); }
    void SetUseGroundLevelScale(bool value) { SetPVBoolean(PropUseGroundLevelScale, value); }
    uint32_t GroundLevelScale() const { return GetPVWord32(PropGroundLevelScale); }
    void SetGroundLevelScale(uint32_t value) { SetPVWord32(PropGroundLevelScale, value); }
    bool CutGOK() const { return GetPVBoolean(PropCutGOK); }
    void SetCutGOK(bool value) { SetPVBoolean(PropCutGOK, value); }
    double CutGOKValue() const { return GetPVReal(PropCutGOKValue); }
    void SetCutGOKValue(double value) { SetPVReal(PropCutGOKValue, value); }
    TCoordinateHandlingMode CoordinateHandlingMode() const;
    // Also the meridian of the mode: 6, 9, 12 or 15, and 0 without a strip change.
    void SetCoordinateHandlingMode(TCoordinateHandlingMode mode);
    uint32_t EPSG() const { return GetPVWord32(PropEPSG); }
    void SetEPSG(uint32_t value) { SetPVWord32(PropEPSG, value); }

    // The projection of a section page: distance 0 at XPosition, maxElevation at YPosition; the
    // drawing world is in centimetres (distance and elevation times 100).
    void PrepareProjectionParams(TWClass_ProjectionParams& projection, double maxElevation) const;

    // The meridian came from a stored stream rather than being created.
    bool FWasLoaded = false;
    TWClass_SectionElevationOptions* SectionElevationOptions() const
    {
        return FSectionElevationOptions.get();
    }

private:
    std::unique_ptr<TWClass_SectionElevationOptions> FSectionElevationOptions;
};
