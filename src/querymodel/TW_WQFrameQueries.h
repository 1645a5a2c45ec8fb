#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_WQSingleQueries;

// The frame queries of an object frame in a graphic layout: single queries whose results the
// frame's elements show for the object the frame stands for. Object frames hold it as their
// "FrameQueries" property.
class TWClass_WQFrameQueries : public TW_Borlex
{
    BORLEX_CLASS(TWClass_WQFrameQueries)

    void InitProperties() override;
    void AfterComplete() override;
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 260; }
    int32_t ClassChangeMsg() const override { return 305; }
    // The single queries that do not come from an embedded layout.
    void TreeViewUI_CreateChildNodes() override;

    TWClass_WQSingleQueries* Queries() const;
};
