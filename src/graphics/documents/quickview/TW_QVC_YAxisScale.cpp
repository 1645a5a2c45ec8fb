/*
 * Supplies the localized name for the Y axis's divisions, built on the shared scale class.
 */
#include "graphics/documents/quickview/TW_QVC_YAxisScale.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_YAxisScale, TWClass_QVC_AxisScale)

QString TWClass_QVC_YAxisScale::GetUserClassName() const
{
    return LocalizedString(5504);
}
