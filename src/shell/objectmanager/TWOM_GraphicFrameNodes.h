#pragma once

#include "graphics/elements/base/IBorlexGraphicWOMNodes.h"

// The database and project nodes of the object manager as the object frames of graphics see them.
class TWOM_GraphicFrameNodes final : public IBorlexGraphicWOMNodes
{
public:
    bool DescribeNode(const TW_Borlex& node, TGraphicWOMNodeInfo& info) const override;
    TWClass_WQSingleQuery* ParentSingleQuery(const TW_Borlex& node) const override;
    TWClass_WQResultObject* QueryResultObject(const TW_Borlex& node) const override;

    static void Install();
    static void Remove();
};
