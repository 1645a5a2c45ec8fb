#pragma once

#include "export/xml/TW_XMLExportErrors.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <bitset>
#include <memory>
#include <vector>

class TPJO_Database;
class TBorlexXmlDocument;
class TLTO_CalculatedLocTypeVars;
class TWClass_BorlexObject;
class TWClass_Record;
class TWClass_Table;
struct _xmlNode;
class TWClass_XML_Document;
class TWClass_XML_TransformItem_Table;
class TWClass_XML_TransformItem_SLQ;
class TWClass_XML_TransformItem_Simple;
class TWClass_XML_TransformItem_Macro;
class TWClass_XML_TransformItem_Coord;
class TWClass_XML_TransformItem_ColorSEP3;
class TWClass_XML_TransformItem_GeneseSEP3;
class TWClass_XML_TransformItem_WKTCoords;
class TWClass_XML_TransformItem_TreeMatch;
class TWClass_XML_KeyListConfig;
class TWClass_XML_TransformNodes;

// How a node or attribute gets its value, or how a node multiplies itself.
enum class TTransformItemType : uint8_t
{
    Transform_Simple = 0,
    Transform_SingleLayerQuery = 1,
    Transform_Nothing = 2,
    Transform_Table = 3,
    Transform_Macro = 4,
    Transform_LithoSEP3 = 5,
    Transform_LayerGenerator = 6,
    Transform_Coord = 7,
    Transform_LithoSachsen = 8,
    Transform_SubLayer = 9,
    Transform_ColorSEP3 = 10,
    Transform_GeneseSEP3 = 11,
    Transform_PiezoGenerator = 12,
    Transform_Piezo = 13,
    Transform_WKTCoords = 14,
    Transform_TreeMatch = 15,
};

// The context handed down an expansion: the current record, the calculated variables of the run
// and the table a generator set as master.
struct TCallParam
{
    TWClass_Record* Rec = nullptr;
    TLTO_CalculatedLocTypeVars* CalcVars = nullptr;
    TWClass_Table* MasterTab = nullptr;
};

// The value computation of a node or attribute. It always carries the settings of every kind;
// only the one of its type is used.
class TWClass_XML_TransformItem : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TransformItem)

    enum : uint8_t
    {
        PropTransformType = 1,
        PropTable = 2,
        PropUseForExport = 3,
        PropSLQ = 4,
        PropSimple = 5,
        PropMacro = 6,
        PropCoord = 7,
        PropColorSEP3 = 8,
        PropGeneseSEP3 = 9,
        PropWKTCoords = 10,
        PropTreeMatch = 11,
    };

    void InitProperties() override;
    // "Transformation: " and the kind's text, with the kind's image, in the editor's tree.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    // Below the item in the tree: the settings of its kind, when the kind has any.
    void TreeViewUI_CreateChildNodes() override;

    // The text number and image of a kind.
    static uint16_t KindText(TTransformItemType type);
    static int32_t KindImage(TTransformItemType type);
    // The settings the item's current kind is edited with; none for the kinds without settings.
    TW_Borlex* KindSettings() const;

    TTransformItemType TransformType() const
    {
        return static_cast<TTransformItemType>(GetPVByte(PropTransformType));
    }
    void SetTransformType(TTransformItemType type)
    {
        SetPVByte(PropTransformType, static_cast<uint8_t>(type));
    }
    bool UseForExport() const { return GetPVBoolean(PropUseForExport); }
    void SetUseForExport(bool use) { SetPVBoolean(PropUseForExport, use); }
    TWClass_XML_TransformItem_Table* Table() const;
    TWClass_XML_TransformItem_SLQ* SLQ() const;
    TWClass_XML_TransformItem_Simple* Simple() const;
    TWClass_XML_TransformItem_Macro* Macro() const;
    TWClass_XML_TransformItem_Coord* Coord() const;
    TWClass_XML_TransformItem_ColorSEP3* ColorSEP3() const;
    TWClass_XML_TransformItem_GeneseSEP3* GeneseSEP3() const;
    TWClass_XML_TransformItem_WKTCoords* WKTCoords() const;
    TWClass_XML_TransformItem_TreeMatch* TreeMatch() const;

    // The object of the nearest template above.
    TWClass_BorlexObject* LocObj() const;
    // The macro text expanded when the condition (expanded too) holds or is empty; else empty.
    QString InternalTransform_Macro(const QString& macroText, const QString& condition,
                                    const TCallParam& param) const;
    // The record's macros (with the context's record), then the object's general-data macros.
    QString TranslateMacro(const QString& text, const TCallParam& param) const;
    // The value of the item's kind; raises for a kind that computes no value here.
    QString ComputeValue(const TCallParam& param) const;
    // The converted point of the coordinate kind; empty where a value is no number.
    QString ConvertedCoordinates(const TWClass_XML_TransformItem_Coord& settings,
                                 const TCallParam& param) const;
    // The destination of the first layer condition the context's record fulfils; empty without a
    // record or when none holds.
    QString SingleLayerQueryValue(const TWClass_XML_TransformItem_SLQ& settings,
                                  const TCallParam& param) const;
    // The codes of the macro value translated by the code list; with two or more, the nearest
    // node above both of the first two in the dictionary's code tree.
    QString TreeMatchValue(const TWClass_XML_TransformItem_TreeMatch& settings,
                           const TCallParam& param) const;
    // The fields the item's settings may read, "name [FIELD]" each: those of the source table of
    // the nearest table generator above, or the rock-row fields below a lithology generator.
    void GetPossibleFieldNames(QStringList& list) const;
    // Notes the tables the item reads in the template above (tables to load, outside tables).
    void PrepareTransformItem(TWClass_XML_Document& document, bool raiseErrors);
};

