#pragma once

#include "foundation/model/TW_Borlex.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class TWClass_DictionaryTreeNodes;

enum TDictTreeNodeType : uint8_t
{
    dicttn_class,
    dicttn_code,
};

// A node of a dictionary's code tree: a class node (caption and key) that groups further nodes,
// or a code node naming a code of the dictionary.
class TWClass_DictionaryTreeNode : public TW_Borlex
{
    BORLEX_CLASS(TWClass_DictionaryTreeNode)

    enum : uint8_t
    {
        PropNodeType = 1,
        PropNodeName = 2,
        PropNodeData = 3,
        PropChildNodes = 4,
        PropNodeCategories = 5,
    };

    void InitProperties() override;
    // Its name; else "Code" for a code node, "Class node" for a class node.
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override;
    // A code node whose code the owning dictionary lacks is invalid (1857).
    bool ClassIsValid(TTW_ValidInfo& validInfo) override;

    TDictTreeNodeType NodeType() const { return static_cast<TDictTreeNodeType>(GetPVByte(PropNodeType)); }
    void SetNodeType(TDictTreeNodeType value) { SetPVByte(PropNodeType, value); }
    bool IsClassNode() const { return NodeType() == dicttn_class; }
    // A class node's caption, a code node's code.
    QString NodeName() const { return GetPVString(PropNodeName); }
    void SetNodeName(const QString& value) { SetPVString(PropNodeName, value); }
    // The key of a class node.
    QString NodeData() const { return GetPVString(PropNodeData); }
    void SetNodeData(const QString& value) { SetPVString(PropNodeData, value); }
    TWClass_DictionaryTreeNodes* ChildNodes() const;
    QString NodeCategories() const { return GetPVString(PropNodeCategories); }
    void SetNodeCategories(const QString& value) { SetPVString(PropNodeCategories, value); }

    // A new last child of the kind.
    TWClass_DictionaryTreeNode* AddChildNode(TDictTreeNodeType type, const QString& name,
                                             const QString& data = QString());
    // The names of every tree node above this one, nearest first.
    void GetParentNodeNameList(QStringList& list) const;
    // True for an empty category, empty NodeCategories or a category listed (case ignored).
    bool NodeHasInputCategory(const QString& inputCategory) const;
    // The tree node above this one; none at the root.
    TWClass_DictionaryTreeNode* ParentNode() const;
};
