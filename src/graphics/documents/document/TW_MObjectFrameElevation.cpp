/*
 * Registers the two switches and the real start elevation behind the frame's elevation alignment,
 * and supplies the node's localised name.
 */
#include "graphics/documents/document/TW_MObjectFrameElevation.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_MObjectFrameElevation, TW_Borlex)

namespace TWMObjectFrameElevationDetail {
constexpr uint16_t TextAlignToElevation = 4241;
}

void TWClass_MObjectFrameElevation::InitProperties()
{
    TW_Borlex::InitProperties();
    // The header reads both byte properties as booleans; the start elevation counts only while
    // both are set.
    InitProperty<TW_PropertyByte>(PropAlignElevation);
    InitProperty<TW_PropertyByte>(PropUserStartElevation);
    InitProperty<TW_PropertyReal>(PropStartElevation);
}

QString TWClass_MObjectFrameElevation::GetUserClassName() const
{
    return LocalizedString(TWMObjectFrameElevationDetail::TextAlignToElevation);
}
