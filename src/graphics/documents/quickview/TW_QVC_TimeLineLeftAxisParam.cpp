/*
 * Offers the left axis's formula to the portal under a fixed name, leaving both the description
 * and the reading of the parameter to the shared axis base.
 */
#include "graphics/documents/quickview/TW_QVC_TimeLineLeftAxisParam.h"

#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_QVC_TimeLineLeftAxisParam, TWClass_QVC_AxisParamBase)

QString TWClass_QVC_TimeLineLeftAxisParam::GetFrameCaption() const
{
    return LocalizedString(3607);
}

int32_t TWClass_QVC_TimeLineLeftAxisParam::GetPortalParameterInfo(QStringList* list) const
{
    return FormulaPortalParameterInfo(list);
}

QString TWClass_QVC_TimeLineLeftAxisParam::GetPortalName() const
{
    // This name is not localized, so it stays the same in every language.
    return u"TimeLineLeftAxisParam"_s;
}

void TWClass_QVC_TimeLineLeftAxisParam::AssignPortalParams(const QStringList& values)
{
    AssignFormulaPortalParam(values);
}
