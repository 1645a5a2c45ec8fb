/*
 * Gives the inclination node its name and help page and keeps it off the clipboard; the scale
 * parameters create and own it.
 */
#include "logdata/TW_ScaleParamsAngle.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_ScaleParamsAngle, TW_Borlex)

namespace TWScaleParamsAngleDetail {

// "Inclination".
constexpr uint16_t TextClassName = 5821;

} // namespace TWScaleParamsAngleDetail

void TWClass_ScaleParamsAngle::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7402;
}

QString TWClass_ScaleParamsAngle::GetUserClassName() const
{
    return LocalizedString(TWScaleParamsAngleDetail::TextClassName);
}

void TWClass_ScaleParamsAngle::GetClipboardInfo(const TW_MetaClass* /*clipboardClass*/,
                                                TTW_ClipboardInfo& info) const
{
    // Overwrites whatever the caller had in the structure with the default state.
    info = TTW_ClipboardInfo();
}
