/*
 * Puts two settings under one property-tree node whose name joins two localized texts with a
 * slash. The node offers nothing of its own to the clipboard.
 */
#include "sections/section/TW_SectionElevationOptions.h"

#include "foundation/model/TTW_ClipboardInfo.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_SectionElevationOptions, TW_Borlex)

namespace TWSectionElevationOptionsDetail {
constexpr uint16_t TextElevationAdjustment = 4297;
constexpr uint16_t TextInclination = 5821;
} // namespace TWSectionElevationOptionsDetail

void TWClass_SectionElevationOptions::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 7402;
}

QString TWClass_SectionElevationOptions::GetUserClassName() const
{
    using namespace TWSectionElevationOptionsDetail;
    return LocalizedString(TextElevationAdjustment) + u" / "_s + LocalizedString(TextInclination);
}

void TWClass_SectionElevationOptions::GetClipboardInfo(const TW_MetaClass*, TTW_ClipboardInfo& info) const
{
    // Assigning a default-constructed info discards whatever the caller had filled in; the
    // requested clipboard class is ignored, so the answer is the same for all of them.
    info = TTW_ClipboardInfo();
}
