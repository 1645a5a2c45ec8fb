/*
 * Edits whether the column's lines are drawn and hands the look of each line to an embedded line
 * page. The constructor creates both sub-pages once; after that, every object given to this page
 * is split into its centre and bottom line and passed on with the same handler. Set-up is passed
 * on in the same way.
 */
#include "logs/ui/TWFRM_LogLines.h"

#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "gui/TBorlexLabel.h"
#include "logs/params/TW_LogLines.h"

using namespace Qt::StringLiterals;

namespace TWFRMLogLinesDetail {

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Check,
     .Name = u"CBDrawLines",
     .Caption = 3154,
     .Ident = TWClass_LogLines::PropDrawLines,
     .Code = 201},
    {.Kind = lpk_Label, .Name = u"LBCenter", .Caption = 3151, .CaptionEnd = lpc_Colon},
    {.Kind = lpk_Label, .Name = u"LBBottom", .Caption = 3152, .CaptionEnd = lpc_Colon},
};

} // namespace TWFRMLogLinesDetail

TWFRM_LogLines::TWFRM_LogLines(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogLinesDetail::Controls, 320)
{
    BuildControls();
    // Each line page stands under its label; the page grows to hold both.
    QWidget* panel = FindFramePanel();
    // The positions build on each other from top to bottom: centre label, centre page, bottom
    // label, bottom page. The bottom label can be moved only when the centre page exists and
    // BottomEnd() is known.
    QWidget* centerLabel = ControlNamed(u"LBCenter"_s);
    QWidget* bottomLabel = ControlNamed(u"LBBottom"_s);
    FCenterFrame =
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), panel, this, u"SubFrameCenter"_s, 0,
                                    centerLabel->y() + centerLabel->height() + 2);
    bottomLabel->move(bottomLabel->x(), FCenterFrame->BottomEnd() + 6);
    FBottomFrame =
        CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), panel, this, u"SubFrameBottom"_s, 0,
                                    bottomLabel->y() + bottomLabel->height() + 2);
    SetDesignSize(DesignWidth(), FBottomFrame->BottomEnd() + 4);
}

void TWFRM_LogLines::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRM_LayerColumnPage::SetPropertyClassObject(object, handler);
    const auto* lines = dynamic_cast<const TWClass_LogLines*>(object);
    // An object of another class, or none, gives both sub-pages null, so they do not keep lines of
    // the previous object.
    FCenterFrame->SetPropertyClassObject(lines ? lines->CenterLine() : nullptr, handler);
    FBottomFrame->SetPropertyClassObject(lines ? lines->BottomLine() : nullptr, handler);
}

void TWFRM_LogLines::SetupPage()
{
    FCenterFrame->RunSetupEdits();
    FBottomFrame->RunSetupEdits();
}
