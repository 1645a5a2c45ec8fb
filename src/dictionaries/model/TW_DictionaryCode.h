#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"

#include <QString>

#include <cstdint>
#include <vector>

class TBorlexStringList;
class TWClass_DictionaryCodeDef;
class TWClass_DictionaryCodeDefs;
class TWClass_DictionaryCodeTypes;

// How a number written behind a code is translated.
enum TDictCodeTranslateNumberType : uint8_t
{
    dctnu_Empty,
    dctnu_Anteil1,
    dctnu_Anteil2,
    dctnu_Menge1,
    dctnu_Menge2,
    dctnu_Qualitaet,
    dctnu_Menge3,
};

// Bits of CodeBaseOptions.
enum TDictCodeBaseOptionBit : int
{
    dcbo_SyntaxOptionColon = 0,
    dcbo_SyntaxOptionParenthesis = 1,
    dcbo_TranslateOptionRemoveSeparator = 2,
    dcbo_GraphicOptionRemoveSign = 3,
    dcbo_SyntaxOptionMeasurementPoint = 4,
    dcbo_SyntaxOptionWellDesignPoint = 5,
    dcbo_TranslateOptionUseCommaSeparator = 6,
    dcbo_TranslateOptionTopDepthOnly = 7,
};

// One code of a dictionary with its texts per translation language, options and code types.
class TWClass_DictionaryCode : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryCode)

    enum : uint8_t
    {
        PropCode = 1,
        PropCodeDB = 2,
        PropCodeBaseOptions = 3,
        PropCodeDefs = 4,
        PropTranslateNumberType = 5,
        PropCodeGroupOptions = 6,
        PropSymbolLogGroup = 7,
        PropCodeTypes = 8,
        PropCodeCategories = 9,
    };

    void InitProperties() override;
    // A new code gets the definition of the dictionary's class language.
    void AfterAddCollectionItem() override;
    QString GetUserClassName() const override { return Code(); }
    QString CollectionItemListBoxText() const override { return DefaultLong(); }
    int32_t ClassImageIndex() const override { return 110; }
    TWVariant GetSortValue() const override { return TWVariant(Code()); }
    QString ObjectPathCollectionItemIdentifier() const override { return Code(); }
    bool ObjectPathCaseSensitiveIdentifier() const override { return true; }

    QString Code() const { return GetPVString(PropCode); }
    // The codes collection searches anew until it is sorted again.
    void SetCode(const QString& value);
    QString CodeDB() const { return GetPVString(PropCodeDB); }
    void SetCodeDB(const QString& value) { SetPVString(PropCodeDB, value); }
    uint32_t CodeBaseOptions() const { return GetPVWord32(PropCodeBaseOptions); }
    void SetCodeBaseOptions(uint32_t value) { SetPVWord32(PropCodeBaseOptions, value); }
    TWClass_DictionaryCodeDefs* CodeDefs() const;
    TDictCodeTranslateNumberType TranslateNumberType() const
    {
        return static_cast<TDictCodeTranslateNumberType>(GetPVByte(PropTranslateNumberType));
    }
    void SetTranslateNumberType(TDictCodeTranslateNumberType value)
    {
        SetPVByte(PropTranslateNumberType, value);
    }
    uint32_t CodeGroupOptions() const { return GetPVWord32(PropCodeGroupOptions); }
    void SetCodeGroupOptions(uint32_t value) { SetPVWord32(PropCodeGroupOptions, value); }
    uint8_t SymbolLogGroup() const { return GetPVByte(PropSymbolLogGroup); }
    void SetSymbolLogGroup(uint8_t value) { SetPVByte(PropSymbolLogGroup, value); }
    TWClass_DictionaryCodeTypes* CodeTypes() const;
    QString CodeCategories() const { return GetPVString(PropCodeCategories); }
    void SetCodeCategories(const QString& value) { SetPVString(PropCodeCategories, value); }

    bool CodeBaseOption(int bit) const { return GetItemOption(PropCodeBaseOptions, bit); }
    void SetCodeBaseOption(int bit, bool value) { SetItemOption(PropCodeBaseOptions, bit, value); }
    bool SyntaxOptionMeasurementPoint() const { return CodeBaseOption(dcbo_SyntaxOptionMeasurementPoint); }
    bool SyntaxOptionWellDesignPoint() const { return CodeBaseOption(dcbo_SyntaxOptionWellDesignPoint); }
    bool TranslateOptionTopDepthOnly() const { return CodeBaseOption(dcbo_TranslateOptionTopDepthOnly); }

    // The lowest set bit n of bits 0-5 as n + 1, 0 when none; writing 1..6 stores the single bit
    // v - 1, anything else 0.
    int32_t CodeGroupOptionType() const;
    void SetCodeGroupOptionType(int32_t value);
    bool HasCodeGroupOption(int bit) const { return GetItemOption(PropCodeGroupOptions, bit); }
    // Consistency code: SymbolLogGroup 1 or 3.
    bool IsKonsistenz() const;

    // The definition of the dictionary's class language; none.
    TWClass_DictionaryCodeDef* DefaultCodeDef() const;
    // Long and Norm of the default definition; empty (writing does nothing) without one.
    QString DefaultLong() const;
    void SetDefaultLong(const QString& value);
    QString DefaultNormText() const;
    void SetDefaultNormText(const QString& value);
    // Long of the language's definition (0: default), without its comment when asked.
    QString TranslationLong(int32_t translateLanguage, bool removeComment) const;
    // The input-language long text, else the user-language long text (falling back to the
    // default), else TranslationLong(language, true).
    QString TranslationLong(int32_t translateLanguage, bool useInputLanguage, bool useUILanguage) const;
    // Norm of the language's definition (0: default); "' '" is one blank.
    QString TranslationNorm(int32_t translateLanguage) const;
    // The input-language long text; when empty the default long text without its comment.
    QString TranslationInputLong() const;
    // With useDefaultLong the default long text, else the first non-empty Long of the languages
    // listed, else the default long text.
    QString FindLong(bool useDefaultLong, const std::vector<int32_t>& longSearchIDs) const;
    // Appends FindLong with the code as object; a text already in the list is written as
    // text + " [" + code + "]".
    void AddLongToList(bool useDefaultLong, const std::vector<int32_t>& longSearchIDs,
                       TBorlexStringList& list);
    bool CodeHasInputCategory(const QString& inputCategory) const;
    bool HasTypeID(uint32_t id) const;
    bool HasAttributeID(uint32_t id) const;
    // Some type of this code is among the attributes of the other.
    bool AllowedAttributeOf(const TWClass_DictionaryCode& other) const;
    // The option word of the older dictionaries.
    uint32_t GetObjectCodeOpt() const;
    void SetObjectCodeOpt(uint32_t value);

private:
    // The first non-empty LongWithoutComment among the definitions of the language's types.
    QString LanguageLong(TResourceLanguage language) const;
};