// An attribute of a template node.
class TWClass_XML_Attribute : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_Attribute)

    enum : uint8_t
    {
        PropName = 1,
        PropContent = 2,
        PropTransformItem = 3,
    };

    void InitProperties() override;
    QString GetUserClassName() const override { return Name(); }
    int32_t ClassImageIndex() const override { return 265; }

    QString Name() const { return GetPVString(PropName); }
    void SetName(const QString& name) { SetPVString(PropName, name); }
    QString Content() const { return GetPVString(PropContent); }
    void SetContent(const QString& content) { SetPVString(PropContent, content); }
    TWClass_XML_TransformItem* TransformItem() const
    {
        return ChildAs<TWClass_XML_TransformItem>(PropTransformItem);
    }
};

class TWClass_XML_Attributes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_Attributes)

    void InitProperties() override;
    // "Attribute".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 264; }

    TWClass_XML_Attribute* Attribute(qsizetype index) const;
    TWClass_XML_Attribute* AttributeByName(const QString& name) const;
};

class TWClass_XML_Nodes;

// An element of a template: tag name, text, attributes, sub-elements and its value computation.
class TWClass_XML_Node : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_Node)

    enum : uint8_t
    {
        PropTagName = 1,
        PropNodeText = 2,
        PropAttributes = 3,
        PropNodes = 4,
        PropTransformItem = 5,
    };

    void InitProperties() override;
    // The tag name; for a node without computation that has a text, the text follows in
    // parentheses.
    QString GetUserClassName() const override;
    // 428 for a node that stands for many (it repeats itself per record, or a generator makes
    // it), 274 for a node without computation, else 427.
    int32_t ClassImageIndex() const override;
    // Valid only with a tag name (5726).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString TagName() const { return GetPVString(PropTagName); }
    void SetTagName(const QString& name) { SetPVString(PropTagName, name); }
    QString NodeText() const { return GetPVString(PropNodeText); }
    void SetNodeText(const QString& text) { SetPVString(PropNodeText, text); }
    TWClass_XML_Attributes* Attributes() const { return ChildAs<TWClass_XML_Attributes>(PropAttributes); }
    TWClass_XML_Nodes* XML_Nodes() const { return ChildAs<TWClass_XML_Nodes>(PropNodes); }
    TWClass_XML_TransformItem* TransformItem() const
    {
        return ChildAs<TWClass_XML_TransformItem>(PropTransformItem);
    }

    // Sets the content of the attribute of the name, adding it at the end when there is none.
    void SetAttributContent(const QString& name, const QString& content);
    // A new sub-node at the end.
    TWClass_XML_Node* AddSubNode(const QString& tagName);
    // The first sub-node (this level only) with the tag name.
    TWClass_XML_Node* SubNodeByTagName(const QString& tagName) const;

    // --- Expansion ---
    // Prepares the transform items of the node, its attributes and its sub-nodes.
    void PrepareTransformItems(bool raiseErrors);
    TWClass_XML_Document* Document() const;
    TWClass_BorlexObject* LocObj() const;
    TWClass_XML_Node* ParentNode() const;
    bool Deleted() const { return FDeleted; }
    bool Transformed() const { return FTransformed; }
    // The structure pass: true when the node's list of siblings changed.
    bool TransformStructure(const TCallParam& param);
    void TransformSubStructures(const TCallParam& param);
    void TransformSelf(const TCallParam& param);
    void TransformSubNodes(const TCallParam& param);
    void TransformAttributes(const TCallParam& param);
    // Removes the node from its parent's sub-nodes and hands it to the template's free list.
    void DeleteFromParent();
    // Writes the expanded node below the parent element; a node with an empty text, no attributes
    // and no sub-nodes is not written. A name that is no XML name is not written and becomes an
    // error of the template, as do characters that XML cannot hold (written as blanks).
    void TGStoreXML(_xmlNode* parent, TBorlexXmlDocument& output);
    // The text with every character that XML 1.0 cannot hold replaced by a blank; replaced tells
    // whether there was one.
    static QString XmlCharacters(const QString& text, bool& replaced);

    // --- Documentation ---
    // The node as an element "node" below the parent (none: the document element) with how its
    // value is computed, its attributes and its sub-nodes.
    void StoreXMLDocumentation(_xmlNode* parent, TBorlexXmlDocument& output) const;
    // Describes the transform item into the element: of the attribute when one is given, else of
    // this node.
    void FillDocuNodeWithTransformItemInfo(_xmlNode* element, const TWClass_XML_TransformItem& item,
                                           const TWClass_XML_Attribute* attribute) const;

    // --- Generators ---
    // One repetition per main layer of the Table settings' source table at the end of the parent's
    // sub-nodes, each with its layer variables; then the node goes.
    void GenerateLayers(const TCallParam& param);
    // Below a layer repetition: one repetition per component of the context's layer.
    void GenerateSubLayers(const TCallParam& param);
    // A rock row per lithology field of the layer (object type "TAVROAG"), at the node's place.
    void GenerateSaxonyLithology(const TCallParam& param);
    // One repetition per installation of the object that has records, at the node's place in
    // ascending order, each with its number ("TOURID") and its table as master table.
    void GeneratePiezometers(const TCallParam& param);
    // Below an installation repetition: one repetition per record of its table.
    void GenerateCasings(const TCallParam& param);
    // A rock row per code of the SEP 3 layer's petrography that is a main component or a weighted
    // one, with its share of the layer, at the node's place (objects of type "ABDBSEP3").
    void GenerateSEP3Lithology(const TCallParam& param);
    // The text is the translation, by the item's code list, of the first code of the SEP 3 layer's
    // colour of the wanted kind (colour or mixture) that has one.
    void EvaluateSEP3Colour(const TCallParam& param);
    // The same for the first code of the layer's genesis that has a translation.
    void EvaluateSEP3Genesis(const TCallParam& param);

