/*
 * Carries the entry chosen in a user palette over to one graphic element. ApplyToElement fetches
 * the active palette and passes it to ApplyPalette, which picks one helper by the apply mode. Each
 * helper looks up the matching part of the element and returns false when something it needs is
 * missing. No state is kept between calls: the palette is only read, and the changes go straight
 * into the element's own sign, line, font or symbol.
 */
#include "graphics/elements/signs/TGRF_UserPaletteSelection.h"

#include "foundation/graphics/TW_Font.h"
#include "graphics/elements/base/TW_GraphicBasic.h"
#include "graphics/elements/base/TW_GraphicElementar.h"
#include "graphics/elements/lines/TW_Line.h"
#include "graphics/elements/shapes/TW_SignOutLine.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TW_UserPalette.h"
#include "graphics/elements/symbols/TW_GraphicSign.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"
#include "graphics/elements/symbols/TW_MergedSign.h"
#include "graphics/elements/symbols/TW_SignColors.h"
#include "graphics/elements/symbols/TW_SingleSymbol.h"

namespace TGRFUserPaletteSelectionDetail {

// Checked downcast: gives null both for a null object and for one of another class, so callers
// need a single test. The class check must come before the static_cast, which checks nothing at
// run time.
template <class T> T* As(TW_Borlex* object)
{
    return object && object->InheritsFrom(T::StaticClass()) ? static_cast<T*>(object) : nullptr;
}

// The outline is const here, but its Sign() still hands out a changeable object, and the palette
// writes into that. The palette is asked only when both the sign and the basic that supplies the
// Ident exist; its answer is the result.
bool ApplySign(const TWClass_UserPalette& palette, TWClass_GraphicElementar& element)
{
    const auto* outline = As<TWClass_SignOutLine>(element.SignOutLine());
    TWClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    const TWClass_GraphicBasic* basic = element.Basic();
    return sign && basic && palette.SelectedGraphicSignToSign(*sign, basic->Ident());
}

bool ApplyLine(const TWClass_UserPalette& palette, TWClass_GraphicElementar& element)
{
    auto* line = As<TWClass_Line>(element.OutLine());
    const TWClass_Line* selected = palette.SelectedLine();
    if (!line || !selected)
        return false;
    line->AssignClass(selected);
    return true;
}

bool ApplyFont(const TWClass_UserPalette& palette, TWClass_GraphicElementar& element)
{
    TWClass_Font* font = element.Font();
    const TWClass_Font* selected = palette.SelectedFont();
    if (!font || !selected)
        return false;
    font->SetFontName(selected->FontName());
    font->SetFontSize(selected->FontSize());
    font->SetFontBold(selected->FontBold());
    font->SetFontItalic(selected->FontItalic());
    font->SetFontUnderline(selected->FontUnderline());
    font->SetFontStrikeOut(selected->FontStrikeOut());
    font->SetFontColor(selected->FontColor());
    // The text's size follows the font: the old area and the new one are redrawn.
    element.AddRectToUpdNew(element.ScreenRefreshRectangle);
    // Must follow the font setters and the call above, which has to be given the rectangle as it
    // was before this recalculation.
    element.CalcDrawDC();
    return true;
}

// Both symbol definitions are checked before anything is written, so a false result leaves the
// element unchanged.
bool ApplySymbol(const TWClass_UserPalette& palette, TWClass_GraphicElementar& element)
{
    auto* symbol = As<TWClass_GraphicSymbol>(element.Symbol());
    const TWClass_GraphicSymbol* selected = palette.SelectedSymbol();
    if (!symbol || !selected || !symbol->SymbolDefs() || !selected->SymbolDefs())
        return false;
    symbol->SymbolDefs()->AssignClass(selected->SymbolDefs());
    // The outline is an optional extra: if the palette does not ask for it or either side lacks
    // one, the symbol alone is applied and the result is still true.
    if (palette.AssignSymbolOutLine() && symbol->SignOutLine() && selected->SignOutLine())
        symbol->SignOutLine()->AssignClass(selected->SignOutLine());
    return true;
}

// The first target found takes the colour and ends the search. An element with a fill sign, an
// outline and a font changes only its fill; one whose sign has no colours or definitions goes on
// to its outline.
bool ApplyColor(const TWClass_UserPalette& palette, TWClass_GraphicElementar& element)
{
    const int32_t colour = palette.SelectedColor();
    const auto* outline = As<TWClass_SignOutLine>(element.SignOutLine());
    const TWClass_GraphicSign* sign = outline ? outline->Sign() : nullptr;
    if (sign && sign->Colors() && sign->SignDefs()) {
        TWClass_SignColors& colors = *sign->Colors();
        // A brush is recoloured through its sign colour; for other sign types the colour goes
        // behind the sign, and the sign colour stays as it was.
        if (sign->SignDefs()->SignType() == FTWL_Brush)
            colors.SetSignColor(uint32_t(colour));
        else
            colors.SetBackColor(uint32_t(colour));
        colors.SetUserDefined(true);
        return true;
    }
    if (auto* line = As<TWClass_Line>(element.OutLine())) {
        line->SetColor(colour);
        return true;
    }
    if (TWClass_Font* font = element.Font()) {
        font->SetFontColor(colour);
        return true;
    }
    return false;
}

} // namespace TGRFUserPaletteSelectionDetail

bool TGRF_UserPaletteSelection::ApplyToElement(TWClass_GraphicElementar& element, int32_t applyMode)
{
    const TWClass_UserPalette* palette = ActiveUserPalette();
    return palette && ApplyPalette(*palette, element, applyMode);
}

bool TGRF_UserPaletteSelection::ApplyPalette(const TWClass_UserPalette& palette,
                                             TWClass_GraphicElementar& element, int32_t applyMode)
{
    using namespace TGRFUserPaletteSelectionDetail;
    switch (applyMode) {
    case TWClass_UserPalette::StyleFill:
        return ApplySign(palette, element);
    case TWClass_UserPalette::StyleLine:
        return ApplyLine(palette, element);
    case TWClass_UserPalette::StyleFont:
        return ApplyFont(palette, element);
    case TWClass_UserPalette::StyleSymbol:
        return ApplySymbol(palette, element);
    case TWClass_UserPalette::StyleColor:
        return ApplyColor(palette, element);
    // An unknown mode is reported as not applied and leaves the element alone.
    default:
        return false;
    }
}
