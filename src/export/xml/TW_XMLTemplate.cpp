/*
 * Models export templates as a tree: the configuration holds a collection of documents, each
 * document has a root node, and nodes hold attributes and further nodes. Nodes and attributes each
 * carry a transform item, whose type selects which of its settings objects applies. InitProperties
 * builds every level, and the accessors then find children by property id or collection index. A
 * document also keeps runtime state for an export, namely needed tables, a database and collected
 * errors. Templates enter and leave through files, while the configuration reads its own stream
 * with a string form chosen by version.
 */
#include "export/xml/TW_XMLTemplate.h"

#include "database/schema/TPJO_Database.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TBorlexStream.h"
#include "foundation/model/TSReader.h"
#include "foundation/model/TTW_ValidInfo.h"
#include "foundation/model/TW_Property.h"
#include "foundation/model/TW_StreamFormat.h"
#include "foundation/resources/LocalizedString.h"
#include "objects/TW_BorlexObject.h"
#include "objects/TW_BorlexObjectParams.h"
#include "schema/tables/TW_MeasurementHooks.h"

#include <QFileInfo>

#include <array>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_XML_TransformItem, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_Attribute, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_Attributes, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_Node, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_Nodes, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_Document, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_Documents, TW_Borlex)
BORLEX_CLASS_IMPL(TWClass_XML_TemplateConfig, TW_Borlex)

namespace TWXMLTemplateDetail {

constexpr uint16_t TextUntitled = 1042;
constexpr uint16_t TextAttribute = 2751;
constexpr uint16_t TextXMLTemplates = 5722;
constexpr uint16_t TextTemplateSettings = 5725;
constexpr uint16_t TextNoTagName = 5726;
constexpr uint16_t TextTemplateFilter = 8423;
constexpr uint16_t TextTransformation = 5705;
constexpr uint16_t TextSubNodes = 5849;

const TWStreamIdentifier& ConfigurationStream()
{
    // Looked up on the first call and kept as a reference afterwards. The name must exist in the
    // identifier table, since the found pointer is dereferenced at once.
    static const TWStreamIdentifier& row =
        *FindStreamIdentifier(u"Borlex20-BorlexXMLTemplateConfiguration"_s);
    return row;
}

const TWStreamIdentifier& TemplateStream()
{
    static const TWStreamIdentifier& row = *FindStreamIdentifier(u"Borlex20-BorlexXMLDocumentTemplate"_s);
    return row;
}

} // namespace TWXMLTemplateDetail

void TWClass_XML_TransformItem::InitProperties()
{
    TW_Borlex::InitProperties();
    // The default is written only when InitProperty returns true; the same pattern guards the
    // export flag and a node's tag name.
    if (InitProperty<TW_PropertyByte>(PropTransformType))
        SetTransformType(TTransformItemType::Transform_Nothing);
    if (InitProperty<TW_PropertyByte>(PropUseForExport))
        SetUseForExport(true);
    // All nine settings objects are set up whatever the type is. KindSettings picks the one that
    // applies, so code that reads a settings object directly has to look at the type first.
    InitBorlexClass<TWClass_XML_TransformItem_Table>(PropTable);
    InitBorlexClass<TWClass_XML_TransformItem_SLQ>(PropSLQ);
    InitBorlexClass<TWClass_XML_TransformItem_Simple>(PropSimple);
    InitBorlexClass<TWClass_XML_TransformItem_Macro>(PropMacro);
    InitBorlexClass<TWClass_XML_TransformItem_Coord>(PropCoord);
    InitBorlexClass<TWClass_XML_TransformItem_ColorSEP3>(PropColorSEP3);
    InitBorlexClass<TWClass_XML_TransformItem_GeneseSEP3>(PropGeneseSEP3);
    InitBorlexClass<TWClass_XML_TransformItem_WKTCoords>(PropWKTCoords);
    InitBorlexClass<TWClass_XML_TransformItem_TreeMatch>(PropTreeMatch);
}

TWClass_XML_TransformItem_Table* TWClass_XML_TransformItem::Table() const
{
    return ChildAs<TWClass_XML_TransformItem_Table>(PropTable);
}

TWClass_XML_TransformItem_SLQ* TWClass_XML_TransformItem::SLQ() const
{
    return ChildAs<TWClass_XML_TransformItem_SLQ>(PropSLQ);
}

TWClass_XML_TransformItem_Simple* TWClass_XML_TransformItem::Simple() const
{
    return ChildAs<TWClass_XML_TransformItem_Simple>(PropSimple);
}