private:
    // A copy of the pattern (already made to generate nothing) at the end of the sub-nodes,
    // expanded at once in the context.
    TWClass_XML_Node* AppendRepetition(const TWClass_XML_Node& pattern, const TCallParam& param);
    // The node's copy that repetitions are made from: it generates nothing.
    std::unique_ptr<TW_Borlex> RepetitionPattern() const;
    void SetLayerVariables(const TCallParam& param, double top, double bottom) const;
    // The code tree of the record's text at the position, coded by the dictionary: the first
    // known code of the wanted type (empty: any) that the code list translates becomes the node's
    // text; unknown codes are errors of the template. Without a hit the code list is emptied.
    void TakeFirstSEP3Code(const QString& descriptor, qsizetype position, const QString& wantedType,
                           TWClass_XML_TransformNodes& codes, TExportErrorType errorType,
                           const TCallParam& param);
    bool ExpandTable(const TCallParam& param);
    void MultiplyMyself(const TCallParam& param, TWClass_Table& table, bool replace);
    void MultiplySubNodes(const TCallParam& param, TWClass_Table& table);
    void AddDocumentError(TExportErrorType type, const QString& description) const;

    bool FTransformed = false;
    bool FAttributesFinished = false;
    bool FDeleted = false;
    // A node that multiplies its sub-nodes does so once.
    bool FStructureExpanded = false;
};

class TWClass_XML_Nodes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_Nodes)

    void InitProperties() override;
    // "Sub nodes".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 275; }

    TWClass_XML_Node* Node(qsizetype index) const;
};

