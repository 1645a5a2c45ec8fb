#pragma once

#include "import/conversion/TLayerDescriptionSplitter.h"
#include "import/conversion/TSchicht.h"
#include "import/conversion/TSchichtList.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class TBorlexTreeSEP3;
class TLayerStatistic;
class TWClass_BorlexTreeNode;
class TWClass_DictionaryCode;
class TWClass_ObjectConvertOptions;
class TWClass_Record;
class TWClass_SvzCodeTransformDictionary;
class TWClass_SvzCodeTransformer;

// The eleven field texts of a layer of the older standard and whether the converted text of a
// field was given up for its original.
struct TOriginalLayer
{
    QString Petro;
    QString Genes;
    QString Strat;
    QString Farb;
    QString Zusatz;
    QString Bemerk;
    QString Ergbem;
    QString BeschBg;
    QString BeschBv;
    QString Gruppe;
    QString Kalk;
    bool KeepPetro = false;
    bool KeepGenes = false;
    bool KeepStrat = false;
};

// The rows a code that opens a sub-list gives: the sub-list's name and the rows of the code's
// attributes.
struct TRUPESubList
{
    QString Name;
    QStringList Rows;
};

// Turns the coded field texts of one SEP1 layer into SEP3 code text, one field at a time: the
// text is normalised and rewritten by the conversion's rules, parsed into a SEP3 code tree,
// rearranged and written back. Every change goes, in German, into the protocol lists. Nothing
// here raises for a field text: what cannot be converted becomes error lines.
//
// The tree, the statistics, the options and the rules are the caller's; options and rules may
// be absent. Without statistics the converter serves CreateTreeSEPModify only.
class TSEP3TreeConverter
{
public:
    TSEP3TreeConverter(TBorlexTreeSEP3* tree, TLayerStatistic* statistic, TWClass_ObjectConvertOptions* options,
                       TWClass_SvzCodeTransformer* transformer, bool withInterpretation);
    ~TSEP3TreeConverter();
    TSEP3TreeConverter(const TSEP3TreeConverter&) = delete;
    TSEP3TreeConverter& operator=(const TSEP3TreeConverter&) = delete;

    TSchicht& Hauptschicht() { return FHauptschicht; }
    TWClass_SvzCodeTransformer* SvzCodeTransformer() const { return FTransformer; }
    TWClass_ObjectConvertOptions* ConvertOptions() const { return FOptions; }
    TLayerStatistic* StatisticObj() const { return FStatistic; }
    void SetStatisticObj(TLayerStatistic* statistic) { FStatistic = statistic; }
    QStringList& KlarList() { return FKlarList; }
    QStringList& ErrList() { return FErrList; }
    QStringList& ActList() { return FActList; }
    TOriginalLayer& Original() { return FOriginal; }
    const TLayerDescriptionSplitter& Splitter() const { return FSplitter; }
    qsizetype SubLayerCount() const { return FSubLayers.Count(); }
    TSubSchicht* GetSubLayer(qsizetype index) const { return FSubLayers.At(index); }
    void ClearSubLayers() { FSubLayers.Clear(); }
    // The dictionary of the field converted last.
    const QString& CurrentDictionary() const { return FDictionary; }

    // The first pass of a field: text rules, tree, code rules, plain texts, foreign entries.
    void CreateTreeSEP1SEP3Prepare(const QString& defDict, const QString& inhalt, double aOK, double aUK);
    // The second pass of a field: the text of the first pass is checked and repaired. The error
    // number left goes to the statistics' HSErrCode; the text goes to Hauptschicht only when
    // none is left. For the petrography PetCodes and MainRock are collected.
    void CreateTreeSEP1SEP3Modify(const QString& defDict, const QString& inhalt, double aOK, double aUK);
    // Both passes in one call, for texts converted on their own (code lists): no main-rock
    // correction and the check with its preliminary steps.
    void CreateTreeSEP1SEP3(const QString& defDict, const QString& inhalt, double aOK, double aUK);
    // The rows of the conversion table ("code|sub-list|...", one per code) for the codes of the
    // current tree, in their order, into svList; a code whose row names a sub-list gives that
    // sub-list with the rows of its attributes in subSvList instead. Mode 1 takes the rows as
    // they stand; mode 0 writes the quantifiers (a trailing digit 1-5, else the default 3) and
    // opens the sub-lists.
    void GetRUPEText(QStringList& svList, std::vector<TRUPESubList>& subSvList, const QStringList& convertList,
                     uint8_t modus) const;
    // The main components at the start of the tree, joined as they stand ("G,S", "G-S").
    QString CollectMainRock();
    // Checks the tree and repairs the first error found until the tree is free of errors, a
    // repair makes no progress or an error cannot be repaired; the error number left (0: none).
    // With the preliminary steps the topsoil rule, the code rules and the extraction of foreign
    // entries into the layer record run first.
    int32_t CheckAndRepair(TSchicht& layer, bool withPreliminarySteps);
    // A main rock derived from the petrogenetic codes of the genesis goes in front of the
    // petrography (or becomes a "G:" entry); true when both texts changed.
    bool ExtractPetroFromGenese(QString& petro, QString& genese);
    // Cuts the quoted plain texts out of a petrography text into the plain-text list.
    bool ExtractQuotedTexts(QString& text);
    // The text with the code rules of the dictionary applied.
    QString CreateTreeSEPModify(const QString& defDict, const QString& inhalt);

