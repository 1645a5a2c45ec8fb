/*
 * Gives the right axis's divisions setting its localized name on top of the shared scale class.
 */
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleRight.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineYAxisScaleRight, TWClass_QVC_AxisScale)

QString TWClass_QVC_TimeLineYAxisScaleRight::GetUserClassName() const
{
    return LocalizedString(5506);
}
