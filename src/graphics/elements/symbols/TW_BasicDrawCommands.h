#pragma once

#include "foundation/model/TW_Borlex.h"
#include "foundation/util/W3_TC.h"

class TWClass_BasicDrawCommand;

// A list of draw commands, drawn in order.
class TWClass_BasicDrawCommands : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BasicDrawCommands)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_BasicDrawCommand* AddCommand(TSymDrawType type);
    // None when the index is out of range.
    TWClass_BasicDrawCommand* Command(qsizetype index) const;
};
