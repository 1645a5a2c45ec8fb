/*
 * Offers the right axis's formula to the portal under a fixed name, leaving both the description
 * and the reading of the parameter to the shared axis base.
 */
#include "graphics/documents/quickview/TW_QVC_TimeLineRightAxisParam.h"

#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineRightAxisParam, TWClass_QVC_AxisParamBase)

QString TWClass_QVC_TimeLineRightAxisParam::GetFrameCaption() const
{
    return LocalizedString(3582);
}

int32_t TWClass_QVC_TimeLineRightAxisParam::GetPortalParameterInfo(QStringList* list) const
{
    return FormulaPortalParameterInfo(list);
}

QString TWClass_QVC_TimeLineRightAxisParam::GetPortalName() const
{
    // It differs from the left axis's name, which keeps the two apart in a search by portal name.
    return u"TimeLineRightAxisParam"_s;
}

void TWClass_QVC_TimeLineRightAxisParam::AssignPortalParams(const QStringList& values)
{
    AssignFormulaPortalParam(values);
}