TWClass_XML_TransformItem_Macro* TWClass_XML_TransformItem::Macro() const
{
    return ChildAs<TWClass_XML_TransformItem_Macro>(PropMacro);
}

TWClass_XML_TransformItem_Coord* TWClass_XML_TransformItem::Coord() const
{
    return ChildAs<TWClass_XML_TransformItem_Coord>(PropCoord);
}

TWClass_XML_TransformItem_ColorSEP3* TWClass_XML_TransformItem::ColorSEP3() const
{
    return ChildAs<TWClass_XML_TransformItem_ColorSEP3>(PropColorSEP3);
}

TWClass_XML_TransformItem_GeneseSEP3* TWClass_XML_TransformItem::GeneseSEP3() const
{
    return ChildAs<TWClass_XML_TransformItem_GeneseSEP3>(PropGeneseSEP3);
}

TWClass_XML_TransformItem_WKTCoords* TWClass_XML_TransformItem::WKTCoords() const
{
    return ChildAs<TWClass_XML_TransformItem_WKTCoords>(PropWKTCoords);
}

TWClass_XML_TransformItem_TreeMatch* TWClass_XML_TransformItem::TreeMatch() const
{
    return ChildAs<TWClass_XML_TransformItem_TreeMatch>(PropTreeMatch);
}

void TWClass_XML_Attribute::InitProperties()
{
    TW_Borlex::InitProperties();
    InitProperty<TW_PropertyString>(PropName);
    InitProperty<TW_PropertyString>(PropContent);
    // An attribute has its own transform item, independent of the one of the node it belongs to.
    InitBorlexClass<TWClass_XML_TransformItem>(PropTransformItem, 1);
}

void TWClass_XML_Attributes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_XML_Attribute::StaticClass());
}

QString TWClass_XML_Attributes::GetUserClassName() const
{
    return LocalizedString(TWXMLTemplateDetail::TextAttribute);
}

TWClass_XML_Attribute* TWClass_XML_Attributes::Attribute(qsizetype index) const
{
    return dynamic_cast<TWClass_XML_Attribute*>(CollectionItemClass(index));
}

TWClass_XML_Attribute* TWClass_XML_Attributes::AttributeByName(const QString& name) const
{
    // The name must match exactly, including case, and the first match is returned.
    // SetAttributContent relies on the null result to know that it has to add the attribute.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_XML_Attribute* attribute = Attribute(i); attribute && attribute->Name() == name)
            return attribute;
    return nullptr;
}

void TWClass_XML_Node::InitProperties()
{
    TW_Borlex::InitProperties();
    // Gives the node a placeholder tag, as ClassIsValid refuses an empty one.
    if (InitProperty<TW_PropertyString>(PropTagName))
        SetTagName(LocalizedString(TWXMLTemplateDetail::TextUntitled));
    InitProperty<TW_PropertyString>(PropNodeText);
    // In the editor's tree: the value computation, the attributes, then the sub-nodes.
    InitBorlexClass<TWClass_XML_Attributes>(PropAttributes, 2);
    InitBorlexClass<TWClass_XML_Nodes>(PropNodes, 3);
    InitBorlexClass<TWClass_XML_TransformItem>(PropTransformItem, 1);
}

int32_t TWClass_XML_Node::ClassImageIndex() const
{
    using T = TTransformItemType;
    // Three images are used: 274 for a node without transformation, 428 for table replication and
    // the generator-like kinds listed below, 427 for all others. A table transformation gets 428
    // with generator type 0 and 427 with any other.
    const TWClass_XML_TransformItem* item = TransformItem();
    switch (item->TransformType()) {
    case T::Transform_Nothing:
        return 274;
    case T::Transform_Table:
        // Replicated per record of its table: one node of the template, many in the output.
        return item->Table()->GeneratorType() == 0 ? 428 : 427;
    case T::Transform_LithoSEP3:
    case T::Transform_LayerGenerator:
    case T::Transform_SubLayer:
    case T::Transform_PiezoGenerator:
    case T::Transform_Piezo:
        return 428;
    default:
        return 427;
    }
}

QString TWClass_XML_Node::GetUserClassName() const
{
    const TWClass_XML_TransformItem* item = TransformItem();
    // The text is shown only while no transformation is set: tag "Unit" with text "m" reads "Unit
    // (m)". With any other type the tag stands alone, even if a node text is still stored.
    if (item && item->TransformType() == TTransformItemType::Transform_Nothing && !NodeText().isEmpty())
        return TagName() + u" ("_s + NodeText() + u")"_s;
    return TagName();
}

