#pragma once

#include "foundation/model/TDictionaryQueryRestriction.h"
#include "foundation/util/TConsistencyRef.h"
#include "schema/formula/TBorlex_FormelTree.h"
#include "schema/hooks/TW_DictionaryHooks.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class TBorlexStringList;
class TSEP3_NodeCodeInfo;
class TTW_ValidInfo;
class TWBO_GAnteile;
class TWClass_BorlexTreeNode;
class TWClass_Dictionary;

// Whether a SEP3 tree was built.
enum class BorlexFormulaType : uint8_t
{
    Empty,
    SEP3Syntax,
};

// The unit bare numbers get while a layer text is translated.
enum class TCurrentNumberUnit : uint8_t
{
    NumberUnitMeter,
    NumberUnitGrad,
    NumberUnitEmpty,
};

enum class TSEP3_CheckOption : uint8_t
{
    cop_NoTrennzeichen = 1u << 0,
};
Q_DECLARE_FLAGS(TSEP3_CheckOptions, TSEP3_CheckOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TSEP3_CheckOptions)

// The code tree of a coded layer description in the SEP3 or KA4 notation ("fS,u(t2),gr-ms"): the
// formula tree's splitting with the operators of the notation (transition "-", attribute bracket,
// enumeration ","), restructured so that the leaves are the codes and the inner nodes the
// enumerations, transitions and attribute groups below one root. Code nodes are resolved against
// their dictionaries; the tree translates the text, lists the components a log draws and checks
// the text before it is stored.
//
// Texts longer than MaxInputLength characters or with brackets nested deeper than
// MaxBracketLevels are not built (the checks report them); the building and the freeing of the
// nodes never recurse, so no text can exhaust the stack. Created with TW_Borlex::CreateRoot; a
// run-time object that is never stored.
class TBorlexTreeSEP3 : public TBorlex_FormelTree
{
    BORLEX_CLASS(TBorlexTreeSEP3)

    static constexpr int MaxInputLength = 4096;
    static constexpr int MaxBracketLevels = 64;

    // Structure markers of the node texts.
    static constexpr char16_t RootChar = 0x00A5;
    static constexpr char16_t EnumerationChar = 0x00B6;
    static constexpr char16_t TransitionChar = u'-';
    static constexpr char16_t AttributeChar = 0x009C;
    static constexpr char16_t BlankChar = 0x009F;
    static constexpr char16_t AttributeBracketChar = 0x00AE;
    static constexpr char16_t VisitedTransitionChar = 0x00C3;
    static constexpr char16_t VisitedAttributeChar = 0x00C4;

    ~TBorlexTreeSEP3() override;
    void InitRuntimeFields() override;
    // Operator 2 "-" (transition), 3 the attribute bracket, 12 the enumeration; all others "~".
    void SetOpNames() override;

    BorlexFormulaType BorlexType = BorlexFormulaType::Empty;
    QString OriExpression;
    QString DefDict;
    double OK = 0.0;
    double UK = 0.0;
    bool IsSubLayer = false;
    TCurrentNumberUnit CurrentNumberUnit = TCurrentNumberUnit::NumberUnitMeter;

    const QString& Dictionary() const { return DefDict; }
    // Whether a text can be built at all: not longer than MaxInputLength, brackets not nested
    // deeper than MaxBracketLevels.
    static bool WithinInputLimits(const QString& text, bool& tooLong);

    // --- Building ---
    // Through the KA4 builder for a dictionary registered as KA4, else the SEP3 builder.
    void CreateTree(const QString& dictionaryDesc, const QString& inhalt, double aOK, double aUK,
                    bool aIsSubLayer, int teilStringIndex);
    void CreateTreeSEP3(const QString& defDict, const QString& inhalt, double aOK, double aUK,
                        bool aIsSubLayer);
    void CreateTreeKA4(const QString& defDict, const QString& inhalt, double aOK, double aUK,
                       bool aIsSubLayer, int teilStringIndex);
    // Removes every node.
    void ClearNodes();

