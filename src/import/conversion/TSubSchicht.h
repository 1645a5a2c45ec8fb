#pragma once

#include "import/conversion/TSchicht.h"

#include <memory>

class TBorlexTreeSEP3;
class TWClass_BorlexTreeNode;

// Where a sub-layer's own text was found relative to its layer-type code.
enum class TDirections : uint8_t
{
    Direction_Forward,
    Direction_Backward,
    Direction_ChildUp,
    Direction_ChildDown,
};

// A sub-layer split off a layer text: its layer-type code, its text, a copy of the code-tree node
// it was cut from and the protocol of its conversion.
class TSubSchicht : public TSchicht
{
public:
    TSubSchicht();
    ~TSubSchicht() override;

    TDirections FoundBy() const { return FFoundBy; }
    void SetFoundBy(TDirections direction) { FFoundBy = direction; }
    const QString& SARTKey() const { return FSARTKey; }
    void SetSARTKey(const QString& key) { FSARTKey = key; }
    const QString& FehlerText() const { return FFehlerText; }
    void SetFehlerText(const QString& text) { FFehlerText = text; }
    const QString& FehlerTyp() const { return FFehlerTyp; }
    void SetFehlerTyp(const QString& text) { FFehlerTyp = text; }
    const QString& SrcFieldDictionary() const { return FSrcFieldDictionary; }
    void SetSrcFieldDictionary(const QString& dictionary) { FSrcFieldDictionary = dictionary; }
    const QString& ActText() const { return FActText; }
    void SetActText(const QString& text) { FActText = text; }
    const QString& KlarText() const { return FKlarText; }
    void SetKlarText(const QString& text) { FKlarText = text; }

    // The layer-type code and the text joined as they were found.
    QString GetSubLayerString() const;
    bool HasTree() const { return FTreeNode != nullptr; }
    // Keeps a stand-alone copy of the node with its subtree (a copy held before goes).
    void SetTreeAndNode(const TWClass_BorlexTreeNode* node);
    // With a copy held: the tree becomes a root with one empty child holding the copy, the child
    // is handed back in node and the copy is given up. Without one nothing changes.
    void GetTreeAndNode(TBorlexTreeSEP3& treeView, TWClass_BorlexTreeNode*& node);
    // The protocol block of the sub-layer's conversion.
    QString GetMessageText() const;

private:
    TDirections FFoundBy = TDirections::Direction_Forward;
    QString FSARTKey;
    std::unique_ptr<TWClass_BorlexTreeNode> FTreeNode;
    QString FFehlerText;
    QString FFehlerTyp;
    QString FSrcFieldDictionary;
    QString FActText;
    QString FKlarText;
};
