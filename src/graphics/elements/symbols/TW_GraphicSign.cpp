/*
 * Describes a fill as a sign definition plus colours and converts it to and from the flat
 * TDrawSign used for drawing. SetVectorSign and BuildFromDrawSign write both children and do
 * nothing when one is missing; DrawSign reads whatever is there. The sign type decides which
 * colour leads: the back colour for FTWL_Vector, the sign colour otherwise. The questions about
 * empty, solid or vector fills combine that type with the index of main sign 1, where 0 means
 * none. Name and edit frame depend on the objects above this one.
 */
#include "graphics/elements/symbols/TW_GraphicSign.h"

#include "foundation/graphics/world/TWO_DeviceContext.h"
#include "foundation/graphics/world/TWO_System.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/util/TW_Geometry.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TWFrame_SimpleVectorSign.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSign.h"
#include "schema/objecttypes/TW_ObjectTypeDefinitionsHooks.h"

#include <QRegion>

#include <algorithm>
#include <initializer_list>

BORLEX_CLASS_IMPL(TWClass_GraphicSign, TW_Borlex)

namespace TWGraphicSignDetail {

// The parents whose fills are named and edited alike.
constexpr uint16_t GReportHeader = 486;
constexpr uint16_t ReportLayout = 246;
constexpr uint16_t LogLayerSingleQuery = 189;
constexpr uint16_t SVQFolge = 768;
constexpr uint16_t SVQLayer = 757;
constexpr uint16_t SVQPaket = 762;
constexpr uint16_t ReportGrainConfigA = 716;
constexpr uint16_t ReportGrainConfigF = 725;
constexpr uint16_t GraphicSymbol = 144;

bool HasAnyParent(const TW_Borlex& object, std::initializer_list<uint16_t> classNumbers)
{
    return std::any_of(classNumbers.begin(), classNumbers.end(),
                       [&object](uint16_t number) { return object.HasAsParent(number); });
}

bool InSimpleVectorSignFrame(const TW_Borlex& object)
{
    // GraphicSymbol counts for the frame but not for the name: a fill with only this parent gets
    // the simple vector sign frame, yet the fallback text 3085 as its name.
    return HasAnyParent(object, {LogLayerSingleQuery, SVQFolge, SVQLayer, SVQPaket, GraphicSymbol});
}

} // namespace TWGraphicSignDetail

void TWClass_GraphicSign::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_MergedSign>(PropSignDefs, 1);
    InitBorlexClass<TWClass_SignColors>(PropColors, 2);
}

QString TWClass_GraphicSign::GetUserClassName() const
{
    using namespace TWGraphicSignDetail;
    // The first match wins, so the order matters when several of these parents lie above: below
    // both ReportLayout and SVQLayer the result is text 1009.
    if (HasAnyParent(*this, {GReportHeader, ReportLayout}))
        return LocalizedString(1009);
    if (HasAnyParent(*this, {LogLayerSingleQuery, SVQFolge, SVQLayer, SVQPaket}))
        return LocalizedString(1561);
    if (HasAnyParent(*this, {ReportGrainConfigA, ReportGrainConfigF}))
        return LocalizedString(3593);
    return LocalizedString(3085);
}

const TW_MetaClass& TWClass_GraphicSign::GetFrameClass(const TW_Borlex* referenceType) const
{
    if (TWGraphicSignDetail::InSimpleVectorSignFrame(*this))
        return TWFrame_SimpleVectorSign::StaticClass();
    return TW_Borlex::GetFrameClass(referenceType);
}

void TWClass_GraphicSign::ExecutePasteFromClipboard(const TW_Borlex* clipClass,
                                                    TClipInsertOption insertOption)
{
    if (insertOption != TClipInsertOption::tclpo_PasteClass || !clipClass)
        return;
    TW_Borlex::ExecutePasteFromClipboard(clipClass, insertOption);
    if (!TWGraphicSignDetail::InSimpleVectorSignFrame(*this))
        return;
    // Both resets are meant for the children as they are after the paste, so they have to follow
    // the base call.
    if (SignDefs())
        SignDefs()->SortID = 0;
    if (Colors())
        Colors()->SortID = 0;
}

