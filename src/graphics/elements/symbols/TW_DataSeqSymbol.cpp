/*
 * Joins a graphic symbol with a width and height of its own and presents it in the property tree.
 * InitProperties sets up the symbol and the sizes, and AfterComplete assigns help numbers to this
 * object and the symbol's parts. The shown name and icon depend on the parent.
 */
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"

#include "foundation/model/TW_Property.h"
#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"

BORLEX_CLASS_IMPL(TWClass_DataSeqSymbol, TW_Borlex)

namespace TWDataSeqSymbolDetail {

// The visual result of a curve, whose symbol is a single one.
constexpr uint16_t CurveVisualResultClassNumber = 1134;

} // namespace TWDataSeqSymbolDetail

void TWClass_DataSeqSymbol::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GraphicSymbol>(PropSymbol, 1);
    // The default applies only when InitProperty returns true, otherwise the size is left alone;
    // 20 tenths are 2 mm.
    if (InitProperty<TW_PropertyInt16>(PropXWide))
        SetXWide(20);
    if (InitProperty<TW_PropertyInt16>(PropYWide))
        SetYWide(20);
}

void TWClass_DataSeqSymbol::AfterComplete()
{
    TW_Borlex::AfterComplete();
    FHelpClassID = 1519;
    if (TWClass_GraphicSymbol* symbol = Symbol()) {
        if (TWClass_SingleSymbol* defs = symbol->SymbolDefs())
            defs->SetHelpClassID(1523);
        if (TWClass_SignOutLine* outline = symbol->SignOutLine())
            outline->SetHelpClassID(1525);
    }
}

bool TWClass_DataSeqSymbol::BelowCurveVisualResult() const
{
    const TW_Borlex* parent = ParentBorlex();
    // Asked anew on each call, so name and icon follow a change of parent; only the object from
    // ParentBorlex() is tested, not those above it.
    return parent && parent->IsClassType(TWDataSeqSymbolDetail::CurveVisualResultClassNumber);
}

QString TWClass_DataSeqSymbol::GetUserClassName() const
{
    return LocalizedString(BelowCurveVisualResult() ? 1061 : 2557);
}

int32_t TWClass_DataSeqSymbol::ClassImageIndex() const
{
    return BelowCurveVisualResult() ? 350 : 314;
}

void TWClass_DataSeqSymbol::TreeViewUI_CreateChildNodes()
{
    if (!TreeViewUI_HasConnection())
        return;
    // The tree skips the graphic symbol itself: its definition and outline are added directly
    // below this node.
    TWClass_GraphicSymbol* symbol = Symbol();
    if (!symbol)
        return;
    if (TWClass_SingleSymbol* defs = symbol->SymbolDefs())
        TreeViewUI_AddChildClass(defs);
    if (TWClass_SignOutLine* outline = symbol->SignOutLine())
        TreeViewUI_AddChildClass(outline);
}

TWClass_GraphicSymbol* TWClass_DataSeqSymbol::Symbol() const
{
    return ChildAs<TWClass_GraphicSymbol>(PropSymbol);
}
