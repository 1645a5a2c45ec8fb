/*
 * Holds the scales, paper position, cuts and coordinate handling of a cross section and turns the
 * first two into a page projection. InitProperties creates the stored values and notes whether the
 * meridian was loaded; CheckPropertyValues uses that note to derive a coordinate-handling mode
 * from a stored meridian. SetCoordinateHandlingMode writes mode and meridian together. The
 * elevation options are a runtime object owned here, created and released by the runtime field
 * methods and not stored as a property.
 */
#include "sections/section/TW_SectionParams.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/groups/TW_ProjectionParams.h"
#include "logdata/TW_ScaleParams.h"
#include "sections/section/TW_SectionElevationOptions.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SectionParams, TW_Borlex)

namespace TWSectionParamsDetail {
constexpr uint16_t TextScales = 3862;
constexpr uint16_t TextPosition = 1256;

// The central meridian of a strip-change mode; 0 for the others.
double MeridianOf(TCoordinateHandlingMode mode)
{
    switch (mode) {
    case TCoordinateHandlingMode::chm_Meridian6:
        return 6;
    case TCoordinateHandlingMode::chm_Meridian9:
        return 9;
    case TCoordinateHandlingMode::chm_Meridian12:
        return 12;
    case TCoordinateHandlingMode::chm_Meridian15:
        return 15;
    default:
        return 0;
    }
}
} // namespace TWSectionParamsDetail

// Constructor and destructor are defined here because the header only forward declares the
// elevation options, and unique_ptr needs the complete type to delete them.
TWClass_SectionParams::TWClass_SectionParams() = default;
TWClass_SectionParams::~TWClass_SectionParams() = default;

void TWClass_SectionParams::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_ScaleParams>(PropScaleParams);
    if (InitProperty<TW_PropertyReal>(PropHorizontalScale))
        SetHorizontalScale(1000);
    // InitProperty returns true for a property it has just created, so the negation means that the
    // meridian was loaded. CheckPropertyValues depends on this flag to leave new parameters alone.
    FWasLoaded = !InitProperty<TW_PropertyReal>(PropMeridian);
    if (InitProperty<TW_PropertyInt32>(PropXPosition))
        SetXPosition(500);
    if (InitProperty<TW_PropertyInt32>(PropYPosition))
        SetYPosition(500);
    InitProperty<TW_PropertyByte>(PropCutAbsolute);
    InitProperty<TW_PropertyReal>(PropCutAbsoluteValue);
    InitProperty<TW_PropertyString>(PropCalculateAbsoluteVar);
    InitProperty<TW_PropertyByte>(PropSouthernHemisphere);
    if (InitProperty<TW_PropertyByte>(PropKonfigurePage))
        SetKonfigurePage(true);
    if (InitProperty<TW_PropertyByte>(PropKonfigureProjection))
        SetKonfigureProjection(true);
    InitProperty<TW_PropertyByte>(PropKonfigureLayers);
    if (InitProperty<TW_PropertyReal>(PropCoordFactor))
        SetCoordFactor(1);
    InitProperty<TW_PropertyByte>(PropLinkToObjects);
    InitProperty<TW_PropertyByte>(PropUseGroundLevelScale);
    if (InitProperty<TW_PropertyWord32>(PropGroundLevelScale))
        SetGroundLevelScale(100);
    InitProperty<TW_PropertyByte>(PropCutGOK);
    InitProperty<TW_PropertyReal>(PropCutGOKValue);
    InitProperty<TW_PropertyByte>(PropCoordinateHandlingMode);
    InitProperty<TW_PropertyWord32>(PropEPSG);
}

void TWClass_SectionParams::InitRuntimeFields()
{
    TW_Borlex::InitRuntimeFields();
    // release() hands ownership over to the member. The cast to the derived type relies on
    // CreateRuntime being asked for exactly that class.
    FSectionElevationOptions.reset(static_cast<TWClass_SectionElevationOptions*>(
        CreateRuntime(TWClass_SectionElevationOptions::StaticClass(), this).release()));
}

