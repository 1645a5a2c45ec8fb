#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/resources/TResourceLanguage.h"
#include "foundation/util/TDrawSign.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QString>

#include <cstdint>
#include <vector>

class TBorlexEditSpellChecker;
class TBorlexStringList;
class TDictionaryParseHelper;
class TDictionaryQueryHelper;
class TDictionaryQueryRestriction;
class TTW_ValidInfo;
class TWClass_BorlexTree;
class TWClass_DictionaryCode;
class TWClass_DictionaryCodeDef;
class TWClass_DictionaryCodeTypes;
class TWClass_DictionaryCodes;
class TWClass_DictionaryDescription;
class TWClass_DictionaryParam;
class TWClass_DictionaryParams;
class TWClass_DictionaryTree;
class TWClass_DictionaryTreeNode;
class TWClass_DictionaryTypeParam;
class TWClass_DictionaryTypeParams;
class TWClass_IDList;

// One code list (dictionary): its description, codes, free parameters, code types and code tree.
// A loaded dictionary belongs to the dictionary registration; a dictionary a caller creates
// itself belongs to that caller.
class TWClass_Dictionary : public TW_Borlex, public IBorlexDictionary
{
    BORLEX_CLASS(TWClass_Dictionary)

    enum : uint8_t
    {
        PropDescription = 1,
        PropCodes = 2,
        PropParams = 3,
        PropTypeParams = 4,
        PropDictionaryTree = 5,
    };

    static constexpr int16_t OldStreamClassId = 2049;

    // --- Object model ---
    void InitProperties() override;
    // Extended internal codes (when used) and the allowed numbers.
    void CheckPropertyValues() override;
    void AssignRuntime(const TW_Borlex* source) override;
    // "Dictionary" and the display name.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 169; }
    // The description's class language.
    int32_t GetLanguageID() const override;
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Files of major version 0 and 1 are read through the legacy hand-over and converted.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    TWClass_DictionaryDescription* Description() const;
    TWClass_DictionaryCodes* Codes() const;
    TWClass_DictionaryParams* Params() const;
    TWClass_DictionaryTypeParams* TypeParams() const;
    TWClass_DictionaryTree* DictionaryTree() const;

    // --- IBorlexDictionary ---
    QString Descriptor() const override;
    bool UseRecode() const override;
    // The default content of "$TRNUMBP" as a number; 60 when it is missing or empty.
    int32_t PARAMS_GetBreakProzent() const override;
    void GetDefaultLongs(TBorlexStringList& list, TDictionaryBuildListOptions options,
                         TResourceLanguage language,
                         const TDictionaryQueryRestriction* restriction) const override;
    bool TREE_HasTree() const override;
    TW_Borlex* TREE_GetTreeNodeByCode(const QString& code) const override;
    void TREE_GetTreeNodeCodes(const TW_Borlex* startNode, std::vector<TW_Borlex*>& codes) const override;
    bool TYPES_CodeHasType(const QString& code, int32_t typeNumber) const override;
    // The code string as running text of the kind, in the translation language (0: the class
    // language); SEP3 dictionaries translate through their code tree.
    QString TRANSLATE_Content(const QString& content, int32_t translateLanguage, int32_t sepDefWB,
                              bool useTheSEP, TSVO_TransOpts options, TWB_WhatText what) const override;
    // Every code replaced by its database code.
    QString EDIT_RecodeCodes(const QString& fieldData, bool useTheSEP, int32_t sepDefWB) const override;

    // The loaded dictionary of the current registration with the descriptor (letters A to Z compared
    // without case); none when it is not loaded.
    static TWClass_Dictionary* FindLoaded(const QString& descriptor);

    // --- Model ---
    // Makes the dictionary an empty, usable one: the description, one code "D" "Dummy" and a root
    // class node named after the dictionary.
    void PrepareEmptyDictionary(const QString& descriptor, const QString& displayName, uint16_t classLanguage,
                                uint32_t options, const QString& delimiters);
    // Removes the definitions of the language from every code and parameter.
    void RemoveLanguage(int32_t translateLanguage);
    // Re-sorts the codes and rebuilds the long-text index and, when used, the extended codes.
    void REFRESH_CodesRuntimes();
    // The range of "$TRNUMB1".."$TRNUMB9" parameters; both 0 when there are none.
    void PARAMS_PrepareAllowedNumbers();
    int32_t Dic_MinZahl() const { return FDic_MinZahl; }
    int32_t Dic_MaxZahl() const { return FDic_MaxZahl; }
    int32_t MaxCodeLen() const { return FMaxCodeLen; }
    int32_t MaxLongLen = 0;

