#pragma once

#include "foundation/model/TW_Borlex.h"

class TWClass_UpdateAction;

// The files of one build, in the order they are installed.
class TWClass_UpdateActions : public TW_Borlex
{
    BORLEX_CLASS(TWClass_UpdateActions)

    void InitProperties() override;
    // "Update actions".
    QString GetUserClassName() const override;
    int32_t ClassImageIndex() const override { return 180; }
    void GetCollectionClassInfo(TCollectionOptions& options) const override;

    TWClass_UpdateAction* Action(qsizetype index) const;
};
