/*
 * Edits the plasticity mark's switches through the table and its line through an embedded line
 * page, which receives the object's line and the same handler. The legend choice can be used only
 * while drawing is checked; this is set on set-up and again after the drawing switch is stored.
 */
#include "logs/ui/TWFRM_LogPlasticity.h"

#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/lines/ui/TWFRM_BasicLineHorz.h"
#include "gui/TBorlexCheckBox.h"
#include "logs/params/TW_LogPlasticity.h"

using namespace Qt::StringLiterals;

namespace TWFRMLogPlasticityDetail {

constexpr uint16_t ChangeRedraw = 201;

constexpr TLayerPageControl Controls[] = {
    {.Kind = lpk_Check,
     .Name = u"CBDrawPlasticity",
     .Caption = 1179,
     .Ident = TWClass_LogPlasticity::PropDrawPlasticity,
     .Code = ChangeRedraw,
     .HelpValue = 1},
    {.Kind = lpk_Check,
     .Name = u"CBLegend",
     .Caption = 1811,
     .Ident = TWClass_LogPlasticity::PropShowInLegend,
     .Code = ChangeRedraw},
    {.Kind = lpk_Label, .Name = u"LBLineType", .Caption = 1025, .CaptionEnd = lpc_Colon},
};

} // namespace TWFRMLogPlasticityDetail

TWFRM_LogPlasticity::TWFRM_LogPlasticity(QWidget* owner)
    : TWFRM_LayerColumnPage(owner, TWFRMLogPlasticityDetail::Controls, 320)
{
    BuildControls();
    // LBLineType is the last row, so NextTop places the line page directly under its caption.
    FLineFrame = CreateChildPropertySubFrame(FrameClassOf<TWFRM_BasicLineHorz>(), FindFramePanel(), this,
                                             u"SubFrameType"_s, 0, NextTop(FindFramePanel()));
    SetDesignSize(DesignWidth(), FLineFrame->BottomEnd() + 4);
}

void TWFRM_LogPlasticity::SetPropertyClassObject(TW_Borlex* object, TBorlexFrameHandler* handler)
{
    TWFRM_LayerColumnPage::SetPropertyClassObject(object, handler);
    const auto* plasticity = dynamic_cast<const TWClass_LogPlasticity*>(object);
    // Null for an object of another class detaches the line page from the previous line.
    FLineFrame->SetPropertyClassObject(plasticity ? plasticity->LineType() : nullptr, handler);
}

void TWFRM_LogPlasticity::SetupPage()
{
    EnableLegend();
    FLineFrame->RunSetupEdits();
}

void TWFRM_LogPlasticity::AfterStore(const TLayerPageControl& row)
{
    if (row.Ident == TWClass_LogPlasticity::PropDrawPlasticity)
        EnableLegend();
}

void TWFRM_LogPlasticity::EnableLegend()
{
    // The state is read from the check box, not from the object, so the box must be filled first.
    // Disabling the legend choice leaves its stored value as it is.
    const auto* draw = ControlAs<TBorlexCheckBox>(u"CBDrawPlasticity"_s);
    ControlNamed(u"CBLegend"_s)->setEnabled(draw->isChecked());
}
