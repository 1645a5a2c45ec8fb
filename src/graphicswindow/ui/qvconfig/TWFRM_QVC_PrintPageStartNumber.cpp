#include "graphicswindow/ui/qvconfig/TWFRM_QVC_PrintPageStartNumber.h"

#include "graphics/documents/quickview/TW_QVC_PrintPageStartNumber.h"
#include "gui/TBorlexSpinEdit.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace TWFRMQVCPrintPageStartNumberDetail {

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Spin,
     .Name = u"REStartPage",
     .Caption = 3616,
     .CaptionEnd = lpc_Colon,
     .Label = u"LBStart",
     .Ident = TWClass_QVC_PrintPageStartNumber::PropStartNumber,
     .Code = 202,
     .Min = 1,
     // The stored number has 16 bits.
     .Max = 65535,
     .HelpValue = 1},
};

} // namespace TWFRMQVCPrintPageStartNumberDetail

TWFRM_QVC_PrintPageStartNumber::TWFRM_QVC_PrintPageStartNumber(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMQVCPrintPageStartNumberDetail::Controls, 260)
{
    BuildControls();
    ControlAs<TBorlexSpinEdit>(u"REStartPage"_s)->Editor()->setMaxLength(7);
}