    // The field texts of the layer record, by their places after layerOffset.
    void SetOriginal(const TWClass_Record& record, qsizetype layerOffset);
    void GetOriginal(TWClass_Record& record, qsizetype layerOffset) const;
    // The eleven original field texts joined by "/".
    QString OrgSchichtText() const;
    // The protocol block of the layer; the plain-text and action lists are emptied.
    QString GetMessageText(const QString& errorMessage);

    // The tree (below start, or the whole tree without one) written as SEP3 code text.
    QString TreeToText(const TWClass_BorlexTreeNode* start = nullptr) const;

    // "Petrografie => " and so on for the current dictionary; empty for the others.
    QString FieldCaption() const;
    // The name of the field a class prefix ("G:", ...) stands for.
    static QString PrefixCaption(const QString& prefix);
    // The dictionary of a class prefix; empty for none.
    static QString PrefixDictionary(const QString& prefix);
    static QString NodeCaption(const TWClass_BorlexTreeNode* node);
    // The text of the number, formatted with the argument (or its two parts split at "|"), the
    // field caption in front.
    void AddErrorLine(uint16_t textNumber, const QString& argument, QStringList& list) const;

    // The steps of the first pass on the field text.
    QString ReplacePhrases(const QString& text);
    static QString ProtectQuotedText(const QString& text);
    static QString UnprotectText(const QString& text);
    QString ApplyExactRules(const QString& text);
    static QString NormaliseLayerText(const QString& text);
    // A sub-layer kind with a further attribute: into the last bracket of the text, after its
    // attributes with ",", or in a new bracket.
    static QString AppendBracket(const QString& text, const QString& inner);