bool TWClass_XML_Node::ClassIsValid(TTW_ValidInfo& validInfo)
{
    // The refusal is recorded in validInfo with this node as its subject, and the result of Refuse
    // becomes the result of the check.
    if (TagName().isEmpty())
        return validInfo.Refuse(this, TWXMLTemplateDetail::TextNoTagName, true);
    return true;
}

void TWClass_XML_Node::SetAttributContent(const QString& name, const QString& content)
{
    TWClass_XML_Attributes* attributes = Attributes();
    // Updates or adds: setting "id" to "1" and then to "2" leaves one attribute with content "2".
    // If the collection already holds the name twice, only the first is changed.
    TWClass_XML_Attribute* attribute = attributes->AttributeByName(name);
    if (!attribute) {
        attribute = attributes->AddClassToCollection<TWClass_XML_Attribute>();
        attribute->SetName(name);
    }
    attribute->SetContent(content);
}

TWClass_XML_Node* TWClass_XML_Node::AddSubNode(const QString& tagName)
{
    // Always appends, so calling it twice with the same tag gives two sibling nodes, as repeated
    // XML elements need. Use SubNodeByTagName first where one node is wanted.
    auto* node = XML_Nodes()->AddClassToCollection<TWClass_XML_Node>();
    node->SetTagName(tagName);
    return node;
}

TWClass_XML_Node* TWClass_XML_Node::SubNodeByTagName(const QString& tagName) const
{
    // Looks at direct children only, not deeper levels, and returns the first match. The null test
    // sits in the loop condition, so a node without a child collection simply finds nothing.
    const TWClass_XML_Nodes* nodes = XML_Nodes();
    for (qsizetype i = 0; nodes && i < nodes->Count(); ++i)
        if (TWClass_XML_Node* node = nodes->Node(i); node && node->TagName() == tagName)
            return node;
    return nullptr;
}

void TWClass_XML_Nodes::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_XML_Node::StaticClass());
}

QString TWClass_XML_Nodes::GetUserClassName() const
{
    return LocalizedString(TWXMLTemplateDetail::TextSubNodes);
}

QString TWClass_XML_TransformItem::GetUserClassName() const
{
    return LocalizedString(TWXMLTemplateDetail::TextTransformation) + u": "_s +
           LocalizedString(KindText(TransformType()));
}

int32_t TWClass_XML_TransformItem::ClassImageIndex() const
{
    return KindImage(TransformType());
}

uint16_t TWClass_XML_TransformItem::KindText(TTransformItemType type)
{
    // The numeric value of the type is the index, so the entries must keep the order of the enum,
    // and the image table below must stay in step. A new type needs an entry at its position in
    // both; raising only the array size would leave a 0 there.
    static constexpr std::array<uint16_t, 16> texts{5710, 5711, 1326, 5712, 5729, 5737, 8260, 8226,
                                                    8437, 8488, 8487, 8493, 8494, 8495, 8501, 8505};
    const auto index = size_t(static_cast<uint8_t>(type));
    // Value 15 gives the last entry, 8505; a value of 16 or more, for instance from a stored byte,
    // falls back to the general "transformation" text instead of reading past the array.
    return index < texts.size() ? texts[index] : TWXMLTemplateDetail::TextTransformation;
}

int32_t TWClass_XML_TransformItem::KindImage(TTransformItemType type)
{
    static constexpr std::array<int32_t, 16> images{46, 22, 1,  71, 50, 71, 28, 350,
                                                    71, 44, 68, 50, 82, 81, 50, 127};
    const auto index = size_t(static_cast<uint8_t>(type));
    // The same bounds rule as in KindText, with image 1 as the fallback.
    return index < images.size() ? images[index] : 1;
}

TW_Borlex* TWClass_XML_TransformItem::KindSettings() const
{
    using T = TTransformItemType;
    switch (TransformType()) {
    case T::Transform_Simple:
        return Simple();
    case T::Transform_SingleLayerQuery:
        return SLQ();
    // The layer generator reads the source table of the table settings too.
    case T::Transform_Table:
    case T::Transform_LayerGenerator:
        return Table();
    case T::Transform_Macro:
        return Macro();
    case T::Transform_Coord:
        return Coord();
    case T::Transform_ColorSEP3:
        return ColorSEP3();
    case T::Transform_GeneseSEP3:
        return GeneseSEP3();
    case T::Transform_WKTCoords:
        return WKTCoords();
    case T::Transform_TreeMatch:
        return TreeMatch();
    // Types without settings of their own, such as Transform_Nothing, end here. Null is a regular
    // result that callers must test.
    default:
        return nullptr;
    }
}

