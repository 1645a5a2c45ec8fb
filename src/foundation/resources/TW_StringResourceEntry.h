#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The texts of many text-table entries in one buffer: the global text table keeps thousands of
// entries for the whole run, and a full set of values per entry costs several times its texts.
struct TStringResourceTexts
{
    // Text columns in the order of the entry's idents (German, English, French, ...).
    static constexpr size_t ColumnCount = 8;

    struct Entry
    {
        uint32_t ResourceID = 0;
        uint32_t Offset = 0;
        std::array<uint16_t, ColumnCount> Lengths{};
    };

    std::vector<Entry> Entries;
    QString Chars;
};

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

    // The text idents in the order of the packed columns.
    static constexpr uint8_t TextIdents[] = {ResourceStringDEU, ResourceStringENG, ResourceStringFRA,
                                             ResourceStringRUS, ResourceStringITA, ResourceStringTUR,
                                             ResourceStringSPA, ResourceStringPRT};

    void InitProperties() override;
    TWVariant GetSortValue() const override;
    // A copy or a saved record of a packed entry carries its values.
    void AssignRuntime(const TW_Borlex* source) override;
    void SaveBorlexClassToStream(TBorlexStream& stream) override;

    // An entry that reads its number and texts from a packed buffer and holds no values until it
    // is changed; parent and ident are set, nothing else.
    static std::unique_ptr<TWClass_StringResourceEntry>
    CreatePacked(std::shared_ptr<const TStringResourceTexts> texts, uint32_t index, TW_Borlex* parent);
    // Whether the number and texts still come from a packed buffer.
    bool IsPacked() const { return FPacked != nullptr; }
    // Declares the values from the packed buffer, so that the entry can be changed as any other.
    void Unpack();

    uint32_t GetResourceID() const;
    void SetResourceID(uint32_t id);

    // The text of one language; empty for automatic and the languages without a text column.
    QString GetResourceString(TResourceLanguage language) const;
    // The text in the user language, else English, else German.
    QString GetResourceString() const;
    // Sets the text of one language; languages without a text column are ignored.
    void SetResourceString(TResourceLanguage language, const QString& text);

    // The ident holding a language's text, 0 for none.
    static uint8_t LanguageIdent(TResourceLanguage language);

private:
    QString PackedText(uint8_t ident) const;

    std::shared_ptr<const TStringResourceTexts> FPacked;
    uint32_t FPackedIndex = 0;
};
