/*
 * Creates the graphic symbol as a child object in InitProperties, where GraphicSymbol later looks
 * it up, and in AfterComplete passes one help topic to this object, the symbol and two of its
 * parts.
 */
#include "sections/section/TW_SectionSymbol.h"

#include "foundation/resources/LocalizedString.h"
#include "graphics/elements/symbols/TW_GraphicSymbol.h"

BORLEX_CLASS_IMPL(TWClass_SectionSymbol, TW_Borlex)

namespace TWSectionSymbolDetail {
constexpr uint16_t TextSymbol = 1061;
constexpr int32_t HelpScene = 7406;
} // namespace TWSectionSymbolDetail

void TWClass_SectionSymbol::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_GraphicSymbol>(PropGraphicSymbol);
}

void TWClass_SectionSymbol::AfterComplete()
{
    using TWSectionSymbolDetail::HelpScene;
    TW_Borlex::AfterComplete();
    FHelpClassID = HelpScene;
    if (TWClass_GraphicSymbol* symbol = GraphicSymbol()) {
        symbol->SetHelpClassID(HelpScene);
        // Each part is looked up by its property id and may be absent; a missing one is skipped
        // and the other still gets the help topic.
        for (uint8_t ident : {TWClass_GraphicSymbol::PropSymbolDefs, TWClass_GraphicSymbol::PropSignOutLine})
            if (TW_Borlex* part = symbol->GetChildObject(ident))
                part->SetHelpClassID(HelpScene);
    }
}

QString TWClass_SectionSymbol::GetUserClassName() const
{
    return LocalizedString(TWSectionSymbolDetail::TextSymbol);
}

TWClass_GraphicSymbol* TWClass_SectionSymbol::GraphicSymbol() const
{
    return ChildAs<TWClass_GraphicSymbol>(PropGraphicSymbol);
}