TWClass_MergedSign* TWClass_GraphicSign::SignDefs() const
{
    return ChildAs<TWClass_MergedSign>(PropSignDefs);
}

TWClass_SignColors* TWClass_GraphicSign::Colors() const
{
    return ChildAs<TWClass_SignColors>(PropColors);
}

TDrawSign TWClass_GraphicSign::DrawSign() const
{
    TDrawSign drawSign;
    drawSign.Reset();
    if (const TWClass_MergedSign* defs = SignDefs()) {
        int used = 0;
        for (int i = 1; i <= TWClass_MergedSign::MainSignCount; ++i) {
            const TWClass_SingleSign* sign = defs->MainSign(i);
            TSignQ& entry = drawSign.MainSign[size_t(i - 1)];
            entry.Index = sign ? sign->Index() : 0;
            entry.Quantity = sign ? sign->Intensity() : 0;
            if (entry.Index != 0)
                ++used;
        }
        // The count covers slots with a non-zero index, while the entries keep their places: signs
        // in slots 1 and 3 give 2, and the latter stays in MainSign[2].
        drawSign.MainSignC = uint8_t(used);
        if (const TWClass_SingleSign* help = defs->HelpSign())
            drawSign.SubSign = TSignQ{help->Index(), help->Intensity()};
        drawSign.AddSignC = defs->AddSignC();
        // GetAddSign counts from 1 and the array from 0, so with AddSignC 2 the places 0 and 1 are
        // filled.
        for (int i = 1; i <= drawSign.AddSignC; ++i)
            drawSign.AddSign[size_t(i - 1)] = defs->GetAddSign(i);
    }
    if (const TWClass_SignColors* colors = Colors()) {
        drawSign.BackColor = colors->BackColor();
        drawSign.SignColor = colors->SignColor();
        drawSign.Transparent = colors->Transparent();
    }
    return drawSign;
}

void TWClass_GraphicSign::SetVectorSign(const QString& signTab, uint16_t signIdx, uint32_t signCol,
                                        uint32_t signBCol, uint16_t signIdx2)
{
    TWClass_MergedSign* defs = SignDefs();
    TWClass_SignColors* colors = Colors();
    if (!defs || !colors)
        return;
    defs->Clear();
    defs->SetSignTab(signTab);
    defs->SetSignType(FTWL_Vector);
    defs->MainSign(1)->SetIndex(signIdx);
    defs->MainSign(1)->SetIntensity(1);
    // Index 0 means no second sign, and the first then keeps intensity 1. With a second sign both
    // get 3, which replaces the 1 set above.
    defs->MainSign(2)->SetIndex(signIdx2);
    if (signIdx2 != 0) {
        defs->MainSign(1)->SetIntensity(3);
        defs->MainSign(2)->SetIntensity(3);
    }
    colors->SetBackColor(signBCol);
    colors->SetSignColor(signCol);
    colors->SetUserDefined(true);
}

void TWClass_GraphicSign::BuildFromLegendSign(const QString& signTab, const TLegendSign& legendSign)
{
    // SetVectorSign takes the sign colour before the back colour. Both parameters are uint32_t, so
    // swapped arguments would still compile.
    SetVectorSign(signTab, uint16_t(legendSign.SignIndex1), legendSign.SignColor, legendSign.BackColor,
                  uint16_t(legendSign.SignIndex2));
}

void TWClass_GraphicSign::BuildFromDrawSign(const TDrawSign& drawSign)
{
    TWClass_MergedSign* defs = SignDefs();
    TWClass_SignColors* colors = Colors();
    if (!defs || !colors)
        return;
    // Only the used slots are written below, so Clear has to run first to deal with the others.
    // Sign table and sign type are not set here and stay as Clear leaves them.
    defs->Clear();
    for (int i = 1; i <= drawSign.UsedMainSigns(); ++i) {
        TWClass_SingleSign* sign = defs->MainSign(i);
        sign->SetIndex(uint16_t(drawSign.MainSign[size_t(i - 1)].Index));
        sign->SetIntensity(drawSign.MainSign[size_t(i - 1)].Quantity);
    }
    defs->HelpSign()->SetIndex(uint16_t(drawSign.SubSign.Index));
    defs->HelpSign()->SetIntensity(drawSign.SubSign.Quantity);
    colors->SetBackColor(drawSign.BackColor);
    colors->SetSignColor(drawSign.SignColor);
    colors->SetTransparent(drawSign.Transparent);
    colors->SetUserDefined(true);
    for (int i = 1; i <= drawSign.UsedAddSigns(); ++i)
        defs->SetAddSign(i, uint16_t(drawSign.AddSign[size_t(i - 1)]));
}

