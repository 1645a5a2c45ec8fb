#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TWClass_DictionaryCode;

// An entry of the long-text index: a default long text and the position of its code.
struct TDictionaryCodesLongItem
{
    QString DefaultLong;
    qsizetype CodeItemIndex = -1;
};

// The codes of a dictionary, kept sorted by code (case-sensitive, ordinal), with the run-time
// indexes built from them: the long-text index, the codes ending with a digit and the languages
// used. The indexes are valid after PrepareRuntimes (every load runs it); code that changes codes
// runs it again.
class TWClass_DictionaryCodes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryCodes)

    void InitProperties() override;
    // Sorts the codes and builds the indexes.
    void CheckPropertyValues() override;
    void AssignRuntime(const TW_Borlex* source) override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;
    // "List of codes".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 132; }

    // The code at the index, which must lie in 0..Count-1.
    TWClass_DictionaryCode* CodeAt(qsizetype index) const;
    // Appends a code (with its default definition); the indexes are not rebuilt.
    TWClass_DictionaryCode* AddCode(const QString& code);

    // Sorts by code (case-sensitive), then the long-text index and the language list.
    void PrepareRuntimes();
    void SortCodes();
    void PrepareLongReferences();
    void PrepareExtIntCodes();
    void PrepareLanguageList();
    // Frees the code found exactly and rebuilds the indexes; false when there is none.
    bool CODE_DeleteCode(const QString& code);
    void RemoveCodeCategories();

    const std::vector<TDictionaryCodesLongItem>& LongReferences() const { return FLongReferences; }
    const QStringList& ExtIntCodes() const { return FExtIntCodes; }
    const std::vector<uint16_t>& Languages() const { return FLanguages; }
    std::vector<uint16_t>& LanguagesForChange() { return FLanguages; }

    // The code by binary search (case-sensitive); with ignoreCase the first code in code order that
    // equals it ignoring case. None when absent.
    TWClass_DictionaryCode* SEARCH_SearchCode(const QString& code, bool ignoreCase) const;
    // The index of the code; -1 when absent.
    qsizetype SEARCH_CodeIndex(const QString& code) const;
    // Through the long-text index (case-sensitive); -1 / none for an empty text or when absent.
    qsizetype SEARCH_CodeIndexByDefaultLong(const QString& defaultLong) const;
    TWClass_DictionaryCode* SEARCH_CodeByDefaultLong(const QString& defaultLong) const;
    // The first code whose input long text equals the text; none for an empty text.
    TWClass_DictionaryCode* SEARCH_CodeByInputLong(const QString& inputLong) const;
    // The first code whose default norm text equals the text; none for an empty text.
    TWClass_DictionaryCode* SEARCH_SearchCodeByDefaultNormText(const QString& normText) const;
    // The position a list that follows typing shows for the key (long texts with searchLong).
    qsizetype GetNearestIndex(const QString& key, bool searchLong) const;
    // Whether ExtIntCodes holds the code (binary search).
    bool ExtIntCodesContain(const QString& code) const;
    // The length of the longest code; no longer text can be a code.
    qsizetype LongestCodeLength() const;
    // The sorted codes were changed without a new sort; searches read the codes themselves until
    // the next sort.
    void InvalidateCodeKeys() { FCodeKeysValid = false; }

private:
    // Binary search over the codes: found, and the index of the first code not below the key.
    bool FindCode(const QString& code, qsizetype& index) const;

    // The codes in collection order as the last sort left them, so that a search need not read
    // every probed code's property; used while it matches the collection.
    struct CodeKey
    {
        QString Code;
        const TWClass_DictionaryCode* Item = nullptr;
    };
    std::vector<CodeKey> FCodeKeys;
    bool FCodeKeysValid = false;
    qsizetype FLongestCode = 0;
    std::vector<TDictionaryCodesLongItem> FLongReferences;
    QStringList FExtIntCodes;
    std::vector<uint16_t> FLanguages;
};
