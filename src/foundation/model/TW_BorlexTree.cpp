#include "foundation/model/TW_BorlexTree.h"

#include "foundation/model/TWE_CustomTreeViewHandler.h"

#include "foundation/errors/EBorlexError.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "foundation/model/TW_ClassXMLReader.h"
#include "foundation/resources/LocalizedString.h"
#include "foundation/text/Ext_Format.h"
#include "foundation/text/Ext_Strings.h"
#include "foundation/text/Ext_XMLScan.h"
#include "foundation/text/TBorlexStringList.h"

#include <QDomDocument>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

BORLEX_CLASS_IMPL(TWClass_BorlexTree, TW_Borlex)

namespace TWBorlexTreeDetail {

[[noreturn]] void RaiseBadDocument(const QString& detail)
{
    throw EBorlexError::CreateStrFmt(1631, u"%s %s"_s, {LocalizedString(1631), detail});
}

// Element nesting of a DOM node, walked without recursion; true when it stays within the limit.
bool DomDepthWithin(const QDomNode& root, int limit)
{
    std::vector<std::pair<QDomNode, int>> pending{{root, 0}};
    while (!pending.empty()) {
        auto [node, depth] = pending.back();
        pending.pop_back();
        const int childDepth = node.isElement() ? depth + 1 : depth;
        if (childDepth > limit)
            return false;
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
            pending.emplace_back(child, childDepth);
    }
    return true;
}

// Builds the nodes of an XML text into the top level of a tree, in document order (attributes
// included, which a DOM does not keep). Nesting is checked while reading, so a deeply nested
// file never gets far. The trees hold what stored objects hold, so an element with more
// attributes than any class has values is refused before the XML reader spends time quadratic
// in their number on it; a document type declaration is refused as well, as its entities and
// attribute defaults would let a small file cost time out of proportion. Text of blanks only is
// not content, as in the DOM.
void BuildNodes(const QByteArray& bytes, TWClass_BorlexTreeNodes* top, int limit)
{
    if (const qint64 line = Ext_XMLCrowdedStartTagLine(bytes, TW_ClassXMLReader::MaxElementAttributes))
        RaiseBadDocument(Ext_Format(u"(line %d: an element has more than %d attributes)"_s,
                                    {line, static_cast<qint64>(TW_ClassXMLReader::MaxElementAttributes)}));
    struct OpenElement
    {
        TWClass_BorlexTreeNode* Node;
        bool TextOnly = true;
        bool HasText = false;
        QString Text;
    };
    std::vector<OpenElement> open;
    QXmlStreamReader reader(bytes);
    // Names are taken as written. Resolving prefixes would look through every namespace
    // declaration in scope for each prefixed name, time that grows with the square of the file.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (static_cast<int>(open.size()) >= limit)
                RaiseBadDocument(Ext_Format(u"(nesting deeper than %d)"_s, {limit}));
            if (!open.empty())
                open.back().TextOnly = false;
            TWClass_BorlexTreeNode* node =
                top->AddChild(open.empty() ? nullptr : open.back().Node, reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& attribute : attributes)
                node->Attributes()->Add(attribute.qualifiedName().toString() + u'=' +
                                        attribute.value().toString());
            open.push_back(OpenElement{node, true, false, QString()});
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty() && !(reader.isWhitespace() && !reader.isCDATA())) {
                open.back().HasText = true;
                open.back().Text += reader.text();
            }
            break;
        case QXmlStreamReader::DTD:
            RaiseBadDocument(u"(document type declarations are not accepted)"_s);
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::EntityReference:
            if (!open.empty())
                open.back().TextOnly = false;
            break;
        case QXmlStreamReader::EndElement: {
            if (open.empty())
                break;
            const OpenElement closed = open.back();
            open.pop_back();
            if (closed.TextOnly && closed.HasText)
                closed.Node->Attributes()->Insert(0, u"Text="_s + closed.Text);
            break;
        }
        default:
            break;
        }
    }
    if (reader.hasError())
        RaiseBadDocument(
            Ext_Format(u"(%s, %d:%d)"_s, {reader.errorString(), static_cast<qint64>(reader.lineNumber()),
                                          static_cast<qint64>(reader.columnNumber())}));
}

