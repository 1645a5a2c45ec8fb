/*
 * Builds a page from a constant table of rows, where a check row names the property it edits and
 * the change code that goes with it, and adds a sub-frame for the line below them. The base page
 * takes care of the rows; the sub-frame is not in the table, so its object and its refill are
 * passed on here by hand.
 */
#include "sections/ui/TWFRM_SitePlanBorders.h"

#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "sections/siteplan/TW_SitePlanBorders.h"

using namespace Qt::StringLiterals;

namespace TWFRMSitePlanBordersDetail {

constexpr uint16_t ChangeFrame = 201;

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Label, .Name = u"LBDraw", .Caption = 1477, .CaptionEnd = lpc_Colon},
    {.Kind = lpk_Check, .Name = u"CBLeft", .Caption = 1017, .Ident = TWClass_SitePlanBorders::PropDrawLeftBorder, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Check, .Name = u"CBRight", .Caption = 1019, .Ident = TWClass_SitePlanBorders::PropDrawRightBorder, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Check, .Name = u"CBTop", .Caption = 1020, .Ident = TWClass_SitePlanBorders::PropDrawTopBorder, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Check, .Name = u"CBBottom", .Caption = 1021, .Ident = TWClass_SitePlanBorders::PropDrawBottomBorder, .Code = ChangeFrame, .HelpValue = 1},
    {.Kind = lpk_Label, .Name = u"LBLineType", .Caption = 1025, .CaptionEnd = lpc_Colon},
};

} // namespace TWFRMSitePlanBordersDetail

TWFRM_SitePlanBorders::TWFRM_SitePlanBorders(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMSitePlanBordersDetail::Controls, 320)
{
    BuildControls();
    // BuildControls has to run first, because NextTop places the sub-frame below the controls
    // already on the panel.
    FLineFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), FindFramePanel(), this,
                                             u"SubFrameLine"_s, 0, NextTop(FindFramePanel()));
    SetDesignSize(DesignWidth(), FLineFrame->BottomEnd() + 4);
}

void TWFRM_SitePlanBorders::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRM_LayerColumnPage::SetPropertyClassObject(object, handler);
    const auto* borders = dynamic_cast<const TWClass_SitePlanBorders*>(object);
    // Null or an object of another class gives the sub-frame null too, so it does not hold on to
    // the line of the object shown before.
    FLineFrame->SetPropertyClassObject(borders ? borders->BorderLine() : nullptr, handler);
}

void TWFRM_SitePlanBorders::SetupPage()
{
    FLineFrame->RunSetupEdits();
}