    // --- Resolution ---
    // True for a code node, with its resolution in info (AlterDict and Restriction as the caller
    // set them); false for a structure node or an empty text.
    bool GetNodeCodeInfo(TWClass_BorlexTreeNode* node, uint8_t translateTRC, TWB_WhatText translateTXWhat,
                         TSEP3_NodeCodeInfo& info);
    bool GetNodeCodeInfo(TWClass_BorlexTreeNode* node, TSEP3_NodeCodeInfo& info);
    // The node's code in plain-text mode, resolved once and kept until the tree changes; none for
    // a structure node or an empty text.
    const TSEP3_NodeCodeInfo* ResolvedCode(TWClass_BorlexTreeNode* node) { return Resolved(node); }
    // Drops the kept resolutions; a caller that changed node texts or deleted nodes calls it
    // before the tree is checked again.
    void ForgetResolutions();
    // The dictionary of a code by its prefix ("S:", "P:", "G:", "F:", "Z:", "R:"), else DefDict.
    QString GetDicDesc(const QString& code, bool& hasSZ) const;

    // --- Navigation ---
    static bool IsStructureText(const QString& text);
    static bool NodeIsAttributChar(const TWClass_BorlexTreeNode* node);
    static bool NodeIsEnumeration(const TWClass_BorlexTreeNode* node);
    static bool NodeIsTransition(const TWClass_BorlexTreeNode* node);
    static bool IsAttribut(const TWClass_BorlexTreeNode* node);
    static int CountParentAtt(const TWClass_BorlexTreeNode* node);
    static bool HasDirectAttribut(const TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode*& attNode);
    static bool HasAttribut(const TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode*& attNode);
    // The next node in depth-first order, past the whole subtree of an attribute group.
    static TWClass_BorlexTreeNode* DoNextSkipAtt(const TWClass_BorlexTreeNode* node);
    // The node after the node's whole subtree in depth-first order.
    static TWClass_BorlexTreeNode* NextAfterSubtree(const TWClass_BorlexTreeNode* node);
    // The first node inside the node's subtree in depth-first order, attribute groups below it
    // skipped (the node itself may be one); none when the subtree holds no other node.
    static TWClass_BorlexTreeNode* FirstBelowSkipAtt(const TWClass_BorlexTreeNode* node);
    // Every code node below parentNode, attribute groups skipped, except excludeThisNode, resolved.
    void GetSubCodeList(TWClass_BorlexTreeNode* parentNode, const TWClass_BorlexTreeNode* excludeThisNode,
                        std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& codeList);
    // nodeTyp one of the structure markers compares the text; anything else is a type number the
    // resolved code must carry.
    bool CheckTyp(TWClass_BorlexTreeNode* node, const QString& nodeTyp);
    bool IsSubLayerNode(TWClass_BorlexTreeNode* node);
    void ChangeToSublayer() { IsSubLayer = true; }
    void ChangeInhalt(const QString& anInhalt) { OriExpression = anInhalt; }
    bool IsDepthInLayerBounds(double aDepth) const { return OK <= aDepth && aDepth <= UK; }

    // --- Translation, components ---
    QString Translate(const QString& dictionaryDesc, bool dictionaryKA4, const QString& inhalt,
                      uint8_t translateTRC, TWB_WhatText translateTXWhat, bool translateNodeChars,
                      bool appendBlanks);
    // The markers of the node texts as words.
    void ReplaceNodeChars(bool dictionaryKA4);
    // The components a log draws and the consistency codes.
    void GAnteile(const QString& dictionaryDesc, const QString& inhalt, uint8_t translateTRC,
                  TWBO_GAnteile& gAnteile, TConsistencyRefs& konsistenz);
    // For every code node the delimiter in front of it: "," 1, "-" 2, "+" 3, anything else 4.
    void GenerateDelimiterInfo();
    int DelimiterStateIndex(const TWClass_BorlexTreeNode* node) const
    {
        return FDelimiterInfo.value(node, 0);
    }

    // --- Code matching of layer queries ---
    // searchString "INTREE" + code: the code lies below that code's node of the code tree; else a
    // pattern ("%" any run, "_" one character, case ignored). listQuant: the quantifier digits
    // allowed ("3" standing for none); listFZ: the markers allowed (blank for none); empty lists
    // allow everything.
    bool CodeMatching(const TSEP3_NodeCodeInfo& info, const TWClass_Dictionary& theDic,
                      const QString& searchString, const QString& listQuant, const QString& listFZ) const;
    bool CodeMatchingInList(const std::vector<std::unique_ptr<TSEP3_NodeCodeInfo>>& codeList,
                            const TWClass_Dictionary& theDic, const QString& searchString,
                            const QString& listQuant, const QString& listFZ) const;
    bool NodeCodeMatchingInList(const TSEP3_NodeCodeInfo& info, const TWClass_Dictionary& theDic,
                                const QStringList& listDef, const QString& listQuant,
                                const QString& listFZ) const;
    static bool CodeQuantOK(const TSEP3_NodeCodeInfo& info, const QString& listQuant);
    static bool CodeFZOK(const TSEP3_NodeCodeInfo& info, const QString& listFZ);
    // The matching of a layer-query clause, its entry, quantifiers and marks prepared into lists
    // of whole items: like CodeMatching, but a pattern compares letter case ("S" sand and "s"
    // sandy are different codes), and without a dictionary only an "INTREE" entry fails.
    static bool ClauselCodeMatching(const TSEP3_NodeCodeInfo& info, const TWClass_Dictionary* theDic,
                                    const QString& entry, const QStringList& listQuant,
                                    const QStringList& listFZ);
    // "INTREE" + code: the resolved code is one of the codes of that code's node of the
    // dictionary's code tree and the nodes below it.
    static bool CodeInTreeBelow(const TSEP3_NodeCodeInfo& info, const TWClass_Dictionary& theDic,
                                const QString& inTreeEntry);

