/*
 * Sets up the stored properties of a legend entry and fills its symbol list with lines, sign
 * outlines and data symbols. The adders hand their object to the list, which takes a copy; the
 * curve and graphic symbol variants first choose or build what is to be copied. A separate query
 * tells whether the entry starts with a symbol text, on which the symbol box of the grid layout
 * depends.
 */
#include "graphics/elements/legends/TW_LegendItem.h"

#include "foundation/model/TW_Property.h"
#include "graphics/elements/legends/TW_LegendSymbols.h"
#include "graphics/elements/legends/TW_SymbolText.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/symbols/TW_DataSeqSymbol.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"

BORLEX_CLASS_IMPL(TWClass_LegendItem, TW_Borlex)

void TWClass_LegendItem::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropText);
    InitBorlexClass<TWClass_LegendSymbols>(PropLegendSymbols);
    InitProperty<TW_PropertyByte>(PropItemType);
}

TWClass_LegendSymbols* TWClass_LegendItem::LegendSymbols() const
{
    return ChildAs<TWClass_LegendSymbols>(PropLegendSymbols);
}

void TWClass_LegendItem::AddLineLegendSymbol(const TWClass_Line& line)
{
    LegendSymbols()->AddClassCopyToCollection(&line);
}

void TWClass_LegendItem::AddLineFromSignOutLine(const TWClass_SignOutLine& signOutLine)
{
    // An outline without a line adds no symbol.
    if (const TWClass_Line* line = signOutLine.OutLine())
        AddLineLegendSymbol(*line);
}

void TWClass_LegendItem::AddSignOutLineFromSignOutLine(const TWClass_SignOutLine& signOutLine)
{
    LegendSymbols()->AddClassCopyToCollection(&signOutLine);
}

void TWClass_LegendItem::AddCurveLegendSymbol(const TWClass_SignOutLine& signOutLine)
{
    const TWClass_GraphicSign* sign = signOutLine.Sign();
    // A missing sign counts as an empty one, so null is tested before IsEmptySign.
    if (!sign || sign->IsEmptySign())
        AddLineFromSignOutLine(signOutLine);
    else
        AddSignOutLineFromSignOutLine(signOutLine);
}

void TWClass_LegendItem::AddSymbolLegendSymbol(const TWClass_DataSeqSymbol& symbol)
{
    LegendSymbols()->AddClassCopyToCollection(&symbol);
}

void TWClass_LegendItem::AddLegendSymbol(const TWClass_GraphicSymbol& symbol, int16_t xWide, int16_t yWide)
{
    // The two widths are set on a data symbol, so a temporary one carries them together with the
    // graphic symbol. It lives only until the method returns; the list keeps the copy.
    auto scratch = TW_Borlex::CreateRoot<TWClass_DataSeqSymbol>();
    scratch->SetXWide(xWide);
    scratch->SetYWide(yWide);
    scratch->Symbol()->AssignClass(&symbol);
    AddSymbolLegendSymbol(*scratch);
}

bool TWClass_LegendItem::HasTextSymbol() const
{
    // Most items have no symbol list entries: that is answered before the list's class is checked
    // (a legend asks every item while it lays out its grid).
    const TW_Borlex* child = GetChildObject(PropLegendSymbols);
    if (!child || child->Count() == 0)
        return false;
    const TWClass_LegendSymbols* symbols = LegendSymbols();
    // Only the first entry decides: a symbol text behind another symbol gives false.
    const TW_Borlex* first = symbols && symbols->Count() > 0 ? symbols->CollectionItemClass(0) : nullptr;
    return first && first->InheritsFrom(TWClass_SymbolText::StaticClass());
}
