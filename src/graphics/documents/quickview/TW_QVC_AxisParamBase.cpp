#include "graphics/documents/quickview/TW_QVC_AxisParamBase.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_QVC_AxisParamBase, TWClass_QVC_Elementar)

void TWClass_QVC_AxisParamBase::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    InitProperty<TW_PropertyString>(PropFormula);
    InitProperty<TW_PropertyByte>(PropUserRange);
    if (InitProperty<TW_PropertyReal>(PropUserVon))
        SetUserVon(0);
    if (InitProperty<TW_PropertyReal>(PropUserBis))
        SetUserBis(100);
    if (InitProperty<TW_PropertyByte>(PropDecimals))
        SetDecimals(2);
    InitProperty<TW_PropertyString>(PropAxisLabel);
}

QString TWClass_QVC_AxisParamBase::GetUserClassName() const
{
    const QString caption = GetFrameCaption();
    return caption.isEmpty() ? TWClass_QVC_Elementar::GetUserClassName() : caption;
}

int32_t TWClass_QVC_AxisParamBase::FormulaPortalParameterInfo(QStringList* list) const
{
    if (list)
        list->append(GetFrameCaption() + u" ("_s + LocalizedString(3445) + u')');
    return 1;
}

void TWClass_QVC_AxisParamBase::AssignFormulaPortalParam(const QStringList& values)
{
    if (!values.isEmpty())
        SetFormula(values.first());
}
