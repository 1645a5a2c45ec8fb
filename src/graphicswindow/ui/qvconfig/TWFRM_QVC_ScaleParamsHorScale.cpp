#include "graphicswindow/ui/qvconfig/TWFRM_QVC_ScaleParamsHorScale.h"

#include "graphics/documents/quickview/TW_QVC_ScaleParamsHorScale.h"
#include "gui/TBorlexLabel.h"
#include "gui/TBorlexSpinEdit.h"

using namespace Qt::StringLiterals;

namespace TWFRMQVCScaleParamsHorScaleDetail {

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Spin,
     .Name = u"REScale",
     .Caption = 3239,
     .Label = u"LBScale",
     .Ident = TWClass_QVC_ScaleParamsHorScale::PropScale,
     .Code = 206,
     .Min = 1,
     .Max = 1000000,
     .HelpValue = 20},
};

} // namespace TWFRMQVCScaleParamsHorScaleDetail

TWFRM_QVC_ScaleParamsHorScale::TWFRM_QVC_ScaleParamsHorScale(QWidget* owner)
    : TWFRM_QVC_ScaleParamsHorScale(owner, TWFRMQVCScaleParamsHorScaleDetail::Controls)
{
}

TWFRM_QVC_ScaleParamsHorScale::TWFRM_QVC_ScaleParamsHorScale(QWidget* owner,
                                                             std::span<const TLayerPageControl> controls)
    : TWFRM_LayerColumnPage(owner, controls, 200)
{
    BuildControls();
    // "1:" before the n of the scale.
    auto* scale = ControlAs<TBorlexSpinEdit>(u"REScale"_s);
    auto* ratio = new TBorlexLabel(scale->parentWidget());
    ratio->setObjectName(u"LBRatio"_s);
    ratio->SetCaption(u"1:"_s);
    const QRect at = scale->geometry();
    ratio->move(at.left(), at.top() + 3);
    scale->setGeometry(at.left() + 20, at.top(), 90, at.height());
}