void TWClass_XML_TransformItem::TreeViewUI_CreateChildNodes()
{
    // Only the settings of the current type appear in the tree, although the item holds all of
    // them; a type without settings gets no child.
    if (TW_Borlex* settings = KindSettings())
        TreeViewUI_AddChildClass(settings);
}

TWClass_XML_Node* TWClass_XML_Nodes::Node(qsizetype index) const
{
    return dynamic_cast<TWClass_XML_Node*>(CollectionItemClass(index));
}

void TWClass_XML_Document::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_XML_Node>(PropRootNode, 2);
    InitProperty<TW_PropertyString>(PropDisplayName);
    InitProperty<TW_PropertyString>(PropOTDescriptor);
    InitProperty<TW_PropertyString>(PropDescription);
    // This is the object that code lists inside the document reach by walking up their parents.
    // Its tree position 1 puts it before the root node.
    InitBorlexClass<TWClass_XML_KeyListConfig>(PropKeyListConfig, 1);
    InitProperty<TW_PropertyString>(PropImportXSLT);
}

void TWClass_XML_Document::AssignRuntime(const TW_Borlex* source)
{
    // The base part is copied for any source; the document's own fields follow only when the
    // source is a document too.
    TW_Borlex::AssignRuntime(source);
    if (const auto* document = dynamic_cast<const TWClass_XML_Document*>(source)) {
        FTabsetToLoad = document->FTabsetToLoad;
        FExternalTableNames = document->FExternalTableNames;
        // Both documents then work with the same database. The collected errors and FLocObj are
        // not taken over here, so a copy does not inherit the report of its source.
        FDatabase = document->FDatabase;
    }
}

TSTMIdf TWClass_XML_Document::GetStmIdf(int16_t& oldStreamClassId) const
{
    // Both identifiers come from the same table row, so the old class id and the stream identifier
    // always belong together.
    oldStreamClassId = static_cast<int16_t>(TWXMLTemplateDetail::TemplateStream().OldStreamClassID);
    return TWXMLTemplateDetail::TemplateStream().Idf;
}

TWClass_XML_KeyListConfig* TWClass_XML_Document::KeyListConfig() const
{
    return ChildAs<TWClass_XML_KeyListConfig>(PropKeyListConfig);
}

bool TWClass_XML_Document::HasError() const
{
    return FErrors->Count() > 0;
}

