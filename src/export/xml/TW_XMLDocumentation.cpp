// The documentation of a template: every node with its attributes and how their values are
// computed, as an XML file the author of a template hands to the receiver of the exports.
#include "export/xml/TW_XMLTemplate.h"
#include "export/xml/TW_XMLKeyList.h"
#include "export/xml/TW_XMLTransformSettings.h"
#include "foundation/text/Ext_TextFiles.h"
#include "foundation/xml/TBorlexXmlDocument.h"

using namespace Qt::StringLiterals;

namespace TWXMLDocumentationDetail {

// The value as an attribute; characters XML cannot hold become blanks.
void SetDocuAttribute(_xmlNode* element, const char* name, const QString& value)
{
    // The flag is required by XmlCharacters but dropped here: unlike the export of an object, the
    // documentation does not report characters it had to replace.
    bool replaced = false;
    TBorlexXmlDocument::SetAttribute(element, name, TWClass_XML_Node::XmlCharacters(value, replaced));
}

// A child "transformation" with its kind.
_xmlNode* AddTransformation(_xmlNode* element, const char* kind)
{
    _xmlNode* transformation = TBorlexXmlDocument::AddChild(element, "transformation");
    TBorlexXmlDocument::SetAttribute(transformation, "transformtype", kind);
    return transformation;
}

// Leaves the attribute out for an empty value, so its absence tells the reader that the template
// sets nothing there.
void SetWhenNotEmpty(_xmlNode* element, const char* name, const QString& value)
{
    if (!value.isEmpty())
        SetDocuAttribute(element, name, value);
}

} // namespace TWXMLDocumentationDetail

using namespace TWXMLDocumentationDetail;

// Describes one item on the element of its owner. For a node's own item attribute is null and a
// fixed text comes from the node; for an attribute's item it comes from the attribute's content.
void TWClass_XML_Node::FillDocuNodeWithTransformItemInfo(_xmlNode* element, const TWClass_XML_TransformItem& item,
                                                         const TWClass_XML_Attribute* attribute) const
{
    switch (item.TransformType()) {
    case TTransformItemType::Transform_Simple: {
        const TWClass_XML_TransformItem_Simple* settings = item.Simple();
        _xmlNode* transformation = AddTransformation(element, "simple transformation");
        SetWhenNotEmpty(transformation, "sourcetable", settings->SourceTable());
        SetWhenNotEmpty(transformation, "macro", settings->MacroText());
        // The list the item uses: its own, or the one read from the code-list database.
        const TWClass_XML_TransformNodes* codes =
            settings->ItemListType() == 1 ? settings->RuntimeNodes() : settings->InternalTransformNodes();
        // The pairs are those the list holds at this moment. PrepareTransformItem fills a list
        // from the code-list database and ComputeValue empties a list after use, so the template
        // must be prepared but not yet run for its codes to appear.
        for (qsizetype i = 0; codes && i < codes->Count(); ++i)
            if (const TWClass_XML_TransformNode* code = codes->Node(i)) {
                _xmlNode* entry = TBorlexXmlDocument::AddChild(transformation, "item");
                SetDocuAttribute(entry, "sourcekey", code->SourceKey());
                SetDocuAttribute(entry, "destkey", code->DestKey());
            }
        break;
    }
    // A fixed text is computed by nothing, so it becomes a "text" attribute of the element itself,
    // without a "transformation" child.
    case TTransformItemType::Transform_Nothing:
        SetWhenNotEmpty(element, "text", attribute ? attribute->Content() : NodeText());
        break;
    case TTransformItemType::Transform_Macro:
        SetWhenNotEmpty(AddTransformation(element, "macro transformation"), "macro", item.Macro()->MacroText());
        break;
    // Both lithology kinds share one transformtype; the method attribute alone tells them apart.
    case TTransformItemType::Transform_LithoSEP3:
        TBorlexXmlDocument::SetAttribute(AddTransformation(element, "litho transformation"), "method", "WESKO");
        break;
    case TTransformItemType::Transform_LayerGenerator:
        AddTransformation(element, "layer generator transformation");
        break;
    case TTransformItemType::Transform_Coord: {
        const TWClass_XML_TransformItem_Coord* settings = item.Coord();
        _xmlNode* transformation = AddTransformation(element, "coordinate transformation");
        // The four source macros are written even when empty, so a template without a height shows
        // an empty zsource.
        SetDocuAttribute(transformation, "xsource", settings->Macro_SourceCoordX());
        SetDocuAttribute(transformation, "ysource", settings->Macro_SourceCoordY());
        SetDocuAttribute(transformation, "zsource", settings->Macro_SourceCoordZ());
        SetDocuAttribute(transformation, "EPSGsource", settings->Macro_SourceEPSG());
        break;
    }
    case TTransformItemType::Transform_LithoSachsen:
        TBorlexXmlDocument::SetAttribute(AddTransformation(element, "litho transformation"), "method", "Halvent");
        break;
    case TTransformItemType::Transform_SubLayer:
        AddTransformation(element, "sublayer generator transformation");
        break;
    case TTransformItemType::Transform_PiezoGenerator:
        AddTransformation(element, "piezo generator transformation");
        break;
    // A kind without a case above, such as Transform_TreeMatch, adds nothing here; its node still
    // appears with name, attributes and children.
    default:
        break;
    }
}

// Calls itself for the child nodes, so the "node" elements nest as the template does. A null
// parent marks the start and makes the root element. Nothing is evaluated, so no object has to be
// loaded.
void TWClass_XML_Node::StoreXMLDocumentation(_xmlNode* parent, TBorlexXmlDocument& output) const
{
    _xmlNode* element = parent ? TBorlexXmlDocument::AddChild(parent, "node") : output.AddRoot(u"node"_s);
    SetDocuAttribute(element, "name", TagName());
    FillDocuNodeWithTransformItemInfo(element, *TransformItem(), nullptr);
    const TWClass_XML_Attributes* attributes = Attributes();
    if (attributes->Count() > 0) {
        _xmlNode* list = TBorlexXmlDocument::AddChild(element, "attributes");
        for (qsizetype i = 0; i < attributes->Count(); ++i) {
            const TWClass_XML_Attribute* attribute = attributes->Attribute(i);
            if (!attribute)
                continue;
            // The number is the position in the collection, so a skipped entry leaves a gap:
            // attribute_0, then attribute_2. The template's own name goes into the "name"
            // attribute, which also takes a name that would not be valid for an XML element.
            _xmlNode* described =
                TBorlexXmlDocument::AddChild(list, QString(u"attribute_"_s + QString::number(i)));
            SetDocuAttribute(described, "name", attribute->Name());
            FillDocuNodeWithTransformItemInfo(described, *attribute->TransformItem(), attribute);
        }
    }
    const TWClass_XML_Nodes* nodes = XML_Nodes();
    for (qsizetype i = 0; i < nodes->Count(); ++i)
        if (const TWClass_XML_Node* node = nodes->Node(i))
            node->StoreXMLDocumentation(element, output);
}

void TWClass_XML_Document::StoreXMLDocumentation(TBorlexXmlDocument& output) const
{
    // Without a root node the output stays without content.
    if (const TWClass_XML_Node* root = RootNode())
        root->StoreXMLDocumentation(nullptr, output);
}

// The document is built in memory before the file is touched, so an error while describing the
// template leaves an existing file as it was.
void TWClass_XML_Document::SaveXMLDocumentation(const QString& fileName) const
{
    TBorlexXmlDocument output;
    StoreXMLDocumentation(output);
    Ext_SaveBytesToFile(fileName, output.ToBytes());
}