// One template: the element tree written for one location object, its code-list database and the
// stylesheet that turns its output into class XML for a database target.
class TWClass_XML_Document : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_Document)

    enum : uint8_t
    {
        PropRootNode = 1,
        PropDisplayName = 2,
        PropOTDescriptor = 3,
        PropDescription = 4,
        PropKeyListConfig = 5,
        PropImportXSLT = 6,
    };

    TWClass_XML_Document();
    ~TWClass_XML_Document() override;
    void InitProperties() override;
    void AssignRuntime(const TW_Borlex* source) override;
    QString GetUserClassName() const override { return DisplayName(); }
    int32_t ClassImageIndex() const override { return 263; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;

    TWClass_XML_Node* RootNode() const { return ChildAs<TWClass_XML_Node>(PropRootNode); }
    TWClass_XML_KeyListConfig* KeyListConfig() const;
    QString DisplayName() const { return GetPVString(PropDisplayName); }
    void SetDisplayName(const QString& name) { SetPVString(PropDisplayName, name); }
    QString OTDescriptor() const { return GetPVString(PropOTDescriptor); }
    void SetOTDescriptor(const QString& descriptor) { SetPVString(PropOTDescriptor, descriptor); }
    QString Description() const { return GetPVString(PropDescription); }
    void SetDescription(const QString& text) { SetPVString(PropDescription, text); }
    // Stored with the program-data folder collapsed to its macro, read expanded.
    QString ImportXSLT() const { return GetPVPathString(PropImportXSLT); }
    void SetImportXSLT(const QString& fileName) { SetPVPathString(PropImportXSLT, fileName); }

    bool HasError() const;
    bool CanUseForDBExport() const;
    TWClass_XML_ExportErrorList* Errors() const { return FErrors.get(); }
    void AddExportError(TExportErrorType type, const QString& nodeName, const QString& description);
    // The object's lines ("PRJ_ID=", "LOCID=") when there is one, then one entry per error.
    QStringList CreateSummaryErrorReport() const;
    // The object being exported, owned by the template.
    TWClass_BorlexObject* LocObj() const { return FLocObj.get(); }
    void SetLocObj(std::unique_ptr<TWClass_BorlexObject> object);
    // A node removed from the tree during a run, kept until the template is freed.
    void AddNodeToFreeList(std::unique_ptr<TW_Object> node);
    // Takes the database of the run and notes the tables the items read.
    void PrepareDocument(bool raiseErrors, TPJO_Database* database);
    // Expands the tree against the object; numbers are written with "." during the run.
    void RunTransformation();
    // The expanded tree as an XML document (UTF-8).
    QByteArray ToXMLBytes();

    // The table types the run loads: {1} at first; values outside 0 to 255 are ignored.
    const std::bitset<256>& TabsetToLoad() const { return FTabsetToLoad; }
    void RegisterNeededTableType(int tableType);
    const QStringList& ExternalTableNames() const { return FExternalTableNames; }
    // Adds the name once, when the run's database has a table of that name.
    void RegisterNeededExternalTable(const QString& name);
    // The outside tables the object's type does not know: each read with the rows of the object
    // (PRJ_ID, LOCID) into a table of the object under its name, with the columns it has.
    void LoadExternalTables();
    TPJO_Database* Database() const { return FDatabase; }
    void SetDatabase(TPJO_Database* database) { FDatabase = database; }

    // The documentation of the template: its nodes with their computations as XML.
    void StoreXMLDocumentation(TBorlexXmlDocument& output) const;
    // The documentation written as a UTF-8 XML file; a failed write leaves the old file.
    void SaveXMLDocumentation(const QString& fileName) const;

    // The template in a file of its own (".WXT").
    void SaveTemplateFile(const QString& fileName);
    // Asks for the file in the save dialog and saves the template there.
    bool ExportBorlexClass() override;

private:
    std::unique_ptr<TWClass_XML_ExportErrorList> FErrors =
        TW_Borlex::CreateRoot<TWClass_XML_ExportErrorList>();
    std::bitset<256> FTabsetToLoad = std::bitset<256>().set(1);
    QStringList FExternalTableNames;
    TPJO_Database* FDatabase = nullptr;
    std::unique_ptr<TWClass_BorlexObject> FLocObj;
    std::vector<std::unique_ptr<TW_Object>> FFreeList;
};

class TWClass_XML_Documents : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_Documents)

    void InitProperties() override;
    // "XML templates".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 270; }
    bool ImportCollectionClass() override;

    TWClass_XML_Document* Document(qsizetype index) const;
    TWClass_XML_Document* DocumentByDisplayName(const QString& name) const;
    // Adds the template of a ".WXT" file, named after the file.
    TWClass_XML_Document* ImportTemplateFile(const QString& fileName);
};

// Every XML template of the installation ("XMLTemplates.wxc" in the configuration folder).
class TWClass_XML_TemplateConfig : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_TemplateConfig)

    void InitProperties() override;
    // "Settings for XML templates".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 33; }
    TSTMIdf GetStmIdf(int16_t& oldStreamClassId) const override;
    // Files of major version 1 or lower hold their texts in the 8-bit form.
    void LoadBorlexClassFromStream(TBorlexStream& stream) override;

    TWClass_XML_Documents* XML_Documents() const { return ChildAs<TWClass_XML_Documents>(1); }
};
