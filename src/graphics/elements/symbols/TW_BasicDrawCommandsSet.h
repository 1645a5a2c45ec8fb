#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_BasicDrawCommands;

// The command lists of the parts of a sign, one list per part.
class TWClass_BasicDrawCommandsSet : public TW_Borlex
{
    BORLEX_CLASS(TWClass_BasicDrawCommandsSet)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_BasicDrawCommands* AddCommands();
    // None when the index is out of range.
    TWClass_BasicDrawCommands* Commands(qsizetype index) const;
};
