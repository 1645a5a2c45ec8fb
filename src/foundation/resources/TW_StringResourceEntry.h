#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include <cstdint>

// One entry of a text table: a text number and its text in up to eight languages. An
// untranslated text is empty.
class TWClass_StringResourceEntry : public TW_Borlex
{
    BORLEX_CLASS(TWClass_StringResourceEntry)

    // Idents of the values; 4 is not used (older tables stored an empty text there).
    enum : uint8_t
    {
        ResourceID = 1,
        ResourceStringDEU = 2,
        ResourceStringENG = 3,
        ResourceStringFRA = 5,
        ResourceStringRUS = 6,
        ResourceStringITA = 7,
        ResourceStringTUR = 8,
        ResourceStringSPA = 9,
        ResourceStringPRT = 10,
    };

    void InitProperties() override;
    TWVariant GetSortValue() const override;

    uint32_t GetResourceID() const;
    void SetResourceID(uint32_t id) { SetPVWord32(ResourceID, id); }

    // The text of one language; empty for automatic and the languages without a text column.
    QString GetResourceString(TResourceLanguage language) const;
    // The text in the user language, else English, else German.
    QString GetResourceString() const;
    // Sets the text of one language; languages without a text column are ignored.
    void SetResourceString(TResourceLanguage language, const QString& text);

    // The ident holding a language's text, 0 for none.
    static uint8_t LanguageIdent(TResourceLanguage language);
};
