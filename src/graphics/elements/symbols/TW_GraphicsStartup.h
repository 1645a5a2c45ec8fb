#pragma once

#include <QString>

// The process-wide objects of the drawing model that the system library load creates: the colour,
// line-type and plain-fill palettes, then the symbol and the sign registry. The palettes' names are
// texts in the user's language, so they are built again whenever the language changes; indexes
// stored in lines and fills keep their meaning.
class TW_GraphicsStartup
{
public:
    // Creates the three palettes when needed and fills them again in the user's language.
    static void InitPalettes();
    static void DonePalettes();
    // After a change of the user's language: the palettes that exist are filled again.
    static void LanguageChanged();
    // The palettes, the symbol registry and the sign registry of the system library folder (with
    // a trailing "/"), in this order; the registries answer the sign libraries' hook from then on.
    // Raises 1614 when the default library "BRLXDEF" does not load; nothing is left made then.
    static void InitRegistries(const QString& folder);
    // Frees them in the reverse order and puts the quiet hook back.
    static void DoneRegistries();
    // Puts the registries into the system library step of the symbols and signs; a loader that
    // held the step before runs after them.
    static void RegisterSystemLibraryStep();
};
