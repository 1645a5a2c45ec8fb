#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_CopyGUIDsDiff;

// The rows whose GUIDs occur in both tables that are to be joined.
class TWClass_CopyGUIDsDiffs : public TW_Borlex
{
    BORLEX_CLASS(TWClass_CopyGUIDsDiffs)

    void InitProperties() override;
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    // None for an index outside the list.
    TWClass_CopyGUIDsDiff* Diff(qsizetype index) const;
};
