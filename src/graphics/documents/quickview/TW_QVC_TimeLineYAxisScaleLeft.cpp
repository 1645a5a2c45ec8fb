/*
 * Gives the left axis's divisions setting its localized name on top of the shared scale class.
 */
#include "graphics/documents/quickview/TW_QVC_TimeLineYAxisScaleLeft.h"

#include "foundation/resources/LocalizedString.h"

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineYAxisScaleLeft, TWClass_QVC_AxisScale)

QString TWClass_QVC_TimeLineYAxisScaleLeft::GetUserClassName() const
{
    return LocalizedString(5505);
}
