#pragma once

// The process-wide objects of the drawing model that the system library load creates: the colour,
// line-type and plain-fill palettes. Their names are texts in the user's language, so they are
// built again whenever the language changes; indexes stored in lines and fills keep their meaning.
class TW_GraphicsStartup
{
public:
    // Creates the three palettes when needed and fills them again in the user's language.
    static void InitPalettes();
    static void DonePalettes();
    // After a change of the user's language: the palettes that exist are filled again.
    static void LanguageChanged();
    // Puts the palettes into the system library step of the symbols and signs; a loader that
    // held the step before runs after them.
    static void RegisterSystemLibraryStep();
};