bool NodeNameMatches(const TWClass_BorlexTreeNode* node, TBorlexNodeSearchOptions options,
                     const QString& value)
{
    return options.testFlag(TBorlexNodeSearchOption::gnc_NodeName) && Ext_SameTextAZ(node->Text(), value);
}

} // namespace TWBorlexTreeDetail

void TWClass_BorlexTree::InitProperties()
{
    TW_Borlex::InitProperties();
    InitBorlexClass<TWClass_BorlexTreeNodes>(1);
}

TWClass_BorlexTreeNodes* TWClass_BorlexTree::Items() const
{
    return ChildAs<TWClass_BorlexTreeNodes>(1);
}

TWClass_BorlexTreeNode* TWClass_BorlexTree::RootNode() const
{
    const TWClass_BorlexTreeNodes* items = Items();
    return items ? items->GetFirstNode() : nullptr;
}

// --- XML ------------------------------------------------------------------------------------------

void TWClass_BorlexTree::LoadXML(const QDomDocument& document)
{
    if (!TWBorlexTreeDetail::DomDepthWithin(document, MaxXMLDepth))
        TWBorlexTreeDetail::RaiseBadDocument(Ext_Format(u"(nesting deeper than %d)"_s, {MaxXMLDepth}));
    // One reading path for every form; a DOM has no attribute order of its own to keep anyway.
    // Its entities are resolved already, so its document type goes.
    QByteArray bytes;
    {
        QTextStream stream(&bytes);
        for (QDomNode node = document.firstChild(); !node.isNull(); node = node.nextSibling()) {
            if (!node.isDocumentType())
                node.save(stream, -1);
        }
    }
    LoadXMLBytes(bytes);
}

void TWClass_BorlexTree::LoadXMLStream(QIODevice& stream)
{
    LoadXMLBytes(stream.readAll());
}

void TWClass_BorlexTree::LoadXMLBytes(const QByteArray& bytes)
{
    // Built aside, so that a failure leaves the tree as it was.
    auto built = TW_Borlex::CreateRoot<TWClass_BorlexTree>();
    TWBorlexTreeDetail::BuildNodes(bytes, built->Items(), MaxXMLDepth);
    Items()->MoveCollectionItems(built->Items());
}

void TWClass_BorlexTree::LoadXMLFile(const QString& fileName)
{
    try {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw EBorlexError::CreateStr(file.errorString());
        LoadXMLStream(file);
    } catch (const std::exception& e) {
        RaiseChainedErrorRes(e, 2, 1632, -1, {fileName});
    }
}

// --- Search ---------------------------------------------------------------------------------------

TWClass_BorlexTreeNode* TWClass_BorlexTree::FindNode(TWClass_BorlexTreeNode* startNode,
                                                     TBorlexNodeSearchOptions options,
                                                     const QString& compareValue) const
{
    if (!startNode)
        return nullptr;
    if (options.testFlag(TBorlexNodeSearchOption::gns_SearchInChilds)) {
        for (TWClass_BorlexTreeNode* child = startNode->GetFirstChild(); child;
             child = child->GetNextSibling()) {
            if (TWBorlexTreeDetail::NodeNameMatches(child, options, compareValue))
                return child;
        }
        return nullptr;
    }
    std::vector<TWClass_BorlexTreeNode*> pending{startNode};
    while (!pending.empty()) {
        TWClass_BorlexTreeNode* node = pending.back();
        pending.pop_back();
        if (TWBorlexTreeDetail::NodeNameMatches(node, options, compareValue))
            return node;
        for (TWClass_BorlexTreeNode* child = node->GetLastChild(); child; child = child->GetPrevSibling())
            pending.push_back(child);
    }
    return nullptr;
}

TWClass_BorlexTreeNode* TWClass_BorlexTree::CheckFindNode(TWClass_BorlexTreeNode* startNode,
                                                          TBorlexNodeSearchOptions options,
                                                          const QString& compareValue) const
{
    TWClass_BorlexTreeNode* node = FindNode(startNode, options, compareValue);
    if (!node)
        throw EBorlexError::CreateStrFmt(0, u"Node \"%s\" not found."_s, {compareValue});
    return node;
}

