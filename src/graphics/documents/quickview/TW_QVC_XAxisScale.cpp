/*
 * Supplies the localized name for the X axis's divisions, built on the shared scale class.
 */
#include "graphics/documents/quickview/TW_QVC_XAxisScale.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_XAxisScale, TWClass_QVC_AxisScale)

QString TWClass_QVC_XAxisScale::GetUserClassName() const
{
    return LocalizedString(5503);
}
