#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Numbers.h"

#include <limits>

BORLEX_CLASS_IMPL(TWClass_QVC_ScaleParamsVerScale, TWClass_QVC_Elementar)

namespace TWQVCScaleParamsVerScaleDetail {

constexpr uint16_t TextVerticalScale = 3573;
constexpr int32_t HelpVerticalScale = 3653;
constexpr uint32_t DefaultScale = 100;

} // namespace TWQVCScaleParamsVerScaleDetail

void TWClass_QVC_ScaleParamsVerScale::InitProperties()
{
    TWClass_QVC_Elementar::InitProperties();
    if (InitProperty<TW_PropertyWord32>(PropScale))
        SetScale(TWQVCScaleParamsVerScaleDetail::DefaultScale);
    InitProperty<TW_PropertyString>(PropFrameHTML);
}

QString TWClass_QVC_ScaleParamsVerScale::GetUserClassName() const
{
    return LocalizedString(TWQVCScaleParamsVerScaleDetail::TextVerticalScale);
}

void TWClass_QVC_ScaleParamsVerScale::AfterComplete()
{
    TWClass_QVC_Elementar::AfterComplete();
    FHelpClassID = TWQVCScaleParamsVerScaleDetail::HelpVerticalScale;
}

int32_t TWClass_QVC_ScaleParamsVerScale::GetPortalParameterInfo(QStringList* list) const
{
    if (list)
        list->append(GetUserClassName());
    return 1;
}

void TWClass_QVC_ScaleParamsVerScale::AssignPortalParams(const QStringList& values)
{
    if (values.isEmpty())
        return;
    const QString text = values.front().trimmed();
    qint64 scale = 0;
    // A scale outside the stored range is no scale either.
    if (!Ext_TryStrToInt64(text, scale) || scale < 0 || scale > std::numeric_limits<uint32_t>::max())
        Ext_RaiseNotAnInteger(text);
    SetScale(static_cast<uint32_t>(scale));
}
