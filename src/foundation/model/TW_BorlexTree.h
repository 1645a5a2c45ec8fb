#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QFlags>

#include <utility>
#include <vector>

class QDomDocument;
class QIODevice;
class TWClass_BorlexTreeNode;
class TWClass_BorlexTreeNodes;

enum class TBorlexNodeSearchOption : uint8_t
{
    gns_SearchInChilds = 1u << 0,
    gns_SearchRecursive = 1u << 1,
    gnc_NodeName = 1u << 2,
    gnc_Attribute = 1u << 3,
};
Q_DECLARE_FLAGS(TBorlexNodeSearchOptions, TBorlexNodeSearchOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TBorlexNodeSearchOptions)

// An in-memory tree of named nodes: parameter trees, the working tree of converters and the
// in-memory form of small XML files. Built at run time, never stored.
class TWClass_BorlexTree : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BorlexTree)

    // XML documents nested deeper than this are refused, so that a hostile file cannot exhaust
    // the stack or memory.
    static constexpr int MaxXMLDepth = 256;

    void InitProperties() override;

    TWClass_BorlexTreeNodes* Items() const;
    // The first top-level node; none for an empty tree.
    TWClass_BorlexTreeNode* RootNode() const;

    // Replace all nodes by the elements of an XML document: one node per element, named after it,
    // with the attribute lines "Text=" (text-only elements) and name=value per attribute in
    // document order; names stay as written, prefixes and namespace declarations included.
    // A malformed or too deeply nested document, one with a document type declaration and one
    // with an element of more attributes than any class has values
    // (TW_ClassXMLReader::MaxElementAttributes) raise 1631 and leave the tree unchanged.
    void LoadXML(const QDomDocument& document);
    void LoadXMLStream(QIODevice& stream);
    void LoadXMLBytes(const QByteArray& bytes);
    // Failures are raised chained with 1632 "Unable to open file".
    void LoadXMLFile(const QString& fileName);

    // Search from startNode: its direct children with gns_SearchInChilds, else the node itself and
    // then its subtree depth-first. Only gnc_NodeName compares anything: the node text ignoring case.
    TWClass_BorlexTreeNode* FindNode(TWClass_BorlexTreeNode* startNode, TBorlexNodeSearchOptions options,
                                     const QString& compareValue) const;
    // As FindNode; raises "Node "..." not found." when there is no match.
    TWClass_BorlexTreeNode* CheckFindNode(TWClass_BorlexTreeNode* startNode, TBorlexNodeSearchOptions options,
                                          const QString& compareValue) const;

    // A node named "name   [desc]" (just name for an empty desc) under parentNode, or at the top
    // level for none, with the caller's data and an image index.
    TWClass_BorlexTreeNode* AddNameDescriptorNode(TWClass_BorlexTreeNode* parentNode, const QString& name,
                                                  TW_Borlex* nodeData, int32_t imageIndex,
                                                  const QString& desc);
    // The same with the name taken from the text tables.
    TWClass_BorlexTreeNode* AddNameDescriptorNode(TWClass_BorlexTreeNode* parentNode, uint16_t nameTextNumber,
                                                  TW_Borlex* nodeData, int32_t imageIndex,
                                                  const QString& desc);
    // One child per (caption text number, descriptor) pair, ordered by the localized caption
    // (equal captions in the given order).
    void AddNodesByCaption(TWClass_BorlexTreeNode* parentNode,
                           const std::vector<std::pair<uint16_t, QString>>& captionsAndDescriptors,
                           int32_t imageIndex);
    TWClass_BorlexTreeNode* AddNameNode(TWClass_BorlexTreeNode* parentNode, const QString& name,
                                        TW_Borlex* nodeData, int32_t imageIndex);
    // Also keeps a private root copy of extData in the node.
    TWClass_BorlexTreeNode* AddNameDescriptorNodeExt(TWClass_BorlexTreeNode* parentNode, const QString& name,
                                                     const TW_Borlex* extData, TW_Borlex* nodeData,
                                                     int32_t imageIndex, const QString& desc);

    // Shows the tree in a tree view: the view is cleared and every node added depth-first in child
    // order under its parent's view node. The view node's data is the tree node itself, or the
    // node's Data when treeNodeClassData is false.
    void ItemsToTreeView(TWE_CustomTreeViewHandler* handler, bool treeNodeClassData);
    TWE_CustomTreeViewHandler* LastTreeViewHandler() const { return FLastTreeViewHandler; }

private:
    TWE_CustomTreeViewHandler* FLastTreeViewHandler = nullptr;
};
