/*
 * Creates and frees the palettes and registries of the drawing model and connects them to the
 * hooks through which other code reaches them. InitRegistries loads everything first and installs
 * the hooks last; DoneRegistries goes the other way. Two static holders keep the hook objects, the
 * hooks they replaced and a flag that makes both calls repeatable. RegisterSystemLibraryStep ties
 * the pair to the loading and freeing of the system library.
 */
#include "graphics/elements/symbols/TW_GraphicsStartup.h"

#include "foundation/syslib/TW_SystemLibrarySteps.h"
#include "graphics/elements/signs/TGRF_UserPaletteSelection.h"
#include "graphics/elements/signs/TGRF_UserPalettesREG.h"
#include "graphics/elements/signs/TSGN_SgnReg.h"
#include "graphics/elements/signs/TSGN_SignCells.h"
#include "graphics/elements/signs/TSGN_SignLibraries.h"
#include "graphics/elements/symbols/TSGN_SymReg.h"
#include "graphics/elements/symbols/TW_BrushStylePalette.h"
#include "graphics/elements/symbols/TW_ColorPalette.h"
#include "graphics/elements/symbols/TW_PenStylePalette.h"

#include <memory>
#include <utility>

namespace TWGraphicsStartupDetail {

struct TInstalledHook
{
    TSGN_SignLibraries Hook;
    IBorlexSignLibraries* Previous = nullptr;
    TSGN_SignCells Cells;
    IBorlexSignCells* PreviousCells = nullptr;
    // Prevents a second installation, which would store this hook as its own predecessor and lose
    // the one to put back.
    bool Installed = false;
};

TInstalledHook& SignLibrariesHook()
{
    // Made on first use and kept until the process ends, so the addresses handed to Install stay
    // valid.
    static TInstalledHook hook;
    return hook;
}

struct TInstalledPaletteSelection
{
    TGRF_UserPaletteSelection Hook;
    IBorlexUserPaletteSelection* Previous = nullptr;
    bool Installed = false;
};

TInstalledPaletteSelection& PaletteSelectionHook()
{
    static TInstalledPaletteSelection hook;
    return hook;
}

} // namespace TWGraphicsStartupDetail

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

void TW_GraphicsStartup::InitRegistries(const QString& folder)
{
    InitPalettes();
    try {
        InitSymbolRegistry(folder);
        InitSignRegistry(folder);
        // Last: the palettes load the libraries their entries name.
        InitUserPalettes(folder);
    } catch (...) {
        // Works on a half-made state as well: on a first load no hook is installed yet, and the
        // flags make it skip them.
        DoneRegistries();
        throw;
    }
    // Reached only after every load has succeeded, so a failed first load leaves the earlier hooks
    // in place.
    TWGraphicsStartupDetail::TInstalledHook& hook = TWGraphicsStartupDetail::SignLibrariesHook();
    if (!hook.Installed) {
        hook.Previous = IBorlexSignLibraries::Install(&hook.Hook);
        hook.PreviousCells = IBorlexSignCells::Install(&hook.Cells);
        hook.Installed = true;
    }
    TWGraphicsStartupDetail::TInstalledPaletteSelection& selection =
        TWGraphicsStartupDetail::PaletteSelectionHook();
    if (!selection.Installed) {
        selection.Previous = IBorlexUserPaletteSelection::Install(&selection.Hook);
        selection.Installed = true;
    }
}

void TW_GraphicsStartup::DoneRegistries()
{
    TWGraphicsStartupDetail::TInstalledHook& hook = TWGraphicsStartupDetail::SignLibrariesHook();
    // Hooks are taken back before anything is freed, so that no call through them meets a registry
    // already gone.
    if (hook.Installed) {
        IBorlexSignLibraries::Install(hook.Previous);
        IBorlexSignCells::Install(hook.PreviousCells);
        hook.Installed = false;
    }
    TWGraphicsStartupDetail::TInstalledPaletteSelection& selection =
        TWGraphicsStartupDetail::PaletteSelectionHook();
    if (selection.Installed) {
        IBorlexUserPaletteSelection::Install(selection.Previous);
        selection.Installed = false;
    }
    DoneUserPalettes();
    DoneSignRegistry();
    DoneSymbolRegistry();
    DonePalettes();
}

void TW_GraphicsStartup::LanguageChanged()
{
    // A palette not yet made is skipped, as a change of language must not create it.
    if (ColorPalette())
        InitColorPalette();
    if (PenStylePalette())
        InitPenStylePalette();
    if (BrushStylePalette())
        InitBrushStylePalette();
}

void TW_GraphicsStartup::RegisterSystemLibraryStep()
{
    // Both functions share this slot. It is still empty when they are built and is filled by the
    // assignment at the end, because registering is what returns the earlier loader.
    const auto previous = std::make_shared<TSystemLibraryLoaderSlot>();
    TSystemLibraryLoaderSlot chained{[previous](const QString& folder) {
                                         InitRegistries(folder);
                                         if (previous->Load)
                                             previous->Load(folder);
                                     },
                                     [previous] {
                                         // The earlier loader frees first, since it was loaded
                                         // after the registries and may still use them.
                                         if (previous->Free)
                                             previous->Free();
                                         DoneRegistries();
                                     },
                                     QString()};
    *previous = RegisterSystemLibraryLoader(TSystemLibraryStep::sls_SymbolsAndSigns, std::move(chained));
}