void TWClass_SectionParams::DoneRuntimeFields()
{
    // Released before the base class takes down its own runtime fields, the reverse of the order
    // in InitRuntimeFields.
    FSectionElevationOptions.reset();
    TW_Borlex::DoneRuntimeFields();
}

void TWClass_SectionParams::CheckPropertyValues()
{
    TW_Borlex::CheckPropertyValues();
    // A mode that is already set wins over the meridian, and a meridian of 0 has nothing to
    // convert.
    if (!FWasLoaded || CoordinateHandlingMode() != TCoordinateHandlingMode::chm_None || Meridian() == 0)
        return;
    const double meridian = Meridian();
    for (const TCoordinateHandlingMode mode :
         {TCoordinateHandlingMode::chm_Meridian6, TCoordinateHandlingMode::chm_Meridian9,
          TCoordinateHandlingMode::chm_Meridian12, TCoordinateHandlingMode::chm_Meridian15}) {
        // The comparison is exact: 9 selects chm_Meridian9, while 9.5 matches no mode and reaches
        // the reset to 0 below the loop.
        if (TWSectionParamsDetail::MeridianOf(mode) == meridian) {
            SetCoordinateHandlingMode(mode);
            return;
        }
    }
    SetMeridian(0);
}

void TWClass_SectionParams::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7400;
}

QString TWClass_SectionParams::GetUserClassName() const
{
    using namespace TWSectionParamsDetail;
    return LocalizedString(TextScales) + u" / "_s + LocalizedString(TextPosition);
}

void TWClass_SectionParams::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    info = TTW_ClipboardInfo();
}

void TWClass_SectionParams::TreeViewUI_CreateChildNodes()
{
    // The pointer is null before InitRuntimeFields and after DoneRuntimeFields; the node is then
    // left out.
    if (FSectionElevationOptions)
        TreeViewUI_AddChildClass(FSectionElevationOptions.get());
}

TWClass_ScaleParams* TWClass_SectionParams::ScaleParams() const
{
    return ChildAs<TWClass_ScaleParams>(PropScaleParams);
}

TCoordinateHandlingMode TWClass_SectionParams::CoordinateHandlingMode() const
{
    return SectionEnumOf(GetPVByte(PropCoordinateHandlingMode), TCoordinateHandlingMode::chm_UseEPSG);
}

void TWClass_SectionParams::SetCoordinateHandlingMode(TCoordinateHandlingMode mode)
{
    SetPVByte(PropCoordinateHandlingMode, static_cast<uint8_t>(mode));
    // Replaces any meridian set before: chm_Meridian12 stores 12, chm_UseEPSG stores 0. The
    // reverse does not hold, as SetMeridian alone leaves the mode unchanged.
    SetMeridian(TWSectionParamsDetail::MeridianOf(mode));
}

void TWClass_SectionParams::PrepareProjectionParams(TWClass_ProjectionParams& projection,
                                                    double maxElevation) const
{
    const TWClass_ScaleParams* scale = ScaleParams();
    // The ground-level scale takes precedence when switched on, then the scale of the child
    // object; with neither the value is 0. The conversion to double keeps the division below from
    // truncating, so a scale of 50 gives 0.5.
    const double vertical = UseGroundLevelScale() ? double(GroundLevelScale())
                            : scale               ? double(scale->Scale())
                                                  : 0;
    projection.SetPaperPosX(XPosition());
    projection.SetWorldPosX(0);
    projection.SetPaperPosY(YPosition());
    // The world y is in centimetres, so a highest elevation of 52.3 becomes 5230 and lands at
    // YPosition.
    projection.SetWorldPosY(maxElevation * 100);
    // The factor is world centimetres per page unit. One centimetre of paper is 100 units of 0.1
    // mm, so at 1:1000 one unit covers 1000 / 100 = 10 cm.
    projection.SetScaleX(HorizontalScale() / 100);
    projection.SetScaleY(vertical / 100);
    projection.SetXDirectionRight(true);
    projection.SetYDirectionDown(false);
    projection.SetUseProjection(true);
}