    // Checks of one edited entry against the rest of the dictionary (the entry itself skipped).
    bool VALID_IsValidCode(const TWClass_DictionaryCode* code, TTW_ValidInfo& validInfo) const;
    bool VALID_IsValidDefaultLong(const TWClass_DictionaryCode* code, TTW_ValidInfo& validInfo) const;
    bool VALID_IsValidTypeParam(const TWClass_DictionaryTypeParam* typeParam, TTW_ValidInfo& validInfo) const;
    bool VALID_IsValidParam(const TWClass_DictionaryParam* param, TTW_ValidInfo& validInfo) const;
    // Replaces the codes by those source codes whose database code is their code (case ignored).
    void YIRM_ReplaceDGK5R(const TWClass_Dictionary& source);

    // Reads the codes from a table of the database (names checked and quoted); false with the
    // error text (1745 and the cause) when that fails. Codes read before a failure stay.
    bool LoadFromDataBase(TW_Borlex* database, const QString& tableName, QString& databaseLoadError,
                          const QString& fieldNorm, const QString& fieldLong, const QString& fieldCode);

    // --- Search ---
    bool SEARCH_CODEExists(const QString& code) const;
    // The code with the marker fz ("?" or "!", which becomes a blank when the marked code exists)
    // within the restriction (may be none); none.
    TWClass_DictionaryCode* SEARCH_CODEExt(const QString& code, QString& fz,
                                           TDictionaryQueryRestriction* restriction) const;
    bool SEARCH_CODEExistExt(const QString& code, QString& fz,
                             TDictionaryQueryRestriction* restriction) const;
    bool SEARCH_CodeStringByInputLong(const QString& inputLong, const QString& classData, bool& emptyClass,
                                      QString& resultCode) const;
    QString SEARCH_CodeStringByInputLong(const QString& inputLong) const;
    QString SEARCH_CodeStringByDefaultLong(const QString& defaultLong, bool ignoreCase) const;
    bool SEARCH_CodeStringByDefaultLong(const QString& defaultLong, QString& resultCode) const;
    QString SEARCH_DefaultLong(const QString& code, bool ignoreCase) const;
    bool SEARCH_DefaultLong(const QString& code, QString& resultLong, bool ignoreCase) const;
    bool SEARCH_InputLong(const QString& code, QString& resultLong) const;
    QString SEARCH_CODEGetDefaultNormText(const QString& code) const;
    bool SEARCH_CODEIsMeasurementPointCode(const QString& code) const;
    bool SEARCH_CODEIsWellDesignPoint(const QString& code) const;
    TWClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& code, int32_t translateLanguage,
                                              QString& fz) const;
    TWClass_DictionaryCodeDef* SEARCH_CodeDef(const QString& code, int32_t translateLanguage) const;
    // True without extended internal codes, else whether they hold the code.
    bool SEARCH_CodeInExtIntCodes(const QString& code) const;
    void SEARCH_FillQueryHelper(TDictionaryQueryHelper& queryHelper) const;
    // True when no norm text occurs for two codes; dinCodesEmpty: no code has a norm text.
    bool SEARCH_UniqueDinCodes(bool& dinCodesEmpty) const;
    // The agency's map sheet (2 km squares named by their corner in km) holding the point.
    QString YIRM_GetDGK5(double hw, double rw) const;

    // The database code of a code (marked with fz when only the marked code exists); the code itself
    // when it is empty, unknown or has no database code.
    QString SEARCH_GetRecodeDB(const QString& code, QChar fz) const;
    // Concatenated codes taken apart from the left, the shortest code first (a leading "=" of a rest
    // is skipped when asked); a rest that begins with no code is the last part, without code.
    struct TConcatPart
    {
        QString Text;
        TWClass_DictionaryCode* Code = nullptr;
        bool Adjectival = false; // an "=" followed the part
    };
    std::vector<TConcatPart> SEARCH_SplitConcatCode(const QString& text, bool withEquals) const;
    // A code written joined of codes of the dictionary ("dbr" of "d" and "br"), as a dictionary
    // that allows joined codes takes it: every part is a code.
    bool SEARCH_IsJoinedCode(const QString& text) const;

    // --- Translation ---
    // A non-SEP field in the class language.
    QString TRANSLATE_Content(const QString& content, TWB_WhatText what, TSVO_TransOpts options) const;
    // Comma-separated codes as their input long texts joined with ", "; other parts stay.
    QString TRANSLATE_MultiCodeInputContent(const QString& content) const;
    // A groundwater entry at the current piece of a walk: true when a depth was read.
    bool TRANSLATE_GroundWater(int32_t trcDrv, TDictionaryParseHelper& cutter, QString& gesamtangabe,
                               QString& zusText, QString& klarText, int32_t& drawColor, int32_t& drawType,
                               double& alg) const;
    // "$TRCODE" + number + the letter of the number type, in the language; empty above 9.
    QString PARAMS_GetNumberTranslation(int32_t number, int32_t translateLanguage, uint8_t numberType) const;
    // The norm of "$TRNUMB" + number (1..9) in the language.
    QString PARAMS_GetNormExtension(int32_t number, int32_t translateLanguage) const;
    // The default content of "$TRNUMB" + number (1..9) as an integer; 0 otherwise.
    int32_t PARAMS_GetProzent(int32_t number) const;
    // The content (long texts) or norm (norm texts) of "$TRMINUS" / "$TRPLUS".
    QString PARAMS_GetMinusTranslation(int32_t translateLanguage, TWB_WhatText what) const;
    QString PARAMS_GetPlusTranslation(int32_t translateLanguage, TWB_WhatText what) const;
    // The form of a code text before "=": in German (1, 25, 34) "a" and "o" take their umlauts and
    // "lich" follows; in any other language "=" stays behind the text.
    static QString TranslateAdjectival(const QString& text, int32_t translateLanguage);

    // --- Checks of coded input ---
    // The code string of a field (delimiters, plain texts, brackets, numbers, codes).
    bool SYNTAX_CheckField(const QString& fieldContent, TTW_ValidInfo& validInfo) const;
    // The long text of one code as the layer text editor enters it.
    bool SYNTAX_CheckLong(const QString& longText, bool longEdit, TTW_ValidInfo& validInfo) const;
    // The piece is a plain number rather than a code ("," read as "."; in SEP3 dictionaries
    // trailing "%" ignored).
    bool SYNTAX_CheckSimpleNumber(const QString& piece) const;
    // A SEP3 or KA4 layer field through the code tree.
    bool SYNTAX_CheckSEP3KA4(const QString& content, TTW_ValidInfo& validInfo) const;
    // Marks the wrong codes of the checker's content.
    void SYNTAX_CodeSpell(TBorlexEditSpellChecker& spellChecker, TTW_ValidInfo& validInfo) const;
    // The check of the current piece of a walk (also for the spelling marks); sets the parser's
    // syntax options and, on failure, the error of validInfo.
    bool SYNTAX_CheckPiece(TDictionaryParseHelper& cutter, TTW_ValidInfo& validInfo) const;

    // --- Code tree ---
    void TREE_GetTreeNodeCodes(const TWClass_DictionaryTreeNode* startNode,
                               std::vector<TWClass_DictionaryCode*>& nodeCodes) const;
    // The codes of a class-data text ("U" or another mode, then the class keys, tab-separated).
    void TREE_GetCodesForClassData(const QString& classData,
                                   std::vector<TWClass_DictionaryCode*>& codes) const;
    TWClass_DictionaryCode* TREE_GetTreeNodeCode(const TWClass_DictionaryTreeNode* node) const;
    TWClass_DictionaryTreeNode* TREE_GetTreeNodeByCodeNode(const QString& code) const;
    TWClass_DictionaryTreeNode* TREE_GetTreeNodeByNodeData(const QString& nodeData) const;
    void TREE_ClearNodeData();
    void TREE_Reset();
    // The tree as a flat list of the valid keys; the message of the last unknown key, else empty.
    QString TREE_BuildValidKeysTree(const QStringList& keys);
    // The display tree of the dialogs within the restriction (may be none).
    void TREE_GenTree(TWClass_BorlexTree& tree, const TDictionaryQueryRestriction* restriction,
                      TResourceLanguage listLanguage);
    static void TREE_RemoveEmptyClassNodes(TWClass_BorlexTree& tree);

    // --- Code types ---
    uint32_t TYPES_GetTypeID(const QString& typeName) const;
    uint32_t TYPES_GetTypeIDByTypeOption(uint32_t typeOption) const;
    uint32_t TYPES_GetTypeOptionOfType(uint32_t typeID) const;
    QString TYPES_GetCodeTypeName(uint32_t typeID) const;
    QString TYPES_GetTypeNames(const TWClass_IDList& types) const;
    bool TYPES_CodeHasTypeNameInList(const QString& code, const QString& typeName, int32_t typeListNr) const;
    // The smallest n in 1..20 the code has as type, -1 when none; subNumbering: type n holds 99.
    int32_t TYPES_GetSampleTypeNumber(const QString& testType, bool& attemptSubNumbering) const;
    void TYPES_GetCodesByTypeList(int32_t compareList, const TBorlexStringList& types, bool onlyCodes,
                                  TBorlexStringList& list) const;
    void TYPES_GetTypeList(const TWClass_IDList& types, TBorlexStringList& list, bool withDescNumb) const;
    void TYPES_DefineNumberType(TWClass_DictionaryCodeTypes& types) const;

private:
    void GetCodesForTreeOrder(const TWClass_DictionaryTreeNode* node, bool useDefaultLong,
                              const std::vector<int32_t>& searchIDs, TBorlexStringList& list) const;
    // The search ids of the language when the list language differs from the dictionary's own.
    bool ListLanguageSearchIDs(TResourceLanguage language, bool defineListLanguage,
                               std::vector<int32_t>& searchIDs) const;

    int32_t FMaxCodeLen = 0;
    int32_t FDic_MinZahl = 0;
    int32_t FDic_MaxZahl = 0;
};
