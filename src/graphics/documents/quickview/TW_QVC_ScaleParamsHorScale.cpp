#include "graphics/documents/quickview/TW_QVC_ScaleParamsHorScale.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"

#include <limits>

BORLEX_CLASS_IMPL(TWClass_QVC_ScaleParamsHorScale, TWClass_QVC_Elementar)

void TWClass_QVC_ScaleParamsHorScale::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    if (InitProperty<TW_PropertyWord32>(PropScale))
        SetScale(100);
    InitProperty<TW_PropertyString>(PropFrameHTML);
}

QString TWClass_QVC_ScaleParamsHorScale::GetUserClassName() const
{
    return LocalizedString(3239);
}

int32_t TWClass_QVC_ScaleParamsHorScale::GetPortalParameterInfo(QStringList* list) const
{
    if (list)
        list->append(GetUserClassName());
    return 1;
}

void TWClass_QVC_ScaleParamsHorScale::AssignPortalParams(const QStringList& values)
{
    const QString text = values.isEmpty() ? QString() : values.front().trimmed();
    qint64 scale = 0;
    // A scale outside the stored range is no scale either.
    if (!Ext_TryStrToInt64(text, scale) || scale < 0 || scale > std::numeric_limits<uint32_t>::max())
        Ext_RaiseNotAnInteger(text);
    SetScale(static_cast<uint32_t>(scale));
}

void TWClass_QVC_ScaleParamsHorScale::GetPortalParams(QStringList& values) const
{
    values.append(QString::number(Scale()));
}