// --- Building -------------------------------------------------------------------------------------

TWClass_BorlexTreeNode* TWClass_BorlexTree::AddNameDescriptorNode(TWClass_BorlexTreeNode* parentNode,
                                                                  const QString& name, TW_Borlex* nodeData,
                                                                  int32_t imageIndex, const QString& desc)
{
    TWClass_BorlexTreeNode* node = Items()->AddChild(parentNode, Ext_AppendBracketed(name, desc));
    if (node) {
        node->SetData(nodeData);
        node->SetNodeImage(imageIndex);
    }
    return node;
}

TWClass_BorlexTreeNode* TWClass_BorlexTree::AddNameDescriptorNode(TWClass_BorlexTreeNode* parentNode,
                                                                  uint16_t nameTextNumber,
                                                                  TW_Borlex* nodeData, int32_t imageIndex,
                                                                  const QString& desc)
{
    return AddNameDescriptorNode(parentNode, LocalizedString(nameTextNumber), nodeData, imageIndex, desc);
}

void TWClass_BorlexTree::AddNodesByCaption(TWClass_BorlexTreeNode* parentNode,
                                           const std::vector<std::pair<uint16_t, QString>>& captionsAndDescriptors,
                                           int32_t imageIndex)
{
    std::vector<std::pair<QString, const QString*>> sorted;
    sorted.reserve(captionsAndDescriptors.size());
    for (const auto& [caption, descriptor] : captionsAndDescriptors)
        sorted.emplace_back(LocalizedString(caption), &descriptor);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& [caption, descriptor] : sorted)
        AddNameDescriptorNode(parentNode, caption, nullptr, imageIndex, *descriptor);
}

TWClass_BorlexTreeNode* TWClass_BorlexTree::AddNameNode(TWClass_BorlexTreeNode* parentNode,
                                                        const QString& name, TW_Borlex* nodeData,
                                                        int32_t imageIndex)
{
    return AddNameDescriptorNode(parentNode, name, nodeData, imageIndex, QString());
}

TWClass_BorlexTreeNode* TWClass_BorlexTree::AddNameDescriptorNodeExt(TWClass_BorlexTreeNode* parentNode,
                                                                     const QString& name,
                                                                     const TW_Borlex* extData,
                                                                     TW_Borlex* nodeData, int32_t imageIndex,
                                                                     const QString& desc)
{
    TWClass_BorlexTreeNode* node = AddNameDescriptorNode(parentNode, name, nodeData, imageIndex, desc);
    if (node && extData)
        node->SetExtData(extData->CreateCopy());
    return node;
}

namespace TWBorlexTreeDetail {

void AddNodeToView(TWClass_BorlexTreeNode* node, TWE_CustomTreeViewHandler* handler,
                   TWE_TreeNode* parentViewNode, bool treeNodeClassData)
{
    node->TreeViewUI_AddClass(handler, parentViewNode, nullptr);
    TWE_TreeNode* viewNode = node->TreeViewUI_TreeNode();
    if (!treeNodeClassData)
        handler->SetNodeData(viewNode, node->Data());
    for (TWClass_BorlexTreeNode* child = node->GetFirstChild(); child; child = node->GetNextChild(child))
        AddNodeToView(child, handler, viewNode, treeNodeClassData);
}

} // namespace TWBorlexTreeDetail

void TWClass_BorlexTree::ItemsToTreeView(TWE_CustomTreeViewHandler* handler, bool treeNodeClassData)
{
    if (!handler)
        return;
    FLastTreeViewHandler = handler;
    handler->BeginUpdate();
    struct EndUpdate
    {
        TWE_CustomTreeViewHandler* Handler;
        ~EndUpdate() { Handler->EndUpdate(); }
    } end{handler};
    handler->Clear();
    TWClass_BorlexTreeNodes* top = Items();
    for (qsizetype i = 0; top && i < top->Count(); ++i) {
        if (auto* node = dynamic_cast<TWClass_BorlexTreeNode*>(top->At(i)))
            TWBorlexTreeDetail::AddNodeToView(node, handler, nullptr, treeNodeClassData);
    }
}
