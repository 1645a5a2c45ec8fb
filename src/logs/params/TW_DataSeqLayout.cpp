/*
 * Creates grid, background fill and heading as children and then spreads help ids over the fill
 * and the heading. The fill takes the most steps because its sign, sign definitions, colours and
 * outline are separate objects with an id each. The grid is left out, since TWClass_DataSeqGrid
 * sets its own id in its AfterComplete.
 */
#include "logs/params/TW_DataSeqLayout.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "logs/params/TW_DataSeqCaption.h"
#include "logs/params/TW_DataSeqGrid.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqLayout, TW_Borlex)

namespace TWDataSeqLayoutDetail {

// Does nothing on null, which lets parts that may be absent be passed in directly.
void SetHelp(TW_Borlex* object, int32_t helpId)
{
    if (object)
        object->SetHelpClassID(helpId);
}

} // namespace TWDataSeqLayoutDetail

void TWClass_DataSeqLayout::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_DataSeqGrid>(PropGitter, 1);
    InitBorlexClass<TWClass_SignOutLine>(PropBackFill, 2);
    InitBorlexClass<TWClass_DataSeqCaption>(PropSeqCaption, 3);
}

void TWClass_DataSeqLayout::AfterComplete()
{
    using namespace TWDataSeqLayoutDetail;
    TW_Borlex::AfterComplete();
    FHelpClassID = 1609;
    // Covers each call on fill below. Without a fill its five ids are skipped, and the heading
    // still gets 1628.
    if (TWClass_SignOutLine* fill = BackFill()) {
        SetHelp(fill, 1626);
        if (TWClass_GraphicSign* sign = fill->Sign()) {
            SetHelp(sign, 1618);
            SetHelp(sign->SignDefs(), 1620);
            SetHelp(sign->Colors(), 1622);
        }
        // Stands outside the sign check, so the outline gets its id even if the fill has no sign.
        SetHelp(fill->OutLine(), 1624);
    }
    SetHelp(SeqCaption(), 1628);
}

QString TWClass_DataSeqLayout::GetUserClassName() const
{
    return LocalizedString(3167);
}

TWClass_DataSeqGrid* TWClass_DataSeqLayout::Gitter() const
{
    return ChildAs<TWClass_DataSeqGrid>(PropGitter);
}

TWClass_SignOutLine* TWClass_DataSeqLayout::BackFill() const
{
    return ChildAs<TWClass_SignOutLine>(PropBackFill);
}

TWClass_DataSeqCaption* TWClass_DataSeqLayout::SeqCaption() const
{
    return ChildAs<TWClass_DataSeqCaption>(PropSeqCaption);
}
