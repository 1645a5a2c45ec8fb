#include "graphics/elements/symbols/TW_GraphicsStartup.h"

#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"

#include <memory>
#include <utility>

void TW_GraphicsStartup::InitPalettes()
{
    InitColorPalette();
    InitPenStylePalette();
    InitBrushStylePalette();
}

void TW_GraphicsStartup::DonePalettes()
{
    DoneBrushStylePalette();
    DonePenStylePalette();
    DoneColorPalette();
}

void TW_GraphicsStartup::LanguageChanged()
{
    if (ColorPalette())
        InitColorPalette();
    if (PenStylePalette())
        InitPenStylePalette();
    if (BrushStylePalette())
        InitBrushStylePalette();
}

void TW_GraphicsStartup::RegisterSystemLibraryStep()
{
    const auto previous = std::make_shared<TSystemLibraryLoaderSlot>();
    TSystemLibraryLoaderSlot chained{[previous](const QString& folder) {
                                         InitPalettes();
                                         if (previous->Load)
                                             previous->Load(folder);
                                     },
                                     [previous] {
                                         if (previous->Free)
                                             previous->Free();
                                         DonePalettes();
                                     },
                                     QString()};
    *previous = RegisterSystemLibraryLoader(TSystemLibraryStep::sls_SymbolsAndSigns, std::move(chained));
}
