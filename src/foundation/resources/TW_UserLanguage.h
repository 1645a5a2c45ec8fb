#pragma once

#include "foundation/resources/TResourceLanguage.h"

#include <cstdint>

// The process-wide language settings. They are written on the main thread only (start-up, first
// activation of the main window, the language dialogs) and read everywhere.

// The language of the user interface: German until start-up sets it, afterwards always one of the
// eight languages with a text column.
TResourceLanguage UserLanguage();
void SetUserLanguageValue(TResourceLanguage language);

// The language in which per-language texts of the user's own definitions are shown and entered;
// automatic (0) means the user-interface language.
TResourceLanguage UserDataInputLanguage();
// A value outside 0..11 becomes automatic.
void SetUserDataInputLanguage(int32_t language);

// The translation type with which previews turn coded descriptions into text; 0 for none.
uint32_t UserDataPreviewTranslation();
void SetUserDataPreviewTranslation(uint32_t translationType);

// The language for data input: the data-input language when one is set, else the user language.
TResourceLanguage EffectiveLanguageID();

// The user language for a Windows primary language identifier: 7 German, 10 Spanish, 12 French,
// 16 Italian, 22 Portuguese, 25 Russian, 31 Turkish, anything else English.
TResourceLanguage UserLanguageFromPrimaryLanguageID(int32_t primaryLanguageId);
// The Windows primary language identifier of the process locale; 9 (English) when it gives none
// of the user languages.
int32_t LocalePrimaryLanguageID();
