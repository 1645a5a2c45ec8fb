/*
 * Supplies the localized caption for the Y axis's range, built on the shared range base.
 */
#include "graphics/documents/quickview/TW_QVC_YAxisRange.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_YAxisRange, TWClass_QVC_AxisRangeBase)

QString TWClass_QVC_YAxisRange::GetFrameCaption() const
{
    return LocalizedString(5847);
}
