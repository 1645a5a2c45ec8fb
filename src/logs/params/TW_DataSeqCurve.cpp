/*
 * Builds the settings of a curve or of bars and adapts how they appear in the tree to the parent
 * graphic. InitProperties creates the values and children with their defaults, and AfterComplete
 * hands help ids down to the fill and outline. Name and image are worked out on each call from the
 * parent's drawing type, so nothing here has to be updated when that type changes.
 */
#include "logs/params/TW_DataSeqCurve.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "logs/params/TW_DataSeqCurveLegend.h"
#include "logs/params/TW_DataSeqGraphic.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqCurve, TW_Borlex)

namespace TWDataSeqCurveDetail {

// "Curve", "Bar chart".
constexpr uint16_t TextCurve = 1289;
constexpr uint16_t TextBars = 1290;
// A new curve is filled yellow with brush sign 17.
constexpr int32_t NewBrushSign = 17;
// 65535 is 0x00FFFF: the two low bytes are full and the third is zero, which is yellow with red in
// the lowest byte.
constexpr uint32_t NewSignColor = 65535;

// Takes null, so callers can pass on the result of a child getter unchecked.
void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWDataSeqCurveDetail

void TWClass_DataSeqCurve::InitProperties()
{
    using namespace TWDataSeqCurveDetail;
    TW_Borlex::InitProperties();
    // The default is written only if the Init call returns true, and after it, because the setter
    // works on the property which that call sets up.
    if (InitProperty<TW_PropertyByte>(PropCloseToAxis))
        SetCloseToAxis(true);
    if (InitBorlexClass<TWClass_SignOutLine>(PropSignOutLine))
        SignOutLine()->SetBrushSign(NewBrushSign, NewSignColor);
    InitProperty<TW_PropertyByte>(PropCutCurve);
    if (InitProperty<TW_PropertyReal>(PropCutCurveDistance))
        SetCutCurveDistance(1);
    InitBorlexClass<TWClass_DataSeqCurveLegend>(PropCurveLegend);
}

void TWClass_DataSeqCurve::AfterComplete()
{
    using namespace TWDataSeqCurveDetail;
    TW_Borlex::AfterComplete();
    FHelpClassID = 1476;
    TWClass_SignOutLine* signOutLine = SignOutLine();
    if (!signOutLine)
        return;
    TWClass_GraphicSign* sign = signOutLine->Sign();
    SetHelp(sign, 1460);
    // SetHelp accepts null but sign-> does not, so the two nested objects need a check of their
    // own.
    if (sign) {
        SetHelp(sign->SignDefs(), 1462);
        SetHelp(sign->Colors(), 1464);
    }
    SetHelp(signOutLine->OutLine(), 1466);
}

bool TWClass_DataSeqCurve::DrawsBars() const
{
    // The cast gives null for a missing parent as well as for one of another class. Both count as
    // a curve, with text 1289 and image 65.
    const auto* graphic = dynamic_cast<const TWClass_DataSeqGraphic*>(ParentBorlex());
    return graphic && graphic->DrawsType(TDataSeqDrawType::dsqdt_bar);
}

QString TWClass_DataSeqCurve::GetUserClassName() const
{
    return LocalizedString(DrawsBars() ? TWDataSeqCurveDetail::TextBars : TWDataSeqCurveDetail::TextCurve);
}

int32_t TWClass_DataSeqCurve::ClassImageIndex() const
{
    return DrawsBars() ? 315 : 65;
}

void TWClass_DataSeqCurve::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    TWClass_SignOutLine* signOutLine = SignOutLine();
    if (!signOutLine)
        return;
    const TWClass_DataSeqCurveLegend* legend = CurveLegend();
    // A missing legend counts as one not in use, so the fill node is added. With UseLegend on,
    // only the outline is left.
    if (!(legend && legend->UseLegend()) && signOutLine->Sign())
        TreeViewUI_AddChildClass(signOutLine->Sign());
    if (TWClass_Line* outline = signOutLine->OutLine())
        TreeViewUI_AddChildClass(outline);
}

TWClass_SignOutLine* TWClass_DataSeqCurve::SignOutLine() const
{
    return ChildAs<TWClass_SignOutLine>(PropSignOutLine);
}

TWClass_DataSeqCurveLegend* TWClass_DataSeqCurve::CurveLegend() const
{
    return ChildAs<TWClass_DataSeqCurveLegend>(PropCurveLegend);
}
