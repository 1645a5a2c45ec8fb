#include "import/conversion/TSubSchicht.h"

#include "dictionaries/sep3/TBorlexTreeSEP3.h"
#include "foundation/model/TW_BorlexTreeNode.h"
#include "foundation/model/TW_BorlexTreeNodes.h"
#include "import/conversion/TConversionMessages.h"

using namespace Qt::StringLiterals;

TSubSchicht::TSubSchicht() : TSchicht(TLayerType::ltSubLayer) {}

TSubSchicht::~TSubSchicht() = default;

QString TSubSchicht::GetSubLayerString() const
{
    switch (FFoundBy) {
    case TDirections::Direction_Forward:
        return FSARTKey + u',' + Schicht();
    case TDirections::Direction_Backward:
        return Schicht() + u',' + FSARTKey;
    case TDirections::Direction_ChildUp:
        return Schicht() + u'(' + FSARTKey + u')';
    case TDirections::Direction_ChildDown:
        return FSARTKey + Schicht();
    }
    return QString();
}

void TSubSchicht::SetTreeAndNode(const TWClass_BorlexTreeNode* node)
{
    FTreeNode.reset();
    if (!node)
        return;
    std::unique_ptr<TW_Borlex> copy = node->CreateCopy();
    FTreeNode.reset(static_cast<TWClass_BorlexTreeNode*>(copy.release()));
}

void TSubSchicht::GetTreeAndNode(TBorlexTreeSEP3& treeView, TWClass_BorlexTreeNode*& node)
{
    if (!FTreeNode)
        return;
    treeView.Items()->FreeAll();
    TWClass_BorlexTreeNode* root = treeView.Items()->AddChild(nullptr, QString(QChar(TBorlexTreeSEP3::RootChar)));
    TWClass_BorlexTreeNode* child = treeView.Items()->AddChild(root, QString());
    child->AssignClass(FTreeNode.get());
    FTreeNode.reset();
    node = child;
}

QString TSubSchicht::GetMessageText() const
{
    return ConversionMessageText(Original(), QString(), FFehlerText, FKlarText, FActText);
}