bool TWClass_XML_Document::CanUseForDBExport() const
{
    const QString fileName = ImportXSLT();
    // A folder or a missing file does not count. The disk is asked on each call, so the answer can
    // change while the template stays the same; the content of the file is not examined.
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

void TWClass_XML_Document::AddExportError(TExportErrorType type, const QString& nodeName,
                                          const QString& description)
{
    FErrors->AddError(type, nodeName, description);
}

QStringList TWClass_XML_Document::CreateSummaryErrorReport() const
{
    QStringList lines;
    // The two heading lines need a location object; without one the report consists of the error
    // summary alone. For location 17 the second line is "LOCID=17".
    if (FLocObj)
        lines << u"PRJ_ID="_s + FLocObj->Params()->ProjectID()
              << u"LOCID="_s + QString::number(FLocObj->Params()->LocationID());
    lines << FErrors->SummaryLines();
    return lines;
}

void TWClass_XML_Document::RegisterNeededTableType(int tableType)
{
    // Values outside 0 to 255 are ignored. The lower bound matters for the cast: -1 would become a
    // huge index as size_t. Registering a type again changes nothing.
    if (tableType >= 0 && tableType <= 255)
        FTabsetToLoad.set(static_cast<size_t>(tableType));
}

void TWClass_XML_Document::RegisterNeededExternalTable(const QString& name)
{
    // The database has to be assigned before names are registered, because without it a name is
    // dropped silently. The check for known names also spares the table query below.
    if (name.isEmpty() || FExternalTableNames.contains(name) || !FDatabase)
        return;
    QStringList tables;
    FDatabase->WDO_GetTableNamesList(tables);
    // Only tables that the database really has are noted, compared without regard to case. The
    // name is kept in the caller's spelling, not in that of the database.
    if (tables.contains(name, Qt::CaseInsensitive))
        FExternalTableNames << name;
}

void TWClass_XML_Document::SaveTemplateFile(const QString& fileName)
{
    SaveBorlexClassToFile(fileName);
}

bool TWClass_XML_Document::ExportBorlexClass()
{
    QString fileName;
    // False means that no file was chosen in the dialog; it does not report the outcome of saving.
    if (!IBorlexMeasurementDialogs::Current().ExecuteSaveDialog(
            LocalizedString(TWXMLTemplateDetail::TextTemplateFilter), fileName))
        return false;
    SaveTemplateFile(fileName);
    return true;
}

void TWClass_XML_Documents::InitProperties()
{
    TW_Borlex::InitProperties();
    LoadClassCollection(TWClass_XML_Document::StaticClass());
}

QString TWClass_XML_Documents::GetUserClassName() const
{
    return LocalizedString(TWXMLTemplateDetail::TextXMLTemplates);
}

TWClass_XML_Document* TWClass_XML_Documents::Document(qsizetype index) const
{
    return dynamic_cast<TWClass_XML_Document*>(CollectionItemClass(index));
}

TWClass_XML_Document* TWClass_XML_Documents::DocumentByDisplayName(const QString& name) const
{
    // Display names act as the key here, compared exactly. Where two documents share one, the
    // first in collection order is found.
    for (qsizetype i = 0; i < Count(); ++i)
        if (TWClass_XML_Document* document = Document(i); document && document->DisplayName() == name)
            return document;
    return nullptr;
}

TWClass_XML_Document* TWClass_XML_Documents::ImportTemplateFile(const QString& fileName)
{
    // Read completely before it joins the collection: a damaged file adds nothing.
    auto loaded = TW_Borlex::CreateRoot<TWClass_XML_Document>();
    // An exception here leaves the function before the collection is touched.
    loaded->LoadBorlexClassFromFile(fileName, true);
    // The file name replaces any display name stored in the template and drops only the last
    // extension: "soil.v2.xml" becomes "soil.v2". It must be set before the copy is made, or the
    // entry would keep the stored name.
    loaded->SetDisplayName(QFileInfo(fileName).completeBaseName());
    // The caller gets the copy inside the collection; the loaded object itself is released on
    // return.
    return dynamic_cast<TWClass_XML_Document*>(AddClassCopyToCollection(loaded.get()));
}

bool TWClass_XML_Documents::ImportCollectionClass()
{
    QString fileName;
    // Confirming the dialog leads to the import; a cancelled one leaves the collection as it was.
    if (!IBorlexMeasurementDialogs::Current().ExecuteOpenDialog(
            LocalizedString(TWXMLTemplateDetail::TextTemplateFilter), fileName))
        return false;
    ImportTemplateFile(fileName);
    return true;
}

void TWClass_XML_TemplateConfig::InitProperties()
{
    TW_Borlex::InitProperties();
    // The collection of documents is the configuration's only property set up here, under id 1.
    InitBorlexClass<TWClass_XML_Documents>(1, 1);
}

QString TWClass_XML_TemplateConfig::GetUserClassName() const
{
    return LocalizedString(TWXMLTemplateDetail::TextTemplateSettings);
}

TSTMIdf TWClass_XML_TemplateConfig::GetStmIdf(int16_t& oldStreamClassId) const
{
    oldStreamClassId = static_cast<int16_t>(TWXMLTemplateDetail::ConfigurationStream().OldStreamClassID);
    return TWXMLTemplateDetail::ConfigurationStream().Idf;
}

void TWClass_XML_TemplateConfig::LoadBorlexClassFromStream(TBorlexStream& stream)
{
    // The version is needed before any string is read, since it decides how strings are decoded.
    const TSTMVersion version = stream.CheckStream(TWXMLTemplateDetail::ConfigurationStream().Idf);
    // The reader must be declared before the format scope: locals are destroyed in reverse order,
    // so the scope ends while its reader still exists.
    TSReader reader(stream);
    // The string form holds for this reader only: the next load starts in the Unicode form again.
    TWReaderStringFormatScope format(reader, version.VHi <= 1 ? sfAnsiSystem : sfUnicode);
    // The header is skipped first so that ReadObjectRecord starts at the record itself.
    SkipStreamHeader(reader);
    ReadObjectRecord(reader);
}