    // --- Input check (each answers the faulty node, none for a valid text) ---
    TWClass_BorlexTreeNode* CheckSyntax(const QString& dictionaryDesc, bool dictionaryKA4,
                                        const QString& inhalt, TTW_ValidInfo& validInfo);
    TWClass_BorlexTreeNode* CheckSyntaxSEP3(TTW_ValidInfo& validInfo, TSEP3_CheckOptions checkOptions = {});
    TWClass_BorlexTreeNode* CheckSyntaxKA4(TTW_ValidInfo& validInfo, int teilStringIndex);
    TWClass_BorlexTreeNode* CheckTrennzeichen(TTW_ValidInfo& validInfo);
    TWClass_BorlexTreeNode* CheckKlammer(TTW_ValidInfo& validInfo);
    TWClass_BorlexTreeNode* CheckFormalCodes(TTW_ValidInfo& validInfo);
    TWClass_BorlexTreeNode* CheckUebergang(TTW_ValidInfo& validInfo);
    TWClass_BorlexTreeNode* CheckAttribut(TTW_ValidInfo& validInfo);
    TWClass_BorlexTreeNode* CheckAufzahl(TTW_ValidInfo& validInfo);
    TWClass_BorlexTreeNode* CheckSARTFld(TTW_ValidInfo& validInfo);
    TWClass_BorlexTreeNode* CheckKA4Rules(TTW_ValidInfo& validInfo, int teilStringIndex);
    QString GetErrorMsg(const TTW_ValidInfo& validInfo) const;
    QString GetErrorMsgKAB(const TTW_ValidInfo& validInfo) const;
    // The codes that would be allowed instead, for the errors that have such a list.
    bool FillErrorShowList(const TTW_ValidInfo& validInfo, TBorlexStringList& list);

private:
    // Clears the findings and runs the checks in order up to the first faulty node (none for an
    // empty text or tree).
    TWClass_BorlexTreeNode*
    FirstFinding(TTW_ValidInfo& validInfo,
                 std::initializer_list<std::function<TWClass_BorlexTreeNode*()>> checks);
    // Builds the prepared text without recursion: the formula tree's splitting, node by node.
    void SplitIteratively(const QString& prepared);
    void Restructure();
    void FlattenChildren(const QString& marker);
    void InvertAttributes();
    QString TranslateText(uint8_t translateTRC, TWB_WhatText translateTXWhat, bool appendBlanks);
    // Every node of the tree in depth-first order.
    std::vector<TWClass_BorlexTreeNode*> AllNodes() const;
    // The resolution of a node for the checks (plain text, the field's restriction), kept until the
    // tree changes.
    TSEP3_NodeCodeInfo* Resolved(TWClass_BorlexTreeNode* node);

    QHash<const TWClass_BorlexTreeNode*, int> FDelimiterInfo;
    QHash<const TWClass_BorlexTreeNode*, std::shared_ptr<TSEP3_NodeCodeInfo>> FResolved;
    TDictionaryQueryRestriction FCheckRestriction;
};

// Translate on a tree of its own.
QString SEP3TranslateLayerText(const QString& dictionaryDesc, bool dictionaryKA4, const QString& inhalt,
                               bool appendBlanks, bool translateNodeChars, TWB_WhatText translateTXWhat,
                               uint8_t translateTRC);
// GAnteile on a tree of its own.
void SEP3ComponentShares(const QString& dictionaryDesc, const QString& inhalt, uint8_t translateTRC,
                         TConsistencyRefs& konsistenz, TWBO_GAnteile& gAnteile);
