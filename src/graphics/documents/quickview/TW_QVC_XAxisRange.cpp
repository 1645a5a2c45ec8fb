/*
 * Supplies the localized caption for the X axis's range, built on the shared range base.
 */
#include "graphics/documents/quickview/TW_QVC_XAxisRange.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_XAxisRange, TWClass_QVC_AxisRangeBase)

QString TWClass_QVC_XAxisRange::GetFrameCaption() const
{
    return LocalizedString(5846);
}
