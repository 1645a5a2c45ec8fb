#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ScaleParamsVerScale.h"

#include "graphics/documents/quickview/TW_QVC_ScaleParamsVerScale.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

namespace TWFRMQVCScaleParamsVerScaleDetail {

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Spin,
     .Name = u"REScale",
     .Caption = 3573,
     .Label = u"LBScale",
     .Ident = TWClass_QVC_ScaleParamsVerScale::PropScale,
     .Code = 206,
     .Min = 1,
     .Max = 1000000,
     .HelpValue = 100},
};

} // namespace TWFRMQVCScaleParamsVerScaleDetail

TWFRM_QVC_ScaleParamsVerScale::TWFRM_QVC_ScaleParamsVerScale(QWidget* owner)
    : TWFRM_QVC_ScaleParamsHorScale(owner, TWFRMQVCScaleParamsVerScaleDetail::Controls)
{
    auto* scale = ControlAs<TBorlexSpinEdit>(u"REScale"_s);
    scale->SetIncrement(10);
    FLBUFac = new TBorlexLabel(scale->parentWidget());
    FLBUFac->setObjectName(u"LBUFac"_s);
    const QRect at = scale->geometry();
    FLBUFac->move(at.right() + 8, at.top() + 3);
}

void TWFRM_QVC_ScaleParamsVerScale::SetupPage()
{
    const auto* setting = dynamic_cast<const TWClass_QVC_ScaleParamsVerScale*>(FPropBorlex);
    FLBUFac->SetCaption(setting ? setting->ScaleUnitFactorName : QString());
}

void TWFRM_QVC_ScaleParamsVerScale::SetupHelpPage()
{
    FLBUFac->SetCaption(QString());
}