    // The steps on the tree.
    bool TransformCodes();
    void ApplyPlainTextRules();
    void RenameLegacyCodes();
    void UnprotectQuotedText();
    void MergeStratSuffixes();
    void DeleteEt();
    // Moves the entries that belong to other fields into the errata lines of the layer record.
    void ExtractForeignEntries(TSchicht& layer);
    void ExtractPrefixedEntries(const QString& prefix, TSchicht& layer, bool topLevelOnly);
    // The typed extraction reads the codes as the tree last resolved them; a caller that changed
    // texts since makes the tree forget them first (ExtractForeignEntries does).
    void ExtractTypedEntries(const QString& targetDictionary, TSchicht& layer);
    // Cuts the sub-layers out of the tree: each sub-layer code at the top of the description with
    // the part it governs becomes a sub-layer record; one inside an attribute becomes the code
    // that describes its owner.
    void FindSublayers();
    // With the sub-layers' extraction switched off and sub-layers found, the field keeps its
    // original text: its keep flag is set and the sub-layers are given up; true then.
    bool SuppressSublayers();
    // Converts every sub-layer cut out of the layer's fields into SEP3 text of its own: its depth
    // range becomes its depth lines, a petrography without a main component gets one built in,
    // and the text is checked and repaired as a field is.
    void MakeSublayers(double aOK, double aUK);
    // Builds the sub-layer's kind into the tree at the node: a layer-kind code takes the layer's
    // main rock (or itself when it is one) as owner; any other code a general code.
    void BuildSublayerTree(TSubSchicht& sublayer, TWClass_BorlexTreeNode* node);
    // The most passes the repair loop makes over one text: 1000 unless set otherwise.
    static constexpr int MaxRepairPasses = 1000;
    int RepairPassLimit() const { return FRepairPassLimit; }
    void SetRepairPassLimit(int passes) { FRepairPassLimit = passes; }

private:
    TWClass_SvzCodeTransformDictionary* Rules(const QString& typeIn, const QString& typeOut,
                                              const QString& dictionary) const;
    void ResetLayer();
    // The field's dictionary and text, the splitter set up for it.
    void StartField(const QString& defDict, const QString& inhalt);
    // The text steps of the first pass: main rock and transitions of the petrography, the phrase
    // rules, the quoted texts protected, the exact rules, the normalisation.
    void PrepareFieldText(bool mainRockCorrection);
    // The error left by the check into the statistics, the petrography's lists, and the text.
    void FinishCheckedField(int32_t error);
    void BuildTree(const QString& text, double aOK, double aUK);
    QString ResolvePlainTextResult(const QString& result, TWClass_BorlexTreeNode* node);
    void ReparseCompound(TWClass_BorlexTreeNode* node);
    // Whether the node's code (class prefix ignored) has the type.
    bool CodeHasType(TWClass_BorlexTreeNode* node, const QString& type);
    void ApplyTopsoilRule();
    void CountMainRocks();
    void CollectPetCodes();
    // The repair rule of the error number at the node; true when it deleted the node.
    bool RepairError(int32_t error, TWClass_BorlexTreeNode* node, TSchicht& layer);
    bool RepairUnknownCode(TWClass_BorlexTreeNode* node);
    // A code followed by a quantifier digit it cannot take loses the digit.
    void DropQuantifier(TWClass_BorlexTreeNode* node);
    // "code:attribute" with a describing code before the colon.
    bool RepairColonAttribute(TWClass_BorlexTreeNode* node);
    // "qn" and a digit: the digit goes to the code that takes it.
    bool RepairQuantifierPrefix(TWClass_BorlexTreeNode* node);
    bool RepairAttributeNotAllowed(TWClass_BorlexTreeNode* node, TSchicht& layer);
    bool RepairAttributeOnly(TWClass_BorlexTreeNode* node, TSchicht& layer);
    bool RepairStrayNumber(TWClass_BorlexTreeNode* node, TSchicht& layer);
    // The node's code: as the tree's last check resolved it, else looked up by its text.
    const TWClass_DictionaryCode* NodeCode(TWClass_BorlexTreeNode* node);
    // Whether the attribute's code may describe the owner's code.
    bool IsAllowedAttribute(TWClass_BorlexTreeNode* attribute, TWClass_BorlexTreeNode* owner);
    // Whether the node's code takes attributes of the type name.
    bool AcceptsAttributeType(const TWClass_BorlexTreeNode* node, const QString& typeName) const;
    bool TranslatesNumbers(TWClass_BorlexTreeNode* node);
    // The sibling (a code, or a list by its first element) that the node may describe, forwards
    // for describing codes, backwards for the others; none when there is none.
    TWClass_BorlexTreeNode* FindAttributeOwner(TWClass_BorlexTreeNode* node);
    TWClass_BorlexTreeNode* FindAcceptingInPreviousSiblings(TWClass_BorlexTreeNode* node, const QString& typeName);
    TWClass_BorlexTreeNode* FindAllowedAttributeInBracket(TWClass_BorlexTreeNode* node);
    // Puts the attribute (a code or a list) into the owner's attribute bracket; false when the
    // owner's bracket is empty and nothing was moved.
    bool AttachAttribute(TWClass_BorlexTreeNode* owner, TWClass_BorlexTreeNode* attribute);
    // A quantity goes to its owner as AttachAttribute puts it; a main component owner then
    // gathers the main components that follow into one enumeration with the quantity.
    bool AttachQuantityAttribute(TWClass_BorlexTreeNode* owner, TWClass_BorlexTreeNode* attribute);
    // Owner and its first attribute change places; false when the node has no attribute.
    bool SwapOwnerAndFirstAttribute(TWClass_BorlexTreeNode* node);
    void SwapWithPrevious(TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode* element);
    // The code after the node in depth-first order takes the node as its attribute.
    void MakeAttributeOfNext(TWClass_BorlexTreeNode* node);
    // Without progress, a faulty entry of an incomplete text is removed (when the options allow);
    // false when nothing was removed.
    bool RemoveIncompleteEntry(int32_t error, TWClass_BorlexTreeNode* node);
    bool CodeHasTypeName(const TWClass_BorlexTreeNode* node, const QString& dictionary, const QString& typeName) const;
    bool IsQualifier(const TWClass_BorlexTreeNode* node) const;
    // Where the entries a sub-layer code governs end.
    bool IsSublayerBoundary(TWClass_BorlexTreeNode* node, bool limeCodeBefore);
    // Cuts the sub-layer of the code out; resume is the node the walk goes on after (none: from
    // the start). False when no text belongs to the code.
    bool ExtractSublayerAt(TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode*& resume);
    // The other layer-kind code goes into the node's key when one may describe the other.
    bool CombineSart(TWClass_BorlexTreeNode* node, TWClass_BorlexTreeNode* other);
    // A transition of two depths within the layer becomes the start of a layer position ("lg");
    // the new code, none when the range stays.
    TWClass_BorlexTreeNode* DepthRangeToSublayer(TWClass_BorlexTreeNode* transition);
    // A single depth within the layer that describes no code becomes a layer position as well;
    // counts tells whether the new code counts as just made. The range it may become goes to
    // ranges.
    TWClass_BorlexTreeNode* DepthToSublayer(TWClass_BorlexTreeNode* number, bool& counts,
                                            std::vector<TWClass_BorlexTreeNode*>& ranges);
    // Deletes the node and then every structure node above it (not the root) left empty.
    static void DeleteWithEmptyParents(TWClass_BorlexTreeNode* node);

    TBorlexTreeSEP3* FTree;
    TLayerStatistic* FStatistic;
    TWClass_ObjectConvertOptions* FOptions;
    TWClass_SvzCodeTransformer* FTransformer;
    bool FWithInterpretation;
    QString FDictionary;
    QString FInput;
    TSchicht FHauptschicht{TLayerType::ltMainLayer};
    TSchichtList FSubLayers;
    TLayerDescriptionSplitter FSplitter;
    QStringList FKlarList;
    QStringList FErrList;
    QStringList FActList;
    TOriginalLayer FOriginal;
    int FRepairPassLimit = MaxRepairPasses;
};
