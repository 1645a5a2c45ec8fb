#pragma once

#include "export/xml/TW_XMLExportErrors.h"
#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <bitset>

class TPJO_Database;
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

    TTransformItemType TransformType() const
    {
        return static_cast<TTransformItemType>(GetPVByte(PropTransformType));
    }
    void SetTransformType(TTransformItemType type) { SetPVByte(PropTransformType, static_cast<uint8_t>(type)); }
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
    TWClass_XML_TransformItem* TransformItem() const { return ChildAs<TWClass_XML_TransformItem>(PropTransformItem); }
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
    // Valid only with a tag name (5726).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    QString TagName() const { return GetPVString(PropTagName); }
    void SetTagName(const QString& name) { SetPVString(PropTagName, name); }
    QString NodeText() const { return GetPVString(PropNodeText); }
    void SetNodeText(const QString& text) { SetPVString(PropNodeText, text); }
    TWClass_XML_Attributes* Attributes() const { return ChildAs<TWClass_XML_Attributes>(PropAttributes); }
    TWClass_XML_Nodes* XML_Nodes() const { return ChildAs<TWClass_XML_Nodes>(PropNodes); }
    TWClass_XML_TransformItem* TransformItem() const { return ChildAs<TWClass_XML_TransformItem>(PropTransformItem); }

    // Sets the content of the attribute of the name, adding it at the end when there is none.
    void SetAttributContent(const QString& name, const QString& content);
    // A new sub-node at the end.
    TWClass_XML_Node* AddSubNode(const QString& tagName);
    // The first sub-node (this level only) with the tag name.
    TWClass_XML_Node* SubNodeByTagName(const QString& tagName) const;
};

class TWClass_XML_Nodes : public TW_Borlex
{
    BORLEX_CLASS(TWClass_XML_Nodes)

    void InitProperties() override;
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
    // The object's lines ("PRJ_ID=", "LOCID=") when one is set, then one entry per error.
    QStringList CreateSummaryErrorReport() const;
    // The project and location id of the object of the run (shown in the summary).
    void SetObjectIds(const QString& projectId, const QString& locationId);

    // The table types the run loads: {1} at first; values outside 0 to 255 are ignored.
    const std::bitset<256>& TabsetToLoad() const { return FTabsetToLoad; }
    void RegisterNeededTableType(int tableType);
    const QStringList& ExternalTableNames() const { return FExternalTableNames; }
    // Adds the name once, when the run's database has a table of that name.
    void RegisterNeededExternalTable(const QString& name);
    TPJO_Database* Database() const { return FDatabase; }
    void SetDatabase(TPJO_Database* database) { FDatabase = database; }

    // The template in a file of its own (".WXT").
    void SaveTemplateFile(const QString& fileName);
    // Asks for the file in the save dialog and saves the template there.
    bool ExportBorlexClass() override;

private:
    std::unique_ptr<TWClass_XML_ExportErrorList> FErrors = TW_Borlex::CreateRoot<TWClass_XML_ExportErrorList>();
    std::bitset<256> FTabsetToLoad = std::bitset<256>().set(1);
    QStringList FExternalTableNames;
    TPJO_Database* FDatabase = nullptr;
    QString FProjectId;
    QString FLocationId;
    bool FHasObject = false;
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
