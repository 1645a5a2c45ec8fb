/*
 * Builds a column page from a table of rows and binds it to a site plan's parameters. The
 * constructor hands the Controls table to the base page and builds the controls;
 * SetPropertyClassObject then chooses the object whose properties they edit.
 */
#include "sections/ui/TWFRM_SiteplanCalculationOptions.h"

#include "sections/siteplan/TW_SitePlanParams.h"

using namespace Qt::StringLiterals;

namespace TWFRMSiteplanCalculationOptionsDetail {

using P = TWClass_SitePlanParams;
constexpr uint16_t ChangeOptions = 243;

// Each row that names an Ident also carries ChangeOptions as its code. LBA has neither, as it is
// only a caption.
constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Check, .Name = u"CBIgnoreLimits", .Caption = 1470, .Ident = P::PropCTPIgnoreLimits, .Code = ChangeOptions},
    {.Kind = lpk_Check, .Name = u"CBIgnoreOverlapping", .Caption = 1471, .Ident = P::PropCTPIgnoreOverlapping, .Code = ChangeOptions},
    {.Kind = lpk_Label, .Name = u"LBA", .Caption = 1472, .CaptionEnd = lpc_Colon},
    {.Kind = lpk_Check, .Name = u"CBTickToSymbolCenter", .Caption = 1474, .Ident = P::PropCTPTickToSymbolCenter, .Code = ChangeOptions, .HelpValue = 1},
    {.Kind = lpk_Check, .Name = u"CBTextAlignToTick", .Caption = 3290, .Ident = P::PropCTPTextAlignToTick, .Code = ChangeOptions, .HelpValue = 1},
    {.Kind = lpk_Spin, .Name = u"EDML", .Caption = 1473, .CaptionEnd = lpc_Colon, .Label = u"LBML", .Ident = P::PropCTPMaxTickLen, .Code = ChangeOptions, .Min = 1, .Max = 50, .HelpValue = 15},
};

} // namespace TWFRMSiteplanCalculationOptionsDetail

TWFRM_SiteplanCalculationOptions::TWFRM_SiteplanCalculationOptions(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMSiteplanCalculationOptionsDetail::Controls, 320)
{
    BuildControls();
}

void TWFRM_SiteplanCalculationOptions::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    // The options node stands for the parameters that hold them.
    TW_Borlex* params = object;
    // The walk starts at the object itself, so parameters passed in directly are kept. With a null
    // object or no matching ancestor it ends at null, which the base page then receives.
    while (params && !dynamic_cast<TWClass_SitePlanParams*>(params))
        params = params->ParentBorlex();
    TWFRM_LayerColumnPage::SetPropertyClassObject(params, handler);
}