bool TWClass_GraphicSign::HasSolidHatch() const
{
    const TWClass_MergedSign* defs = SignDefs();
    const TWClass_SignColors* colors = Colors();
    if (!defs || !colors || colors->Transparent())
        return false;
    // A vector sign counts even with index 0; any other type needs an index, as entry 0 of the
    // brush palette is hollow.
    return defs->SignType() == FTWL_Vector || MainSignIndex() != 0;
}

bool TWClass_GraphicSign::IsEmptySign() const
{
    const TWClass_MergedSign* defs = SignDefs();
    // Not the opposite of HasVectorSign: a vector sign with index 0 is neither, and so is a brush
    // with index 5. Without SignDefs both are false.
    return defs && defs->SignType() == FTWL_Brush && MainSignIndex() == 0;
}

bool TWClass_GraphicSign::HasVectorSign() const
{
    const TWClass_MergedSign* defs = SignDefs();
    return defs && defs->SignType() == FTWL_Vector && MainSignIndex() != 0;
}

uint32_t TWClass_GraphicSign::GetMasterColor() const
{
    const TWClass_MergedSign* defs = SignDefs();
    const TWClass_SignColors* colors = Colors();
    if (!defs || !colors)
        return 0;
    return defs->SignType() == FTWL_Vector ? colors->BackColor() : colors->SignColor();
}

uint16_t TWClass_GraphicSign::MainSignIndex() const
{
    const TWClass_MergedSign* defs = SignDefs();
    const TWClass_SingleSign* sign = defs ? defs->MainSign(1) : nullptr;
    return sign ? sign->Index() : 0;
}

void TWClass_GraphicSign::GetDefaultColors(uint32_t& backColor, uint32_t& signColor) const
{
    const TWClass_MergedSign* defs = SignDefs();
    // Only the two out parameters are written, the stored colours stay. A vector sign gets the
    // back colour its library gives for the table and index, anything else gets white.
    if (defs && defs->SignType() == FTWL_Vector)
        backColor = IBorlexSignLibraries::Current().GetSignColorByNumber(defs->SignTab(), MainSignIndex());
    else
        backColor = 0xFFFFFF;
    signColor = 0;
}

void TWClass_GraphicSign::DrawVectorPreview(TWO_DeviceContext& dc, const TWRect& destRect, int32_t vectorWide) const
{
    const TDrawSign sign = DrawSign();
    {
        // The inner block limits the saved state to the background, so the solid brush does not
        // carry over into the hatch drawing.
        const TWO_DeviceContextState keep(dc);
        dc.SetBrush(TWClass_BrushStylePalette::CreateSolidBrush(sign.BackColor));
        dc.Rectangle(destRect.Left, destRect.Top, destRect.Right, destRect.Bottom);
    }
    const TSGN_SgnReg* registry = SignRegistry();
    // The back colour is already painted at this point, so without a registry the preview is a
    // plain filled box.
    if (!registry || !SignDefs())
        return;
    // The world is one unit larger than the region to be filled: with vectorWide 100 it reaches to
    // 101 in each direction, the region to 100.
    const TWO_System world(0, 0, vectorWide + 1, vectorWide + 1, destRect.Left, destRect.Top, destRect.Right,
                           destRect.Bottom, false, UnFit);
    registry->FillWithHatch(&dc, world, QRegion(0, 0, vectorWide, vectorWide), sign, false, true, 0, 1, 100,
                            nullptr, SignDefs()->SignTab());
}
