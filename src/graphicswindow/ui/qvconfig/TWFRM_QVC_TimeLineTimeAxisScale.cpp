#include "graphicswindow/ui/qvconfig/TWFRM_QVC_TimeLineTimeAxisScale.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/documents/quickview/TW_QVC_TimeLineTimeAxisScale.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMQVCTimeLineTimeAxisScaleDetail {

constexpr uint16_t TextPageCaption = 5507;

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Spin,
     .Name = u"EdMain",
     .Caption = 8323,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBMain",
     .Ident = TWClass_QVC_TimeLineTimeAxisScale::PropMainTick,
     .Code = 202,
     .Min = 2,
     .Max = 50,
     .HelpValue = 10},
    {.Kind = lpk_Spin,
     .Name = u"EdHelp",
     .Caption = 1227,
     .Label = u"LBHelp",
     .Ident = TWClass_QVC_TimeLineTimeAxisScale::PropHelpTick,
     .Code = 201,
     .Min = 0,
     .Max = 50,
     .HelpValue = 4},
};

} // namespace TWFRMQVCTimeLineTimeAxisScaleDetail

TWFRM_QVC_TimeLineTimeAxisScale::TWFRM_QVC_TimeLineTimeAxisScale(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMQVCTimeLineTimeAxisScaleDetail::Controls, 260)
{
    BuildControls();
    for (const QString& name : {u"EdMain"_s, u"EdHelp"_s})
        ControlAs<TBorlexSpinEdit>(name)->Editor()->setMaxLength(2);
    setWindowTitle(LocalizedString(TWFRMQVCTimeLineTimeAxisScaleDetail::TextPageCaption));
}
