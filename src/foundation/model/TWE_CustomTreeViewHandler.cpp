#include "foundation/model/TWE_CustomTreeViewHandler.h"

TWE_CustomTreeViewHandler::~TWE_CustomTreeViewHandler() = default;

void TWE_CustomTreeViewHandler::SetDetailText(TWE_TreeNode* /*node*/, const QString& /*details*/) {}

void TWE_CustomTreeViewHandler::SetStateIndex(TWE_TreeNode* /*node*/, int32_t /*index*/) {}

int32_t TWE_CustomTreeViewHandler::GetStateIndex(TWE_TreeNode* /*node*/) const
{
    return -1;
}

void TWE_CustomTreeViewHandler::AsTopItem(TWE_TreeNode* /*node*/) {}

QPoint TWE_CustomTreeViewHandler::ScreenPosition(TWE_TreeNode* /*node*/) const
{
    return QPoint(0, 0);
}
