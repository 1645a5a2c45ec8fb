#pragma once

#include "schema/hooks/TW_DictionaryHooks.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class TWClass_BorlexTree;
class TWClass_BorlexTreeNode;

// In-memory dictionaries for tests. Code objects are of the class TWClass_DictionaryCode (taken
// from the current class registry, so the registry of the test program must know it) with the
// code in string property 1; tree nodes are nodes of a name tree whose text is the code.
class TW_FakeDictionary : public IBorlexDictionary
{
public:
    explicit TW_FakeDictionary(const QString& descriptor);
    ~TW_FakeDictionary() override;

    // A code with its default long text; returns the code object.
    TW_Borlex* AddCode(const QString& code, const QString& defaultLong);
    // A tree node with the text below the first node holding parentText (depth-first), or at the
    // top level for an empty parentText. The text need not be a code (a class node).
    void AddTreeNode(const QString& parentText, const QString& text);
    // Removes a code; tree nodes that hold it stay.
    void RemoveCode(const QString& code);
    // The code object, compared exactly; none when absent.
    TW_Borlex* Code(const QString& code) const;

    bool Recode = false;
    int32_t BreakProzent = 0;
    // The code types TYPES_CodeHasType answers for: pairs of code (compared exactly) and type.
    std::vector<std::pair<QString, int32_t>> CodeTypes;
    // EDIT_RecodeCodes replaces every occurrence of a first text by its second, in list order.
    std::vector<std::pair<QString, QString>> Recodings;

    // The arguments of the last translation.
    struct TTranslateCall
    {
        int32_t TranslateLanguage = -1;
        int32_t SEPDefWB = -1;
        bool UseTheSEP = false;
        TSVO_TransOpts Options;
        TWB_WhatText What = TWB_WhatText::UserDef;
    };
    mutable TTranslateCall LastTranslate;
    // The arguments of the last recoding.
    struct TRecodeCall
    {
        bool UseSEP = false;
        int32_t SEPDefWB = -1;
    };
    mutable TRecodeCall LastRecode;

    QString Descriptor() const override { return FDescriptor; }
    bool UseRecode() const override { return Recode; }
    int32_t PARAMS_GetBreakProzent() const override { return BreakProzent; }
    // Every code between "," and ";" becomes its default long text (unknown codes stay); the
    // separators stay, with a blank after them for to_AppendBlanks. The call is kept in
    // LastTranslate.
    QString TRANSLATE_Content(const QString& content, int32_t translateLanguage, int32_t sepDefWB,
                              bool useTheSEP, TSVO_TransOpts options, TWB_WhatText what) const override;
    // Tree order with dicblo_OrderByTreeStructure and a tree, else sorted by long text; of a
    // restriction only CodeStartsWith is applied; the language is ignored.
    void GetDefaultLongs(TBorlexStringList& list, TDictionaryBuildListOptions options,
                         TResourceLanguage language,
                         const TDictionaryQueryRestriction* restriction) const override;
    bool TYPES_CodeHasType(const QString& code, int32_t typeNumber) const override;
    QString EDIT_RecodeCodes(const QString& value, bool useSEP, int32_t sepDefWB) const override;
    bool TREE_HasTree() const override;
    TW_Borlex* TREE_GetTreeNodeByCode(const QString& code) const override;
    void TREE_GetTreeNodeCodes(const TW_Borlex* startNode, std::vector<TW_Borlex*>& codes) const override;

private:
    struct CodeEntry
    {
        std::unique_ptr<TW_Borlex> Object;
        QString DefaultLong;
    };

    const CodeEntry* FindCode(const QString& code) const;
    TWClass_BorlexTreeNode* FindNode(const QString& text) const;
    void CollectCodes(const TWClass_BorlexTreeNode* node, std::vector<TW_Borlex*>& codes) const;

    QString FDescriptor;
    std::vector<CodeEntry> FCodes;
    std::unique_ptr<TWClass_BorlexTree> FTree;
};

// A registration of fake dictionaries; install it with TBorlexDictionaryRegistrationScope.
class TW_FakeDictionaries : public IBorlexDictionaryRegistration
{
public:
    TW_FakeDictionaries();
    ~TW_FakeDictionaries() override;

    // A loaded dictionary; canUse and sep3 are the registration's answers for it.
    TW_FakeDictionary& AddDictionary(const QString& descriptor, bool canUse = true, bool sep3 = false);

    IBorlexDictionary* GetDictionaryByDescriptor(const QString& descriptor) const override;
    bool CanUseDictionary(const QString& descriptor) const override;
    bool IsSEP3Dictionary(const QString& descriptor) const override;

private:
    struct Entry
    {
        std::unique_ptr<TW_FakeDictionary> Dictionary;
        bool CanUse = true;
        bool SEP3 = false;
    };
    const Entry* Find(const QString& descriptor) const;

    std::vector<Entry> FEntries;
};

// The reusable three-code fake, installed for its lifetime: the dictionary "SOIL" with the codes
// S "Sand", G "Gravel" and fS "Fine sand"; in its code tree fS lies below S, G stands alone.
class TW_ThreeCodeDictionaries : public TW_FakeDictionaries
{
public:
    TW_ThreeCodeDictionaries();

    TW_FakeDictionary& Soil() const { return *FSoil; }

private:
    TW_FakeDictionary* FSoil;
    TBorlexDictionaryRegistrationScope FScope;
};
